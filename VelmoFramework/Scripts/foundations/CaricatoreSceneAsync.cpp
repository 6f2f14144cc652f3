/*
 * Loads and unloads scenes, either directly or through a routine that holds a finished load until
 * it is activated. The routine runs on the caller's component and copies the operation's progress
 * each frame into a loader object shared with the caller. Once the threshold is reached, the
 * loader is marked as loaded, and activation can come from the routine or from the caller.
 */
#include "VelmoFramework/Scripts/foundations/CaricatoreSceneAsync.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace brenvale {
namespace {

constexpr float kProgressoCaricata = 0.9f;

struct Richiesta {
    std::string nomeScena;
    LoadMode modo;
    bool attivaAlCompletamento;
    Action onCaricata;
    std::function<void(float)> onUpdate;
};

LoadMode ModoDi(bool additiva) {
    return additiva ? LoadMode::Additive : LoadMode::Single;
}

void LeggiProgresso(CaricatoreSceneAsync& caricatore, const Richiesta& richiesta) {
    // Runs before the new value is read, so the callback gets the progress stored by the previous
    // step, which is 0 on the first.
    if (richiesta.onUpdate) richiesta.onUpdate(caricatore.progresso);
    caricatore.progresso = caricatore.operazioneAsincrona->progress;
    if (caricatore.progresso < kProgressoCaricata) return;
    // Must be set before the lines below: AttivaScena refuses while it is false, and onCaricata
    // may itself call AttivaScena.
    caricatore.scenaCaricata = true;
    if (richiesta.onCaricata) richiesta.onCaricata();
    if (richiesta.attivaAlCompletamento) caricatore.AttivaScena();
}

// Both parameters are taken by value so that they live in the coroutine across its suspensions,
// even if the caller drops the loader.
Routine Carica(std::shared_ptr<CaricatoreSceneAsync> caricatore, Richiesta richiesta) {
    co_await nextFrame();
    const auto operazione = world().scenes().loadAsync(richiesta.nomeScena, richiesta.modo);
    // Without an operation the loader keeps progress 0, is not marked as loaded, and no callback
    // runs.
    if (!operazione) co_return;
    operazione->allowActivation = false;
    caricatore->operazioneAsincrona = operazione;
    // The flag ends the loop after the step that reaches the threshold, so onCaricata runs at most
    // once.
    while (!operazione->done && !caricatore->scenaCaricata) {
        LeggiProgresso(*caricatore, richiesta);
        co_await nextFrame();
    }
}

}  // namespace

void CaricatoreSceneAsync::AttivaScena(const Action& callbackSuccesso,
                                       const Action& callbackFallimento) const {
    if (!scenaCaricata) {
        Log::info("Scene Loader: scena non ancora caricata!");
        if (callbackFallimento) callbackFallimento();
        return;
    }
    operazioneAsincrona->allowActivation = true;
    if (callbackSuccesso) callbackSuccesso();
}

void VelmoFramework::CaricaScena(std::string_view nomeScena, bool additiva) {
    world().scenes().load(nomeScena, ModoDi(additiva));
}

void VelmoFramework::UnloadScena(std::string_view nomeScena) {
    Scenes& scene = world().scenes();
    if (std::ranges::none_of(scene.loaded(), [&](const auto& scena) { return scena->name() == nomeScena; })) {
        Log::warning("SceneManager: non posso eliminare una scena non caricata!");
        return;
    }
    scene.unloadAsync(nomeScena);
}

std::shared_ptr<CaricatoreSceneAsync> VelmoFramework::CaricaScenaAsync(
    std::string nomeScena, Ref<Component> chiamante, bool attivaScenaAlCompletamento, bool additiva,
    Action callbackOnCaricata, std::function<void(float)> callbackOnUpdate) {
    if (!World::exists() || world().isQuitting()) {
        Log::warning("Carica scena async: Vai in Play mode!");
        return nullptr;
    }
    auto caricatore = std::make_shared<CaricatoreSceneAsync>();
    Richiesta richiesta{std::move(nomeScena), ModoDi(additiva), attivaScenaAlCompletamento,
                        std::move(callbackOnCaricata), std::move(callbackOnUpdate)};
    chiamante->startRoutine(Carica(caricatore, std::move(richiesta)));
    return caricatore;
}

}  // namespace brenvale
