#pragma once

#include <string>

#include "engine/render/WorldText.h"

namespace brenvale {

/// Keeps a match's clock small where it stands, and big in the middle of the field once the rules put it
/// there, with a beat at every tick; there it lets the play show through. A word in place of the seconds,
/// such as an announcement, stands big for a while and then steps back. It only reads the text.
class ClockLook : public Component {
public:
    /// The text that shows the time left.
    Ref<WorldText> clock;
    /// Node scales: world units to a unit of the font size.
    float smallScale = 1;
    float bigScale = 2;
    /// The text's colour and its outline's.
    Color colour;
    Color outline;
    /// The font size over the outline's width; more gives a thinner outline.
    float outlineDivisor = 12;
    /// Of the scale, added at the top of a beat in the middle; more makes a tick jump.
    float beat = 0.25F;
    /// Opacity of the seconds in the middle, over the play; less shows more of it.
    float faintSeconds = 0.8F;
    /// Seconds that a word stands big before it steps back, and its opacity then.
    float announceSeconds = 1.6F;
    float faintWord = 0.55F;

    void onLateFrame() override;

private:
    std::string shown_;
    float sinceTick_ = 1;
    float scale_ = 0;
    float alpha_ = 1;
};

}  // namespace brenvale
