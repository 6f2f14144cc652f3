/*
 * Sprays particles from a node and derives their look from their age when they are drawn. Starting
 * a play only sets flags and counters; the late step then moves the living particles, drops the
 * dead and adds new ones while the play runs. Places and velocities are kept in the node's axes if
 * the style follows the node, otherwise in the world's, and are converted on the way to the
 * screen. Random picks come from one stream in the render system, which all emitters share.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/internal/RenderSystem.h"
#include "engine/render/internal/StrokePainter.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

RandomStream& chance() {
    return RenderSystem::current().particleRandom;
}

float pick(ParticleRange range) {
    return chance().range(range.min, range.max);
}

Color pickColor(const ParticleStyle& style) {
    if (style.palette.empty()) return style.startColor;
    const int index = chance().range(0, static_cast<int>(style.palette.size()));
    return style.startColor * style.palette[static_cast<std::size_t>(index)];
}

Vec3 pickDirection(const ParticleStyle& style) {
    const Vec3 axis = style.direction.normalized();
    if (style.flat) return Quat::angleAxis(pick({-style.spread, style.spread}), Vec3::forward()) * axis;
    // Even steps in height cover a sphere evenly.
    const float height = pick({std::cos(style.spread * kDegToRad), 1});
    // The ring at this height on a unit sphere: a spread of 60 allows heights from 0.5 to 1, and a
    // height of 0.6 gives a ring of radius 0.8. The max keeps rounding from putting a negative
    // number under the root.
    const Vec2 around = rotated({std::sqrt(std::max(0.0f, 1 - height * height)), 0}, pick({0, 360}));
    return Quat::fromTo(Vec3::forward(), axis) * Vec3(around, height);
}

Vec3 pickOffset(const ParticleStyle& style) {
    const Vec3 inBall = style.flat ? Vec3(chance().insideUnitCircle()) : chance().insideUnitSphere();
    const Vec3 inBox{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    // The box picks run from -0.5 to 0.5, so `area` holds full side lengths. Its z counts even in
    // a flat style.
    return inBall * style.radius + scale(inBox, style.area);
}

/// Calls a function with the emitter and all those below its node.
template <class Function>
void forEachLayer(ParticleEmitter& top, Function function) {
    function(top);
    top.node().visit(Search::IncludeInactive, [&](const Node& node) {
        const Ref<ParticleEmitter> layer = node.get<ParticleEmitter>();
        // The top emitter has had its call already, so its node is skipped here.
        if (layer && &node != &top.node()) function(*layer);
    });
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle initialStyle) : style(std::move(initialStyle)) {}

void ParticleEmitter::play() {
    forEachLayer(*this, [](ParticleEmitter& layer) { layer.start(); });
}

void ParticleEmitter::stop() {
    forEachLayer(*this, [](ParticleEmitter& layer) { layer.running_ = false; });
}

/// The burst waits for the late step, so that the node may still be moved after play().
void ParticleEmitter::start() {
    if (running_ && style.loops) return;
    running_ = true;
    burstDue_ = true;
    // Particles of an earlier play live on and still count toward maxParticles.
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleEmitter::emit(int count) {
    // With 290 of 300 alive, a request for 25 adds 10. If the limit was lowered below the living,
    // the count turns negative and the loop adds none.
    count = std::min(count, style.maxParticles - particleCount());
    for (int i = 0; i < count; ++i) particles_.push_back(makeParticle());
}

ParticleEmitter& ParticleEmitter::setEmitting(bool emitting) {
    emitting_ = emitting;
    return *this;
}

ParticleEmitter& ParticleEmitter::setRate(float perSecond) {
    style.rate = perSecond;
    return *this;
}

ParticleEmitter& ParticleEmitter::setStartColor(Color color) {
    style.startColor = color;
    return *this;
}

Bounds ParticleEmitter::bounds() const {
    Bounds box;
    for (const Particle& particle : particles_) box.include(worldPositionOf(particle), widthOf(particle));
    return box;
}

void ParticleEmitter::draw(DrawList& list, const View& view) const {
    const Quat facing = Quat::lookRotation(view.forward, view.up);
    const Vec2 picture = style.sprite.size();
    const Vec2 extent{1, picture.x > 0 ? picture.y / picture.x : 1};
    // Puts the sprite's pivot on the particle. A 64 by 32 picture is 1 by 0.5 here, so a pivot in
    // the middle gives (-0.5, -0.25).
    const Vec2 lowerLeft = -scale(extent, style.sprite.pivot());
    for (const Particle& particle : particles_) {
        if (style.sprite) {
            const Quat turn = facing * Quat::angleAxis(angleOf(particle, view), Vec3::forward());
            list.addSprite({style.sprite, lowerLeft, lowerLeft + extent, colorOf(particle)},
                           Mat4::trs(worldPositionOf(particle), turn, Vec3::one() * widthOf(particle)));
        } else {
            paintDot(list, worldPositionOf(particle), widthOf(particle), colorOf(particle));
        }
    }
}

void ParticleEmitter::onEnable() {
    Renderer::onEnable();
    if (style.playsOnEnable) start();
}

void ParticleEmitter::onDisable() {
    Renderer::onDisable();
    running_ = false;
    clear();
}

void ParticleEmitter::onLateFrame() {
    // Moving comes first, so that new particles are first drawn where they were born, at age 0.
    moveParticles(Time::delta());
    if (running_) spray(Time::delta());
}

void ParticleEmitter::spray(float seconds) {
    // The last step counts only the time left: at 0.95 of a duration of 1, a step of 0.1 counts as
    // 0.05. A duration of 0 still lets the burst out.
    if (!style.loops) seconds = clamp(style.duration - elapsed_, 0, seconds);
    elapsed_ += seconds;
    running_ = style.loops || elapsed_ + kTinyLength < style.duration;
    owed_ += std::max(0.0f, style.rate) * seconds;
    // Whole particles leave and the fraction waits: a rate of 10 over 0.25 seconds earns 2.5, so 2
    // are born and 0.5 is carried over.
    const int flow = floorToInt(owed_);
    owed_ -= static_cast<float>(flow);
    const int burst = std::exchange(burstDue_, false) ? style.burst : 0;
    // While emitting is off, the flow and the burst are used up, not saved for later.
    if (emitting_) emit(std::min(flow, style.maxParticles) + burst);
}

void ParticleEmitter::moveParticles(float seconds) {
    for (Particle& particle : particles_) {
        // Dividing, unlike subtracting a share, cannot turn the velocity round in a long frame: a
        // drag of 2 over 0.5 seconds halves it.
        particle.velocity = (particle.velocity + style.gravity * seconds) / (1 + style.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() const {
    const Quat turn = style.followsNode ? Quat() : node().rotation();
    const Vec3 origin = style.followsNode ? Vec3() : node().position();
    const Vec3 direction = turn * pickDirection(style);
    // The lifetime is kept above zero because widthOf() and colorOf() divide by it.
    return {.position = origin + turn * pickOffset(style),
            .velocity = direction * pick(style.speed),
            .color = pickColor(style),
            .size = pick(style.size),
            .angle = pick(style.angle),
            .spin = pick(style.spin),
            .lifetime = std::max(pick(style.lifetime), kTinyLength)};
}

Vec3 ParticleEmitter::worldPositionOf(const Particle& particle) const {
    return style.followsNode ? node().position() + node().rotation() * particle.position : particle.position;
}

float ParticleEmitter::widthOf(const Particle& particle) const {
    return particle.size * lerp(1, style.endScale, particle.age / particle.lifetime);
}

Color ParticleEmitter::colorOf(const Particle& particle) const {
    const float left = 1 - particle.age / particle.lifetime;
    // With a fadeOut of 0.4 and 0.1 of the life left, alpha is 0.25. A fadeOut of 0 never reaches
    // the division, since dead particles are removed before they are drawn.
    const float alpha = left < style.fadeOut ? left / style.fadeOut : 1;
    return particle.color * tint() * Color::white().withAlpha(alpha);
}

float ParticleEmitter::angleOf(const Particle& particle, const View& view) const {
    if (!style.alignsToMotion) return particle.angle;
    // Only the motion across the screen sets the angle, so the velocity must be in world axes
    // before it meets the view's.
    const Vec3 motion = style.followsNode ? node().rotation() * particle.velocity : particle.velocity;
    return particle.angle + signedAngle(Vec2::up(), {dot(motion, view.right), dot(motion, view.up)});
}

}  // namespace brenvale
