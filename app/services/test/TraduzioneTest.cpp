/*
 * Checks how a label gets its text and font size from a list of translations: by the device's
 * language, else from the first entry. It also covers a component without an asset and a list
 * without entries, neither of which may break the label.
 */
#include "app/services/Traduzione_UI.h"
#include "engine/services/Application.h"
#include "engine/ui/UiText.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using Translation = WorldTest;

TEST_F(Translation, TheFirstEntryInTheDevicesLanguageWinsOrElseTheFirstOfAll) {
    StringaTradotta asset = StringaTradotta::Di("Hello", "Ciao");
    asset.listaTraduzioni[1].resize = 30;
    // A second Italian entry, which must lose to "Ciao" because it comes later.
    asset.listaTraduzioni.push_back({Language::Italian, "Salve"});
    struct Case {
        Language language;
        const char* text;
        float size;
    };
    // German has no entry and falls back to "Hello". That entry sets no size of its own, so the
    // label keeps its 50, while "Ciao" brings 30.
    for (const Case each : {Case{Language::Italian, "Ciao", 30}, Case{Language::German, "Hello", 50}}) {
        Application::device().language = each.language;
        Node& node = makeNode("Label");
        const Ref<UiText> text = node.add<UiText>("", 50);
        node.add<Traduzione_UI>()->assetTraduzione = asset;
        runFrames();
        EXPECT_EQ(text->text(), each.text);
        EXPECT_EQ(text->fontSize(), each.size);
        EXPECT_EQ(asset.GetStringaTradotta(), each.text);
    }
}

TEST_F(Translation, AMissingAssetWarnsAndAnEmptyOneLeavesTheText) {
    Node& node = makeNode("Label");
    const Ref<UiText> text = node.add<UiText>();
    const Ref<Traduzione_UI> translation = node.add<Traduzione_UI>();
    runFrames();
    EXPECT_EQ(takeWarnings("TRADUZIONE Label non hai impostato l'asset di traduzione!"), 1);

    const StringaTradotta empty{.listaTraduzioni = {}};
    text->setText("Kept");
    // With no entry to choose, the label keeps the text it already had.
    translation->Mostra(empty);
    EXPECT_EQ(text->text(), "Kept");
    EXPECT_FALSE(empty.GetStringaTradotta());
}

}  // namespace
}  // namespace brenvale
