/*
 * Runs the music as routines over a single looping player. Each public operation builds a routine
 * of steps and hands it to SostituisciOperazione, which ends the running one and starts the new
 * one inside Esegui, where the busy flag and the callback are handled. Level changes run beside
 * the operations in a routine of their own, but both move the same volume through Sfuma, where a
 * new fade ends the one before it.
 */
#include "VelmoFramework/Scripts/audio/MusicManager.h"

#include <utility>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/services/Application.h"

namespace brenvale {
namespace {

/// A routine that ends at once has called its callback already. If that started a successor, `corrente` names
/// the successor by now and must go on doing so.
void Ricorda(RoutineHandle& corrente, RoutineHandle avviata) {
    if (avviata.isRunning()) corrente = avviata;
}

}  // namespace

void MusicManager::onAttach() {
    node().require<AudioPlayer>();
}

void MusicManager::onCreate() {
    SingletonIstanziabile::onCreate();
    if (!audioSource) audioSource = node().get<AudioPlayer>();
    // Starting from silence lets a first play with a fade rise from 0. A play without a fade sets
    // the level itself.
    audioSource->setLoop(true).setVolume(0);
}

void MusicManager::Play(std::string nomeTraccia, float durataFadeIn, Action callbackCompletata) {
    SostituisciOperazione(PassiPlay(std::move(nomeTraccia), durataFadeIn), std::move(callbackCompletata));
}

void MusicManager::Stop(float durataFadeOut, bool chiamaGarbageCollector, Action callbackCompletata) {
    SostituisciOperazione(PassiStop(durataFadeOut, chiamaGarbageCollector), std::move(callbackCompletata));
}

void MusicManager::Pausa(float durataFade, Action callbackCompletata) {
    SostituisciOperazione(PassiPausa(durataFade), std::move(callbackCompletata));
}

void MusicManager::Riprendi(float durataFade, Action callbackCompletata) {
    SostituisciOperazione(PassiRiprendi(durataFade), std::move(callbackCompletata));
}

void MusicManager::TogglePausa(float durataFade, Action callbackCompletata) {
    if (isPaused) {
        Riprendi(durataFade, std::move(callbackCompletata));
    } else {
        Pausa(durataFade, std::move(callbackCompletata));
    }
}

void MusicManager::CambiaTraccia(std::string nomeTraccia, float durataFadeOut, float durataFadeIn,
                                 bool chiamaGarbageCollector, Action callbackCompletata) {
    SostituisciOperazione(
        PassiCambio(std::move(nomeTraccia), durataFadeOut, durataFadeIn, chiamaGarbageCollector),
        std::move(callbackCompletata));
}

void MusicManager::FermaRoutineMultimedia() {
    // Returns before FermaSfumatura, because with no operation running the fade under way may
    // belong to a level change, which must go on.
    if (!routineMultimedia.isRunning()) return;
    routineMultimedia.stop();
    FermaSfumatura();
    // A stopped Esegui does not reach its last line, so the flag is cleared for it here.
    isAzioneInCorso = false;
}

void MusicManager::ImpostaVolumeMassimo(float volume, float durataTransizione, Action callbackCompletata) {
    routineVolume.stop();
    // Stored before the routine starts, since its fade reads the level from here, as do later
    // plays and resumes.
    volumeMassimo = volume;
    Ricorda(routineVolume, startRoutine(PassiVolume(durataTransizione, std::move(callbackCompletata))));
}

void MusicManager::SetIsPlaying(bool valore) {
    // Keeps the two flags opposite. Before the first call both are false, so a TogglePausa then
    // pauses.
    isPlaying = valore;
    isPaused = !valore;
}

void MusicManager::SostituisciOperazione(Routine passi, Action callback) {
    FermaRoutineMultimedia();
    Ricorda(routineMultimedia, startRoutine(Esegui(std::move(passi), std::move(callback))));
}

Routine MusicManager::Esegui(Routine passi, Action callback) {
    // The callback may start another operation, which raises the counter and sets the flag for
    // itself. If operation 1 starts operation 2 that way, `questa` is 1 and `operazioni_` is 2, so
    // the flag stays true. Cleared without the test, it would show the newer operation as
    // finished.
    const unsigned questa = ++operazioni_;
    isAzioneInCorso = true;
    co_await passi;
    if (callback) callback();
    if (questa == operazioni_) isAzioneInCorso = false;
}

Routine MusicManager::PassiPlay(std::string nomeTraccia, float durataFadeIn) {
    // The name is held by value because the load can take several frames, longer than the caller's
    // string may live.
    const ClipRequest richiesta = richiestaCaricamentoRisorsa.emplace(nomeTraccia);
    while (!richiesta.done()) co_await nextFrame();
    if (!richiesta.clip()) {
        Log::warning("MUSIC MANAGER: Traccia non trovata: " + nomeTraccia);
        // Ends only these steps: Esegui carries on and still calls the callback.
        co_return;
    }
    SetIsPlaying(true);
    audioSource->setClip(richiesta.clip()).play();
    co_await RaggiungiVolumeMassimo(durataFadeIn);
}

Routine MusicManager::PassiStop(float durataFadeOut, bool chiamaGarbageCollector) {
    co_await Sfuma(0, durataFadeOut);
    audioSource->stop();
    // Cleared before the collection, so that the player no longer refers to the clip while memory
    // is collected.
    audioSource->setClip({});
    if (chiamaGarbageCollector) Application::collectMemory();
    SetIsPaused(true);
}

Routine MusicManager::PassiPausa(float durataFade) {
    co_await Sfuma(0, durataFade);
    // Paused after the fade, so the track runs on while it grows quiet and later resumes from the
    // place where it fell silent.
    audioSource->pause();
    SetIsPaused(true);
}

Routine MusicManager::PassiRiprendi(float durataFade) {
    audioSource->resume();
    SetIsPlaying(true);
    co_await Sfuma(volumeMassimo, durataFade);
}

Routine MusicManager::PassiCambio(std::string nomeTraccia, float durataFadeOut, float durataFadeIn,
                                  bool chiamaGarbageCollector) {
    // With no clip on the player the stop is skipped, and the memory collection with it. The old
    // track is gone before the new one is looked up, so a missing new track leaves silence, unlike
    // in Play.
    if (audioSource->clip()) co_await PassiStop(durataFadeOut, chiamaGarbageCollector);
    const Routine play = PassiPlay(std::move(nomeTraccia), durataFadeIn);
    co_await play;
    isAzioneInCorso = false;
}

Routine MusicManager::PassiVolume(float durataTransizione, Action callback) {
    // While an operation runs, the volume is left to that operation. In that case, or with nothing
    // playing, the callback comes at once.
    if (!isAzioneInCorso && isPlaying && !isPaused) co_await RaggiungiVolumeMassimo(durataTransizione);
    if (callback) callback();
}

/// A duration of 0 skips the fade and leaves the volume alone.
Routine MusicManager::Sfuma(float volume, float durata) {
    if (durata == 0) co_return;
    FermaSfumatura();
    // Read after FermaSfumatura has raised the counter, so it is this fade's own number. If a
    // level fade is number 5 and a pause starts number 6, the level fade wakes, finds 6 and leaves
    // the volume alone.
    const unsigned questa = sfumature_;
    // Must run on the same clock as the wait below: with game time stopped, a scaled tween would
    // not move while the wait ran out.
    VelmoTween::Audio(audioSource, volume, durata)->SetIgnoreTimeScale();
    co_await realSeconds(durata);
    if (questa != sfumature_) co_return;
    // The tween may have a last step to run, which would undo what comes next, or have been cancelled early.
    FermaSfumatura();
    audioSource->setVolume(volume);
}

Routine MusicManager::RaggiungiVolumeMassimo(float durata) {
    // Sfuma does nothing for a duration of 0, so the level is set here, once any running fade that
    // would move it again has ended.
    if (durata == 0) {
        FermaSfumatura();
        audioSource->setVolume(volumeMassimo);
    }
    co_await Sfuma(volumeMassimo, durata);
}

void MusicManager::FermaSfumatura() {
    // Raised even when there is no tween to cancel, so that a Sfuma still waiting learns that it
    // has been replaced.
    ++sfumature_;
    if (VelmoTween::IsCreato()) VelmoTween::Cancella(audioSource->node(), Tween::TipoTween::Audio);
}

}  // namespace brenvale
