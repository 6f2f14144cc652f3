#pragma once

#include <string_view>

#include "VelmoFramework/Scripts/foundations/Messaggi.h"

/// Conditions written as text, such as `punteggio>=3 & !vinto | difficolta==Hard`.
namespace brenvale::VelmoFramework {

enum class OperatoreLogico { AND, OR };

/// Spaces are dropped, inside quotes too. Every part is evaluated, and the results are combined from left
/// to right with no precedence: `a|b&c` is (a or b) and c. A part that cannot be read warns and is false.
bool ControllaCondizione(std::string_view condizione, const Destinatario& oggetto);

/// One name, negated by `!`, or one comparison. Spaces count here.
bool ControllaCondizioneSingola(std::string_view condizione, const Destinatario& oggetto);

constexpr bool ComparazioneLogica(bool valoreUno, bool valoreDue, OperatoreLogico operatoreLogico) {
    if (operatoreLogico == OperatoreLogico::AND) return valoreUno && valoreDue;
    return operatoreLogico == OperatoreLogico::OR && (valoreUno || valoreDue);
}

constexpr bool InvertiBooleana(bool variabile, bool devoInvertirla = true) {
    return variabile != devoInvertirla;
}

}  // namespace brenvale::VelmoFramework
