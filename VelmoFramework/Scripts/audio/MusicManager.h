#pragma once

#include <optional>
#include <string>

#include "VelmoFramework/Scripts/foundations/SingletonIstanziabile.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipRequest.h"

namespace brenvale {

/// Plays one looping track at a time. A track is named by its resource path; fades are seconds of real time.
///
/// Operations never queue: a new one ends the one before it, fade included, and that one's callback is not
/// called. A level change is not an operation, and ends only the level change before it.
class MusicManager : public SingletonIstanziabile<MusicManager> {
public:
    /// The values that the `...Inspector` operations try out.
    struct Debug {
        std::string nomeTraccia;
        std::string nomeTracciaSuccessiva;
        float durataTransizione = 2;
        float volumeDaImpostare = 0.5f;
    };

    Ref<AudioPlayer> audioSource;
    /// The level that plays and fade-ins reach.
    float volumeMassimo = 1;
    /// Also set by a stop.
    bool isPaused = false;
    bool isPlaying = false;
    std::optional<ClipRequest> richiestaCaricamentoRisorsa;
    bool isAzioneInCorso = false;
    RoutineHandle routineMultimedia;
    RoutineHandle routineVolume;
    Debug debug;

    /// A missing track gives a warning, and whatever was playing goes on.
    void Play(std::string nomeTraccia, float durataFadeIn = 0, Action callbackCompletata = {});
    void Stop(float durataFadeOut = 0, bool chiamaGarbageCollector = false, Action callbackCompletata = {});
    void Pausa(float durataFade = 0, Action callbackCompletata = {});
    /// With no fade the volume stays where the pause left it.
    void Riprendi(float durataFade = 0, Action callbackCompletata = {});
    void TogglePausa(float durataFade = 0, Action callbackCompletata = {});
    void CambiaTraccia(std::string nomeTraccia, float durataFadeOut = 0, float durataFadeIn = 0,
                       bool chiamaGarbageCollector = false, Action callbackCompletata = {});
    /// Ends the running operation where it stands.
    void FermaRoutineMultimedia();

    /// Heard at once only while a track plays and no operation runs; otherwise from the next play or resume.
    void ImpostaVolumeMassimo(float volume, float durataTransizione = 0, Action callbackCompletata = {});

    void SetIsPaused(bool valore) { SetIsPlaying(!valore); }
    void SetIsPlaying(bool valore);

    void PlayInspector() { Play(debug.nomeTraccia, debug.durataTransizione); }
    void StopInspector() { Stop(debug.durataTransizione, true); }
    void PausaInspector() { Pausa(debug.durataTransizione); }
    void RiprendiInspector() { Riprendi(debug.durataTransizione); }
    void ImpostaVolumeMassimoInspector() {
        ImpostaVolumeMassimo(debug.volumeDaImpostare, debug.durataTransizione);
    }
    void CambiaTracciaInspector() {
        CambiaTraccia(debug.nomeTracciaSuccessiva, debug.durataTransizione, debug.durataTransizione, true);
    }

    void onAttach() override;
    void onCreate() override;

private:
    void SostituisciOperazione(Routine passi, Action callback);
    Routine Esegui(Routine passi, Action callback);

    Routine PassiPlay(std::string nomeTraccia, float durataFadeIn);
    Routine PassiStop(float durataFadeOut, bool chiamaGarbageCollector);
    Routine PassiPausa(float durataFade);
    Routine PassiRiprendi(float durataFade);
    Routine PassiCambio(std::string nomeTraccia, float durataFadeOut, float durataFadeIn,
                        bool chiamaGarbageCollector);
    Routine PassiVolume(float durataTransizione, Action callback);

    Routine Sfuma(float volume, float durata);
    Routine RaggiungiVolumeMassimo(float durata);
    void FermaSfumatura();

    // Counted so that a routine can tell, after a callback or a wait, whether a newer one has taken over.
    unsigned operazioni_ = 0;
    unsigned sfumature_ = 0;
};

}  // namespace brenvale
