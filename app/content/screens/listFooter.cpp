/*
 * Fills the end of the game list with rows that depend on the publisher's addresses, then a joke.
 * Rows hands out the places from the top down and keeps the running height, which goes back to the
 * caller so that it can size the footer and the scrolled content. With no address set, only the
 * joke remains.
 */
#include "app/content/Content.h"
#include "app/content/NodeNames.h"
#include "app/content/screens/publisherScreens.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/services/ApriLinkUrl.h"
#include "app/services/GiocoMoreGames.h"
#include "app/services/Indirizzi.h"
#include "app/services/Sharing.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/ScrittaScherzosa.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kGap = 30;
constexpr float kJokeHeight = 150;

// Must not be empty, as the caption starts with the first entry.
std::vector<StringaTradotta> jokes() {
    return {
        StringaTradotta::Di("Best of three?", "Facciamo la bella?"),
        StringaTradotta::Di("That's all of them. Loser does the dishes!",
                            "Sono tutti qui. Chi perde lava i piatti!"),
        StringaTradotta::Di("Back again? Still nothing down here.", "Di nuovo qui? Non c'è ancora niente."),
        StringaTradotta::Di("Scrolling is not one of the games.", "Scorrere la lista non è uno dei giochi."),
        StringaTradotta::Di("Fine, you win at scrolling.", "E va bene, a scorrere hai vinto tu."),
        StringaTradotta::Di("Elbows count as cheating.", "Le gomitate non valgono."),
        StringaTradotta::Di("The computer says it let you win.", "Il computer dice che ti ha fatto vincere."),
    };
}

/// It changes just out of sight, below the view's lower edge.
void jokeCaption(UiRect& rect, UiRect& view) {
    const std::vector<StringaTradotta> texts = jokes();
    paragraph(rect, texts.front(), 52, lerp(Palette::kInk, Palette::kCream, 0.35F));
    ScrittaScherzosa& joke = *rect.add<ScrittaScherzosa>();
    // The Traduzione_UI comes from `paragraph` above, so this cannot move before it.
    joke.scrittaTraduzione = rect.node().get<Traduzione_UI>();
    joke.stringhe = texts;
    // Both marks belong to the view, so they stay still while the caption scrolls past. This one
    // lies 75 below the lower edge, half the caption's height: a caption centred there has its top
    // exactly on the edge and is fully hidden. The other mark is on the edge itself.
    joke.posizioneCambio = view.child("Joke changes").pin(Anchor::kBottom, {0, -kJokeHeight / 2}, {}).node();
    joke.posizioneRitorno = view.child("Joke was seen").pin(Anchor::kBottom, {}, {}).node();
}

/// Stacks rows from the footer's top down.
struct Rows {
    UiRect& footer;
    // Starts with the gap above the first row. After that it is always the place of the next row.
    float height = kGap;

    UiRect& add(const char* name, float rowHeight, float sides = 0) {
        // `exchange` returns the old height as this row's offset and stores the new one. A first
        // button is placed at 30 and leaves 30 + 180 + 30 = 240 for the row after it.
        return footer.child(name).alongTop(rowHeight, std::exchange(height, height + rowHeight + kGap),
                                           sides);
    }
    UiRect& addButton(const char* name) { return add(name, 180, 90); }
};

void serverRows(Rows& rows, UiRect& view, ControllerMenu& menu) {
    nextGameCard(rows.add("Next game", kNextGameCardHeight), view);
    chunkyButton(rows.addButton(NodeNames::kSuggest),
                 StringaTradotta::Di("Suggest a game", "Suggerisci un gioco"), Palette::kSea,
                 callback(menu, &ControllerMenu::ApriMenuSuggerimenti), shared::art::iconIdea);
}

void siteRows(Rows& rows) {
    UiRect& share = rows.addButton(NodeNames::kShare);
    chunkyButton(share, StringaTradotta::Di("Tell a friend", "Dillo a un amico"), Palette::kLeaf,
                 callback(share.add<Sharing>(), &Sharing::Share), shared::art::iconShare);
    UiRect& site = rows.addButton(NodeNames::kSite);
    // The link component sits on the button's own node, and its address is read once, while the
    // list is built.
    const Ref<ApriLinkUrl> link = site.add<ApriLinkUrl>();
    link->url = Indirizzi::PaginaProdotto();
    chunkyButton(site, StringaTradotta::Di("Visit our site", "Visita il nostro sito"), Palette::kSun,
                 callback(link, &ApriLinkUrl::ApriLink), shared::art::iconLink);
}

}  // namespace

// A row with no address behind it is left out.
float listFooter(UiRect& footer, UiRect& view, Controller& controller) {
    Rows rows{footer};
    if (!Indirizzi::Suggerimenti().empty()) serverRows(rows, view, *controller.controllerMenu);
    if (!Indirizzi::PaginaProdotto().empty()) siteRows(rows);
    if (!GiocoMoreGames::DelPublisher().empty()) {
        chunkyButton(rows.addButton(NodeNames::kMoreGames), StringaTradotta::Di("More games", "Altri giochi"),
                     lerp(Palette::kPlum, Color::white(), 0.3F),
                     callback(controller, &Controller::MostraMoreGames), shared::art::iconMore);
    }
    jokeCaption(rows.add("Joke", kJokeHeight), view);
    // Includes the gap below the last row. The joke alone gives 30 + 150 + 30 = 210.
    return rows.height;
}

}  // namespace brenvale::screens
