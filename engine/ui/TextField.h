#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"

namespace brenvale {

/// A box to type in. A click gives it the focus; a press elsewhere or hiding it takes the focus away. It
/// makes its own label, placeholder and caret, inside a margin; put an Image on its node for a background.
class TextField : public Control {
public:
    /// The text changed, by typing or by setText.
    Event<const std::string&> onChange;

    explicit TextField(float fontSize = 52, Color color = TextBlock::kInk)
        : fontSize_(fontSize), color_(color) {}

    /// UTF-8.
    const std::string& text() const { return label_->text(); }
    /// Cut to the limit. The caret goes to the end.
    TextField& setText(std::string_view text);
    /// In characters; 0 for none.
    TextField& setLimit(int characters);
    /// On at first: lines wrap, and Enter breaks them. Off: Enter gives up the focus.
    TextField& setMultiLine(bool multiLine);
    TextField& setPlaceholder(std::string text);
    /// What shows while the field is empty.
    UiText& placeholder() const { return *placeholder_; }

    bool hasFocus() const { return focused_; }
    void setFocus(bool focus);

    void onPointerClick(const PointerEvent& pointer) override;
    void onAttach() override;
    void onFrame() override;
    void onDisable() override { setFocus(false); }

private:
    void takeArrows();
    void takeTyping();
    void type(char32_t code, std::u32string& codes);
    void commit(const std::u32string& codes);
    void moveCaret(std::size_t index);
    Vec2 caretMiddle(std::size_t index) const;
    std::size_t indexNearest(Vec2 labelPoint) const;
    void showCaret();
    void slideToCaret();

    float fontSize_;
    Color color_;
    Ref<UiRect> window_;
    Ref<UiText> label_;
    Ref<UiText> placeholder_;
    Ref<Image> caret_;
    std::size_t caretIndex_ = 0;  // Characters before the caret.
    std::size_t limit_ = 0;
    bool multiLine_ = true;
    bool focused_ = false;
    Ref<Node> pressedAtFocus_;
    double blinkStart_ = 0;
};

}  // namespace brenvale
