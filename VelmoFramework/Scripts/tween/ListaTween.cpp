/*
 * Holds each tween in the ordered list, which keeps it alive, and in its node's group of plain
 * pointers. Removal empties the group slot at once, but the ordered entry stays until `Compatta`.
 */
#include "VelmoFramework/Scripts/tween/ListaTween.h"

#include <limits>

#include "engine/scene/Node.h"

namespace brenvale {
namespace {

constexpr std::uint64_t kNessunOggetto = std::numeric_limits<std::uint64_t>::max();

}  // namespace

void ListaTween::Aggiungi(Tween& tween) {
    // The key is stored because a destroyed node can no longer be asked for its serial when the
    // tween is removed.
    tween.chiaveOggetto_ = tween.oggetto ? tween.oggetto->serial() : kNessunOggetto;
    std::vector<Tween*>& gruppo = gruppi_[tween.chiaveOggetto_];
    tween.postoNelGruppo_ = gruppo.size();
    tween.registrato_ = true;
    gruppo.push_back(&tween);
    tween_.emplace_back(tween);
    ++conteggio_;
}

void ListaTween::Rimuovi(Tween& tween) {
    if (!std::exchange(tween.registrato_, false)) return;
    std::vector<Tween*>& gruppo = gruppi_.at(tween.chiaveOggetto_);
    // The last pointer fills the gap: removing b from a, b, c leaves a, c.
    gruppo[tween.postoNelGruppo_] = gruppo.back();
    gruppo.back()->postoNelGruppo_ = tween.postoNelGruppo_;
    gruppo.pop_back();
    if (gruppo.empty()) gruppi_.erase(tween.chiaveOggetto_);
    --conteggio_;
}

void ListaTween::Compatta() {
    std::erase_if(tween_, [](const TweenRef& tween) { return !tween->registrato_; });
}

std::span<Tween* const> ListaTween::DiOggetto(Ref<Node> oggetto) const {
    const auto gruppo = oggetto ? gruppi_.find(oggetto->serial()) : gruppi_.end();
    if (gruppo == gruppi_.end()) return {};
    return gruppo->second;
}

}  // namespace brenvale
