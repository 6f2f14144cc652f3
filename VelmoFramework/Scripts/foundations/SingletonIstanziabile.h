#pragma once

#include <string>

#include "VelmoFramework/Scripts/foundations/SingletonBase.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace brenvale {

/// Base of a manager that makes itself on first use.
template <class T>
class SingletonIstanziabile : public SingletonBase<T> {
public:
    /// Finds or creates the instance when there is none. Empty only once it has gone in the world's
    /// shutdown, when nothing is made any more.
    static Ref<T> Instance() {
        Ref<T>& instance = SingletonIstanziabile::instance_;
        if (!instance && World::exists() && !world().isQuitting()) instance = TrovaOCrea();
        return instance;
    }

private:
    static Ref<T> TrovaOCrea() {
        const std::string nome = shortTypeName(typeid(T));
        Log::info("SINGLETON: " + nome + " creato!");
        const Ref<T> trovato = world().findFirst<T>();
        return trovato ? trovato : makeNode(nome).add<T>();
    }
};

}  // namespace brenvale
