#pragma once

#include <string>
#include <utility>

#include "engine/math/Vec3.h"
#include "engine/scene/Event.h"

namespace brenvale {

struct PointerEvent;

/// An event without arguments that counts the callbacks added in code. Trees bind to `evento`.
class EventoWrapped {
public:
    int GetPersistentEventCount() const { return evento.boundCount(); }
    int GetRuntimeEventCount() const { return runtimeListenerCount_; }
    int GetEventCount() const { return GetPersistentEventCount() + GetRuntimeEventCount(); }

    void Invoke() const { evento.invoke(); }

    /// Takes whatever `Event::listen` takes. Keep the result to remove the callback.
    template <typename... Funzione>
    ListenerId AddRuntimeListener(Funzione&&... funzione) {
        ++runtimeListenerCount_;
        return evento.listen(std::forward<Funzione>(funzione)...);
    }

    void RemoveRuntimeListener(ListenerId funzione) {
        if (evento.unlisten(funzione)) --runtimeListenerCount_;
    }

    Event<> evento;

private:
    int runtimeListenerCount_ = 0;
};

/// Adds an event with one argument. The counts remain those of the base's event.
template <typename T>
class EventoWrappedGenerico : public EventoWrapped {
public:
    using EventoWrapped::Invoke;
    void Invoke(const T& parametro) const { evento.invoke(parametro); }

    Event<const T&> evento;
};

using EventoParametroBool = Event<bool>;
using EventoParametroFloat = Event<float>;
using EventoParametroInt = Event<int>;
using EventoParametroPointer = Event<const PointerEvent&>;
using EventoParametroStringa = Event<const std::string&>;
using EventoParametroVector2 = Event<Vec2>;
using EventoParametroVector3 = Event<Vec3>;

// Plain events too, in spite of their names.
using EventoWrappedBool = EventoParametroBool;
using EventoWrappedFloat = EventoParametroFloat;
using EventoWrappedInt = EventoParametroInt;
using EventoWrappedPointer = EventoParametroPointer;
using EventoWrappedStringa = EventoParametroStringa;
using EventoWrappedVector2 = EventoParametroVector2;
using EventoWrappedVector3 = EventoParametroVector3;

}  // namespace brenvale
