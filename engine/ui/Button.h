#pragma once

#include "engine/ui/Control.h"

namespace brenvale {

/// Raises an event when it is clicked. It has no look of its own.
class Button : public Control, public SubmitHandler {
public:
    Event<> onClick;

    void onPointerClick(const PointerEvent& pointer) override { onSubmit(pointer); }
    void onSubmit(const PointerEvent& /*pointer*/) override {
        if (isInteractable()) onClick.invoke();
    }
};

}  // namespace brenvale
