#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brenvale {

class UiText;

/// Shows a text to share and copies it to the clipboard. The app supplies the look: a Tree with this
/// component at its root, stored as the resource kResource. The back key closes it.
class ShareSheet : public Component {
public:
    static constexpr const char* kResource = "ShareSheet";

    /// Does nothing while a sheet is open.
    static void open(const std::string& subject, const std::string& text);
    static bool isOpen();

    Ref<UiText> subjectLabel;
    Ref<UiText> textLabel;
    /// Told whether the clipboard took the text.
    Event<bool> onCopy;

    void copy() const;
    void close() const;

    void onFrame() override;
};

}  // namespace brenvale
