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

    /// Also reaches the tweens that are added meanwhile, and those that they add, for `kRoundiPerPassata`
    /// rounds: the tweens added while one round is visited make the next. Beyond that they wait for the next
    /// walk, so that a call that adds another like itself with no delay cannot hold a frame for ever.
    template <class Visitor>
    void InOrdine(Visitor visitor) const {
        std::size_t inizio = 0;
        for (int round = 0; round < kRoundiPerPassata && inizio < tween_.size(); ++round) {
            const std::size_t fine = tween_.size();
            for (std::size_t i = inizio; i < fine; ++i) {
                if (tween_[i]->registrato_) visitor(*tween_[i]);
            }
            inizio = fine;
        }
    }

    /// Rounds of tweens added by tweens in one walk, the first being those registered before it. A chain
    /// longer than this carries on in the next.
    static constexpr int kRoundiPerPassata = 64;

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
