/*
 * Shows one share sheet at a time, with the world itself as the record: `open` first looks for an
 * existing ShareSheet, and `close` destroys the sheet's node.
 */
#include "engine/services/ShareSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/services/Application.h"
#include "engine/ui/UiText.h"

namespace brenvale {

void ShareSheet::open(const std::string& subject, const std::string& text) {
    if (isOpen()) return;
    const Ref<ShareSheet> sheet = instantiateResource(kResource)->get<ShareSheet>();
    sheet->subjectLabel->setText(subject);
    sheet->textLabel->setText(text);
}

bool ShareSheet::isOpen() {
    return static_cast<bool>(world().findFirst<ShareSheet>());
}

void ShareSheet::copy() const {
    // The label holds the text to copy, so changing the label changes what is copied.
    onCopy.invoke(Application::copyText(textLabel->text()));
}

void ShareSheet::close() const {
    node().destroy();
}

void ShareSheet::onFrame() {
    if (Input::keyWentDown(Key::Escape)) close();
}

}  // namespace brenvale
