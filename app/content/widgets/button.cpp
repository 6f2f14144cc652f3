/*
 * Builds the menu's buttons. tappable() turns a rect into a button with sounds, a shrink while
 * pressed and a guarded action, and the other two put artwork and a caption or an icon on a rect
 * before handing it over. The looks are Bottone elements, each holding values for the button's
 * states, and chunkyButton() adds a tint to the element that tappable() made.
 */
#include "app/content/widgets/button.h"

#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/interface/Bottone.h"
#include "app/content/Content.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/shell/ControllerMenu.h"

namespace brenvale::widgets {
namespace {

constexpr float kPressedScale = 0.94F;
constexpr float kPressedBrightness = 0.93F;
constexpr Color kInactive = Color::hex(0xDDD6CC);
constexpr float kCaptionSize = 68;
constexpr Vec2 kRoundSize{160, 160};
/// The slab's lip and shadow, above which its content is centred.
constexpr float kLip = 30;
// Measured from the slab's left edge: the icon ends here and the caption begins here.
constexpr float kIconRoom = 230;

// Without a menu there is nothing to block input, so taps count.
bool menuTakesInput() {
    return !ControllerMenu::IsCreato() || ControllerMenu::Instance()->interazioneAttiva;
}

// An inactive button keeps its full size, and the tint is what marks it as inactive.
Bottone::Elemento shrinking(Node& node) {
    Bottone::Elemento element(node);
    element.SCALA = true;
    element.scala.valorePremuto = Vec3::one() * kPressedScale;
    element.scala.valoreDisattivato = Vec3::one();
    return element;
}

void addTint(Bottone::Elemento& element, Color color) {
    element.COLORE = true;
    element.colore.valoreIniziale = color;
    // Derived from the button's own colour, so any colour gets a matching pressed shade.
    element.colore.valorePremuto = VelmoFramework::CambiaLuminosita(color, kPressedBrightness);
    element.colore.valoreDisattivato = kInactive;
}

}  // namespace

Bottone& tappable(UiRect& rect, Action onTap) {
    Bottone& button = *rect.add<Bottone>();
    // This must stay the first element, because chunkyButton() finds it by its position.
    button.elementi.push_back(shrinking(rect.node()));
    button.SUONO = true;
    button.suono.onPress.suono = shared::sound::buttonPress;
    button.suono.onTap.suono = shared::sound::buttonRelease;
    // The menu is asked when the tap ends, not when the button is built, since its answer changes
    // over time. An empty action is allowed and does nothing.
    button.callback.onTap.evento.bind([onTap = std::move(onTap)] {
        if (onTap && menuTakesInput()) onTap();
    });
    return button;
}

Bottone& chunkyButton(UiRect& rect, StringaTradotta caption, Color color, Action onTap, Sprite icon) {
    rect.add<Image>(shared::art::button, color)->setSliced();
    picture(rect, shared::art::gloss, Anchor::kTopLeft, {48, -42}).setColor(Color::white().withAlpha(0.55F));
    if (icon) {
        // Both anchors are on the left edge, so the margins alone set the width: from 56 to 230,
        // which is 174 units. On a slab 170 high, 46 off the bottom and 18 off the top leave 106
        // for the icon.
        UiRect& room = rect.child("Icon").stretch(Anchor::kBottomLeft, Anchor::kTopLeft,
                                                  {56, kLip + 16, -kIconRoom, 18});
        decoration(room, icon).setKeepsAspect();
    }
    // Without an icon the side margins are equal and the caption is centred across the slab.
    label(rect.child("Caption").fill({icon ? kIconRoom : 50, kLip, 50, 0}), std::move(caption), kCaptionSize);

    Bottone& button = tappable(rect, std::move(onTap));
    // The tint joins the shrinking element, so size and colour change together on the same node.
    addTint(button.elementi.front(), color);
    return button;
}

Bottone& roundButton(UiRect& parent, std::string name, Vec2 anchor, Vec2 offset, Sprite icon, Action onTap) {
    UiRect& rect = parent.child(std::move(name)).pin(anchor, offset, kRoundSize);
    rect.add<Image>(shared::art::roundButton, Palette::kCream);
    picture(rect, icon, Anchor::kCenter, {});
    return tappable(rect, std::move(onTap));
}

}  // namespace brenvale::widgets
