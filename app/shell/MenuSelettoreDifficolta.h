#pragma once

#include <string>
#include <vector>

#include "app/match/Difficolta.h"
#include "app/shell/MenuInterfaccia.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace brenvale {

class ClipPlayer;
class Graphic;
class Image;
class Scala;
class Slider;
class SpriteRenderer;

/// The panel that chooses the computer's level, on a slider with three stops. Its colours, labels and face
/// follow the slider, whose range is 0..1.
class MenuSelettoreDifficolta : public MenuInterfaccia {
public:
    MenuSelettoreDifficolta() : MenuInterfaccia(TipoMenu::SelettoreDifficolta) {}

    /// How fast a released slider glides to its stop, per second.
    float velocitaLerp = 0;
    /// Each label's alpha along the slider.
    Curve curvaTrasparenzaEasy;
    Curve curvaTrasparenzaNormal;
    Curve curvaTrasparenzaHard;
    /// The blend from one stop's colour to the next.
    Curve curvaCambioDiColore;
    /// Its one clip runs from the easy face to the hard one.
    Ref<ClipPlayer> animazioneViso;
    Color coloreEasy;
    Color coloreNormal;
    Color coloreHard;
    Ref<MenuInterfaccia> menuGiocoSelezionato;
    Ref<Slider> slider;
    Ref<Scala> scriptScalaCursore;
    std::vector<Ref<Image>> immaginiDaColorare;
    std::vector<Ref<Image>> immaginiDaColorareScure;
    std::vector<Ref<SpriteRenderer>> spriteDaColorare;
    Ref<Graphic> scritta_Easy;
    Ref<Graphic> scritta_Normale;
    Ref<Graphic> scritta_Hard;
    /// Turns from the rotation of the second node to that of the third.
    Ref<Node> rotazioneRullo;
    Ref<Node> rotazioneRulloEasy;
    Ref<Node> rotazioneRulloHard;

    /// The stop that the slider glides to.
    float valoreVoluto = 0;
    bool sliderPremuto = false;
    /// Progress within the slider's lower and upper half; 0 while it is in the other.
    float parametroEasyNormal = 0;
    float parametroNormalHard = 0;
    std::string nomeAnimazione;
    Difficolta difficoltaSelezionata = Difficolta::Easy;

    void OnSliderChanged(float valore);
    void SliderPremuto();
    void SliderLasciato();
    void PremiPlay() const;
    void Chiudi() override;

    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void SfumaScritte(float t);
    void Colora(float t);
};

}  // namespace brenvale
