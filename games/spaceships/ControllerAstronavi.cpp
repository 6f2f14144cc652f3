/*
 * Runs two cycles that share no state. A delayed call brings out a star, whose collider is enabled
 * once it has grown; a capture disables it, scores and books the next call, unless it wins the
 * match. The black hole follows a frame timer that turns it from closed to open and back. For
 * both, the collider marks the time when contact counts, which is shorter than the time the node
 * is active.
 */
#include "games/spaceships/ControllerAstronavi.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/PosizioniCasuali.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/spaceships/Astronave.h"

namespace brenvale::spaceships {
namespace {

constexpr float kCaptureVolume = 0.5F;

}  // namespace

void ControllerAstronavi::Avvio() {
    ControllerLivello::Avvio();
    stellaCollider = stella->get<CircleCollider2D>();
    bucoNeroCollider = bucoNero->get<CircleCollider2D>();
    bucoNero->setPosition(limiteBox1->position());
    bucoNero->setLocalScale(Vec3::zero());
    stella->setLocalScale(Vec3::zero());
    astronaveBlu->CPU = CPU;
}

// The first star is due from here rather than from the start step: one due before play opened would be
// hidden below, and no other would ever follow, since only a capture brings the next.
void ControllerAstronavi::Inizializza() {
    ControllerLivello::Inizializza();
    movimentoAsteroide->isPlaying = true;
    if (!stellaFuori) stella->setActive(false);
    if (CPU) astronaveBlu->difficolta = difficoltaCalcolata;
    ProgrammaStella();
}

void ControllerAstronavi::ProgrammaStella() {
    // The wait is drawn from 2 to 5 seconds by default and hangs on the controller's own node, so
    // a tween there means that a star is due.
    VelmoTween::DelayedCall(node(), callback(this, &ControllerAstronavi::CreaStella),
                            VelmoFramework::Random(attesaStella));
}

void ControllerAstronavi::CreaStella() {
    startRoutine(ComparsaStella());
}

Routine ControllerAstronavi::ComparsaStella() {
    stellaFuori = true;
    Play(suonoStellaCreata);
    stella->setPosition(PuntoPerStella());
    stella->setActive(true);
    VelmoTween::Scala(stella, 1, velocitaEntrata)
        ->SetFrom(0)
        .SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
    // The collider waits for the full size, so that a ship already on the spot cannot score on a
    // star still growing.
    co_await seconds(velocitaEntrata);
    stellaCollider->setEnabled(true);
}

// Drawn again once only, and then taken as it comes.
Vec3 ControllerAstronavi::PuntoPerStella() const {
    const auto draw = [this] {
        return VelmoFramework::RandomInsideBox(limiteBox1->position(), limiteBox2->position());
    };
    const auto crowded = [this](Vec3 point) {
        for (const Ref<Astronave>& ship : {astronaveBlu, astronaveRosso}) {
            if (distance(point.xy(), ship->node().position().xy()) <= distanzaMinimaStella) return true;
        }
        return false;
    };
    const Vec3 first = draw();
    // The second point is not tested: if the whole area lay near a ship, drawing until one was
    // clear would never end.
    return crowded(first) ? draw() : first;
}

void ControllerAstronavi::PrendiStella(Vec3 destinazione, Giocatore giocatore) {
    // Two ships may touch it in one step; only the first takes it.
    if (!stellaCollider->isEnabled()) return;
    stellaCollider->setEnabled(false);
    Play(suonoStella, 1, 0, kCaptureVolume);
    // The flight takes half as long as the shrinking, 0.3 of 0.6 seconds, so the star reaches the
    // stick before it vanishes.
    VelmoTween::Muovi(stella, destinazione, velocitaUscita * 0.5F);
    VelmoTween::Scala(stella, 0, velocitaUscita)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::BackIn)
        .SetOnComplete([this] {
            // This must run before the next star comes out, or it would hide that one: 0.6 seconds
            // against a wait of at least 2.
            stella->setActive(false);
            stellaFuori = false;
        });
    if (AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/true)) {
        Vittoria(giocatore);
        return;
    }
    astronaveBlu->difficolta = difficoltaCalcolata;
    ProgrammaStella();
}

void ControllerAstronavi::onFrame() {
    // While the hum fades after closing, the node is still active and the stay is the limit. With
    // the defaults it goes off at 1.2 seconds, and the same count runs on to 8.
    const float limit = bucoNero->isActive() ? tempoRimaneBucoNero : sogliaBucoNero;
    if (timerBucoNero <= limit) {
        timerBucoNero += Time::delta();
        return;
    }
    timerBucoNero = 0;
    if (bucoNero->isActive()) {
        ScompariBucoNero();
    } else {
        CreaBucoNero();
    }
}

void ControllerAstronavi::CreaBucoNero() {
    startRoutine(ComparsaBucoNero());
}

Routine ControllerAstronavi::ComparsaBucoNero() {
    bucoNero->setActive(true);
    VelmoTween::Scala(bucoNero, 1, velocitaEntrata)
        ->SetFrom(0)
        .SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
    VelmoTween::Audio(suonoBucoNero, 1, 2 * velocitaEntrata)->SetFrom(0);
    co_await seconds(velocitaEntrata);
    bucoNeroCollider->setEnabled(true);
}

void ControllerAstronavi::ScompariBucoNero() {
    bucoNeroCollider->setEnabled(false);
    // The hum fades for twice as long as the hole shrinks, so the node is switched off when the
    // sound ends.
    VelmoTween::Audio(suonoBucoNero, 0, 2 * velocitaUscita)->SetFrom(1).SetOnComplete([hole = bucoNero] {
        hole->setActive(false);
    });
    VelmoTween::Scala(bucoNero, 0, velocitaUscita)->SetCurvaAnimazione(TipoCurvaAnimazione::BackIn);
}

}  // namespace brenvale::spaceships
