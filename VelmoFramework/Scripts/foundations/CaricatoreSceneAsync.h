#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brenvale {

struct SceneOperation;

/// One scene load, held just short of showing the scene until `AttivaScena`.
struct CaricatoreSceneAsync {
    bool ScenaCaricata() const { return scenaCaricata; }
    /// Fails, and changes nothing, while the scene is still loading.
    void AttivaScena(const Action& callbackSuccesso = {}, const Action& callbackFallimento = {}) const;

    std::shared_ptr<SceneOperation> operazioneAsincrona;
    float progresso = 0.f;
    bool scenaCaricata = false;
};

namespace VelmoFramework {

void CaricaScena(std::string_view nomeScena, bool additiva = false);
void UnloadScena(std::string_view nomeScena);

/// The load begins in the next frame, in a routine of `chiamante`. Null when the app is not running.
std::shared_ptr<CaricatoreSceneAsync> CaricaScenaAsync(std::string nomeScena, Ref<Component> chiamante,
                                                       bool attivaScenaAlCompletamento = false,
                                                       bool additiva = false, Action callbackOnCaricata = {},
                                                       std::function<void(float)> callbackOnUpdate = {});

}  // namespace VelmoFramework
}  // namespace brenvale
