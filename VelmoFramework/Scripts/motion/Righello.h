#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// An authoring ruler: the distance between two points. The app draws nothing for it.
class Righello : public Component {
public:
    // How a scene view shows it.
    bool mostraCoordinate = true;
    float raggioSfere = 0.1F;
    Color coloreLinea{1, 1, 0};
    Color coloreSfere = Color::red();

    /// From 0 to 6.
    int cifreDecimali = 2;
    /// A factor on the real distance.
    float modificatore = 1;
    Ref<Node> uno;
    Ref<Node> due;

    float misura() const { return misura_; }
    /// With a decimal point, whatever the locale.
    const std::string& testoMisura() const { return testoMisura_; }

    /// Makes the points that are missing, one unit to either side.
    void Inizializza();
    void AggiornaScritta();

    void onFrame() override;

private:
    float misura_ = 0;
    std::string testoMisura_ = "0";
};

}  // namespace brenvale
