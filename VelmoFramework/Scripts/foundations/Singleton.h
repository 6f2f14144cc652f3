#pragma once

#include "VelmoFramework/Scripts/foundations/SingletonBase.h"

namespace brenvale {

/// Base of a manager that is placed in a scene: `class AudioManager : public Singleton<AudioManager>`.
template <class T>
class Singleton : public SingletonBase<T> {
public:
    /// Empty, with a warning, when there is none.
    static Ref<T> Instance() {
        if (!Singleton::IsCreato()) Log::warning("Singleton non trovato! Proseguo comunque.");
        return Singleton::instance_;
    }
};

}  // namespace brenvale
