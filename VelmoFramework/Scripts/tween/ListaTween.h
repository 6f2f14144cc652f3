#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "VelmoFramework/Scripts/tween/Tween.h"

namespace brenvale {

/// The registered tweens, in order of registration and by node. Removing one takes constant time and only
/// marks its place, so a visitor may add and remove freely and a pass stays linear.
class ListaTween {
public:
    void Aggiungi(Tween& tween);
    /// Does nothing for a tween that is not registered.
    void Rimuovi(Tween& tween);
    /// Lets go of the removed tweens. Never during a walk.
    void Compatta();

    int Conteggio() const { return conteggio_; }
    /// In no order, and valid until the list changes. Empty for a node that is gone.
    std::span<Tween* const> DiOggetto(Ref<Node> oggetto) const;

    /// Also reaches the tweens that are added meanwhile.
    template <class Visitor>
    void InOrdine(Visitor visitor) const {
        for (std::size_t i = 0; i < tween_.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (tween_[i]->registrato_) visitor(*tween_[i]);
        }
    }

    /// From the newest to the oldest; tweens that are added meanwhile are not reached.
    template <class Visitor>
    void ARitroso(Visitor visitor) const {
        for (std::size_t i = tween_.size(); i-- > 0;) {
            if (tween_[i]->registrato_) visitor(*tween_[i]);
        }
    }

private:
    std::vector<TweenRef> tween_;
    /// By the node's serial number.
    std::unordered_map<std::uint64_t, std::vector<Tween*>> gruppi_;
    int conteggio_ = 0;
};

}  // namespace brenvale
