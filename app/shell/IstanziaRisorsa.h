#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace brenvale {

/// Builds and destroys the stored tree "CrossPromotion" on request.
class IstanziaRisorsa : public Component {
public:
    /// A note for the scene's author; it does not choose the tree.
    std::string nomeRisorsa;
    Ref<Node> oggettoIstanziato;

    /// A second call makes a second copy and forgets the first.
    void Istanzia();
    void Distruggi();
};

}  // namespace brenvale
