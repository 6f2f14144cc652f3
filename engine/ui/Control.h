#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

/// The base of buttons, sliders and text fields. Pointers reach one through any touch target on its node
/// or below it.
class Control : public Component, public PressHandler {
public:
    /// Its own flag is on, and so is that of every alpha group above it.
    bool isInteractable() const;
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void onAttach() override { node().require<UiRect>(); }

private:
    bool interactable_ = true;
};

}  // namespace brenvale
