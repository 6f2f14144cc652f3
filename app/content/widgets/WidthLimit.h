#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/UiText.h"

namespace brenvale::widgets {

/// Goes on the parent of a text that others scale, and shrinks by as much as keeps the text within a width.
class WidthLimit final : public Component {
public:
    /// `width` is in canvas units.
    WidthLimit(Ref<UiText> text, float width) : text_(text), width_(width) {}

    void onLateFrame() override {
        const float wanted = text_->layout().bounds.width * text_->node().localScale().x;
        node().scaled(wanted > width_ ? width_ / wanted : 1);
    }

private:
    Ref<UiText> text_;
    float width_;
};

}  // namespace brenvale::widgets
