// What each kind of tween reads at its start and writes at every step.
#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/tween/CanaliColore.h"
#include "VelmoFramework/Scripts/tween/CurvaBezier.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace brenvale {

void Tween::Inizializza() {
    if (!oggetto) return;
    GestisciTweenSimili();
    if (!hasSetFrom_) LeggiInizio();
    if (tipoTween == TipoTween::Colore || tipoTween == TipoTween::Alfa) PreparaColori();
    if (asseSingolo_ != nullptr) {
        PreparaAsseSingolo();
    } else if (isAdditivo_) {
        valoreVector3DaRaggiungere_ += valoreVector3Iniziale_;
        valoreQuaternioneDaRaggiungere_ = valoreQuaternioneIniziale_ * valoreQuaternioneDaRaggiungere_;
    }
    inizializzato_ = true;
}

void Tween::LeggiInizio() {
    const bool haGrafica = elementoGrafico_.IsInizializzata() && !elementoGrafico_.IsRenderer();
    switch (tipoTween) {
        case TipoTween::Muovi: valoreVector3Iniziale_ = Posizione(); break;
        case TipoTween::Salto:
            valoreVector3Iniziale_ = Posizione();
            valoreVector3DaRaggiungere_ += valoreVector3Iniziale_;
            break;
        case TipoTween::Scala: valoreVector3Iniziale_ = oggetto->localScale(); break;
        case TipoTween::Punch:
            valoreVector3Iniziale_ = oggetto->localScale();
            valoreVector3DaRaggiungere_ = scale(valoreVector3Iniziale_, valoreVector3DaRaggiungere_);
            break;
        case TipoTween::Ruota:
            valoreQuaternioneIniziale_ = localCoordinate_ ? oggetto->localRotation() : oggetto->rotation();
            break;
        case TipoTween::Audio:
            if (audioSource_) valoreFloatIniziale_ = audioSource_->volume();
            break;
        case TipoTween::Colore:
            if (myMaterial_) valoreColoreIniziale_ = VelmoFramework::GetColore(*myMaterial_);
            if (haGrafica) valoreColoreIniziale_ = elementoGrafico_.GetColore();
            break;
        case TipoTween::Alfa:
            if (myMaterial_) valoreFloatIniziale_ = VelmoFramework::GetAlpha(*myMaterial_);
            if (haGrafica) valoreFloatIniziale_ = elementoGrafico_.GetAlpha();
            break;
        default: break;
    }
}

void Tween::PreparaColori() {
    if (!elementoGrafico_.IsRenderer() && !agisceSuiChildren_) return;
    canali_ = std::make_unique<CanaliColore>(usaSharedMaterial_);
    if (elementoGrafico_.IsRenderer()) canali_->Aggiungi(elementoGrafico_);
    if (agisceSuiChildren_) canali_->AggiungiTuttiSotto(*oggetto);
    if (!hasSetFrom_) return;
    if (tipoTween == TipoTween::Colore) {
        canali_->PartiDa(valoreColoreIniziale_);
    } else {
        canali_->PartiDa(valoreFloatIniziale_, nomeProprietaColore_);
    }
}

void Tween::PreparaAsseSingolo() {
    valoreVector3Iniziale_ = Posizione();
    float& inizio = valoreVector3Iniziale_.*asseSingolo_;
    if (hasSetFrom_) inizio = valoreFloatIniziale_;
    valoreVector3DaRaggiungere_ = valoreVector3Iniziale_;
    valoreVector3DaRaggiungere_.*asseSingolo_ = valoreFloatDaRaggiungere_ + (isAdditivo_ ? inizio : 0);
}

Tween& Tween::SetDaRaggiungere(Vec3 arrivo) {
    if (asseSingolo_ != nullptr) {
        valoreFloatDaRaggiungere_ = arrivo.*asseSingolo_;
        if (!inizializzato_) return *this;
        arrivo = valoreVector3DaRaggiungere_;
        arrivo.*asseSingolo_ =
            valoreFloatDaRaggiungere_ + (isAdditivo_ ? valoreVector3Iniziale_.*asseSingolo_ : 0);
    } else if (inizializzato_ && isAdditivo_) {
        arrivo += valoreVector3Iniziale_;
    }
    valoreVector3DaRaggiungere_ = arrivo;
    return *this;
}

/// Poses and plain values follow a curve beyond 0..1; colours and volumes stop at their ends.
void Tween::Applica(float valore) {
    const Node* nodo = oggetto.get();
    const Vec3 vettore = lerpUnclamped(valoreVector3Iniziale_, valoreVector3DaRaggiungere_, valore);
    switch (tipoTween) {
        case TipoTween::Muovi:
        case TipoTween::Salto:
            SetPosizione(curvaBezierMovimento ? curvaBezierMovimento->GetPosizione(valore) : vettore);
            break;
        case TipoTween::Scala:
        case TipoTween::Punch: oggetto->setLocalScale(vettore); break;
        case TipoTween::Ruota:
            SetRotazione(slerpUnclamped(valoreQuaternioneIniziale_, valoreQuaternioneDaRaggiungere_, valore));
            break;
        case TipoTween::ValoreFloat:
            eventoOnUpdateFloat.invoke(
                nodo, lerpUnclamped(valoreFloatIniziale_, valoreFloatDaRaggiungere_, valore));
            break;
        case TipoTween::ValoreVector2:
            eventoOnUpdateVector2.invoke(
                nodo, lerpUnclamped(valoreVector2Iniziale_, valoreVector2DaRaggiungere_, valore));
            break;
        case TipoTween::ValoreVector3: eventoOnUpdateVector3.invoke(nodo, vettore); break;
        case TipoTween::Colore: ApplicaColore(valore); break;
        case TipoTween::Alfa: ApplicaAlfa(valore); break;
        case TipoTween::Audio:
            if (audioSource_)
                audioSource_->setVolume(lerp(valoreFloatIniziale_, valoreFloatDaRaggiungere_, valore));
            break;
        default: break;
    }
}

void Tween::ApplicaColore(float valore) {
    const Color colore = lerp(valoreColoreIniziale_, valoreColoreDaRaggiungere_, valore);
    if (myMaterial_) VelmoFramework::SetColore(*myMaterial_, colore);
    if (!elementoGrafico_.IsRenderer()) elementoGrafico_.SetColore(colore);
    if (canali_) canali_->ScriviColore(valoreColoreDaRaggiungere_, valore);
    eventoOnUpdateColor.invoke(oggetto.get(), colore);
}

void Tween::ApplicaAlfa(float valore) {
    const float alfa = lerp(valoreFloatIniziale_, valoreFloatDaRaggiungere_, valore);
    if (myMaterial_) VelmoFramework::SetAlpha(*myMaterial_, alfa);
    if (!elementoGrafico_.IsRenderer()) elementoGrafico_.SetAlpha(alfa);
    if (canali_) canali_->ScriviAlfa(valoreFloatDaRaggiungere_, valore, nomeProprietaColore_);
}

Vec3 Tween::Posizione() const {
    return localCoordinate_ ? oggetto->localPosition() : oggetto->position();
}

void Tween::SetPosizione(Vec3 posizione) {
    if (localCoordinate_) {
        oggetto->setLocalPosition(posizione);
    } else {
        oggetto->setPosition(posizione);
    }
}

void Tween::SetRotazione(Quat rotazione) {
    if (localCoordinate_) {
        oggetto->setLocalRotation(rotazione);
    } else {
        oggetto->setRotation(rotazione);
    }
}

}  // namespace brenvale
