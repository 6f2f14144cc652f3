#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "engine/physics2d/Contact2D.h"
#include "engine/physics3d/Contact3D.h"

namespace brenvale {

/// Writes a letter for each contact hook: B, S and E for a collision's begin, stay and end, b, s and e for a
/// trigger's.
class ContactLog : public Component {
public:
    struct Entry {
        Ref<Component> collider;
        Ref<Component> body;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    std::string calls;
    Entry lastBegin;
    std::function<void()> onBegin;

    int count(char call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    void onCollisionBegin2D(const Contact2D& contact) override { begin('B', contact); }
    void onCollisionBegin3D(const Contact3D& contact) override { begin('B', contact); }
    void onTriggerBegin2D(const Contact2D& contact) override { begin('b', contact); }
    void onTriggerBegin3D(const Contact3D& contact) override { begin('b', contact); }
    void onCollisionStay2D(const Contact2D& /*contact*/) override { calls += 'S'; }
    void onCollisionStay3D(const Contact3D& /*contact*/) override { calls += 'S'; }
    void onTriggerStay2D(const Contact2D& /*contact*/) override { calls += 's'; }
    void onTriggerStay3D(const Contact3D& /*contact*/) override { calls += 's'; }
    void onCollisionEnd2D(const Contact2D& /*contact*/) override { calls += 'E'; }
    void onCollisionEnd3D(const Contact3D& /*contact*/) override { calls += 'E'; }
    void onTriggerEnd2D(const Contact2D& /*contact*/) override { calls += 'e'; }
    void onTriggerEnd3D(const Contact3D& /*contact*/) override { calls += 'e'; }

private:
    template <class Contact>
    void begin(char call, const Contact& contact) {
        calls += call;
        lastBegin = {contact.collider, contact.body, contact.point, contact.normal, contact.relativeVelocity};
        if (onBegin) onBegin();
    }
};

}  // namespace brenvale
