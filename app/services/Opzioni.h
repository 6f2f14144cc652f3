#pragma once

#include "VelmoFramework/Scripts/foundations/Archivio.h"

namespace brenvale {

/// The base of the saved option records.
struct Opzioni {};

struct OpzioniGrafiche : Opzioni {
    /// The ranges of the options panel's sliders.
    static constexpr int kMinFps = 30;
    static constexpr int kMaxFps = 60;
    static constexpr float kMinRenderScale = 0.5F;
    static constexpr float kMaxRenderScale = 1;

    int fpsMassimi = kMaxFps;
    float renderScale = 1;
    /// Samples a pixel: 1, 2, 4 or 8. Stored, but not applied.
    int antialias = 2;

    void Serializza(Archivio& archivio) {
        archivio.Campo("fpsMassimi", fpsMassimi);
        archivio.Campo("renderScale", renderScale);
        archivio.Campo("antialias", antialias);
    }
};

struct OpzioniAudio : Opzioni {
    /// The master volume, 0..1. The other two are stored, but not applied.
    float volume = 1;
    float volumeMusica = 1;
    float volumeSFX = 1;

    void Serializza(Archivio& archivio) {
        archivio.Campo("volume", volume);
        archivio.Campo("volumeMusica", volumeMusica);
        archivio.Campo("volumeSFX", volumeSFX);
    }
};

}  // namespace brenvale
