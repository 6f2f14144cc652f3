#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "VelmoFramework/Scripts/foundations/ElementoGrafico.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/TweenCallback.h"
#include "engine/math/Quat.h"

namespace brenvale {

class AudioPlayer;
class CanaliColore;
class CurvaBezier;
class Material;
class VelmoTween;

/// One running animation, made by a factory of VelmoTween and set up by chaining:
///
///     VelmoTween::Scala(node, 1, 0.25F)->SetFrom(0).SetOnComplete([this] { Pronto(); });
///
/// It reads its start at its first step, before the delay; applies the target in the step that reaches
/// progress 1; and completes one step later.
///
/// Every callback setter takes a function, or an owner with a method or lambda, as Event::bind does:
/// `SetOnComplete(porta, &Node::setActive, false)`. Capturing a bare `this` is safe only when the component
/// lives as long as the tween's node, and never in a cancel callback, which also runs after that node died.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class TipoTween {
        Default,
        Muovi,
        Scala,
        Ruota,
        ValoreFloat,
        Alfa,
        DelayedCall,
        Punch,
        Colore,
        ValoreVector3,
        ValoreVector2,
        Salto,
        Audio,
    };

    /// How many tweens the engine had made before this one.
    int id = 0;
    const TipoTween tipoTween;
    /// What the tween acts on. Destroying it cancels the tween.
    const Ref<Node> oggetto;
    /// Seconds.
    float tempo;
    /// Scaled time.
    float tempoCreazione;
    float delay = 0;
    /// Empty means linear.
    Curve curvaAnimazione;
    std::shared_ptr<CurvaBezier> curvaBezierMovimento;

    TweenCallback<> eventoOnStart;
    TweenCallback<> eventoOnComplete;
    TweenCallback<> eventoOnCancel;
    TweenCallback<> eventoOnUpdate;
    TweenCallback<float> eventoOnUpdateFloat;
    TweenCallback<Vec2> eventoOnUpdateVector2;
    TweenCallback<Vec3> eventoOnUpdateVector3;
    TweenCallback<Color> eventoOnUpdateColor;

    /// For the engine's factories, which also register the record.
    Tween(Ref<VelmoTween> velmoTween, Ref<Node> bersaglio, TipoTween tipo, float durata);
    ~Tween();

    Tween& SetCurvaAnimazione(Curve curva) { return Imposta(curvaAnimazione, std::move(curva)); }
    Tween& SetCurvaAnimazione(TipoCurvaAnimazione tipo);
    /// Seconds in the tween's own time base.
    Tween& SetDelay(float secondi) { return Imposta(delay, secondi); }
    Tween& SetRunOnFixedUpdate(bool valore = true) { return Imposta(runOnFixedUpdate_, valore); }
    Tween& SetIgnoreTimeScale(bool ignora = true) { return Imposta(usaUnscaledTimeScale_, ignora); }
    Tween& SetLocalCoordinate(bool locali = true) { return Imposta(localCoordinate_, locali); }
    /// The target of a move, scale or turn is relative to its start.
    Tween& SetAdditivo(bool additivo = true) { return Imposta(isAdditivo_, additivo); }
    /// At its first step the tween silently removes the node's other tweens of its kind.
    Tween& SetCancellaTweenSimili(bool cancella = true) {
        return Imposta(cancellaTweenDelloStessoTipo_, cancella);
    }
    /// At its first step the tween silently leaves if the node has another of that kind (`Default`: its own).
    Tween& SetIgnoraSeIsTweening(TipoTween tipoTweenDaControllare = TipoTween::Default, bool ignora = true);
    /// Refuses `Cancella`, but not the engine's cancels by node.
    Tween& SetNonCancellabile(bool nonCancellabile = true) {
        return Imposta(nonCancellabile_, nonCancellabile);
    }
    Tween& SetSharedMaterial(bool condivisi = true) { return Imposta(usaSharedMaterial_, condivisi); }
    Tween& SetAgisceSuiChildren(bool agisce = true) { return Imposta(agisceSuiChildren_, agisce); }
    Tween& SetIniziaInPausa(bool inPausa = true) { return Imposta(inPausa_, inPausa); }
    /// The completed tween stays registered until `VelmoTween::CancellaTweenCompletati` or a cancel.
    Tween& SetNonEliminareOnComplete(bool elimina = false) { return Imposta(eliminaOnComplete_, elimina); }

    /// A new target for a move (not along a path), scale or 3D value, even a running one. The tween keeps its
    /// start, progress and end time, so the node goes on from where the new path puts it. Additive targets
    /// stay relative to the start; a one-coordinate move reads only its own coordinate.
    Tween& SetDaRaggiungere(Vec3 arrivo);

    /// The start of a number, alpha, volume or one-coordinate move. Any number makes a scale start from zero.
    Tween& SetFrom(float inizio);
    Tween& SetFrom(Vec3 inizio);
    Tween& SetFrom(Quat inizio);
    Tween& SetFrom(Color inizio);

    template <class... Listener>
    Tween& SetOnStart(Listener&&... listener) {
        return Imposta(eventoOnStart, {std::forward<Listener>(listener)...});
    }
    template <class... Listener>
    Tween& SetOnComplete(Listener&&... listener) {
        return Imposta(eventoOnComplete, {std::forward<Listener>(listener)...});
    }
    template <class... Listener>
    Tween& SetOnCancel(Listener&&... listener) {
        return Imposta(eventoOnCancel, {std::forward<Listener>(listener)...});
    }

    /// The function's parameter (none, float, Vec2, Vec3 or Color) picks which callback is set.
    template <class Function>
    Tween& SetOnUpdate(Function function) {
        return Imposta(EventoUpdatePer<Function>(), {std::move(function)});
    }
    template <class Owner, class Function>
    Tween& SetOnUpdate(Owner&& owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return Imposta(EventoUpdatePer<Function, decltype(*Ref(owner))>(), {owner, function});
        } else {
            return Imposta(EventoUpdatePer<Function>(), {owner, std::move(function)});
        }
    }

    /// Reads the start values. The first step does this by itself.
    void Inizializza();
    /// Runs `Inizializza` now, even if it ran before.
    Tween& Play();
    void Pausa() { inPausa_ = true; }
    void Riprendi() { inPausa_ = false; }
    void PlayTween() { Riprendi(); }

    /// The callback also runs for a tween that has already left the engine.
    void Cancella(bool chiamaEventoOnCancel = true);
    /// Runs the completion callback and leaves the engine.
    void Completato();
    /// Runs the cancel callback and nothing else.
    void Cancellato();
    /// Cancels every tween of this kind on the node, this one included.
    void RimuoviTweenUguali();

    bool isPlaying() const { return inizializzato_ && !inPausa_ && !completato_; }
    float GetPercentualeProgresso() const { return percentualeProgresso_; }
    /// The last frame's length in this tween's time base.
    float GetDeltaTime() const;
    void Stampa() const;

