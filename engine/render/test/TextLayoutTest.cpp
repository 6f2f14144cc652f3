/*
 * Checks text layout by its results: line breaks, kerning, alignment, shrinking and size tags, and
 * then the UTF-8 conversion that linesOf relies on. Most tests compare measured widths with each
 * other rather than with fixed numbers, so they don't depend on the font's exact metrics.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace brenvale {
namespace {

/// The text with a bar wherever a new line begins.
std::string linesOf(const TextLayout& layout) {
    // Lines run downwards, so a character placed lower than the one before it starts a new line.
    // Newlines and trailing spaces are characters too and stay on the line they end.
    std::u32string codes;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        if (i > 0 && layout.characters[i].origin.y < layout.characters[i - 1].origin.y) codes += U'|';
        codes += layout.characters[i].code;
    }
    return Utf8::encode(codes);
}

TEST(TextLayoutTest, BreaksLinesBetweenWordsAndInsideOnlyTooLongOnes) {
    // The width is measured to hold exactly "aa aa", with a little added against rounding. In "a
    // aaaaaa" the long word first moves to a line of its own and is split only because it doesn't
    // fit there either.
    const Rect box{0, 0, TextLayout::of("aa aa", {}, {}).bounds.width + 0.01f, 0};
    const std::pair<const char*, const char*> cases[] = {
        {"aa aa aa", "aa aa |aa"}, {"a\n\nà", "a\n|\n|à"}, {"a aaaaaa", "a |aaaa|aa"}, {"", ""}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(TextLayout::of(text, {.wraps = true}, box)), lines);
}

TEST(TextLayoutTest, KernsPairsInProportionToTheirSize) {
    const auto width = [](const char* text) {
        return TextLayout::of(text, {.fontSize = 100}, {}).bounds.width;
    };
    const float saved = width("A") + width("V") - width("AV");
    EXPECT_GT(saved, 1);
    EXPECT_LT(saved, 15);
    // No pair is kerned across a line break, so the width is that of the wider letter.
    EXPECT_FLOAT_EQ(width("A\nV"), std::max(width("A"), width("V")));
}

TEST(TextLayoutTest, AlignsToTheBox) {
    const Rect box{10, 20, 100, 50};
    const TextStyle corner{.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    EXPECT_EQ(TextLayout::of("one\nthree ", corner, box).bounds.max(), box.max());
    EXPECT_EQ(TextLayout::of("one\nthree ", {}, box).bounds.center(), box.center());
}

TEST(TextLayoutTest, ShrinksOnlyAsNeededAndRatherThanSplitAWord) {
    const TextStyle style{.fontSize = 60, .wraps = true, .shrinksToFit = true};
    EXPECT_EQ(TextLayout::of("Pool", style, {0, 0, 200, 64}).scale, 1);
    // The height is ample, so only the width forces shrinking. The lower bound below shows that
    // the text shrinks no further than it must.
    const TextLayout tight = TextLayout::of("Chameleons", style, {0, 0, 200, 500});
    EXPECT_EQ(linesOf(tight), "Chameleons");
    EXPECT_LE(tight.bounds.width, 200);
    EXPECT_GT(tight.bounds.width, 185);
}

TEST(TextLayoutTest, SizeTagsNestAndAnythingElseIsText) {
    std::vector<float> sizes;
    // The loop keeps the temporary layout alive because characters is a data member; a function
    // returning a reference to it might not.
    for (const auto& each : TextLayout::of("a<size=3>b<size=2.5>c</size>d</size></size>e", {}, {}).characters)
        sizes.push_back(each.size);
    // Each closing tag returns to the size around it: d goes back to 3 and e to 1.
    EXPECT_EQ(sizes, (std::vector<float>{1, 3, 2.5f, 3, 1}));
    EXPECT_EQ(linesOf(TextLayout::of("1<2 <size=x> <size=4", {}, {})), "1<2 <size=x> <size=4");
    EXPECT_EQ(linesOf(TextLayout::of("<size=4>", {.markup = false}, {})), "<size=4>");
}

TEST(Utf8Test, RoundTripsAndReplacesDamagedBytes) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(Utf8::decode("aè€😀"), U"aè€😀");
    EXPECT_EQ(Utf8::encode(U"aè€😀"), "aè€😀");
    // Each damaged byte gives its own replacement: two for C0 80, two for the cut-off E2 82, while
    // the z between them survives.
    EXPECT_EQ(Utf8::decode("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace

}  // namespace brenvale
