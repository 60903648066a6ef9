/*
 * Bakes small sets of sources, each in a scratch directory of its own, and checks the pixels and
 * texts that come out, how many products were baked and the message that a fault gives. Several
 * functions at the top write a table or a map that is sound but for one given part, so that a test
 * names just the fault it is about. Project puts the files on disk, runs the bake and reads pixels
 * back. It keeps cache and output from one bake to the next, so a test can change a source in
 * between and count what is baked again. Two tests go past it and hand their own jobs to runJobs.
 */
#include "bake/bake.h"

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "bake/rebus/recipe.h"
#include "bake/system.h"

namespace bake {
namespace {

using Files = std::map<std::string, std::string>;

constexpr unsigned red = 0xFF0000;
constexpr unsigned green = 0x00FF00;
constexpr unsigned blue = 0x0000FF;
constexpr unsigned white = 0xFFFFFF;

/// One icon, red on the left and blue on the right, whose height is not the collection's.
constexpr const char* clipArt = R"({"width": 4, "height": 4,
    "icons": {"flag": {"height": 2, "body":
        "<rect width='4' height='2' fill='#00f'/><rect width='2' height='2' fill='#f00'/>"}},
    "aliases": {"mirrored-flag": {"parent": "flag", "hFlip": true}}})";

/// A drawing whose body starts on line 2.
std::string svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>\n" + body + "\n</svg>";
}

std::string filled(const std::string& colour) {
    return svg("<rect width='40' height='20' fill='" + colour + "'/>");
}

/// A full four-choice table whose first question has these answers and this right letter.
Files questionsStartingWith(const std::string& cells) {
    std::string table = "question\ta\tb\tc\td\tright\nfirst\t" + cells + "\n";
    for (int id = 2; id <= 300; ++id) table += std::to_string(id) + "\tw\tx\ty\tz\tA\n";
    return {{"four_choice/questions.tsv", table}};
}

/// A full yes-or-no table of alternating truths, but for its last, which should be "no".
Files statementsEndingWith(const std::string& truth) {
    std::string table = "statement\texplanation\ttruth\n";
    for (int id = 1; id < 350; ++id)
        table += std::to_string(id) + "\t" + std::to_string(id) + (id % 2 ? "\tyes\n" : "\tno\n");
    return {{"yes_no/statements.tsv", table + "last\twhy\t" + truth}};
}

/// One riddle of the game, beside a full library whose first riddle is about the moon.
Files riddleBesideLibrary(const std::string& cells) {
    std::string library = "category\triddle\tanswer\n自然\t时圆时缺（打一天体）\t月亮\n";
    for (int id = 2; id <= 400; ++id)
        library +=
            std::to_string(id % 6) + "\t" + std::to_string(id) + "（打一物）\t物" + std::to_string(id) + "\n";
    return {{"riddle_library/riddles.tsv", library},
            {"riddles/riddles.tsv", "riddle\tanswer\texplanation\n" + cells + "\t因为"}};
}

/// An eater's map: the hero in the top left corner, these fish from there on, and this goal on line 5.
std::string eaterMap(std::vector<int> fish, const std::string& goal) {
    const auto layer = [](const char* name, std::vector<int> cells) {
        cells.resize(20 * 32);
        return fmt::format("<layer name='{}'><data encoding='csv'>{}</data></layer>\n", name,
                           fmt::join(cells, ","));
    };
    return "<map width='20' height='32' tilewidth='40' tileheight='40'>\n" + layer("heros", {7}) +
           layer("enemys", std::move(fish)) + "<objectgroup name='money'>\n" + goal +
           "\n</objectgroup></map>";
}

