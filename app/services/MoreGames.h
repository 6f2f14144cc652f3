#pragma once

#include <vector>

#include "app/services/GiocoMoreGames.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brenvale {

class SchedaMoreGames;
class Transizione;
class UiRect;

/// The root of the panel that lists the publisher's other apps. A card's video plays while it is in view.
class MoreGames : public Component {
public:
    static constexpr const char* kRisorsa = "MoreGames";

    /// Canvas units.
    float gapTraSchede = 100;
    /// Made from a Tree, with a SchedaMoreGames at its root.
    Ref<Node> modelloScheda;
    Ref<Node> containerSchede;
    Ref<UiRect> contenutoScrollRect;
    /// A card's video plays while the card is between the heights of these two.
    Ref<Node> limiteVideoAlto;
    Ref<Node> limiteVideoBasso;
    /// The end of its entry is bound to Comparso.
    Ref<Transizione> transizione;
    std::vector<GiocoMoreGames> listaGiochi;
    std::vector<Ref<SchedaMoreGames>> listaSchede;
    Ref<UiRect> coordinateModello;
    bool isDistruggendo = false;
    bool isComparendo = true;

    static Ref<Node> Istanzia();
    static bool IsAttivo();

    /// Ignored while the panel is coming in or going out.
    void ChiudiMoreGames();
    void Comparso() { isComparendo = false; }

    void onFirstFrame() override;
    void onFrame() override;

private:
    void CreaScheda(const GiocoMoreGames& gioco, Vec2 posizione);
    void AggiornaVideo(SchedaMoreGames& scheda) const;
    void Distruggi() const;
};

}  // namespace brenvale
