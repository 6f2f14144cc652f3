/*
 * Dresses the one reusable power-up as one of three kinds and later takes it off the floor. Crea
 * fixes the kind and shows its sprite; Raccolto leaves tipoPowerUp as it is, because the roller
 * reads it right afterwards to choose the effect.
 */
#include "games/paint/PitturaPowerUp.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/game-parts/VFXManager.h"

namespace brenvale::paint {
namespace {

constexpr float kBurstSize = 0.5F;

template <class T>
T PerTipo(PitturaPowerUp::TipoPowerUp tipo, T velocita, T ingrandimento, T bomba) {
    if (tipo == PitturaPowerUp::TipoPowerUp::Bomba) return bomba;
    return tipo == PitturaPowerUp::TipoPowerUp::Ingrandimento ? ingrandimento : velocita;
}

}  // namespace

void PitturaPowerUp::Crea(TipoPowerUp tipo) {
    Play(suonoCreato);
    tipoPowerUp = tipo;
    spriteRenderer->setSprite(PerTipo(tipo, spriteVelocita, spriteIngrandimento, spriteBomba));
}

void PitturaPowerUp::Raccolto(Giocatore /*giocatore*/) {
    Play(PerTipo(tipoPowerUp, suonoVelocita, suonoIngrandimento, suonoBomba));
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, node().position(), kBurstSize);
    // RulloPittura::onTriggerBegin2D tests this flag, so the power-up can't be collected again
    // while it disappears.
    attivo = false;
    TransizioneExtensionMethod::Scompari(node());
    controller->powerUpInCampo = false;
}

}  // namespace brenvale::paint
