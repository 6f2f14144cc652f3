#pragma once

#include "engine/render/LineRenderer.h"

namespace brenvale {

/// Late in each frame, copies a line's points, as they are stored, into the line on its own node.
class OmbraLineRenderer : public Component {
public:
    enum class ModalitaOmbra { Offset, Override };

    /// Replaces one coordinate of every point.
    struct ComponenteOverride {
        bool attivo = false;
        float valore = 0;
    };

    Ref<LineRenderer> target;
    ModalitaOmbra modalita = ModalitaOmbra::Offset;
    Vec3 offset;
    ComponenteOverride overrideX;
    ComponenteOverride overrideY;
    ComponenteOverride overrideZ;

    void RicalcolaPosizioni() const { linea_->setPointCount(target->pointCount()); }
    void PrendiReference();
    bool IsOffset() const { return modalita == ModalitaOmbra::Offset; }
    bool IsOverride() const { return modalita == ModalitaOmbra::Override; }

    void onAttach() override { PrendiReference(); }
    void onFirstFrame() override;
    void onLateFrame() override;

private:
    Vec3 OmbraDi(Vec3 punto) const;

    Ref<LineRenderer> linea_;
};

}  // namespace brenvale
