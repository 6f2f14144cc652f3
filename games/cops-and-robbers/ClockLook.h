#pragma once

#include <string>

#include "engine/render/WorldText.h"

namespace brenvale::cops_and_robbers {

/// Keeps the clock small on the wall, and big in the middle of the hall once the rules put it there, with a
/// beat at every tick; there it lets the play show through.
class ClockLook : public Component {
public:
    /// The text that shows the seconds left.
    Ref<WorldText> clock;
    /// Node scales: world units to a unit of the font size.
    float smallScale = 0.9F;
    float bigScale = 6;
    Color colour;
    Color outline;

    void onLateFrame() override;

private:
    std::string shown_;
    float sinceTick_ = 1;
    float scale_ = 0;
    float alpha_ = 1;
};

}  // namespace brenvale::cops_and_robbers
