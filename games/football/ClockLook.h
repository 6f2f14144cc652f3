#pragma once

#include <string>

#include "engine/render/WorldText.h"

namespace brenvale::football {

/// Keeps the clock small by the touchline, and big on the centre spot once the rules put it there, with a
/// beat at every tick. There it lets the play show through, and golden goal, once announced, steps back.
class ClockLook : public Component {
public:
    /// The text that shows the time left.
    Ref<WorldText> clock;
    /// Node scales: world units to a unit of the font size.
    float smallScale = 0.07F;
    float bigScale = 0.13F;
    Color colour;
    Color outline;

    void onLateFrame() override;

private:
    std::string shown_;
    float sinceTick_ = 1;
    float scale_ = 0;
    float alpha_ = 1;
};

}  // namespace brenvale::football
