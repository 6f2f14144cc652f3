/*
 * Turns the slider's position into a level and draws the panel from that position. OnSliderChanged
 * picks the level and its stop, and onFrame glides a released slider there, then updates the
 * roller, labels, colours and face. The look thus follows the moving slider, while the level is
 * settled before the glide ends.
 */
#include "app/shell/MenuSelettoreDifficolta.h"

#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/motion/Scala.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace brenvale {
namespace {

constexpr float kEasyBelow = 0.33F;
constexpr float kHardAbove = 0.66F;
constexpr float kMiddle = 0.5F;
constexpr float kDarkBrightness = 0.8F;

}  // namespace

void MenuSelettoreDifficolta::onEnable() {
    nomeAnimazione = animazioneViso->defaultClip();
    // At speed 0 the clip does not run by itself; onFrame sets its time from the slider.
    animazioneViso->setClipSpeed(nomeAnimazione, 0);
}

void MenuSelettoreDifficolta::onFirstFrame() {
    OnSliderChanged(kMiddle);
}

void MenuSelettoreDifficolta::OnSliderChanged(float valore) {
    // Both bounds belong to the middle: 0.33 and 0.66 give Medium, 0.2 gives Easy with stop 0, and
    // 0.67 gives Hard with stop 1.
    if (valore < kEasyBelow) {
        difficoltaSelezionata = Difficolta::Easy;
        valoreVoluto = 0;
    } else if (valore > kHardAbove) {
        difficoltaSelezionata = Difficolta::Hard;
        valoreVoluto = 1;
    } else {
        difficoltaSelezionata = Difficolta::Medium;
        valoreVoluto = kMiddle;
    }
}

void MenuSelettoreDifficolta::SliderPremuto() {
    sliderPremuto = true;
    scriptScalaCursore->isPlaying = false;
}

void MenuSelettoreDifficolta::SliderLasciato() {
    sliderPremuto = false;
    scriptScalaCursore->isPlaying = true;
}

void MenuSelettoreDifficolta::PremiPlay() const {
    Controller::Instance()->GiocoPlayerVSCPU(difficoltaSelezionata);
}

void MenuSelettoreDifficolta::Chiudi() {
    Esci();
    // PremiPulsanteVSCPU had this node switched off. It is shown again with no entrance, so it
    // must be recorded as open here.
    menuGiocoSelezionato->node().setActive(true);
    PrendiControllerMenu().ImpostaMenuAperto(menuGiocoSelezionato);
}

void MenuSelettoreDifficolta::onFrame() {
    // Each frame covers a share of the distance left, so the glide slows near its stop: with a
    // delta of 0.02 and a speed of 10, 0.2 goes to 0.16 on the way to 0.
    if (!sliderPremuto)
        slider->setValueSilently(lerp(slider->value(), valoreVoluto, Time::delta() * velocitaLerp));
    const float t = slider->value();
    rotazioneRullo->setRotation(slerp(rotazioneRulloEasy->rotation(), rotazioneRulloHard->rotation(), t));
    // At 0.25 these are 0.5 and 0, at 0.75 they are 0 and 0.5. Colora reads them, so they are set
    // before it runs.
    parametroEasyNormal = t < kMiddle ? 2 * t : 0;
    parametroNormalHard = t < kMiddle ? 0 : 2 * (t - kMiddle);
    SfumaScritte(t);
    Colora(t);
    animazioneViso->setNormalizedTime(nomeAnimazione, t);
}

void MenuSelettoreDifficolta::SfumaScritte(float t) {
    VelmoFramework::SetAlpha(scritta_Easy, curvaTrasparenzaEasy.evaluate(t));
    VelmoFramework::SetAlpha(scritta_Normale, curvaTrasparenzaNormal.evaluate(t));
    VelmoFramework::SetAlpha(scritta_Hard, curvaTrasparenzaHard.evaluate(t));
}

void MenuSelettoreDifficolta::Colora(float t) {
    const Color colore =
        t < kMiddle ? lerp(coloreEasy, coloreNormal, curvaCambioDiColore.evaluate(parametroEasyNormal))
                    : lerp(coloreNormal, coloreHard, curvaCambioDiColore.evaluate(parametroNormalHard));
    const Color scuro = VelmoFramework::CambiaLuminosita(colore, kDarkBrightness);
    for (const Ref<Image>& immagine : immaginiDaColorare) immagine->setColor(colore);
    for (const Ref<SpriteRenderer>& sprite : spriteDaColorare) sprite->setColor(colore);
    for (const Ref<Image>& immagine : immaginiDaColorareScure) immagine->setColor(scuro);
}

}  // namespace brenvale
