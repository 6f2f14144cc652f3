/*
 * Draws touches by polling the input once a frame: the finger count picks the mouse, one-finger or
 * several-finger path. The halos are a fixed pool made on the first frame and from then on
 * switched on and off. The mouse and one-finger paths learn from the previous frame's count that
 * the mode has just changed.
 */
#include "VelmoFramework/Scripts/input/VisualizzatoreTocchi.h"

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace brenvale {

void VisualizzatoreTocchi::onFirstFrame() {
    modelloAlone->setActive(false);
    modelloDito->setActive(false);
    for (int i = 0; i < numeroDitaMassime; ++i) {
        listaAloni.emplace_back(modelloAlone->copy(Vec3::zero(), Quat::identity(), containerAloni));
    }
}

void VisualizzatoreTocchi::onFrame() {
    const int count = Input::fingerCount();
    if (count == 0) {
        TrackMouse();
    } else if (count == 1) {
        TrackOneFinger();
    } else {
        TrackSeveralFingers();
    }
    // Stored last, because the paths above compare it with this frame's count.
    oldNumeroTocchi = count;
}

void VisualizzatoreTocchi::TrackMouse() {
    if (oldNumeroTocchi > 0) {
        ScompariDito();
        DisattivaAloni();
    }
    if (Input::mouseWentDown()) CompariDito();
    if (Input::mouseHeld()) PosizionaDito(Input::mousePosition());
    if (Input::mouseWentUp()) ScompariDito();
}

void VisualizzatoreTocchi::TrackOneFinger() {
    if (oldNumeroTocchi != 1) CompariDito();
    if (oldNumeroTocchi > 1) DisattivaAloni();
    PosizionaDito(Input::fingers().front().position);
}

void VisualizzatoreTocchi::TrackSeveralFingers() {
    ScompariDito();
    const std::span<const Finger> fingers = Input::fingers();
    // Halos go by place in the finger list, so with 4 halos and 5 fingers the fifth finger gets
    // none.
    for (std::size_t i = 0; i < listaAloni.size(); ++i) {
        Node& halo = *listaAloni[i];
        if (i < fingers.size()) {
            if (!halo.isActive()) TransizioneExtensionMethod::Appari(halo);
            halo.setPosition(fingers[i].position);
        } else if (halo.isActive()) {
            TransizioneExtensionMethod::Scompari(halo);
        }
    }
}

void VisualizzatoreTocchi::CompariDito() {
    TransizioneExtensionMethod::Appari(modelloDito);
}

void VisualizzatoreTocchi::ScompariDito() {
    TransizioneExtensionMethod::Scompari(modelloDito);
}

void VisualizzatoreTocchi::PosizionaDito(Vec3 posizione) {
    modelloDito->setPosition(posizione);
    // The forward axis stays fixed, so the marker turns only in the plane of the screen.
    modelloDito->setRotation(Quat::lookRotation(Vec3::forward(), targetDito->position() - posizione));
}

void VisualizzatoreTocchi::DisattivaAloni() {
    for (const Ref<Node>& halo : listaAloni) halo->setActive(false);
}

}  // namespace brenvale
