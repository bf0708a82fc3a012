/*
 * Checks which pieces of text count as style tags, by looking at the styled spans that Parse
 * returns and at what WithoutTags leaves over.
 */
#include "engine/console/rich_text.h"

#include <gtest/gtest.h>

namespace Engine::Console::RichText {
namespace {

TEST(RichText, ATagStylesWhatFollowsIt) {
    const std::vector<Span> spans = Parse("a<color=#ff0000><size=110%>b<alpha=#66>c");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].color, kWhite);
    EXPECT_EQ(spans[0].size, 1);
    EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 1}));
    // The alpha tag changes only the alpha of the current colour, so red stays: 0x66 is 102, and
    // 102 / 255 = 0.4.
    EXPECT_EQ(spans[2].color, (Color{1, 0, 0, 0.4f}));
    EXPECT_FLOAT_EQ(spans[2].size, 1.1f);
}

TEST(RichText, WhatIsNoTagStaysText) {
    for (const char* text : {"List<Int32>", "a < b", "<size=%>", "<size=9", "<alpha=#zz>", "<color=red>", "<>"}) {
        EXPECT_EQ(WithoutTags(text), text);
    }
    // The first bracket is plain text and the tag right after it is still found. After noparse,
    // even a valid tag is kept as text.
    EXPECT_EQ(WithoutTags("a <<size=50%>b<noparse><size=50%>"), "a <b<size=50%>");
    EXPECT_EQ(WithoutTags(UniqueColorTag("Ball") + "Ball"), "Ball");
}

}  // namespace
}  // namespace Engine::Console::RichText
