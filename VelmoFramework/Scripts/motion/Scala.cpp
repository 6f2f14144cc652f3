/*
 * Blends the node's local scale between the one read on the first frame and a final one computed
 * from it. Frame time is collected before the throttle is asked, so the cycle loses none of it in
 * skipped frames.
 */
#include "VelmoFramework/Scripts/motion/Scala.h"

#include <cmath>
#include <utility>

#include "engine/scene/Node.h"

namespace brenvale {

void Scala::CalcolaScalaFinale() {
    scalaFinaleCalcolata_ =
        tipoScala == TipoScala::Relativa ? scale(scalaIniziale_, scalaFinale) : scalaFinale;
}

void Scala::onFirstFrame() {
    scalaIniziale_ = node().localScale();
    CalcolaScalaFinale();
}

void Scala::onFrame() {
    if (!isPlaying) return;
    tempoAccumulato_ += DeltaTime();
    if (IsOraDiAggiornare()) Avanza(std::exchange(tempoAccumulato_, 0.0F));
}

bool Scala::IsOraDiAggiornare() {
    if (!dontRunEveryFrame || frequenzaAggiornamento == 0) return true;
    timerAggiornamento_ += Time::realDelta();
    if (timerAggiornamento_ < frequenzaAggiornamento) return false;
    // The remainder carries over, which keeps the average rate: a timer of 0.6 with a period of
    // 0.5 restarts from 0.1.
    timerAggiornamento_ = std::fmod(timerAggiornamento_, frequenzaAggiornamento);
    return true;
}

void Scala::ApplicaRiposo(float valore) {
    node().setLocalScale(lerpUnclamped(scalaIniziale_, scalaFinaleCalcolata_, valore));
}

void ScalaExtensionMethod::ScalaOneShot(Ref<Node> oggetto) {
    if (const Ref<Scala> scala = oggetto->get<Scala>()) scala->PlayOneShot();
}

}  // namespace brenvale
