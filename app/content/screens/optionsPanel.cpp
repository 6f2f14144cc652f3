/*
 * Builds the options window, with one row for each of three sliders. A moved slider calls a setter
 * of the shared OpzioniManager and applies the result at once, while saving waits until the window
 * starts to close. Beside each slider a Readout shows the current value. The panel is handed to
 * the menu once it is complete.
 */
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/slider.h"
#include "app/services/OpzioniManager.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/MenuOpzioni.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

// Used both to place the rows and to size the window: 3 * 280 + 200 = 1040. The 3 in optionsPanel
// has to follow the number of rows.
constexpr float kRowHeight = 280;

/// Writes a slider's value beside it.
class Readout final : public Component {
public:
    // `factor` turns the slider's value into the number shown: 0.75 with 100 and "%" reads 75%,
    // and 60 with 1 and " fps" reads 60 fps.
    Readout(Slider& slider, UiText& text, float factor, std::string unit)
        : slider_(slider), text_(text), factor_(factor), unit_(std::move(unit)) {}

    // Reads the slider every frame, so a value set by code shows as well as a dragged one.
    // Rounding matters: 0.756 * 100 shows as 76, where a plain cast would give 75.
    void onLateFrame() override {
        text_->setText(std::to_string(std::lround(slider_->value() * factor_)) + unit_);
    }

private:
    Ref<Slider> slider_;
    Ref<UiText> text_;
    float factor_;
    std::string unit_;
};

struct Option {
    const char* name;
    StringaTradotta caption;
    Sprite icon;
    Color color;
    // The setter that the slider drives. As a member pointer it lets one row function serve every
    // option, provided the setter takes a single float.
    void (OpzioniManager::*set)(float);
    float shownFactor = 100;
    const char* unit = "%";
};

/// Adds the next row. Its option applies as the slider moves.
Slider& row(UiRect& content, const Option& option) {
    // Counted before the new row is added, so the first row starts at 0 and the third at 2 * 280 =
    // 560. The content must hold nothing but rows at this point, or they all move down.
    const float gap = static_cast<float>(content.node().childCount()) * kRowHeight;
    UiRect& rect = content.child("Option").alongTop(kRowHeight, gap);
    UiRect& heading = rect.child("Heading").alongTop(100, 10, 26);
    picture(heading, option.icon, Anchor::kLeft, {46, 0});
    label(heading.child("Caption").fill({120, 0, 200, 0}), option.caption, 62).setAlign(TextAlign::Left);
    UiText& value = heading.child("Value")
                        .add<UiText>("", 56, lerp(Palette::kInk, Palette::kCream, 0.3F))
                        ->setAlign(TextAlign::Right);

    Slider& control = slider(rect.child(option.name).alongTop(150, 105), option.color).slider;
    // `set` is copied because the option is a temporary of the caller and is gone when the slider
    // moves.
    control.onChange.bind([set = option.set](float chosen) {
        OpzioniManager& options = *OpzioniManager::Instance();
        (options.*set)(chosen);
        options.ApplicaImpostazioni();
    });
    rect.add<Readout>(control, value, option.shownFactor, option.unit);
    return control;
}

void rows(UiRect& content, MenuOpzioni& panel) {
    panel.sliderVolume =
        row(content, {"Volume slider", StringaTradotta::Di("Volume", "Volume"), shared::art::iconVolume,
                      Palette::kSun, &OpzioniManager::SetVolumeGlobale});
    panel.sliderRisoluzione =
        row(content, {"Resolution slider", StringaTradotta::Di("Resolution", "Risoluzione"),
                      shared::art::iconPicture, Palette::kLeaf, &OpzioniManager::SetRenderScale});
    panel.sliderFPSmassimi =
        row(content, {"Frame rate slider", StringaTradotta::Di("Frame rate", "Fluidità"),
                      shared::art::iconSpeed, Palette::kSea, &OpzioniManager::SetFpsMassimi, 1, " fps"});
    panel.sliderRisoluzione->setRange(OpzioniGrafiche::kMinRenderScale, OpzioniGrafiche::kMaxRenderScale);
    panel.sliderFPSmassimi->setRange(OpzioniGrafiche::kMinFps, OpzioniGrafiche::kMaxFps).setWholeNumbers();
}

}  // namespace

void optionsPanel(UiRect& canvas, ControllerMenu& menu) {
    UiRect& rect = canvas.child("Options panel");
    rect.node().hidden();
    // Must come before the MenuOpzioni: it puts the transition on the node, and panel.transizione
    // is used below without being assigned here.
    dimmedBackdrop(rect);
    MenuOpzioni& panel = *rect.add<MenuOpzioni>();
    rows(window(rect, {940, 3 * kRowHeight + 200}, StringaTradotta::Di("Options", "Opzioni"),
                callback(panel, &MenuOpzioni::Chiudi)),
         panel);
    panel.transizione->animazioneEntrata.eventoAnimazioneIniziata.evento.bind(panel,
                                                                              &MenuOpzioni::ImpostaSlider);
    // Saving as the exit begins stores the settings once for each closing, not at every step of a
    // drag.
    panel.transizione->animazioneUscita.eventoAnimazioneIniziata.evento.bind(
        [] { OpzioniManager::Instance()->SalvaImpostazioni(); });
    menu.menuOpzioni = panel;
}

}  // namespace brenvale::screens