/// A shark and ten minnows: ten points to be had.
const std::vector<int> shoal{6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

/// The eater's first map alone, sound but for one change.
Files eaterMapWith(const std::string& from, const std::string& to) {
    // Replaces the first match only, so ">7," changes the hero's layer. `from` must occur in the
    // map, or replace throws std::out_of_range. Two empty strings leave the map sound, for the
    // case where the next one is missing.
    std::string map = eaterMap(shoal, "<object type='5'/>");
    return {{"eater/maps/tiles.tsx", ""},
            {"eater/maps/game4_gate1.tmx", map.replace(map.find(from), from.size(), to)}};
}

Files idioms(const std::string& rows) {
    return {{"idiom_board/idioms.tsv", "level\tidiom\n" + rows}};
}

// `mind` stands for a recipe that prints two characters, so the limit on printed characters can
// also be tested through a name.
Files pictureIdioms(const std::string& rows) {
    return {{"picture_idioms/idioms.tsv", "idiom\trecipe\n" + rows},
            {"picture_idioms/things.tsv", "name\trecipe\nflag\tflag.mirror\nmind\t心 意"},
            {"picture_idioms/templates/rebus.svg", svg("{{puzzle}}")}};
}

/// Sources, cache and output in a directory of their own.
class Project {
public:
    // The clip art and the font lie beside `assets`, not in it, since the bake is given their
    // paths separately.
    explicit Project(const Files& sources) {
        writeFile(dir_ / "clip-art.json", clipArt);
        writeFile(dir_ / "font", "glyphs");
        for (const auto& [name, text] : sources) write(name, text);
    }

    fs::path source(const std::string& name) const { return dir_ / "assets" / name; }
    fs::path product(const std::string& name) const { return dir_ / "out" / name; }

    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(source(name).parent_path());
        writeFile(source(name), text);
    }

    // Can be called again on the same project: the cache and the output stay, so a later call has
    // to bake only what has changed since.
    Report bake() const {
        return bakeAssets(
            {dir_ / "assets", dir_ / "out", dir_ / "cache", dir_ / "clip-art.json", dir_ / "font"});
    }

    // Gives the colour as 0xRRGGBB, with x and y counted from the top left corner. A fourth
    // channel, if there is one, is passed over. Rows may be padded at their end, so they are found
    // by the rowstride and not by the width.
    unsigned colourAt(const std::string& name, int x, int y) const {
        g_autoptr(GdkPixbuf) picture = gdk_pixbuf_new_from_file(product(name).c_str(), nullptr);
        if (!picture) throw std::runtime_error(name + " is no picture");
        const guchar* pixel = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                              x * gdk_pixbuf_get_n_channels(picture);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

private:
    ScratchDir dir_;
};

TEST(Bake, ABadSourceStopsItAtItsFileAndLine) {
    // The place is a path below `assets` with the line after a colon. The complaint may be any
    // part of the message.
    struct Case {
        Files sources;
        std::string place;
        std::string complaint;
    };
    // Its icon has no fallback, so a table must bring that column. The fault is expected at the
    // table's row and not in the template, which is sound in itself.
    const std::pair<std::string, std::string> tile{"a/templates/tile.svg",
                                                   svg("<use href='clip:{{icon}}'/>")};
    const auto memoryQuestion = [](const std::string& row) {
        return Files{{"memory/questions.tsv", "level\tquestion\ta\tb\tc\td\tright\n" + row}};
    };
    const std::string firstMap = "eater/maps/game4_gate1.tmx:1";
    const std::vector<Case> cases{
        {eaterMapWith("<map", "<<map"), firstMap, "not well-formed"},
        {eaterMapWith("tilewidth='40'", "tilewidth='32'"), firstMap, "cells of 40 pixels"},
        {eaterMapWith("enemys", "fish"), firstMap, "no layer \"enemys\""},
        {eaterMapWith("money", "goal"), firstMap, "no object group \"money\""},
        {eaterMapWith("csv", "base64"), firstMap, "not stored as CSV"},
        {eaterMapWith(">7,", ">"), firstMap, "does not hold 640 tile ids"},
        {eaterMapWith(">7,", ">0,"), firstMap, "no hero"},
        {eaterMapWith(">7,0", ">7,7"), firstMap, "more than one hero"},
        {eaterMapWith(">6,", ">7,"), firstMap, "tile 7 does not belong"},
        {eaterMapWith("", ""), "eater/maps/game4_gate2.tmx:1", "missing"},
        {{{"a/texts.tsv", "# note\nkey\twords\n"}}, "a/texts.tsv:2", "missing column \"text\""},
        {{{"a/texts.tsv", "key\ttext\n\nk\tone\ttwo\n"}}, "a/texts.tsv:3", "3 cells"},
        {{{"a/texts.tsv", "key\ttext\nk\t\xB5\xC6\n"}}, "a/texts.tsv:2", "UTF-8"},
        {{{"a/texts.tsv", "key\ttext\nk\tx"}, {"b/texts.tsv", "key\ttext\nk\ty"}},
         "b/texts.tsv:2",
         "a/texts.tsv:2"},
        {{{"a/x.svg", svg("")}, {"b/x.svg", svg("")}}, "b/x.svg:1", "duplicate product"},
        {{{"a/parts/x.svg", svg("")}, {"b/parts/x.svg", svg("")}}, "b/parts/x.svg:1", "duplicate part"},
        {{{"a/x.svg", svg("<g>")}}, "a/x.svg:3", "mismatch"},
        {{{"a/x.svg", "<svg/>"}}, "a/x.svg:1", "width"},
        {{{"a/x.svg", svg("\n<use href='clip:flog'/>")}}, "a/x.svg:3", "clip:flog"},
        {{{"a/x.svg", svg("<use href='part:p'/>")}, {"a/parts/p.svg", svg("<use href='part:p'/>")}},
         "a/parts/p.svg:2",
         "contains itself"},
        {{{"a/pictures.tsv", "file\ttemplate\nx.png\ttile"}}, "a/pictures.tsv:2", "unknown template"},
        {{tile, {"a/pictures.tsv", "file\ttemplate\nx.png\ttile"}},
         "a/pictures.tsv:2",
         "missing column \"icon\""},
        {{tile, {"a/pictures.tsv", "file\ttemplate\ticon\n\nx.png\ttile\tflog"}},
         "a/pictures.tsv:3",
         "clip:flog"},
        {{tile, {"a/pictures.tsv", "file\ttemplate\ticon\n../x.png\ttile\tflag"}},
         "a/pictures.tsv:2",
         "file name"},
        {questionsStartingWith("w\tx\ty\tw\tA"), "four_choice/questions.tsv:2", "offered twice"},
        {questionsStartingWith("w\tx\ty\tz\tE"), "four_choice/questions.tsv:2", "A, B, C or D"},
        {statementsEndingWith("yes"), "yes_no/statements.tsv:342", "level 35 has 6 true"},
        {statementsEndingWith("false"), "yes_no/statements.tsv:351", "yes or no"},
        {memoryQuestion("2\tq\tw\tx\ty\tz\tA"), "memory/questions.tsv:2", "question 1 of level 1"},
        {memoryQuestion("1\tq\tw\tx\ty\t一二三四五六七八九十\tA"), "memory/questions.tsv:2", "longer than 9"},
        {riddleBesideLibrary("两棵树\t林"), "riddles/riddles.tsv:2", "ends in its hint"},
        {riddleBesideLibrary("林中两棵树（打一字）\t林"), "riddles/riddles.tsv:2", "contains its answer"},
        {riddleBesideLibrary("两棵树（打一字）\t林2"), "riddles/riddles.tsv:2", "cannot stand on a tile"},
        {riddleBesideLibrary("有圆有缺（打一天体）\t月亮"), "riddles/riddles.tsv:2",
         "line 2 of the riddle library"},
        {idioms("1\t一心一意\n1\t三心二意"), "idiom_board/idioms.tsv:3", "shares 心"},
        {idioms("1\t一心一意\n2\t五颜六色"), "idiom_board/idioms.tsv:3", "belongs to level 1"},
        {idioms("1\t莫须有"), "idiom_board/idioms.tsv:2", "four characters"},
        {pictureIdioms("三心二意\tmind"), "picture_idioms/idioms.tsv:1", "560"},
        {pictureIdioms("三心二意\tflag\n一心一意\tflag"), "picture_idioms/idioms.tsv:3", "duplicate"},
        {pictureIdioms("三心二意\tflag\n三心二意\tmind"), "picture_idioms/idioms.tsv:3", "duplicate"},
        {pictureIdioms("一心一意\t一 flag+心"), "picture_idioms/idioms.tsv:2", "prints more than two"},
        {pictureIdioms("三心二意\t三 mind"), "picture_idioms/idioms.tsv:2", "prints more than two"},
        {pictureIdioms("三心二意\tflog"), "picture_idioms/idioms.tsv:2", "unknown picture"},
        {pictureIdioms("三心二意\tflag.turn"), "picture_idioms/idioms.tsv:2", "unknown modifier"},
        {pictureIdioms("三心二意\tflag*0"), "picture_idioms/idioms.tsv:2", "above zero"},
        {pictureIdioms("三心二意\t(flag / flag"), "picture_idioms/idioms.tsv:2", "expected \")\""},
        {pictureIdioms("三心二意\tflag@5,5"), "picture_idioms/idioms.tsv:2", "has a place"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.complaint);
        const Project project(bad.sources);
        // Caught by hand and not with EXPECT_THROW, because the message is needed below.
        try {
            project.bake();
            // Does not end the test, so the cases that follow are still tried.
            ADD_FAILURE() << "the bake passed";
        } catch (const SourceError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(project.source(bad.place).string() + ": ")) << message;
            EXPECT_NE(message.find(bad.complaint), std::string::npos) << message;
        }
    }
}

