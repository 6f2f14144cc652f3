#pragma once

#include <optional>
#include <vector>

#include "VelmoFramework/Scripts/interface/Scritta.h"
#include "app/services/GiocoMoreGames.h"
#include "engine/scene/Component.h"

namespace brenvale {

class VideoStreaming;

/// The start-up pop-up that offers another of the publisher's apps: one at most in a start, and each once.
class CrossPromotion : public Component {
public:
    /// Launches for each place in the list.
    int accensioniNecessarie = 15;
    /// In order of preference.
    std::vector<GiocoMoreGames> listaGiochi;
    Ref<Node> interfaccia;
    Ref<VideoStreaming> video;
    Scritta scrittaNomeGioco;
    std::optional<GiocoMoreGames> giocoDaPubblicizzare;

    void MostraAppCrossPromotion(int accensioniGiaFatte = 0);
    void BottoneGuardaAppPremuto() const;
    void BottoneNonMiInteressaPremuto() const;

private:
    void Offri(const GiocoMoreGames& gioco);
};

}  // namespace brenvale
