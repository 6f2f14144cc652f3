#include "app/content/Content.h"
#include "app/content/NodeNames.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/ScrittaScherzosa.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kGap = 30;
constexpr float kJokeHeight = 150;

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
    joke.scrittaTraduzione = rect.node().get<Traduzione_UI>();
    joke.stringhe = texts;
    joke.posizioneCambio = view.child("Joke changes").pin(Anchor::kBottom, {0, -kJokeHeight / 2}, {}).node();
    joke.posizioneRitorno = view.child("Joke was seen").pin(Anchor::kBottom, {}, {}).node();
}

}  // namespace

float listFooter(UiRect& footer, UiRect& view, ControllerMenu& menu) {
    float height = kGap;
    const auto row = [&](const char* name, float rowHeight, float sides) -> UiRect& {
        return footer.child(name).alongTop(rowHeight, std::exchange(height, height + rowHeight + kGap),
                                           sides);
    };
    chunkyButton(row(NodeNames::kSuggest, 180, 90),
                 StringaTradotta::Di("Suggest a game", "Suggerisci un gioco"), Palette::kSea,
                 callback(menu, &ControllerMenu::ApriMenuSuggerimenti), shared::art::iconIdea);
    jokeCaption(row("Joke", kJokeHeight, 0), view);
    return height;
}

}  // namespace brenvale::screens
