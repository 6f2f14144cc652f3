/*
 * Edits a text by pointer and keyboard. onAttach builds the parts that the rest of the code works
 * on, so it has to run first: a masked window with a placeholder and a label, and the caret below
 * the label so that it slides along. A click takes the focus; while it lasts, onFrame applies
 * arrows, then typing, then places the caret and slides the label to it. Edits work on decoded
 * code points, which caretIndex_ counts too, and end in commit, which raises onChange if the text
 * differs.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"

namespace brenvale {
namespace {

// In font sizes.
constexpr float kMargin = 0.5f;
constexpr float kCaretWidth = 0.08f;
constexpr float kCaretMiddle = 0.35f;  // Above the baseline.

constexpr float kPlaceholderAlpha = 0.4f;
constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::onAttach() {
    Control::onAttach();
    node().add<Graphic>();
    const float margin = kMargin * fontSize_;
    window_ = node().get<UiRect>()->child("Window").fill({margin, margin / 3, margin, margin / 3});
    window_->add<RectMask>();
    // Room at both sides for the caret, which is centred on its pen position and would be cut by
    // the mask at the text's edge.
    const float caretRoom = kCaretWidth * fontSize_;
    const Margins sides{caretRoom, margin / 3, caretRoom, margin / 3};
    placeholder_ = window_->child("Placeholder")
                       .fill(sides)
                       .add<UiText>("", fontSize_, color_.withAlpha(kPlaceholderAlpha));
    label_ = window_->child("Label").fill(sides).add<UiText>("", fontSize_, color_)->setMarkup(false);
    caret_ =
        label_->rect().child("Caret").pin(Anchor::kCenter, {}, {caretRoom, fontSize_}).add<Image>(color_);
    caret_->setTouchTarget(false).setEnabled(false);
    setMultiLine(true);
}

TextField& TextField::setText(std::string_view text) {
    std::u32string codes = Utf8::decode(text);
    if (limit_ > 0 && codes.size() > limit_) codes.resize(limit_);
    caretIndex_ = codes.size();
    commit(codes);
    return *this;
}

TextField& TextField::setLimit(int characters) {
    // Negative limits become 0, which means no limit. Setting the text again cuts it to the new
    // limit and puts the caret at its end.
    limit_ = static_cast<std::size_t>(std::max(characters, 0));
    return setText(text());
}

TextField& TextField::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    for (const Ref<UiText>& each : {label_, placeholder_})
        each->setWraps(multiLine).setAlign(TextAlign::Left,
                                           multiLine ? TextVerticalAlign::Top : TextVerticalAlign::Middle);
    return *this;
}

TextField& TextField::setPlaceholder(std::string text) {
    placeholder_->setText(std::move(text));
    return *this;
}

void TextField::setFocus(bool focus) {
    if (focus == focused_) return;
    focused_ = focus;
    blinkStart_ = Time::realNow();
    if (caret_) caret_->setEnabled(focus);
    // Remembers the press that was last when focus came, so that onFrame does not take that same
    // press, perhaps on a button elsewhere, as a reason to lose it.
    if (focus) pressedAtFocus_ = EventSystem::current().lastPressed();
    Input::setTextEntry(focus);
}

void TextField::onPointerClick(const PointerEvent& pointer) {
    if (!isInteractable()) return;
    setFocus(true);
    moveCaret(indexNearest(label_->rect().screenToLocal(pointer.position)));
}

void TextField::onFrame() {
    if (!focused_) return;
    const Ref<Node> pressed = EventSystem::current().lastPressed();
    const bool pressedElsewhere = pressed != pressedAtFocus_ && !(pressed && pressed->isInside(node()));
    if (pressedElsewhere || !isInteractable()) {
        setFocus(false);
        return;
    }
    takeArrows();
    takeTyping();
    showCaret();
    slideToCaret();
}

void TextField::takeArrows() {
    const Vec2 line{0, fontSize_ * label_->style().lineSpacing};
    const Vec2 here = caretMiddle(caretIndex_);
    if (Input::keyWentDown(Key::Left) && caretIndex_ > 0) moveCaret(caretIndex_ - 1);
    if (Input::keyWentDown(Key::Right) && caretIndex_ < label_->layout().characters.size())
        moveCaret(caretIndex_ + 1);
    if (Input::keyWentDown(Key::Up)) moveCaret(indexNearest(here + line));
    if (Input::keyWentDown(Key::Down)) moveCaret(indexNearest(here - line));
}

void TextField::takeTyping() {
    const bool deletes = Input::keyWentDown(Key::Delete);
    if (!deletes && Input::typedText().empty()) return;
    std::u32string codes = Utf8::decode(text());
    if (deletes) codes.erase(caretIndex_, 1);
    for (const char32_t code : Utf8::decode(Input::typedText())) {
        // Enter in a single-line field drops the focus, and what follows it in this frame is
        // ignored.
        if (focused_) type(code, codes);
    }
    commit(codes);
}

void TextField::type(char32_t code, std::u32string& codes) {
    const bool hasRoom = limit_ == 0 || codes.size() < limit_;
    // A backspace at index 0 falls through and, being below a space, is dropped like other low
    // control codes.
    if (code == U'\b' && caretIndex_ > 0) {
        codes.erase(--caretIndex_, 1);
    } else if (code == U'\n' && !multiLine_) {
        setFocus(false);
    } else if ((code >= U' ' || code == U'\n') && hasRoom) {
        codes.insert(caretIndex_++, 1, code);
    }
}

void TextField::commit(const std::u32string& codes) {
    const std::string edited = Utf8::encode(codes);
    if (edited == text()) return;
    label_->setText(edited);
    if (codes.empty()) label_->rect().setAnchoredPosition({});
    placeholder_->setEnabled(codes.empty());
    blinkStart_ = Time::realNow();
    // Comes last, so a handler finds label and placeholder already updated.
    onChange.invoke(edited);
}

void TextField::moveCaret(std::size_t index) {
    caretIndex_ = index;
    blinkStart_ = Time::realNow();
}

Vec2 TextField::caretMiddle(std::size_t index) const {
    const TextLayout& layout = label_->layout();
    // The index one past the last character stands for the end of the text.
    const Vec2 pen = index < layout.characters.size() ? layout.characters[index].origin : layout.end;
    return pen + Vec2{0, kCaretMiddle * fontSize_};
}

/// The nearest line first, then the nearest place in it.
std::size_t TextField::indexNearest(Vec2 labelPoint) const {
    const auto gap = [&](std::size_t index) {
        const Vec2 offset = caretMiddle(index) - labelPoint;
        return std::pair(std::abs(offset.y), std::abs(offset.x));
    };
    std::size_t nearest = 0;
    for (std::size_t i = 1; i <= label_->layout().characters.size(); ++i) {
        if (gap(i) < gap(nearest)) nearest = i;
    }
    return nearest;
}

void TextField::showCaret() {
    caret_->rect().setAnchoredPosition(caretMiddle(caretIndex_));
    // Lit for the first half of each period; typing and caret moves reset blinkStart_, so it shows
    // at once after them.
    caret_->setEnabled(focused_ &&
                       std::fmod(Time::realNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2);
}

/// Slides the label as little as keeps the caret's line whole, and leaves no room unused after the text.
void TextField::slideToCaret() {
    UiRect& label = label_->rect();
    const Vec2 caret = caretMiddle(caretIndex_);
    // Half the label's height less half a line: a caret within this distance of the middle has its
    // whole line visible. With height 100 and lines of 20, reach is 40, so a caret at -70 needs a
    // slide of at least 30.
    const Vec2 reach = (label.size() - Vec2{0, label_->style().lineSpacing * fontSize_}) / 2;
    const Vec2 excess = label_->layout().bounds.size() - label.size();
    // Text 150 high in a label of 100 has an excess of 50, so an upward slide beyond that is first
    // brought back to 50.
    const Vec2 slide{std::max(label.anchoredPosition().x, std::min(0.0f, -excess.x)),
                     std::min(label.anchoredPosition().y, std::max(0.0f, excess.y))};
    label.setAnchoredPosition(multiLine_ ? Vec2{0, clamp(slide.y, -reach.y - caret.y, reach.y - caret.y)}
                                         : Vec2{clamp(slide.x, -reach.x - caret.x, reach.x - caret.x), 0});
}

}  // namespace brenvale
