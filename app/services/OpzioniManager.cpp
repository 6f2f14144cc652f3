/*
 * Loads the graphics and audio records, keeps them in memory and passes the applied values to the
 * engine. Avvia waits, loads, waits again and applies. The setters change only the copy in memory,
 * so a change needs ApplicaImpostazioni to take effect and SalvaImpostazioni to last. One load
 * fills both records, and applying or saving needs both.
 */
#include "app/services/OpzioniManager.h"

#include <algorithm>

#include "VelmoFramework/Scripts/foundations/SaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Application.h"

namespace brenvale {
namespace {

constexpr std::string_view kGraphicsKey = "OpzioniGrafiche";
constexpr std::string_view kAudioKey = "OpzioniAudio";
// Loading and saving share this flag and the keys above, so that a record is read back the way it
// was written.
constexpr bool kEncoded = false;
constexpr float kStepSeconds = 0.1F;

// The frame rate is not read from the engine, so it keeps the record's default of 60.
OpzioniGrafiche currentGraphics() {
    OpzioniGrafiche graphics;
    graphics.renderScale = RenderSettings::renderScale();
    graphics.antialias = RenderSettings::multisampling();
    return graphics;
}

// A stored 120 fps becomes 60 and a scale of 0.2 becomes 0.5; the sample count passes unchanged.
OpzioniGrafiche withinRange(OpzioniGrafiche graphics) {
    graphics.fpsMassimi = std::clamp(graphics.fpsMassimi, OpzioniGrafiche::kMinFps, OpzioniGrafiche::kMaxFps);
    graphics.renderScale =
        std::clamp(graphics.renderScale, OpzioniGrafiche::kMinRenderScale, OpzioniGrafiche::kMaxRenderScale);
    return graphics;
}

OpzioniAudio withinRange(OpzioniAudio audio) {
    audio.volume = clamp01(audio.volume);
    return audio;
}

}  // namespace

Routine OpzioniManager::Avvia() {
    co_await realSeconds(kStepSeconds);
    CaricaImpostazioni();
    co_await realSeconds(kStepSeconds);
    ApplicaImpostazioni();
}

void OpzioniManager::CaricaImpostazioni() {
    opzioniGrafiche =
        withinRange(SaveManager::Carica<OpzioniGrafiche>(kGraphicsKey, kEncoded).value_or(currentGraphics()));
    opzioniAudio =
        withinRange(SaveManager::Carica<OpzioniAudio>(kAudioKey, kEncoded).value_or(OpzioniAudio()));
}

void OpzioniManager::ApplicaImpostazioni() const {
    // Before the load, the lines below would read empty optionals.
    if (!opzioniGrafiche || !opzioniAudio) return;
    Application::setTargetFrameRate(opzioniGrafiche->fpsMassimi);
    RenderSettings::setRenderScale(opzioniGrafiche->renderScale);
    Audio::setMasterVolume(opzioniAudio->volume);
}

void OpzioniManager::SalvaImpostazioni() const {
    if (!opzioniGrafiche || !opzioniAudio) return;
    SaveManager::Salva(kGraphicsKey, *opzioniGrafiche, kEncoded);
    SaveManager::Salva(kAudioKey, *opzioniAudio, kEncoded);
}

void OpzioniManager::SetFpsMassimi(int fps) {
    if (opzioniGrafiche) opzioniGrafiche->fpsMassimi = fps;
}

void OpzioniManager::SetRenderScale(float scala) {
    if (opzioniGrafiche) opzioniGrafiche->renderScale = scala;
}

void OpzioniManager::SetVolumeGlobale(float volume) {
    if (opzioniAudio) opzioniAudio->volume = volume;
}

void OpzioniManager::SetVolumeMusica(float volume) {
    if (opzioniAudio) opzioniAudio->volumeMusica = volume;
}

void OpzioniManager::SetVolumeSFX(float volume) {
    if (opzioniAudio) opzioniAudio->volumeSFX = volume;
}

}  // namespace brenvale
