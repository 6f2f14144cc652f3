#pragma once

#include <vector>

#include "app/services/StringaTradotta.h"
#include "engine/scene/Node.h"

namespace brenvale {

class Traduzione_UI;

/// A caption in the game list that takes its next text each time it has scrolled out of sight.
class ScrittaScherzosa : public Component {
public:
    Ref<Traduzione_UI> scrittaTraduzione;
    std::vector<StringaTradotta> stringhe;
    /// The text changes below the first mark, and again only after it has been above the second.
    Ref<Node> posizioneCambio;
    Ref<Node> posizioneRitorno;
    int indice = 0;
    bool scrittaCambiata = false;

    void onFrame() override;

private:
    void CambiaScritta();
};

}  // namespace brenvale
