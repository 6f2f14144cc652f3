#pragma once

#include <optional>

#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "app/services/Opzioni.h"

namespace brenvale {

/// Holds the player's options. It loads and applies them in its first 0.2 s; until they are loaded, every
/// other operation does nothing.
class OpzioniManager : public Singleton<OpzioniManager> {
public:
    std::optional<OpzioniGrafiche> opzioniGrafiche;
    std::optional<OpzioniAudio> opzioniAudio;

    /// A missing record gets the defaults; a value outside its slider's range is clamped.
    void CaricaImpostazioni();
    void ApplicaImpostazioni() const;
    void SalvaImpostazioni() const;

    // The setters neither apply nor save.

    void SetFpsMassimi(int fps);
    /// Truncates.
    void SetFpsMassimi(float fps) { SetFpsMassimi(static_cast<int>(fps)); }
    void SetRenderScale(float scala);
    void SetVolumeGlobale(float volume);
    void SetVolumeMusica(float volume);
    void SetVolumeSFX(float volume);

    void onFirstFrame() override { startRoutine(Avvia()); }

private:
    Routine Avvia();
};

}  // namespace brenvale
