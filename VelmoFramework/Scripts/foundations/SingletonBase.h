#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// What Singleton and SingletonIstanziabile share: the first T created is registered and survives scene
/// loads, and any later one destroys its own node.
template <class T>
class SingletonBase : public Component {
public:
    /// Never warns and never creates.
    static bool IsCreato() { return static_cast<bool>(instance_); }

    /// An override must call this one.
    void onCreate() override {
        if (instance_ && instance_.get() != this) {
            node().destroy();
            return;
        }
        instance_ = static_cast<T*>(this);
        node().keepAcrossScenes();
    }

protected:
    /// Dies with its target, so a new world starts with no instance.
    inline static Ref<T> instance_;
};

}  // namespace brenvale
