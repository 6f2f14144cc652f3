#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/services/Language.h"

namespace brenvale {

/// A text in one language.
struct Traduzione {
    Language lingua = Language::English;
    std::string testo{};
    /// The font size that goes with the text; 0 leaves the size alone.
    int resize = 0;
};

/// The first entry in that language, or else the first of all. Null for an empty list.
const Traduzione* ScegliTraduzione(std::span<const Traduzione> lista, Language lingua);

/// A text in every language that it has been written in.
struct StringaTradotta {
    /// Use `lingua` in place of the system's language.
    bool debug = false;
    Language lingua = Language::English;
    std::vector<Traduzione> listaTraduzioni{Traduzione{Language::English}, Traduzione{Language::Italian}};

    static StringaTradotta Di(std::string inglese, std::string italiano);

    /// Nothing when there are no entries.
    std::optional<std::string> GetStringaTradotta() const;
    int GetResize() const;
};

}  // namespace brenvale
