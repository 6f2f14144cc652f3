#pragma once

#include "app/game-parts/LimitaVelocita.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/paint/ControllerPittura.h"

namespace brenvale::paint {

/// A roller, steered by a stick or by the computer. What it paints is up to its tree.
class RulloPittura : public Component {
public:
    /// The number of `materialeRullo` that says how fast the roller spins.
    static constexpr std::string_view kVelocita = "_Velocita";

    /// The side that it paints for.
    Giocatore giocatore = Giocatore::ROSSO;
    /// The push at full lean of the stick, which is multiplied by the frame time in seconds; more reaches
    /// the top speed sooner.
    float velocitaMovimento = 0;
    /// The share a second of the way to its heading that the roller turns; more turns it quicker.
    float velocitaGirata = 0;
    /// The texture's spin at full lean of the stick; more rolls it faster.
    float velocitaRotazioneTexture = 0;
    Ref<ControllerPittura> controller;
    Ref<Body2D> myRigid;
    /// Its forward axis is the heading, and its up axis faces the camera.
    Ref<Node> meshRullo;
    std::shared_ptr<Material> materialeRulloBase;
    Ref<Renderer> meshTextureRullo;
    /// Takes the side's colour.
    Ref<SpriteRenderer> spriteRullo;
    Ref<LimitaVelocita> scriptLimitaVelocita;
    Ref<ParticleEmitter> particelleVelocita;
    Ref<ParticleEmitter> particelleBomba;
    /// Seconds that the speed and the size power-ups last; more makes them worth more.
    float durataVelocita = 5;
    float durataIngrandimento = 5;
    /// The roller's scale while it is grown; more paints a wider stripe.
    float scalaIngrandimento = 0;
    /// While sped up: the push, the drag (a share of its speed lost a second) and the top speed in world
    /// units a second, the same for the computer whatever its strength. More push and top speed make it
    /// faster; more drag makes it stop and turn sharper.
    float velocitaDurantePowerUp = 0;
    float linearDragDurantePowerUp = 0;
    float velocitaMassimaDurantePowerUp = 0;

    /// Its own copy of the roller's material, painted in its side's colour.
    std::shared_ptr<Material> materialeRullo;
    /// The push that it has now, in the units of `velocitaMovimento`.
    float velocitaMovimentoAttuale = 0;
    /// Its drag, top speed and scale before any power-up, to which a power-up's end brings it back.
    float dragIniziale = 0;
    float velocitaMassimaIniziale = 0;
    float scalaIniziale = 0;
    /// Whether it is sped up or enlarged, and the seconds since each began.
    bool powerUpVelocita = false;
    bool powerUpIngrandimento = false;
    float timerVelocita = 0;
    float timerIngrandimento = 0;
    /// The computer's heading.
    Vec2 direzioneRandom;
    float timerCPU = 0;
    bool inizializzato = false;

    void Inizializza();
    /// Call it every frame. The push is the same however far the stick leans.
    void Muovi(Vec2 direzione);
    void OnRelease();

    // A second power-up of a kind starts its time again, and does not stack.

    void MettiPowerUpVelocita();
    void TogliPowerUpVelocita();
    void MettiPowerUpIngrandimento();
    void TogliPowerUpIngrandimento();
    void PowerUpBomba();

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    void ConsumaPowerUp();
    void GuidaCPU();
    Vec2 ScegliDirezione() const;
};

}  // namespace brenvale::paint
