// The passes, queries and cancels. The factories are in VelmoTweenFactories.cpp.
#include "VelmoFramework/Scripts/tween/VelmoTween.h"

#include <algorithm>

namespace brenvale {
namespace {

template <class Predicate>
void RimuoviInSilenzio(std::span<Tween* const> gruppo, Predicate daRimuovere) {
    // A removal fills the gap with the group's last tween, which this walk has already seen.
    for (std::size_t i = gruppo.size(); i-- > 0;) {
        if (daRimuovere(*gruppo[i])) VelmoTween::Instance()->RimuoviTween(*gruppo[i]);
    }
}

}  // namespace

bool VelmoTween::IsTweening(Ref<Node> oggetto) {
    return !TweenDi(oggetto).empty();
}

bool VelmoTween::IsTweening(Ref<Node> oggetto, TipoTween tipoTween, const TweenRef& tweenDaEscludere) {
    return std::ranges::any_of(TweenDi(oggetto), [&](const Tween* tween) {
        return tween->tipoTween == tipoTween && tween != tweenDaEscludere.get();
    });
}

bool VelmoTween::IsTweening(const TweenRef& tween) {
    return tween && tween->registrato_ && tween->velmoTween_;
}

void VelmoTween::Pausa(Ref<Node> oggetto) {
    for (Tween* tween : TweenDi(oggetto)) tween->Pausa();
}

void VelmoTween::Riprendi(Ref<Node> oggetto) {
    for (Tween* tween : TweenDi(oggetto)) tween->Riprendi();
}

void VelmoTween::Cancella(Ref<Node> oggetto) {
    RimuoviInSilenzio(TweenDi(oggetto), [](const Tween&) { return true; });
}

void VelmoTween::Cancella(Ref<Node> oggetto, TipoTween tipoTweenDaCancellare) {
    CancellaTranne(oggetto, nullptr, tipoTweenDaCancellare);
}

void VelmoTween::CancellaTranne(Ref<Node> oggetto, const TweenRef& tweenDaTenere,
                                TipoTween tipoTweenDaCancellare) {
    RimuoviInSilenzio(TweenDi(oggetto), [&](const Tween& tween) {
        return tween.tipoTween == tipoTweenDaCancellare && &tween != tweenDaTenere.get();
    });
}

void VelmoTween::CancellaTweenCompletati() {
    const Ref<VelmoTween> motore = Instance();
    if (!motore) return;
    motore->listaTween_.ARitroso([&](Tween& tween) {
        if (tween.prontoPerEssereEliminato_) motore->RimuoviTween(tween);
    });
}

void VelmoTween::Cancella(const TweenRef& tween) {
    if (tween) tween->Cancella();
}

void VelmoTween::CancellaTutti(TipoTween tipoTween) {
    const Ref<VelmoTween> motore = Instance();
    if (!motore) return;
    motore->listaTween_.ARitroso([&](Tween& tween) {
        if (tween.tipoTween == tipoTween) tween.Cancella();
    });
}

void VelmoTween::CancellaTutti() {
    const Ref<VelmoTween> motore = Instance();
    if (motore) motore->listaTween_.ARitroso([](Tween& tween) { tween.Cancella(); });
}

void VelmoTween::CreaCurveAnimazioneCache() {
    using enum TipoCurvaAnimazione;
    for (const TipoCurvaAnimazione tipo :
         {Lineare, LineareInversa, Smooth, Esponenziale, Logaritmica, BackOut, BackIn, Pulse}) {
        cacheCurve_[tipo] = CurvaAnimazione::TipoCurva(tipo);
    }
}

Curve VelmoTween::CurvaInCache(TipoCurvaAnimazione tipo) const {
    const auto voce = cacheCurve_.find(tipo);
    return voce == cacheCurve_.end() ? Curve() : voce->second;
}

void VelmoTween::StampaTweenAttivi() const {
    if (tweenAttivi() == 0) Log::info("Nessun tween attivo!");
    listaTween_.InOrdine([](const Tween& tween) { tween.Stampa(); });
}

void VelmoTween::onCreate() {
    CreaCurveAnimazioneCache();
    SingletonIstanziabile::onCreate();
}

void VelmoTween::onPhysicsStep() {
    EseguiPassata(true);
}

void VelmoTween::onFrame() {
    deltaTime_ = Time::delta();
    unscaledDeltaTime_ = Time::realDelta();
    EseguiPassata(false);
}

TweenRef VelmoTween::Nuovo(Ref<Node> oggetto, TipoTween tipo, float tempo) {
    const Ref<VelmoTween> motore = Instance();
    const auto tween = std::make_shared<Tween>(motore, oggetto, tipo, tempo);
    if (motore) motore->AggiungiTween(*tween);
    return *tween;
}

std::span<Tween* const> VelmoTween::TweenDi(Ref<Node> oggetto) {
    const Ref<VelmoTween> motore = Instance();
    return motore ? motore->listaTween_.DiOggetto(oggetto) : std::span<Tween* const>();
}

void VelmoTween::AggiungiTween(Tween& tween) {
    tween.id = tweenGenerati_++;
    listaTween_.Aggiungi(tween);
}

void VelmoTween::EseguiPassata(bool fisica) {
    listaTween_.InOrdine([fisica](Tween& tween) {
        if (tween.runOnFixedUpdate_ == fisica) tween.Avanza();
    });
    listaTween_.Compatta();
}

}  // namespace brenvale
