#pragma once

namespace brenvale {

/// The menu's panels. `ScrollView` is the game list, with no panel over it.
enum class TipoMenu { ScrollView, GiocoSelezionato, SelettoreDifficolta, Opzioni, Suggerimento };

}  // namespace brenvale
