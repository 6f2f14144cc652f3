#include "VelmoFramework/Scripts/foundations/Messaggi.h"

#include <span>

#include "VelmoFramework/Scripts/foundations/Testo.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework::ricerca {
namespace {

using MemberKind = TypeRegistry::MemberKind;

/// Nothing for a value that has no members.
std::optional<ObjectView> ComeOggetto(const DynamicValue& valore) {
    if (const auto* oggetto = std::get_if<ObjectView>(&valore)) return *oggetto;
    const auto* nodo = std::get_if<Ref<Node>>(&valore);
    return nodo != nullptr && *nodo ? std::optional(ObjectView::pointingAt(**nodo)) : std::nullopt;
}

bool IsAssente(const DynamicValue& valore) {
    return std::holds_alternative<std::monostate>(valore);
}

const std::type_info& TipoDi(const DynamicValue& valore) {
    if (const auto oggetto = ComeOggetto(valore)) return *oggetto->type;
    if (const auto* membro = std::get_if<EnumMember>(&valore)) return *membro->type;
    return std::visit([](const auto& semplice) -> const std::type_info& { return typeid(semplice); }, valore);
}

std::optional<DynamicValue> Valuta(const std::optional<ObjectView>& oggetto, MemberKind genere,
                                   std::string_view nome) {
    if (!oggetto) return std::nullopt;
    std::optional<DynamicValue> valore = DynamicValue();  // what a method that throws leaves behind
    guarded(nullptr, [&] { valore = types().evaluate(*oggetto, genere, nome); });
    return valore;
}

DynamicValue CercaMembro(const std::optional<ObjectView>& oggetto, const std::type_info& tipo,
                         std::string_view nome) {
    for (const auto& livello : {oggetto, oggetto ? types().baseOf(*oggetto) : std::nullopt}) {
        for (const MemberKind genere : {MemberKind::Method, MemberKind::Field}) {
            if (auto valore = Valuta(livello, genere, nome)) return std::move(*valore);
        }
    }
    Log::warning("SendMessage: non trovo nè metodi nè variabili chiamate :" + std::string(nome) + " in " +
                 types().nameOf(tipo));
    return {};
}

DynamicValue IstanzaAttiva(const TypeRegistry::Type& classe) {
    if (auto istanza = classe.findActive ? classe.findActive() : std::nullopt) return std::move(*istanza);
    Log::warning("SendMessage: non trovo istanze di  " + classe.name);
    return {};
}

void AvvisaSenzaDestinatario(std::string_view nomeEvento, bool haPercorso) {
    const std::string motivo =
        haPercorso ? "SendMessage: stai chiamando un evento di un istanza senza aver passato un object "
                   : "SendMessage: campo non trovato! ";
    Log::warning(motivo + std::string(nomeEvento));
}

/// Every part but the last is a field that leads to the next object.
Risultato Percorri(DynamicValue corrente, std::span<const std::string_view> parti) {
    for (const std::string_view campo : parti.first(parti.size() - 1)) {
        corrente = Valuta(ComeOggetto(corrente), MemberKind::Field, campo).value_or(DynamicValue());
    }
    if (IsAssente(corrente)) return {};
    return {CercaMembro(ComeOggetto(corrente), TipoDi(corrente), parti.back()), parti.back()};
}

}  // namespace

Risultato LeggiPercorso(std::string_view nomeEvento, const Destinatario& destinatario) {
    if (nomeEvento.empty()) {
        Log::warning("SendMessage: inserisci un nome al campo da cercare!");
        return {};
    }
    const std::vector<std::string_view> parti = Dividi(nomeEvento, ".");
    const bool haPercorso = parti.size() > 1;
    if (const auto* classe = haPercorso ? types().find(parti.front()) : nullptr) {
        return Percorri(IstanzaAttiva(*classe), std::span(parti).subspan(1));
    }
    if (IsAssente(destinatario.Valore())) AvvisaSenzaDestinatario(nomeEvento, haPercorso);
    return Percorri(destinatario.Valore(), parti);
}

DynamicValue LeggiMembro(const std::type_info& tipo, std::string_view nomeCampo,
                         const Destinatario& oggetto) {
    std::optional<ObjectView> vista = ComeOggetto(oggetto.Valore());
    while (vista && *vista->type != tipo) vista = types().baseOf(*vista);
    return CercaMembro(vista.value_or(ObjectView::pointingAt(tipo, nullptr)), tipo, nomeCampo);
}

}  // namespace brenvale::VelmoFramework::ricerca
