#pragma once

namespace brenvale {

/// How a push changes a body's velocity.
enum class ForceMode {
    Force,           ///< By force × step / mass, in the next physics step.
    Impulse,         ///< By force / mass, at once.
    Acceleration,    ///< By force × step, in the next physics step, whatever the mass.
    VelocityChange,  ///< By force, at once, whatever the mass.
};

}  // namespace brenvale
