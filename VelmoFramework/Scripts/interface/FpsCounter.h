#pragma once

#include <limits>
#include <string>

#include "VelmoFramework/Scripts/foundations/EventoWrapped.h"
#include "engine/render/ScreenOverlay.h"

namespace brenvale {

/// Shows the frame rate and the frame time in the upper left corner, over everything.
class FpsCounter : public ScreenOverlay {
public:
    /// Real seconds between readings.
    float sogliaTimer = 0.25F;
    /// Shows a reading that is one away from a multiple of ten as that multiple.
    bool normalizzaFPS = true;
    bool mostraFPS = true;
    bool mostraMillisecondi = true;
    /// A share of the screen's height.
    float percentualeGrandezzaFont = 0.04F;
    EventoParametroStringa eventoAggiornaScritta;

    void Aggiorna();

    int fps() const { return fps_; }
    const std::string& stringaFps() const { return stringaFps_; }
    const std::string& stringaMillisecondi() const { return stringaMillisecondi_; }

    void onFrame() override;
    int overlayOrder() const override { return std::numeric_limits<int>::max(); }
    void drawOverlay(DrawList& list) override;

private:
    float tempoFrame_ = 0;  // Real seconds, smoothed.
    float timer_ = 0;
    int fps_ = 0;
    std::string stringaFps_;
    std::string stringaMillisecondi_;
};

}  // namespace brenvale
