/*
 * Moves a node in short hops between random points around the place it had in `onCreate`. Each
 * late frame sums the constant, zone and impulse strengths into one intensity, then advances the
 * current hop; the intensity decides how far away the next point may lie. Interface nodes are
 * driven through their anchored position and others through the local one, a difference that
 * `Posizione` and `Trema` absorb.
 */
#include "VelmoFramework/Scripts/motion/Shaker.h"

#include <algorithm>
#include <utility>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

namespace {

constexpr float kTempoMovimentoMinimo = 0.001F;

}  // namespace

void Shaker::Attiva() {
    attivo = true;
    // `GeneraPosizioneRandom` makes this the previous point, so the first hop leaves from where
    // the node is now and doesn't jump.
    posizioneRandom_ = Posizione();
    GeneraPosizioneRandom();
}

void Shaker::Disattiva() {
    attivo = false;
    timer_ = 0;
    if (!posizioneLocalIniziale_) return;
    // A tween moves the local position, which differs from the anchored one by a fixed amount.
    const Vec3 ancora = node().localPosition() - Posizione();
    VelmoTween::Muovi(node(), ancora + *posizioneLocalIniziale_, DurataMovimento())->SetLocalCoordinate();
}

void Shaker::OneShot(float forza, float tempo, Curve curva) {
    if (!attivo) return;
    if (curva.empty()) curva = CurvaAnimazione::LogaritmicaInversa();
    AggiungiOneShot(std::make_shared<OneShotShake>(forza, tempo, std::move(curva)));
}

void Shaker::AggiungiOneShot(std::shared_ptr<OneShotShake> impulso) {
    if (impulso) listaOneShot.push_back(std::move(impulso));
}

void Shaker::RimuoviOneShot(const std::shared_ptr<OneShotShake>& impulso) {
    const auto posto = std::ranges::find(listaOneShot, impulso);
    if (posto != listaOneShot.end()) listaOneShot.erase(posto);
}

void Shaker::CercaVolumi() {
    listaVolumi = world().findAll<VolumeShaker>(prendiAncheVolumiInattivi ? Search::IncludeInactive
                                                                          : Search::ActiveOnly);
}

void Shaker::RegistraVolume(Ref<VolumeShaker> volume) {
    // A zone listed twice would be added twice to the intensity.
    if (IsRicercaObserver() && std::ranges::find(listaVolumi, volume) == listaVolumi.end())
        listaVolumi.push_back(volume);
}

void Shaker::UnregistraVolume(Ref<VolumeShaker> volume) {
    if (IsRicercaObserver()) std::erase(listaVolumi, volume);
}

void Shaker::GeneraPosizioneRandom() {
    timer_ = 0;
    posizioneRandomPrecedente_ = posizioneRandom_;
    // With an intensity of 0.5 and factors of (1, 1, 0) the point lies at most 0.5 from the start,
    // in its plane; with 0 it is the start itself, which brings the node to rest there.
    posizioneRandom_ = posizioneLocalIniziale_.value_or(Posizione()) +
                       scale(Random::onUnitSphere(), modificatoreIntensita) * intensita_;
}

void Shaker::onAttach() {
    if (!node().get<Camera>()) return;
    Log::warning(
        "CAMERA SHAKER: Non attaccarmi direttamente ad una telecamera! Attaccala a un parent apposito!");
}

void Shaker::onCreate() {
    rectTransform_ = node().get<UiRect>();
    // `rectTransform_` has to be set by now, because `Posizione` chooses between anchored and
    // local position by it.
    posizioneLocalIniziale_ = posizioneRandom_ = posizioneRandomPrecedente_ = Posizione();
    listaOneShot.clear();
}

void Shaker::onEnable() {
    if (usaVolumi && cercaVolumiOnEnable) CercaVolumi();
}

void Shaker::onLateFrame() {
    if (!attivo) return;
    if (usaVolumi && IsRicercaContinua()) RicercaPeriodica();
    const float costante = usaCostante ? intensitaCostante : 0;
    const float volumi = usaVolumi ? IntensitaDeiVolumi() : 0;
    // Strengths of 0.4, 0.3 and 0.5 give 1, not 1.2. The result only shapes points drawn from here
    // on; a hop under way keeps its end.
    intensita_ = clamp01(costante + volumi + AvanzaImpulsi());
    Trema();
}

void Shaker::RicercaPeriodica() {
    // The search runs on the frame after the timer has reached the period; a period of 0 searches
    // every frame.
    if (timerAggiornamentoRicercaVolumi_ < frequenzaAggiornamentoRicercaVolumi) {
        timerAggiornamentoRicercaVolumi_ += Time::delta();
    } else {
        CercaVolumi();
        timerAggiornamentoRicercaVolumi_ = 0;
    }
}

float Shaker::IntensitaDeiVolumi() const {
    float somma = 0;
    for (const Ref<VolumeShaker>& volume : listaVolumi) {
        if (volume) somma += volume->IntensitaIn(node().position());
    }
    return somma;
}

float Shaker::AvanzaImpulsi() {
    float somma = 0;
    for (const auto& impulso : listaOneShot) {
        impulso->AvanzaImpulso();
        if (!impulso->IsTerminato()) somma += impulso->GetIntensitaCorrente();
    }
    // Finished impulses go after the loop, as erasing inside it would invalidate its iterators.
    std::erase_if(listaOneShot, [](const auto& impulso) { return impulso->IsTerminato(); });
    return somma;
}

void Shaker::Trema() {
    timer_ += Time::delta();
    const float parametro = curvaMovimento.evaluate(timer_ / DurataMovimento());
    const Vec3 punto = lerp(posizioneRandomPrecedente_, posizioneRandom_, parametro);
    if (rectTransform_) {
        rectTransform_->setAnchoredPosition(punto.xy());
    } else {
        node().setLocalPosition(punto);
    }
    // Time past the end of the hop is dropped. At 60 frames a second and the default 0.01 s, each
    // frame outlasts a hop and draws a new point.
    if (timer_ >= DurataMovimento()) GeneraPosizioneRandom();
}

float Shaker::DurataMovimento() const {
    // Keeps the division in `Trema` away from zero.
    return tempoMovimento > 0 ? tempoMovimento : kTempoMovimentoMinimo;
}

Vec3 Shaker::Posizione() const {
    const Vec3 locale = node().localPosition();
    return rectTransform_ ? Vec3(rectTransform_->anchoredPosition(), locale.z) : locale;
}

}  // namespace brenvale
