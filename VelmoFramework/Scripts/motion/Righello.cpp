/*
 * Measures the gap between two nodes every frame and keeps a text of it in step. Without both
 * points the last measure and text stay as they are.
 */
#include "VelmoFramework/Scripts/motion/Righello.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/scene/Node.h"

namespace brenvale {

namespace {

constexpr int kMaxCifreDecimali = 6;

}  // namespace

void Righello::Inizializza() {
    if (!uno) uno = node().child("A").setPosition(node().position() + Vec3::right());
    if (!due) due = node().child("B").setPosition(node().position() + Vec3::left());
}

void Righello::AggiornaScritta() {
    std::array<char, 64> testo{};  // Holds the largest float in full.
    const auto scritto = std::to_chars(testo.data(), testo.data() + testo.size(), misura_,
                                       std::chars_format::fixed, clamp(cifreDecimali, 0, kMaxCifreDecimali));
    testoMisura_.assign(testo.data(), scritto.ptr);
}

void Righello::onFrame() {
    if (!uno || !due) return;
    const float nuova = distance(uno->position(), due->position()) * modificatore;
    // The text is rebuilt only when the number changes, so a new `cifreDecimali` alone shows after
    // a call to `AggiornaScritta` or the next change of distance.
    if (std::exchange(misura_, nuova) != nuova) AggiornaScritta();
}

}  // namespace brenvale
