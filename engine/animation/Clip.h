#pragma once

#include <string>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/scene/Node.h"

namespace brenvale {

class SpriteRenderer;

/// A keyframed animation of some nodes of one tree. Poses are relative to the one that a node has when its
/// track is added, so place the node first.
///
///     Clip("Walk", 0.4F).looping().turn(body, {{0, -8}, {0.2F, 8}, {0.4F, -8}}).event(0.2F, step)
class Clip {
public:
    template <class Value>
    using Keys = std::vector<Keyframe<Value>>;

    struct Cue {
        float time = 0;
        Action action;
    };

    /// `length` is in seconds. A clip without tracks stands for the rest pose.
    Clip(std::string name, float length);

    Clip& looping();

    /// Offsets in the parent's space.
    Clip& move(Node& node, const Keys<Vec3>& offsets, Ease ease = Ease::Smooth);
    /// Degrees about the node's own z axis.
    Clip& turn(Node& node, const Keys<float>& degrees, Ease ease = Ease::Smooth);
    Clip& turnEuler(Node& node, const Keys<Vec3>& euler, Ease ease = Ease::Smooth);
    Clip& scale(Node& node, const Keys<float>& factors, Ease ease = Ease::Smooth);
    /// Factors for x and y.
    Clip& squash(Node& node, const Keys<Vec2>& factors, Ease ease = Ease::Smooth);
    Clip& scaleAxes(Node& node, const Keys<Vec3>& factors, Ease ease = Ease::Smooth);
    Clip& show(Node& node, const Keys<bool>& shown);
    Clip& fade(SpriteRenderer& sprite, const Keys<float>& alphas, Ease ease = Ease::Smooth);
    /// Any other number, one for each `target`; `write` is not called once the target is gone.
    Clip& drive(Object& target, float rest, std::function<void(float)> write, const Keys<float>& values,
                Ease ease = Ease::Smooth);
    /// Runs `action` each time playback passes `time`, on every loop.
    Clip& event(float time, Action action);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loops() const { return loops_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Cue>& cues() const { return cues_; }

private:
    Clip& add(Channel channel, const Keys<Vec3>& keys, Ease ease);

    std::string name_;
    float length_;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};

}  // namespace brenvale