TEST(Bake, AnEatersGoalMustBeWholePointsBelowWhatTheHeroCanEatAsItGrows) {
    struct Case {
        std::vector<int> fish;
        std::string goal;
        std::string complaint;  ///< None if every level may have this map.
        int line = 5;
    };
    const auto shoalAnd = [](std::vector<int> more) {
        more.insert(more.begin(), shoal.begin(), shoal.end());
        return more;
    };
    // Ten fish of each of the first four types take the hero to its last size with 190 points, where it can
    // eat the large fish but never the shark.
    std::vector<int> everySize{6, 5};
    // The single large fish adds 20 to the 190 points, which makes 210. The shark adds nothing, as
    // it is never eaten.
    for (int type = 1; type <= 4; ++type) everySize.insert(everySize.end(), 10, type);
    // A minnow is worth one point and the goal must stay below the sum, so ten minnows allow a
    // goal of 9 but not of 10. With nine minnows the hero cannot eat the larger fish, and the sum
    // stays at 9. The goal may stand in `class` as well as in `type`.
    const std::vector<Case> cases{
        {shoal, "<object type='9'/>", ""},
        {shoal, "<object type='10'/>", "not below the 10 points"},
        {shoalAnd({2}), "<object type='12'/>", ""},  // The tenth minnow lets the hero eat the larger fish.
        {shoalAnd({3}), "<object type='12'/>", "not below the 10 points"},  // It stays too small for that.
        // Nine minnows leave it a point short of growing.
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, "<object type='9'/>", "not below the 9 points"},
        {everySize, "<object class='209'/>", ""},
        {everySize, "<object type='210'/>", "not below the 210 points"},
        {shoal, "", "holds no object", 1},
        {shoal, "<object name='goal'/>", "no points"},
        {shoal, "<object type='five'/>", "\"five\" is not a whole number"},
        {shoal, "<object type='5.5'/>", "\"5.5\" is not a whole number"},
        {shoal, "<object type='0'/>", "not above zero"},
        {shoal, "<object type='-3'/>", "not above zero"},
    };
    for (const Case& map : cases) {
        SCOPED_TRACE(map.goal);
        Files levels{{"eater/maps/tiles.tsx", ""}};
        // Every level gets the same map, since a missing one would itself stop the bake. A fault
        // in the map is therefore expected at the first level.
        for (int level = 1; level <= 12; ++level)
            levels[fmt::format("eater/maps/game4_gate{}.tmx", level)] = eaterMap(map.fish, map.goal);
        const Project project(levels);
        if (map.complaint.empty()) {
            EXPECT_NO_THROW(project.bake());
            continue;
        }
        try {
            project.bake();
            ADD_FAILURE() << "the bake passed";
        } catch (const SourceError& error) {
            const std::string message = error.what();
            const std::string place =
                fmt::format("{}:{}: ", project.source("eater/maps/game4_gate1.tmx").string(), map.line);
            EXPECT_TRUE(message.starts_with(place)) << message;
            EXPECT_NE(message.find(map.complaint), std::string::npos) << message;
        }
    }
}

