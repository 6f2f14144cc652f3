#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

class ScrollView;
class Tween;
class UiRect;

/// Slides a scroll bar in while its list moves, and out to the right once the list is at rest.
class ScrollViewAutoHide : public Component {
public:
    enum class Stato { Nascosto, Visibile, StoScomparendo, StoComparendo };

    /// These three are seconds.
    float velocitaComparsa = 0.3F;
    float velocitaScomparsa = 0.5F;
    float delayPerNascondere = 1;
    Ref<ScrollView> scrollRect;
    Ref<UiRect> scrollBar;
    /// Canvas units.
    float distanzaNascosto = 30;

    float valoreScrollRect = 0;
    float oldValoreScrollRect = 0;
    /// The bar's anchored position when it shows.
    Vec2 posizioneIniziale;
    Stato stato = Stato::Nascosto;

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

private:
    void Compari();
    void Scompari();
    Tween& Scorri(float x, float secondi, Stato statoFinale);
    void SetX(float x) const;
};

}  // namespace brenvale
