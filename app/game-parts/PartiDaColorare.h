#pragma once

#include <vector>

#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {

/// Tints sprites and lines in a side's colour, and flashes the sprites.
class PartiDaColorare : public Component {
public:
    Color coloreRosso{0.8705F, 0.5607F, 0.4313F};
    Color coloreBlu{0.247F, 0.4862F, 0.6745F};
    /// Tints for `giocatore` on the first frame.
    bool onStart = false;
    Giocatore giocatore = Giocatore::ROSSO;
    /// A flash punches each one's node about a scale of 1.
    std::vector<Ref<SpriteRenderer>> listaSprite;
    std::vector<Ref<LineRenderer>> listaLineRenderer;

    void Colora(Giocatore lato);
    void ColoraRosso() { Colora(Giocatore::ROSSO); }
    void ColoraBlu() { Colora(Giocatore::BLU); }
    void Lampeggia(Color coloreLampeggio = Color::white(), float durataLampeggio = 0.2F) const;

    void onFirstFrame() override;

private:
    Color ColoreGiocatore() const { return IsRosso(giocatore) ? coloreRosso : coloreBlu; }
};

}  // namespace brenvale