TEST(Bake, BakesOnlyWhatChangedAndDropsWhatIsGone) {
    // user.svg places outer, and outer places inner, so a change to inner has to reach user.png
    // through two steps.
    const Project project({{"a/parts/inner.svg", filled("#f00")},
                           {"a/parts/outer.svg", svg("<use href='part:inner'/>")},
                           {"b/user.svg", svg("<use href='part:outer'/>")},
                           {"b/photo.jpg.svg", svg("")},
                           {"b/notes.txt", "claimed by no reader"}});
    // The other two are user.png and photo.jpg. Parts and notes.txt give no product of their own.
    EXPECT_EQ(project.bake().baked, 4);  // With the font and the text table.
    // The drawing is empty, and JPEG has no transparency, so the bare ground has to be filled with
    // white.
    EXPECT_EQ(project.colourAt("photo.jpg", 5, 5), white);
    EXPECT_EQ(project.bake().baked, 0);

    project.write("a/parts/inner.svg", filled("#00f"));
    fs::remove(project.source("b/photo.jpg.svg"));
    // Just user.png: the font and the text table have not changed, and a source that is gone does
    // not count as baked.
    EXPECT_EQ(project.bake().baked, 1);
    EXPECT_EQ(project.colourAt("user.png", 5, 5), blue);
    EXPECT_FALSE(fs::exists(project.product("photo.jpg")));
}

