#pragma once

#include "engine/content/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "games/snake/Snake.h"

namespace brenvale::snake {

/// Brings a snake to life without touching its rules: the pieces turn along the body and sway in a wave
/// from the head, the tail tapers, the eyes blink, the tongue flicks, and a fly comes to the mouth and is
/// snapped up whenever the body grows.
class SnakeLook : public Component {
public:
    explicit SnakeLook(Ref<Snake> watched) : snake(watched) {}

    /// The snake that it watches.
    Ref<Snake> snake;
    /// The head with its eyes open and shut.
    Sprite occhiAperti;
    Sprite occhiChiusi;
    Ref<SpriteRenderer> lingua;
    Ref<SpriteRenderer> mosca;
    /// Seconds between two blinks, different for the two snakes.
    float periodoBattito = 3.1F;

    void onLateFrame() override;

private:
    void Corpo(float clock) const;
    void Testa(float clock);
    void Mosca() const;

    float clock_ = 0;
    std::size_t pezzi_ = 0;
};

}  // namespace brenvale::snake
