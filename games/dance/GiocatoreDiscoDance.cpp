/*
 * Plays out what a miss does to a dancer. PrendiDanno shakes the pad on the side of the lost note
 * and has a tomato thrown from that side. The flight is a routine that starts the movement, spin
 * and sound together, waits for the landing, then triggers the dancer's reaction and the burst.
 * The score is not touched here.
 */
#include "games/dance/GiocatoreDiscoDance.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "app/match/MetodiStaticiBrenvale.h"
#include "games/dance/layout.h"

namespace brenvale::dance {

namespace {

constexpr float kIntensitaScossa = 0.5F;
constexpr float kTempoScossa = 0.15F;
// Degrees either way, so a tomato may turn up to three quarters of a circle in either direction.
constexpr float kRotazioneMassima = 270;
constexpr float kRandomPitchSberla = 0.1F;
constexpr float kVolumeSberla = 0.3F;
constexpr float kDimensioneEsplosione = 0.6F;

}  // namespace

void GiocatoreDiscoDance::Colora() const {
    for (const Ref<SpriteRenderer>& sprite : spriteDaColorare)
        sprite->setColor(IsBlu(giocatore) ? coloreBlu : coloreRosso);
}

void GiocatoreDiscoDance::Inizializza() const {
    pedanaDestra->Inizializza();
    pedanaSinistra->Inizializza();
}

void GiocatoreDiscoDance::PrendiDanno(Direzione direzione) {
    LanciaPomodoro(direzione);
    (direzione == Direzione::Right ? pedanaDestra : pedanaSinistra)
        ->shaker->OneShot(kIntensitaScossa, kTempoScossa);
}

void GiocatoreDiscoDance::LanciaPomodoro(Direzione direzione) {
    const Ref<Node> partenza =
        direzione == Direzione::Left ? puntoPartenzaPomodoroSinistra : puntoPartenzaPomodoroDestra;
    // When the pool gives no tomato the throw is skipped, and PrendiDanno still shakes the pad.
    if (const Ref<Node> pomodoro = poolPomodori->Istanzia(partenza->position()))
        startRoutine(VoloPomodoro(pomodoro, giri_.range(-kRotazioneMassima, kRotazioneMassima)));
}

Routine GiocatoreDiscoDance::VoloPomodoro(Ref<Node> pomodoro, float giro) const {
    VelmoTween::Muovi(pomodoro, puntoArrivoPomodoro->position(), velocitaPomodoro)
        ->SetCurvaAnimazione(curvaAnimazionePomodoro);
    VelmoTween::RuotaZ(pomodoro, giro, velocitaPomodoro);
    Play(suonoSberla, 1, kRandomPitchSberla, kVolumeSberla);
    // The same duration as both tweens, so the reaction and the burst come as the tomato arrives;
    // change the three together.
    co_await seconds(velocitaPomodoro);

    animatorBallerino->setTrigger(Pose::kPrendiVerdura);
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, puntoArrivoPomodoro->position(),
                                                kDimensioneEsplosione);
    TransizioneExtensionMethod::Scompari(pomodoro);
}

}  // namespace brenvale::dance
