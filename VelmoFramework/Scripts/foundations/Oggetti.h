#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

/// Small services on nodes and components.
namespace brenvale::VelmoFramework {

/// Does nothing for an empty or destroyed node.
void Destroy(Ref<Node> oggetto);
void DestroyChildren(Ref<Node> transform);

inline std::vector<Ref<Node>> PrendiChildren(Ref<Node> transform) {
    return transform->children();
}
inline std::vector<Ref<Node>> PrendiChildrenExtension(Ref<Node> transform) {
    return transform->children();
}
inline std::vector<Ref<Node>> PrendiChildrenList(Ref<Node> transform) {
    return transform->children();
}
inline std::vector<Ref<Node>> PrendiChildrenListExtension(Ref<Node> transform) {
    return transform->children();
}

void SetActiveSeNecessario(Ref<Node> oggetto, bool active);

/// Each node's T, or an empty entry where it has none.
template <typename T>
std::vector<Ref<T>> GetComponentInArray(std::span<const Ref<Node>> arraySorgente) {
    std::vector<Ref<T>> componenti;
    componenti.reserve(arraySorgente.size());
    for (const Ref<Node>& oggetto : arraySorgente)
        componenti.push_back(oggetto ? oggetto->get<T>() : Ref<T>());
    return componenti;
}

/// Inactive nodes too. It walks the whole world, so it is for set-up and not for each frame.
template <typename T>
std::vector<Ref<T>> FindObjectsOfTypeAll() {
    return world().findAll<T>(Search::IncludeInactive);
}

/// The call is dropped if `chiamante` is destroyed or its node deactivated before then.
void InvokeNextFrame(Ref<Component> chiamante, Action funzione);

inline bool LayerEsiste(std::string_view nomeLayer) {
    return Layer::find(nomeLayer).has_value();
}

/// An aid for a scene view; the app shows nothing.
inline void DrawPoint(Vec3 /*posizione*/, Color /*colore*/, float /*lunghezzaAssi*/ = 0.3f) {}

}  // namespace brenvale::VelmoFramework