TEST(Bake, ARecipeIsLaidOutInReadingOrderAndFillsItsArea) {
    const Project project(
        {{"parts/rebus-a.svg", "<svg viewBox='0 0 100 100'><path d='M0 0H100V100H0z' fill='#f00'/></svg>"},
         {"parts/rebus-b.svg", "<svg viewBox='-50 -50 100 100'><circle r='50' fill='#00f'/></svg>"}});
    // The recipes are composed here directly, outside the bake, so this library needs the clip art
    // and both parts handed to it. The clip art lies one folder above `assets`.
    DrawingLibrary drawings(project.source("../clip-art.json").lexically_normal());
    drawings.addPart(project.source("parts/rebus-a.svg"));
    drawings.addPart(project.source("parts/rebus-b.svg"));

    // The colours in the middle of each quarter, in reading order.
    using Quarters = std::vector<unsigned>;
    // A slash starts a new row, and four things without one are set in two rows of two. A quarter
    // turn clockwise takes the blue from the top left to the top right. `@25,75` puts the middle
    // of b a quarter across and three quarters down, in the lower left; there it shows after `+`
    // but not after `&`.
    const std::vector<std::pair<const char*, Quarters>> cases{
        {"a b / b b", {red, blue, blue, blue}},        {"a a b a", {red, red, blue, red}},
        {"(a b / a a).mirror", {blue, red, red, red}}, {"(b a / a a).turn90", {red, blue, red, red}},
        {"a+b@25,75", {red, red, blue, red}},          {"a&b@25,75", {red, red, red, red}},
    };
    for (const auto& [recipe, quarters] : cases) {
        const std::string puzzle = rebus::compose(recipe, {0, 0, 40, 40}, {}, drawings, {}).svg;
        // Each round overwrites x.svg, so x.png is baked anew for the recipe at hand.
        project.write("x.svg", "<svg width='40' height='40'>" + puzzle + "</svg>");
        project.bake();
        const auto at = [&](int x, int y) { return project.colourAt("x.png", x, y); };
        EXPECT_EQ((Quarters{at(10, 10), at(30, 10), at(10, 30), at(30, 30)}), quarters) << recipe;
    }
}

