#include "games/penalties/PallaCalcio.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/penalties/ControllerRigori.h"

namespace brenvale::penalties {
namespace {

constexpr float kAttesaScia = 0.01F;     // s, so that the trail does not draw the ball's jump to the spot
constexpr float kAttesaCambioTurno = 1;  // s
/// The height of the burst above the point of the save, in world units.
constexpr Vec2 kAltezzaImpatto{0, 2};
constexpr float kDimensioneImpatto = 1.3F;
constexpr int kOrdineImpatto = 250;
/// How far the shadow moves out for each unit of the ball's growth, in world units.
constexpr float kOmbraPerIngrandimento = 5;
constexpr bool kPrimoCanaleLibero = true;
constexpr bool kNonAttendere = false;

}  // namespace

void PallaCalcio::Lanciata() {
    controllerLivello->pallaLanciata = true;
    VelmoTween::DelayedCall(node(), callback(trailRenderer, &TrailRenderer::setEmitting, true), kAttesaScia);
}

void PallaCalcio::Ferma() {
    ControllerRigori& partita = *controllerLivello;
    trailRenderer->setEmitting(false);
    partita.isLaunching = false;
    VelmoTween::Cancella(partita.portiere);
    partita.TuffoFinito();
    partita.canTap = false;

    if (partita.IsGol(node().position())) {
        if (partita.Punto(partita.turno)) return;
    } else {
        Play(partita.suonoFischio, 1, 0, 1, 0, kNonAttendere, kPrimoCanaleLibero);
    }
    VelmoTween::DelayedCall(partita.node(),
                            callback(controllerLivello,
                                     [](ControllerRigori& rigori) {
                                         rigori.pallaLanciata = false;
                                         rigori.CambiaTurno();
                                     }),
                            kAttesaCambioTurno);
}

// A ball on its way back to the spot may cross the keeper, and must not end a second shot.
void PallaCalcio::onCollisionBegin2D(const Contact2D& contact) {
    ControllerRigori& partita = *controllerLivello;
    if (!partita.isLaunching) return;
    VFXManager::Instance()->Esplosione(TipoImpatto::Direzione, Vec3(contact.point + kAltezzaImpatto),
                                       Vec3::back(), Vec3::down(), Color::black(), kDimensioneImpatto,
                                       kOrdineImpatto);

    VelmoTween::Cancella(node());
    VelmoTween::Muovi(node(), node().position() - Vec3::up() * potenzaRimbalzo, velocitaRimbalzo)
        ->SetCurvaAnimazione(curvaAnimazioneRimbalzo)
        .SetOnComplete(this, &PallaCalcio::Ferma);
    VelmoTween::Scala(node(), 1, velocitaRimbalzo)->SetCurvaAnimazione(curvaAnimazioneRimbalzo);

    partita.isLaunching = false;
    VelmoTween::Valore(node(), partita.percentualeIngrandimento, 0, velocitaRimbalzo)
        ->SetCurvaAnimazione(curvaAnimazioneRimbalzo)
        .SetOnUpdate([rigori = controllerLivello](float valore) {
            if (rigori) rigori->percentualeIngrandimento = valore;
        });
}

void PallaCalcio::onLateFrame() {
    const float scarto = offsetOmbra + controllerLivello->percentualeIngrandimento * kOmbraPerIngrandimento;
    ombra->setPosition((node().position() + Vec3::right() * scarto).withZ(ombra->position().z));
}

}  // namespace brenvale::penalties
