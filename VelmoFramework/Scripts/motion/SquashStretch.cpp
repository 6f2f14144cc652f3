/*
 * Lengthens or shortens one axis and sets the other two so that the product of all three stays the
 * same. `stretch` is the shared input: the cycle writes it through `ApplicaPosa`, `SeguiMovimento`
 * derives it from motion, and `Aggiorna` turns it into scale and position. All rely on what
 * `onFirstFrame` recorded.
 */
#include "VelmoFramework/Scripts/motion/SquashStretch.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/motion/Assi.h"
#include "engine/scene/Node.h"

namespace brenvale {

void SquashStretch::Aggiorna() {
    modificatore = std::max(modificatore, 1.0F);
    const float base = scalaIniziale_.y;
    const float estremo = stretch > 0 ? base * modificatore : base / modificatore;
    const float lunghezza = lerp(base, estremo, std::abs(stretch));
    // Guards the division and the square root below.
    if (lunghezza == 0 || volume_ / lunghezza < 0) return;

    if (mantieniPivotAllaBase) {
        // Half the change in length: from 1 to 3 the centre moves by 1 along the axis, and the
        // base stays put.
        const float spostamento = std::abs(stretch) * (estremo - base) / 2;
        node().setLocalPosition(posizioneLocaleIniziale_ + Versore(asse) * spostamento);
    }
    Vec3 scala = Vec3::one() * std::sqrt(volume_ / lunghezza);
    Coordinata(scala, asse) = lunghezza;
    node().setLocalScale(scala);
}

void SquashStretch::onFirstFrame() {
    scalaIniziale_ = node().localScale();
    if (scalaIniziale_.x != scalaIniziale_.y)
        Log::warning("SQUASH & STRETCH: non usare scale non uniformi!!!");
    volume_ = scalaIniziale_.x * scalaIniziale_.x * scalaIniziale_.x;
    posizioneOldFrame_ = node().position();
    posizioneLocaleIniziale_ = node().localPosition();
}

void SquashStretch::onFrame() {
    if (isVelocityBased) {
        SeguiMovimento();
    } else if (!isPlaying || Avanza(DeltaTime())) {
        Aggiorna();
    }
}

void SquashStretch::SeguiMovimento() {
    const float spostamento = dot(node().position() - posizioneOldFrame_, Versore(asse));
    stretch = lerp(stretch, spostamento * direzioneAsse, Time::delta() * velocitaLerpVelocityBased);
    Aggiorna();
    // Read after `Aggiorna`, so that the shift it makes to hold the base isn't taken for motion in
    // the next frame.
    posizioneOldFrame_ = node().position();
}

}  // namespace brenvale
