/*
 * Moves one snake's head, grows its body and reports its crashes. Each physics step takes the
 * computer's steering if it plays this side, adds a piece when one is due, turns and advances the
 * head, then wraps it round the lawn. The pieces move through their own SeguiCatenaFisso. A touch
 * lowers the controller's canTap, which freezes both heads, and hands the result to Punto; Resetta
 * later clears colluso so that a crash can count again.
 */
#include "games/snake/Snake.h"

#include <iterator>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/SeguiCatenaFisso.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "games/snake/ControllerSnake.h"
#include "games/snake/layout.h"

namespace brenvale::snake {
namespace {

// Fixed by the rules.
constexpr int kCanalePuff = 3;
constexpr int kCanaleHissLow = 5;
constexpr float kDimensioneBotto = 0.5F;
constexpr int kOrdineBotto = 250;
constexpr float kSecondiComparsa = 0.5F;
constexpr float kSecondiDissolvenza = 0.1F;
// ControllerSnake waits 0.05 seconds a piece plus 0.5 before the reset, so a larger value here can
// let the reset cut a long fade short.
constexpr float kRitardoPerPezzo = 0.05F;

SeguiCatenaFisso& follower(const Ref<Node>& pezzo) {
    return *pezzo->get<SeguiCatenaFisso>();
}

/// A piece's picture, on a child of its own.
Ref<SpriteRenderer> sprite(const Ref<Node>& pezzo) {
    // Pieces that SvuotaCoda has put away are switched off, and Resetta still has to find their
    // pictures.
    return pezzo->getBelow<SpriteRenderer>(Search::IncludeInactive);
}

void setAlpha(SpriteRenderer& sprite, float alpha) {
    sprite.setColor(sprite.color().withAlpha(alpha));
}

}  // namespace

void Snake::onFirstFrame() {
    posizioneIniziale = node().position();
    rotazioneIniziale = node().rotation();
    setAlpha(*testa, 0);
    setAlpha(*primoPezzo, 0);
}

void Snake::OnJoystickMoved(Vec2 direzioneJoystick) {
    if (controllerLivello->GiocaCPU(giocatore)) return;
    // Only the direction counts: a stick pushed halfway steers as hard as one pushed fully.
    direzione = direzioneJoystick.normalized();
}

void Snake::onPhysicsStep() {
    if (!controllerLivello->canTap) return;
    const float dt = Time::delta();
    if (controllerLivello->GiocaCPU(giocatore)) GuidaCPU(dt);

    timerNuovoPezzo += dt;
    if (timerNuovoPezzo >= sogliaSecondiNuovoPezzo) {
        timerNuovoPezzo = 0;
        AggiungiPezzo();
    }
    Gira(dt);
    node().moveBy(node().up() * dt * modificatoreVelocita);
    Teletrasporta();
}

void Snake::Gira(float dt) {
    // With dt at 0.02 and velocitaLerp at 4, a head facing (0, 1) and steered to (1, 0) gets
    // (0.08, 0.92), a small part of the turn.
    node().setUp(lerp(node().up(), Vec3(direzione), dt * velocitaLerp));
}

void Snake::Teletrasporta() {
    const ControllerSnake& campo = *controllerLivello;
    const float w = campo.larghezzaTeletrasporto;
    Vec3 p = node().position();
    // With limits at -5 and 5 and w at 1, a head at -6.1 lands on 6. The comparisons are strict,
    // so 6 itself does not send it back. A corner wraps both axes in one step.
    if (p.x < campo.limiteSinistro.x - w) {
        p.x = campo.limiteDestro.x + w;
    } else if (p.x > campo.limiteDestro.x + w) {
        p.x = campo.limiteSinistro.x - w;
    }
    if (p.y > campo.limiteAlto.y + w) {
        p.y = campo.limiteBasso.y - w;
    } else if (p.y < campo.limiteBasso.y - w) {
        p.y = campo.limiteAlto.y + w;
    }
    if (p != node().position()) node().setPosition(p);
}

void Snake::AggiungiPezzo() {
    const Ref<Node> ultimo = listaPezziAggiunti.empty() ? Ref(node()) : listaPezziAggiunti.back();
    const Ref<Node> pezzo = poolCorpo->Istanzia(ultimo->position());
    // Without a copy from the pool the body stays as it is, and the next try comes a full interval
    // later.
    if (!pezzo) return;
    listaPezziAggiunti.push_back(pezzo);
    --livelloSprite;
    if (listaPezziAggiunti.size() == 1) return;
    SeguiCatenaFisso& segui = follower(pezzo);
    segui.target = ultimo;
    // A copy may have served in an earlier round, so its list is emptied before attivo lets it
    // follow.
    segui.SvuotaLista();
    sprite(pezzo)->setOrder(livelloSprite);
    segui.attivo = true;
}

void Snake::FadeOut() {
    const auto n = std::ssize(listaPezziAggiunti);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const Ref<SpriteRenderer> pezzo = sprite(listaPezziAggiunti[static_cast<std::size_t>(i)]);
        // Of ten pieces the last waits 0.05 seconds and the first 0.5; the head, below, waits
        // 0.45.
        VelmoTween::Alpha(pezzo, 0, kSecondiDissolvenza)
            ->SetDelay(static_cast<float>(n - i) * kRitardoPerPezzo);
    }
    VelmoTween::Alpha(testa, 0, kSecondiDissolvenza)->SetDelay(static_cast<float>(n - 1) * kRitardoPerPezzo);
}

