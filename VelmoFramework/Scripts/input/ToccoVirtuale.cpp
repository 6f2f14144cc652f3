#include "VelmoFramework/Scripts/input/ToccoVirtuale.h"

#include "engine/scene/World.h"

namespace brenvale {
namespace {

/// Scaled seconds that a tap stays down, and between the two of a double tap.
constexpr float kTapSeconds = 0.1f;

}  // namespace

void ToccoVirtuale::onFirstFrame() {
    if (!specificaTouchable) PrendiTouchables();
}

void ToccoVirtuale::onFrame() {
    for (const ToccoRef& tocco : listaTocchiCreati) {
        if (!tocco->IsFinito() && tocco->manager) tocco->SetPosizioneVirtuale(node().position(), true);
    }
}

void ToccoVirtuale::PrendiTouchables() {
    listaTouchable.lista = world().findAll<Touchable>();
}

void ToccoVirtuale::SetPosizione(Vec3 posizione) {
    node().setPosition(posizione);
}

void ToccoVirtuale::Press() {
    if (haPremuto) return;
    if (!specificaTouchable) PrendiTouchables();
    haPremuto = true;
    const std::vector<Ref<Touchable>> targets = listaTouchable.lista;
    for (const Ref<Touchable>& target : targets) {
        // A switched-off control takes no finger, a listed one no more than one found in the scene.
        if (!target || !target->isActiveAndEnabled()) continue;
        const ToccoRef tocco = target->CreaToccoVirtuale(node().position(), true);
        // A press handler let go already, before this record could be listed.
        if (!haPremuto) return target->DistruggiTocco(tocco);
        if (tocco) listaTocchiCreati.push_back(tocco);
    }
}

void ToccoVirtuale::Release() {
    EndTouches(&Touchable::DistruggiTocco);
}

void ToccoVirtuale::Cancel() {
    EndTouches(&Touchable::CancellaTocco);
}

void ToccoVirtuale::EndTouches(void (Touchable::*end)(ToccoRef)) {
    while (!listaTocchiCreati.empty()) {
        const ToccoRef tocco = listaTocchiCreati.back();
        listaTocchiCreati.pop_back();
        if (Touchable* owner = tocco->manager.get()) (owner->*end)(tocco);
    }
    haPremuto = false;
}

void ToccoVirtuale::Tap() {
    StartTaps(1);
}

void ToccoVirtuale::DoubleTap() {
    StartTaps(2);
}

void ToccoVirtuale::StartTaps(int count) {
    if (!haPremuto && !isTapping) startRoutine(Taps(count));
}

Routine ToccoVirtuale::Taps(int count) {
    isTapping = true;
    for (int tap = 0; tap < count; ++tap) {
        if (tap > 0) co_await seconds(kTapSeconds);
        Press();
        co_await seconds(kTapSeconds);
        Release();
    }
    isTapping = false;
}

// Hiding the node stops a tap half way, which would leave the finger down and every later tap refused.
void ToccoVirtuale::onDisable() {
    if (isTapping && !node().isActiveInScene()) {
        isTapping = false;
        Cancel();
    }
}

}  // namespace brenvale
