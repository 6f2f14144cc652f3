#pragma once

#include <string_view>
#include <typeinfo>

#include "VelmoFramework/Scripts/foundations/Conversioni.h"
#include "engine/scene/TypeRegistry.h"

/// Reading and calling members by name. Only what is described in the `TypeRegistry` can be reached.
namespace brenvale::VelmoFramework {

/// The object at which a name starts: a component, a node, a record, a handle to one of them, or none.
class Destinatario {
public:
    Destinatario() = default;
    template <typename T>
    Destinatario(const T& oggetto) : valore_(types().wrap(oggetto)) {}

    const DynamicValue& Valore() const { return valore_; }

private:
    DynamicValue valore_;
};

namespace ricerca {

/// A member's value before conversion.
struct Risultato {
    DynamicValue valore;
    std::string_view nomeMembro;
};

Risultato LeggiPercorso(std::string_view nomeEvento, const Destinatario& destinatario);
DynamicValue LeggiMembro(const std::type_info& tipo, std::string_view nomeCampo, const Destinatario& oggetto);

}  // namespace ricerca

/// Calls the method or reads the field that `nomeEvento` names: "membro" or "campo.membro" of
/// `destinatario`, or "Classe.campo.membro" of the first active component of that class.
/// A failure warns and gives T's default.
template <typename T = DynamicValue>
T SendMessage(std::string_view nomeEvento, const Destinatario& destinatario = {}) {
    const ricerca::Risultato risultato = ricerca::LeggiPercorso(nomeEvento, destinatario);
    return ConvertiGeneric<T>(risultato.valore, risultato.nomeMembro);
}

/// `tipo` is the class of `oggetto` or one of its bases. A static member needs no object.
template <typename T>
T PrendiValore(const std::type_info& tipo, std::string_view nomeCampo, const Destinatario& oggetto) {
    return ConvertiGeneric<T>(ricerca::LeggiMembro(tipo, nomeCampo, oggetto), nomeCampo);
}

}  // namespace brenvale::VelmoFramework
