#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "VelmoFramework/Scripts/foundations/EventoWrapped.h"
#include "VelmoFramework/Scripts/tween/ParametriAnimazione.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// How its node appears and disappears. The entry runs from the values set here to the node's start pose,
/// and the exit from wherever the node is to the values set here.
///
///     auto pop = node.add<Transizione>();
///     pop->animazioneEntrata.SCALA = true;  // From scale 0, in 0.2 s.
///     pop->animazioneUscita.SCALA = true;
///
/// Either direction cancels every tween on the node when it starts, and so does disabling the component;
/// a direction that is cut short never runs its callback. The end step always counts scaled time.
class Transizione : public Component {
public:
    struct Animazione {
        ParametriAnimazione parametri;
    };

    struct AnimazioneScala : Animazione {
        Vec3 scala;
    };

    struct AnimazioneRotazione : Animazione {
        /// Euler angles: in the world for an entry, local for an exit.
        Vec3 rotazione;
    };

    struct AnimazioneMovimento : Animazione {
        enum class TipoMovimento { Vettore, Posizione };

        TipoMovimento tipoMovimento = TipoMovimento::Vettore;
        /// On a canvas, local coordinates are canvas units and world coordinates are pixels.
        bool coordinateLocali = false;
        Vec3 vettoreMovimento;
        Ref<Node> posizioneMovimento;

        bool IsMovimentoVettore() const { return tipoMovimento == TipoMovimento::Vettore; }
        bool IsMovimentoPosizione() const { return tipoMovimento == TipoMovimento::Posizione; }
    };

    struct AnimazioneOpacita : Animazione {
        float opacita = 0;
        /// Used only with `hasMaterial`.
        std::string nomeProprietaColore = "_Color";
        bool hasMaterial = false;

        void SetHasMaterial(bool valore) { hasMaterial = valore; }
        bool HasMaterial() const { return hasMaterial; }
    };

    struct ParametriSuono {
        /// One is drawn at random.
        std::vector<AudioClip> suono;
        float pitch = 1;
        float randomPitch = 0;
        float volume = 1;
    };

    /// One direction. Each flag in capitals switches on the channel after it.
    struct AnimazioneCompleta {
        bool SCALA = false;
        AnimazioneScala scala;
        bool MOVIMENTO = false;
        AnimazioneMovimento movimento;
        bool ROTAZIONE = false;
        AnimazioneRotazione rotazione;
        bool OPACITA = false;
        AnimazioneOpacita opacita;
        bool SUONO = false;
        ParametriSuono suono;
        EventoWrapped eventoAnimazioneIniziata;
        EventoWrapped eventoAnimazioneFinita;

        /// The longest channel, delay included. The sound does not count.
        float TempoAnimazioneTotale() const;
    };

    /// The channels run in real time.
    bool timeIndipendent = true;
    /// A movement first puts the node back at its start pose.
    bool statico = true;
    /// Play the entry whenever the component is enabled; or else, with `onStart`, on its first frame.
    bool onEnabled = false;
    bool onStart = false;
    AnimazioneCompleta animazioneEntrata;
    /// Read by BottoneScompari alone.
    bool disattivaAllUscita = true;
    AnimazioneCompleta animazioneUscita;

    // The start pose, taken once: at creation, or for an interface node at its first frame or first use.

    Vec3 scalaIniziale;
    Vec3 posizioneIniziale;
    Vec3 posizioneLocaleIniziale;
    /// Local Euler angles.
    Vec3 rotazioneIniziale;
    float opacitaIniziale = 0;
    bool isUI = false;
    bool inizializzato = false;

    /// Both also turn false when other code cancels the node's tweens.
    bool isAppearing() const { return IsPlaying(Direction::Entry); }
    bool isDisappearing() const { return IsPlaying(Direction::Exit); }

    /// Activates the node first. While an entry is running it does nothing, and drops the callback.
    void Appari(Action callbackAppariRuntime = {});
    /// On a hidden node, or while an exit is running, it does nothing and drops the callback. The callback
    /// runs before the node is deactivated.
    void Scompari(bool disattiva = true, Action callbackScompariRuntime = {});
    /// A template, so that no callback can be taken for the flag.
    template <std::invocable Callback>
    void Scompari(Callback callbackScompariRuntime) {
        Scompari(true, Action(std::move(callbackScompariRuntime)));
    }

    // These three take no arguments, so that a tree can bind them.

    void BottoneAppari() { Appari(); }
    void BottoneScompari() { Scompari(disattivaAllUscita); }
    void Disattiva();

    void Inizializza();
    void PrendiReference();
    void PrendiValoriIniziali();
    /// Cancels every tween on the node, and tells whether there was one.
    bool CancellaAnimazione();
    float GetOpacity(const AnimazioneOpacita& animazioneOpacita) const;
    void SetOpacity(float opacita, const AnimazioneOpacita& animazioneOpacita);

    // The end steps.

    void CallbackApparsa(const Action& callbackAppariRuntime = {});
    void CallbackScomparsa(const Action& callbackScompariRuntime = {});
    void ScomparsaFinita(bool disattiva, const Action& callbackScompariRuntime = {});

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;

private:
    enum class Direction { None, Entry, Exit };

    bool IsPlaying(Direction direction) const;
    unsigned Begin(Direction direction);
    void ScheduleEnd(const AnimazioneCompleta& animazione, Action end);
    void EnterScale();
    void EnterRotation();
    void EnterMovement();
    void EnterOpacity();
    void ExitChannels();
    void FollowScreen();
    void ReturnToStart();
    Vec3 FarEnd(const AnimazioneMovimento& movimento) const;
    void Place(Vec3 position, bool local);
    void Move(Vec3 to, const AnimazioneMovimento& movimento);
    void Fade(float from, float to, const AnimazioneOpacita& opacita);
    Tween& Timed(const TweenRef& tween, const Animazione& animazione) const;

    ElementoGrafico elementoGrafico_;
    /// An interface node's start position from its anchors, and the screen that its start pose is valid for.
    Vec2 anchoredStart_;
    Vec2 screenOfStart_;
    Direction direction_ = Direction::None;
    /// Empty while a direction is still starting.
    TweenRef endStep_;
    /// Changes whenever a direction starts or stops, which a listener may do in the middle of a start.
    unsigned run_ = 0;
};

/// Appearing and disappearing for any node: through its Transizione when it has one, and otherwise by
/// switching it on or off and running the callback at once.
namespace TransizioneExtensionMethod {

void Appari(Ref<Node> proprietario, Action callbackAppari = {});
/// A node without a Transizione is hidden whatever `disattiva` says.
void Scompari(Ref<Node> proprietario, bool disattiva = true, Action callbackScompari = {});

template <std::invocable Callback>
void Scompari(Ref<Node> proprietario, Callback callbackScompari) {
    Scompari(proprietario, true, Action(std::move(callbackScompari)));
}

}  // namespace TransizioneExtensionMethod
}  // namespace brenvale
