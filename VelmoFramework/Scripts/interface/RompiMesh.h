#pragma once

#include <vector>

#include "engine/physics3d/Body3D.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Swaps an intact object for its broken pieces, which take over its pose and motion. Added to a node with
/// two children, it takes them as those two; then call `PrendiReferences`.
class RompiMesh : public Component {
public:
    Ref<Node> oggettoIntegro;
    /// The hidden parent of the pieces.
    Ref<Node> oggettoRotto;
    std::vector<Ref<Node>> pezzi;
    /// One for each piece; empty ones are skipped.
    std::vector<Ref<Body3D>> pezziRigidbody;

    /// `esplodi` has no effect.
    void Rompi(bool esplodi = false) const;
    void Rompi(const Contact3D& /*contatto*/) const {}
    void CopiaTransform() const;

    // For building and trying out a tree.

    /// Only warns until the component has been created.
    void RompiInspector() const;
    /// Lists the pieces, and their bodies up to the first that has none.
    void PrendiReferences();
    std::vector<Ref<Node>> PrendiChildren() const { return oggettoRotto->children(); }
    /// Takes the body and the collider off every piece.
    void PulisciPezzi() const;
    void SelezionaPezzi() const {}

    void onAttach() override;
    void onCreate() override { isCreato_ = true; }

private:
    bool isCreato_ = false;
};

}  // namespace brenvale