TEST(Bake, AProductIsBakedAgainWhenOneOfItsToolsChanges) {
    const ScratchDir dir;
    // The product is a plain copy of the font, so its content shows at the end which font it was
    // made with.
    const auto write = [&](const fs::path& file) { writeFile(file, readFile(dir / "font")); };
    const auto bakeWith = [&](const char* font) {
        writeFile(dir / "font", font);
        // The font is given only as a tool. Name, recipe text and sources stay the same from call
        // to call, so nothing but the font's content can cause a new bake.
        return runJobs({{"title.png", "recipe", {}, write, {dir / "font"}}}, dir / "cache", dir / "out", {})
            .baked;
    };
    EXPECT_EQ(bakeWith("upright"), 1);
    // The font has been written again with the same text, and that must not count as a change.
    EXPECT_EQ(bakeWith("upright"), 0);
    EXPECT_EQ(bakeWith("slanted"), 1);
    EXPECT_EQ(readFile(dir / "out" / "title.png"), "slanted");
}

TEST(Bake, AFailedJobLeavesNothingInTheCache) {
    const ScratchDir dir;
    // Writes half a product and then fails, because the program `false` always ends with a nonzero
    // exit code.
    const Job job{"tune.mp3", "recipe", {"tune.abc", 7}, [](const fs::path& file) {
                      writeFile(file, "half");
                      runProgram({"false"});
                  }};
    EXPECT_THROW(runJobs({job}, dir / "cache", dir / "out", {}), SourceError);
    // A half-written file left here could be taken for the finished tune by the next bake.
    EXPECT_TRUE(fs::is_empty(dir / "cache"));
}

TEST(Bake, EachPlacedPartKeepsItsOwnIdsAndColour) {
    // The picture and the part both call their gradient "paint". If the ids were kept as they are,
    // `url(#paint)` in a chip could find the picture's blue one. The first chip is given red by
    // its `use`; the second is given nothing and keeps the part's own green.
    const Project project({
        {"a/parts/chip.svg", R"x(<svg width="1" height="2" color="#0f0">
            <linearGradient id="paint"><stop stop-color="currentColor"/></linearGradient>
            <rect width="1" height="2" fill="url(#paint)"/></svg>)x"},
        {"a/x.svg", svg(R"x(<linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
            <rect width="40" height="20" fill="url(#paint)"/>
            <use href="part:chip" width="10" height="20" color="#f00"/>
            <use href="part:chip" x="10" width="10" height="20"/>)x")},
    });
    project.bake();
    EXPECT_EQ(project.colourAt("x.png", 5, 15), red);
    EXPECT_EQ(project.colourAt("x.png", 15, 15), green);
    // To the right of both chips, where the picture's own gradient must still be in use.
    EXPECT_EQ(project.colourAt("x.png", 25, 15), blue);
}

TEST(Bake, AFamilyFillsItsTemplateWithCellsOrFallbacks) {
    // The row of plain.png ends before the icon column, so the template falls back to `flag`, the
    // word after the bar.
    const Project project({
        {"a/templates/tile.svg", svg("<use href='clip:{{icon|flag}}' width='40' height='20'/>")},
        {"b/flags.pictures.tsv",
         "file\ttemplate\ticon\nplain.png\ttile\nmirrored.png\ttile\tmirrored-flag\n"},
    });
    project.bake();
    // A point near the corner also shows that the icon's own height of 2 is used: with the
    // collection's 4 by 4 the flag would shrink to 20 by 20 in the middle and leave this corner
    // bare.
    EXPECT_EQ(project.colourAt("plain.png", 2, 18), red);
    EXPECT_EQ(project.colourAt("mirrored.png", 2, 18), blue);
}

TEST(Bake, TextsReachThePropertyListUnharmed) {
    // The lines end in CR LF, which must not get into the text. The backslash and n are two
    // characters in the cell and become a real line break, while `<` and `&` must be escaped for
    // the list to load at all.
    const Project project(Files{{"a/texts.tsv", "key\ttext\r\nhint\t灯 < 狐\\n& 乐园\r\n"}});
    project.bake();
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file(project.product("strings.plist").c_str()));
    const pugi::xml_node key = list.child("plist").child("dict").child("key");
    EXPECT_STREQ(key.text().get(), "hint");
    EXPECT_STREQ(key.next_sibling("string").text().get(), "灯 < 狐\n& 乐园");
}

}  // namespace
}  // namespace bake