private:
    friend class ListaTween;
    friend class VelmoTween;

    template <class Field>
    Tween& Imposta(Field& field, std::type_identity_t<Field> value) {
        field = std::move(value);
        return *this;
    }

    /// Vec3 is tried before Vec2, which converts to it.
    template <class Function, class... Owner>
    auto& EventoUpdatePer() {
        if constexpr (std::is_invocable_v<Function&, Owner...>) {
            return eventoOnUpdate;
        } else if constexpr (std::is_invocable_v<Function&, Owner..., float>) {
            return eventoOnUpdateFloat;
        } else if constexpr (std::is_invocable_v<Function&, Owner..., Vec3>) {
            return eventoOnUpdateVector3;
        } else if constexpr (std::is_invocable_v<Function&, Owner..., Vec2>) {
            return eventoOnUpdateVector2;
        } else {
            return eventoOnUpdateColor;
        }
    }

    void Avanza();
    bool AttendiDelay();
    void Comincia();
    void AvanzaProgresso();
    void Rimuovi();

    void GestisciTweenSimili();
    void LeggiInizio();
    void PreparaColori();
    void PreparaAsseSingolo();
    void Applica(float valore);
    void ApplicaColore(float valore);
    void ApplicaAlfa(float valore);
    Vec3 Posizione() const;
    void SetPosizione(Vec3 posizione);
    void SetRotazione(Quat rotazione);

    Ref<VelmoTween> velmoTween_;

    Vec3 valoreVector3Iniziale_;
    Vec3 valoreVector3DaRaggiungere_;
    Vec2 valoreVector2Iniziale_;
    Vec2 valoreVector2DaRaggiungere_;
    float valoreFloatIniziale_ = 0;
    float valoreFloatDaRaggiungere_ = 0;
    Quat valoreQuaternioneIniziale_;
    Quat valoreQuaternioneDaRaggiungere_;
    Color valoreColoreIniziale_ = Color::clear();
    Color valoreColoreDaRaggiungere_ = Color::clear();
    /// Set for a move of one coordinate only.
    float Vec3::* asseSingolo_ = nullptr;

    ElementoGrafico elementoGrafico_;
    std::shared_ptr<Material> myMaterial_;
    std::string nomeProprietaColore_;
    /// The materials and child graphics, which have a start each.
    std::unique_ptr<CanaliColore> canali_;
    Ref<AudioPlayer> audioSource_;
    TweenCallback<> delayedCall_;

    TipoTween tipoTweenDaControllare_ = TipoTween::Default;
    bool nonCancellabile_ = false;
    bool eliminaOnComplete_ = true;
    bool usaUnscaledTimeScale_ = false;
    bool runOnFixedUpdate_ = false;
    bool cancellaTweenDelloStessoTipo_ = false;
    bool localCoordinate_ = false;
    bool isAdditivo_ = false;
    bool ignoraSeIsTweening_ = false;
    bool usaSharedMaterial_ = false;
    bool agisceSuiChildren_ = false;
    bool hasSetFrom_ = false;

    float delayTrascorso_ = 0;
    float percentualeProgresso_ = 0;
    bool inizializzato_ = false;
    bool inPausa_ = false;
    bool eventoOnStartInvocato_ = false;
    bool inEventoOnCancel_ = false;
    bool completato_ = false;
    bool prontoPerEssereEliminato_ = false;

    // Kept by ListaTween.
    bool registrato_ = false;
    std::uint64_t chiaveOggetto_ = 0;
    std::size_t postoNelGruppo_ = 0;
};

using TipoTween = Tween::TipoTween;

/// A shared handle to a tween, to keep in a field: `salita_ = VelmoTween::MuoviY(...)->SetDelay(1);`. It
/// stays valid after the tween has ended; ask `VelmoTween::IsTweening` whether it still runs. Using an empty
/// one throws DeadReference. A callback that captures its own tween's handle keeps both alive for ever.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(std::nullptr_t) {}
    TweenRef(Tween& tween) : tween_(tween.shared_from_this()) {}

    Tween* get() const { return tween_.get(); }
    explicit operator bool() const { return tween_ != nullptr; }
    Tween& operator*() const {
        if (!tween_) throwDeadReference();
        return *tween_;
    }
    Tween* operator->() const { return &**this; }

    bool operator==(const TweenRef&) const = default;

private:
    std::shared_ptr<Tween> tween_;
};

}  // namespace brenvale
