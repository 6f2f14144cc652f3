#pragma once

/// The physics tags that games compare by name. Each game gives them its own meaning, which its tree and
/// its rules share through these names: a tree tags a node with one, and a contact hook asks for the same.
/// A game's own tag, one that no other game uses, goes in its layout.h.
namespace brenvale::Tags {

inline constexpr const char* kPalla = "Palla";
inline constexpr const char* kPorta = "Porta";
inline constexpr const char* kMuro = "Muro";
inline constexpr const char* kProiettile = "Proiettile";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kTestaSerpente = "TestaSerpente";
inline constexpr const char* kGiocatoreNord = "GiocatoreNORD";
inline constexpr const char* kGiocatoreSud = "GiocatoreSUD";
inline constexpr const char* kRosso = "Rosso";
inline constexpr const char* kBlu = "Blu";

}  // namespace brenvale::Tags
