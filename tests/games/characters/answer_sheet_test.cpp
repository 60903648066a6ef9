#include "games/characters/answer_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fox {
namespace {

Characters tilesOf(const AnswerSheet& sheet) {
    Characters tiles;
    for (int tile = 0; tile < AnswerSheet::tileCount; ++tile) tiles.push_back(sheet.tileText(tile));
    return tiles;
}

TEST(AnswerSheet, RedrawsTheAnswersOwnCharactersAndThenShuffles) {
    const Characters sources{"甲", "天", "乙", "丙"};
    std::srand(7);
    Characters expected{"天", "地"};
    while (expected.size() < 24) {
        if (const int drawn = std::rand() % 4; drawn != 1) expected.push_back(sources[drawn]);
    }
    for (std::string& tile : expected) tile.swap(expected[std::rand() % 24]);

    std::srand(7);
    EXPECT_EQ(tilesOf(AnswerSheet({"天", "地"}, sources)), expected);
}

TEST(AnswerSheet, DealsEmptyTilesWhenEverySourceIsInTheAnswer) {
    const Characters tiles = tilesOf(AnswerSheet({"天", "地"}, {"地", "天"}));
    EXPECT_EQ(std::ranges::count(tiles, ""), 22);
    EXPECT_THAT(tiles, testing::IsSupersetOf({"天", "地"}));
}

TEST(AnswerSheet, RepeatedCharactersFitEitherSlotAndTheHelpsUseEachTileOnce) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        const AnswerSheet dealt({"一", "心", "一", "意"}, {"甲"});
        std::vector<int> own;
        std::vector<int> ones;
        for (int tile = 0; tile < AnswerSheet::tileCount; ++tile) {
            if (dealt.tileText(tile) != "甲") own.push_back(tile);
            if (dealt.tileText(tile) == "一") ones.push_back(tile);
        }
        const auto tileOf = [&](const std::string& text) {
            return *std::ranges::find(own, text, [&](int tile) { return dealt.tileText(tile); });
        };

        AnswerSheet sheet = dealt;
        for (int tile : {ones[1], tileOf("心"), ones[0], tileOf("意")})
            sheet.addOneFontFormSelectToTarget(tile);
        EXPECT_TRUE(sheet.isAnswerRight());

        const auto inUse = [&](int tile) { return sheet.isTileInUse(tile); };
        sheet.showHelp1();
        EXPECT_TRUE(inUse(own[0]) && inUse(own[1]) && !inUse(own[2]) && !inUse(own[3]));
        Characters placed;
        for (int slot = 0; slot < 4; ++slot) {
            if (sheet.isSlotFilled(slot)) placed.push_back(sheet.slotText(slot));
        }
        EXPECT_THAT(placed, testing::UnorderedElementsAre(sheet.tileText(own[0]), sheet.tileText(own[1])));

        sheet.showHelp2();
        EXPECT_TRUE(sheet.isAnswerRight());
        EXPECT_TRUE(std::ranges::all_of(own, inUse));
    }
}

}  // namespace
}  // namespace fox
