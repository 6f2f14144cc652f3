#pragma once

#include <vector>

#include "VelmoFramework/Scripts/tween/EventoAnimazione.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// What the looping animators share: a progress that runs from 0 to 1 again and again, a curve that turns it
/// into a value, events along the cycle, a rest between cycles, and single cycles on demand. Each reads its
/// start pose on its first frame.
class AnimatoreCiclico : public Component {
public:
    /// False stops it where it is.
    bool isPlaying = true;
    /// Cycles a second.
    float velocita;
    /// Runs in real time, whatever the time scale.
    bool timeIndipendent = true;
    /// Repeats outside its keys, whatever its own wrap.
    Curve curva;
    /// Seconds of rest at the start of every cycle, the first too.
    float pausaTraAnimazioni = 0;
    /// The curve is read at the progress minus this.
    float offsetAnimazione = 0;
    float percentualeProgresso = 0;
    std::vector<EventoAnimazione> eventiAnimazione;

    /// One full oscillation: 0, 1, 0, -1, 0.
    static Curve CurvaOnda();
    /// Eases from 0 to 1 and back.
    static Curve CurvaAndataRitorno();

    /// Restarts the cycle, plays it once, and stops in the rest pose.
    virtual void PlayOneShot();
    /// The same as a routine, to be started on this component.
    Routine PlayOneShotCoroutine();
    void BottonePlayOneShot() { startRoutine(PlayOneShotCoroutine()); }
    void SetIsPlaying(bool val) { isPlaying = val; }
    /// The result is valid until the next one is added.
    EventoAnimazione& AggiungiEvento(float percentuale = 0);

protected:
    AnimatoreCiclico(float cicliAlSecondo, Curve curvaPredefinita);

    float DeltaTime() const { return timeIndipendent ? Time::realDelta() : Time::delta(); }
    /// False while it rests between cycles, when the pose is left alone.
    bool Avanza(float secondi);

    virtual void ApplicaPosa(float valore) = 0;
    /// At the end of a single cycle, with the curve's value at 0.
    virtual void ApplicaRiposo(float valore) { ApplicaPosa(valore); }

private:
    void InvocaEventiSuperati();
    float Valuta(float progresso) const;

    float timerPausaTraAnimazioni_ = 0;
    float oldPercentualeProgresso_ = -1;
    bool animazioneOneShotConclusa_ = false;
};

}  // namespace brenvale
