/*
 * Blends the real length of each frame into a smoothed time and, whenever `sogliaTimer` has run
 * out, turns that time into the strings that `drawOverlay` paints.
 */
#include "VelmoFramework/Scripts/interface/FpsCounter.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/TextBlock.h"

namespace brenvale {
namespace {

constexpr int kFpsMassimi = 9999;
/// The weight of the newest frame in the smoothed frame time.
constexpr float kPesoUltimoFrame = 0.2F;
constexpr float kScalaSecondaRiga = 0.75F;
constexpr Vec2 kPixelOmbra{3, -3};

// 59 and 61 both read 60, which keeps a steady rate from flickering between neighbours; 58 stays
// 58.
int Normalizza(int fps) {
    if (fps % 10 == 9) return fps + 1;
    return fps % 10 == 1 ? fps - 1 : fps;
}

void DisegnaRiga(DrawList& list, const std::string& testo, float grandezza, float dallAlto) {
    TextBlock riga;
    riga.style = {.fontSize = grandezza, .align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top};
    riga.setText(testo);
    const float y = Screen::size().y - dallAlto;
    // The shadow goes first, or it would cover the white text.
    riga.draw(list, {kPixelOmbra.x, y + kPixelOmbra.y, 0, 0}, Mat4(), 1, Color::black());
    riga.draw(list, {0, y, 0, 0}, Mat4(), 1, Color::white());
}

}  // namespace

void FpsCounter::Aggiorna() {
    fps_ = clamp(ceilToInt(1 / tempoFrame_), 0, kFpsMassimi);
    if (mostraFPS || eventoAggiornaScritta.isBound())
        stringaFps_ = std::to_string(normalizzaFPS ? Normalizza(fps_) : fps_);
    if (mostraMillisecondi)
        stringaMillisecondi_ = std::to_string(std::lround(tempoFrame_ * 1000 - 1)) + " ms";
    eventoAggiornaScritta.invoke(stringaFps_);
    timer_ = 0;
}

void FpsCounter::onFrame() {
    const float delta = Time::realDelta();
    // The first frame is taken whole: blended with the initial 0, it would count for a fifth.
    tempoFrame_ = tempoFrame_ > 0 ? lerp(tempoFrame_, delta, kPesoUltimoFrame) : delta;
    timer_ += delta;
    if (timer_ >= sogliaTimer) Aggiorna();
}

void FpsCounter::drawOverlay(DrawList& list) {
    const float grandezza = std::trunc(percentualeGrandezzaFont * Screen::size().y);
    if (mostraFPS) DisegnaRiga(list, stringaFps_, grandezza, 0);
    if (!mostraMillisecondi) return;
    // On a screen 1080 high the first line has size 43; the second has 32.25, and starts 43 from
    // the top.
    DisegnaRiga(list, stringaMillisecondi_, grandezza * (mostraFPS ? kScalaSecondaRiga : 1),
                mostraFPS ? grandezza : 0);
}

}  // namespace brenvale
