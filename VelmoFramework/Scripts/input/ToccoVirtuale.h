#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Touchable.h"

namespace brenvale {

/// An invisible finger at its node's position, with which a computer player works the same pieces, through
/// the same handlers, as a person.
class ToccoVirtuale : public Component {
public:
    struct ListaTouchables {
        std::vector<Ref<Touchable>> lista;
    };

    /// Press only those in `listaTouchable`; otherwise every Touchable on an active node.
    bool specificaTouchable = false;
    ListaTouchables listaTouchable;

    // Kept by the component; read only.

    bool haPremuto = false;
    std::vector<ToccoRef> listaTocchiCreati;
    bool isTapping = false;

    /// In the world. Touches that are down follow from the next frame.
    void SetPosizione(Vec3 posizione);
    /// The press handlers have run when this returns. Does nothing while pressed.
    void Press();
    void Release();
    void Cancel();
    /// Both do nothing while pressed or tapping. They run in scaled time.
    void Tap();
    void DoubleTap();
    void PrendiTouchables();

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
    /// Its records would otherwise hold their owners' slots for good.
    void onDestroy() override { Cancel(); }

private:
    void EndTouches(void (Touchable::*end)(ToccoRef));
    void StartTaps(int count);
    Routine Taps(int count);
};

}  // namespace brenvale