void Snake::Fermo() {
    for (const Ref<Node>& pezzo : listaPezziAggiunti) follower(pezzo).attivo = false;
}

void Snake::Avvia() {
    particellaFumo->play();
    Play(suonoPuff, 1, 0, 1, kCanalePuff, /*waitForComplete=*/true, /*playOnEmptyChannel=*/false);
    for (const Ref<Node>& pezzo : listaPezziAggiunti) follower(pezzo).attivo = true;
}

void Snake::SvuotaCoda() {
    if (listaPezziAggiunti.empty()) return;
    while (listaPezziAggiunti.size() > 1) {
        const Ref<Node> pezzo = listaPezziAggiunti.back();
        follower(pezzo).SvuotaLista();
        pezzo->setActive(false);
        listaPezziAggiunti.pop_back();
    }
    follower(listaPezziAggiunti.front()).SvuotaLista();
}

Vec3 Snake::Indietro() const {
    return IsBlu(giocatore) ? Vec3::up() : Vec3::down();
}

void Snake::Resetta() {
    colluso = false;
    SvuotaCoda();
    node().setPosition(posizioneIniziale).setRotation(rotazioneIniziale);
    if (!listaPezziAggiunti.empty()) {
        const Ref<Node>& primo = listaPezziAggiunti.front();
        primo->setPosition(posizioneIniziale + Indietro() * kFirstPieceBehind);
        follower(primo).attivo = true;
    }
    direzione = -Indietro().xy();
    Avvia();
    for (const Ref<Node>& copia : poolCorpo->oggettiPool) {
        if (!copia) continue;
        VelmoTween::Cancella(copia);
        const Ref<SpriteRenderer> figura = sprite(copia);
        // The fade runs on the picture's node. One still waiting on its delay would otherwise hide
        // the piece after its alpha is restored.
        VelmoTween::Cancella(figura->node());
        follower(copia).attivo = true;
        setAlpha(*figura, 1);
    }
    if (!listaPezziAggiunti.empty()) VelmoTween::Cancella(listaPezziAggiunti.front());
    VelmoTween::Cancella(primoPezzo->node());
    // Only the alpha tweens go, since SnakeLook also punches this node's scale.
    VelmoTween::Cancella(testa->node(), TipoTween::Alfa);
    // This comes last, because the cancelling above would also end the new fades.
    CompariPrimiPezzi();
    // Nothing is left to collect: the hidden pieces wait in the pool for the next round.
}

void Snake::CompariPrimiPezzi() {
    for (const Ref<SpriteRenderer>& figura : {primoPezzo, testa}) {
        VelmoTween::Alpha(figura, 1, kSecondiComparsa)->SetFrom(0).SetCancellaTweenSimili();
    }
}

void Snake::onTriggerBegin2D(const Contact2D& contact) {
    // Several colliders touched in one crash count once. The flag is this snake's own, so the
    // other snake can still report a crash in the same step.
    if (colluso) return;
    colluso = true;
    VFXManager::Instance()->Esplosione(TipoImpatto::Radiale, node().position(), Vec3::back(), Vec3::up(),
                                       Color::black(), kDimensioneBotto, kOrdineBotto);
    controllerLivello->canTap = false;
    if (contact.collider->node().hasTag(kHeadTag)) {
        controllerLivello->Punto(giocatore, /*pareggio=*/true);
        Play(suonoHissLow, 1, 0, 1, kCanaleHissLow);
    } else {
        controllerLivello->Punto(Inverso(giocatore), /*pareggio=*/false);
        Play(suonoHiss);
    }
}

}  // namespace brenvale::snake
