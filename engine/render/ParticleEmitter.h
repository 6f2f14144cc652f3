#pragma once

#include <vector>

#include "engine/content/Sprite.h"
#include "engine/render/Renderer.h"

namespace brenvale {

/// Each particle draws its own value between the two.
struct ParticleRange {
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// How particles are born, move and fade. Times are scaled seconds, angles degrees, lengths world units.
struct ParticleStyle {
    /// With no sprite a particle is a round dot.
    Sprite sprite{};
    /// Particles a second while playing.
    float rate = 0;
    /// Particles at once at each play().
    int burst = 0;
    /// How long a play lasts, unless it loops; a looping one lasts until stop().
    float duration = 0;
    bool loops = false;
    bool playsOnEnable = false;

    ParticleRange lifetime{0.4f, 0.7f};
    ParticleRange speed{1, 3};
    /// The width of a particle.
    ParticleRange size{0.2f, 0.3f};
    ParticleRange angle{0};
    /// Degrees a second.
    ParticleRange spin{0};
    Color startColor{1, 1, 1, 1};
    /// If any are given, each particle multiplies the start colour by one of them.
    std::vector<Color> palette{};

    /// In the node's axes. Particles leave within `spread` degrees of it: 180 is every way.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    /// Keeps the spread and the radius in the node's xy plane, as 2D scenes want.
    bool flat = true;
    /// Particles are born within this distance of a box of size `area` round the node.
    float radius = 0;
    Vec3 area{0, 0, 0};

    Vec3 gravity{0, 0, 0};
    /// The share of its speed that a particle loses in a second, as a rate.
    float drag = 0;
    /// The size at death over the size at birth.
    float endScale = 1;
    /// The last share of a life, over which the particle fades out.
    float fadeOut = 0.4f;
    /// Turns the picture's top toward where the particle is going: for sparks and streaks.
    bool alignsToMotion = false;
    /// Particles move with the node instead of staying behind in the world.
    bool followsNode = false;
    int maxParticles = 300;
};

/// Sprays small pictures that face the camera. Its randomness is its own and never touches a match.
/// Disabling it, or hiding its node, stops and clears it.
class ParticleEmitter : public RendererOf<ParticleEmitter> {
public:
    explicit ParticleEmitter(ParticleStyle initialStyle = {});

    ParticleStyle style;

    /// Both reach the emitters below this node too, so that an effect can be made of layers. A play starts
    /// anew, burst included, unless it is a loop that is already running. After a stop, living particles
    /// finish their lives.
    void play();
    void stop();
    void clear() { particles_.clear(); }
    void emit(int count);
    /// True while it is spraying or any particle lives.
    bool isPlaying() const { return running_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// A tap on the flow that leaves the play running.
    bool isEmitting() const { return emitting_; }
    ParticleEmitter& setEmitting(bool emitting);
    float rate() const { return style.rate; }
    ParticleEmitter& setRate(float perSecond);
    /// For particles born from now on.
    Color startColor() const { return style.startColor; }
    ParticleEmitter& setStartColor(Color color);

    Bounds bounds() const override;
    void draw(DrawList& list, const View& view) const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void start();
    void spray(float seconds);
    void moveParticles(float seconds);
    Particle makeParticle() const;
    Vec3 worldPositionOf(const Particle& particle) const;
    float widthOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;
    float angleOf(const Particle& particle, const View& view) const;

    std::vector<Particle> particles_;
    bool running_ = false;
    bool emitting_ = true;
    bool burstDue_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
};

}  // namespace brenvale
