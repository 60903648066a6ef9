#include <random>

#include "app/gate_sence.h"
#include "app/routes.h"
#include "games/questions/riddle_library/game616_game_sence.h"
#include "host/native_entry.h"
#include "support/app_test.h"
#include "support/text_fit.h"

namespace fox::test {
namespace {

/// The bytes of a database that `sql` makes.
std::string databaseOf(const std::string& sql) {
    const TempFolder folder;
    const sqlite::Database database =
        sqlite::open(folder / "made.db", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    EXPECT_EQ(sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    return readFile(folder / "made.db").value();
}

/// "谜1" to "谜245" in the category 30, and five odd riddles in the categories 7 and 30.
const std::string sampleSql = R"(
    create table t_list(id integer, typeId integer, typeName text, title text, answer text);
    insert into t_list values (250, 30, '数字', '十个字的词也能找得到吗', '能'), (246, 7, '怪题', 'it''s "Odd"', '甲'),
        (247, 7, '怪题', '五成是50%', '乙'), (248, 7, '怪题', '50个谜', '丙'), (249, 7, '怪题', '没有谜底', null);
    with recursive n(i) as (select 1 union all select i + 1 from n where i < 245)
        insert into t_list select i, 30, '数字', '谜' || i, '底' || i from n;)";

class RiddleLibraryScreen : public AppTest {
protected:
    struct Row {
        Node* slip;
        Label* riddle;
        Label* answer;
        Node* answerButton;
    };

    void openWith(const std::optional<std::string>& database) {
        replaceAsset("miyu.db", database);
        std::filesystem::remove(writableFolder() / "miyu.db");
        open(routes::riddleLibrary);
    }
    void openSample() { openWith(databaseOf(sampleSql)); }

    ListView& riddleList() const { return *shown<ListView>().front(); }
    /// Only while it is open.
    ListView& categoryList() const { return *shown<ListView>().at(1); }
    std::vector<Row> rows() const {
        std::vector<Row> found;
        for (Node* item : riddleList().items()) {
            const std::vector<Node*> parts = item->children();
            found.push_back({item, &dynamic_cast<Label&>(*parts.at(1)), &dynamic_cast<Label&>(*parts.at(2)),
                             parts.at(3)});
        }
        return found;
    }
    std::vector<std::string> riddles() const {
        std::vector<std::string> titles;
        for (const Row& row : rows()) titles.push_back(row.riddle->text());
        return titles;
    }
    const std::string& pageText() const { return textAt({60, 5}); }
    const std::string& category() const { return textAt({14.3, 85}); }
    bool isEnabled(const std::string& button) const {
        return dynamic_cast<Button&>(picture(button)).isEnabled();
    }
    /// What lies under the list when it is empty: the background's line that suggests another search, or a
    /// label that says that the library cannot be read.
    bool suggestsAnotherSearch() const { return shows("game616_gamebg.png"); }
    bool saysItCannotBeRead() const { return showsText(texts().text("game616_dabukai")); }

    /// Taps a button that rebuilds the screen.
    void turn(const std::string& button) {
        takeEffects();
        tap(button);
        EXPECT_EQ(waitForScreen(), Transition::fade);
        EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
    }
    void search(const std::string& word) {
        tap("game616_search_editbox.png");
        pressKey(EditKey::end);
        while (!shown<EditBox>().front()->text().empty()) pressKey(EditKey::backspace);
        type(word);
        turn("game616_search_btn.png");
    }
    void choose(int index) {
        tap(dropDown);
        categoryList().centreItem(index);
        tap(*categoryList().items().at(index));
    }

    const std::string dropDown = "game616_search_dropdownlist.png";
    const std::string previous = "game616_btn_prevpage.png";
    const std::string next = "game616_btn_nextpage.png";
};

TEST_F(RiddleLibraryScreen, OpensInSilenceFromTheHubAndFlipsBack) {
    for (const bool byKey : {false, true}) {
        open([] { return GateSence::createScene(3, true); });
        tap(fromPercent({50, 45}));
        waitForScreen();
        ASSERT_TRUE(isOn<Game616GameSence>());
        EXPECT_EQ(machine.music, "");

        takeEffects();
        byKey ? back() : tap("game616_btn_back.png");
        EXPECT_EQ(waitForScreen(), Transition::flip);
        EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
        EXPECT_TRUE(picture("gatebg_3.png").isHit(fromPercent({50, 45})));
        EXPECT_EQ(machine.music, "bgmusic_gate.mp3");
    }
}

TEST_F(RiddleLibraryScreen, PagesThroughTheRiddlesByTheHundredInTheOrderOfTheirIds) {
    openSample();
    EXPECT_EQ(category(), "不限");
    EXPECT_EQ(pageText(), "第 1 / 3 页");
    EXPECT_EQ(riddles().front(), "谜1");
    EXPECT_EQ(riddles().back(), "谜100");
    EXPECT_FALSE(isEnabled(previous));

    turn(next);
    turn(next);
    EXPECT_EQ(pageText(), "第 3 / 3 页");
    EXPECT_EQ(riddles().size(), 50U);
    EXPECT_EQ(riddles().back(), "十个字的词也能找得到吗");
    EXPECT_FALSE(isEnabled(next));

    turn(previous);
    EXPECT_EQ(riddles().front(), "谜101");
    search("谜");
    EXPECT_EQ(pageText(), "第 1 / 3 页");
}

TEST_F(RiddleLibraryScreen, AWordIsAPatternAndNeverPartOfTheStatement) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> searches{
        {"没有", {"没有谜底"}},
        {"t's \"odd", {"it's \"Odd\""}},
        {"五%0", {"五成是50%"}},
        {"50_谜", {"50个谜"}},
        {"十个字的词也能找得到不", {"十个字的词也能找得到吗"}},  // The eleventh character is refused.
        {"' or 1 --", {}},
    };
    openSample();
    for (const auto& [word, found] : searches) {
        search(word);
        EXPECT_EQ(riddles(), found) << word;
        EXPECT_EQ(pageText(), found.empty() ? "第 1 / 0 页" : "第 1 / 1 页") << word;
        EXPECT_FALSE(isEnabled(previous) || isEnabled(next)) << word;
        EXPECT_TRUE(suggestsAnotherSearch() && !saysItCannotBeRead()) << word;
    }
}

TEST_F(RiddleLibraryScreen, ACategoryCountsOnlyOnceItIsSearched) {
    openSample();
    tap(dropDown);
    tap(dropDown);
    choose(1);
    EXPECT_EQ(takeEffects().size(), 4U);
    EXPECT_EQ(shown<ListView>().size(), 1U);
    EXPECT_EQ(category(), "怪题");
    EXPECT_EQ(riddles().size(), 100U);
    turn(next);
    EXPECT_EQ(category(), "不限");

    choose(1);
    search("谜");
    EXPECT_THAT(riddles(), ElementsAre("50个谜", "没有谜底"));
    tap(*rows().at(1).answerButton);
    EXPECT_EQ(rows().at(1).answer->text(), "");
}

TEST_F(RiddleLibraryScreen, ReopensAsItWasLeftWithTheAnswerCoveredAgain) {
    setSceneSize(phoneScene);
    openSample();
    choose(2);
    search("谜");
    turn(next);
    riddleList().centreItem(55);
    tap(*rows().at(56).answerButton);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
    EXPECT_TRUE(showsText("底157"));
    EXPECT_FALSE(rows().at(56).answerButton->isShown() || showsText("底156"));
    choose(0);

    launch();
    open(routes::riddleLibrary);
    EXPECT_EQ(category(), "数字");
    EXPECT_EQ(shown<EditBox>().front()->text(), "谜");
    EXPECT_EQ(pageText(), "第 2 / 3 页");
    EXPECT_THAT(rows().at(56).slip->sceneBox().centre(), IsNear(riddleList().sceneBox().centre()));
    EXPECT_FALSE(showsText("底157"));
    tap(dropDown);
    EXPECT_TRUE(categoryList().holds(categoryList().items().at(2)->sceneBox().centre()));
    tap(dropDown);

    turn(previous);
    EXPECT_TRUE(riddleList().holds(rows().front().slip->sceneBox().centre()));
}

TEST_F(RiddleLibraryScreen, AStoredCategoryThatIsGoneFiltersNothing) {
    store("game616_user_typeindex", 9);
    store("game616_user_typename", "旧类别");
    store("userSelectItemIndex_game616", 500);
    openSample();
    EXPECT_EQ(category(), "旧类别");
    EXPECT_EQ(pageText(), "第 1 / 3 页");
}

/// The file with the bytes of one page after the first replaced by noise.
std::string scrambled(std::string file, int page) {
    constexpr int pageSize = 4096;
    std::mt19937 noise(page);
    for (int i = 0; i < pageSize; ++i) file.at(page * pageSize + i) = static_cast<char>(noise());
    return file;
}

TEST_F(RiddleLibraryScreen, AnUnusableFileIsAnEmptyLibraryAndIsLeftAsItIs) {
    const std::string whole = readFile(assetFolder() / "miyu.db").value();
    const std::vector<std::pair<const char*, std::optional<std::string>>> faults{
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut in its last page", whole.substr(0, whole.size() - 100)},
        {"no database", std::string(5000, 'x')},
        {"a page scrambled", scrambled(whole, 4)},
        {"another database", databaseOf("create table t_list(id, other); insert into t_list values (1, 2)")}};
    for (const auto& [fault, bytes] : faults) {
        SCOPED_TRACE(fault);
        openWith(bytes);
        EXPECT_THAT(riddles(), IsEmpty());
        EXPECT_EQ(pageText(), "第 1 / 0 页");
        EXPECT_FALSE(isEnabled(previous) || isEnabled(next));
        tap(dropDown);
        EXPECT_EQ(categoryList().items().size(), 1U);
        EXPECT_TRUE(readFile(writableFolder() / "miyu.db") == bytes);
        EXPECT_FALSE(suggestsAnotherSearch());
        ASSERT_TRUE(saysItCannotBeRead());
        EXPECT_TRUE(textFits(label(texts().text("game616_dabukai")), drawnArea(90, 180, 390, 480)));
    }
}

TEST_F(RiddleLibraryScreen, ADragFromAnAnswerButtonScrollsAndDrawsOnlyTheRowsInView) {
    openSample();
    drag(rows().at(2).answerButton->sceneBox().centre(), fromPercent({50, 70}));
    EXPECT_FALSE(showsText("底3"));
    EXPECT_FALSE(riddleList().holds(rows().front().slip->sceneBox().centre()));

    RecordingCanvas canvas;
    stage().draw(canvas);
    const float slipWidth = rows().front().slip->size().x;
    const auto slips = std::ranges::count_if(
        canvas.drawn, [&](const Rect& box) { return std::abs(box.size.x - slipWidth) < 1; });
    EXPECT_THAT(slips, testing::AnyOf(4, 5));
    EXPECT_LT(canvas.drawn.size(), 40U);
}

TEST_F(RiddleLibraryScreen, EveryRealRiddleAnswerAndCategoryFits) {
    open(routes::riddleLibrary);
    tap(dropDown);
    const auto categories = static_cast<int>(categoryList().items().size());
    tap(dropDown);

    int seen = 0;
    for (int index = 1; index < categories; ++index) {
        choose(index);
        turn("game616_search_btn.png");
        Rect field = picture(dropDown).sceneBox();
        field.size.x -= 32;  // The arrow.
        EXPECT_TRUE(textFits(labelAt({14.3, 85}), field));
        for (;; turn(next)) {
            for (const Row& row : rows()) {
                EXPECT_TRUE(textFits(*row.riddle, insideOf(*row.slip, {14, 6}), {row.answerButton}));
                EXPECT_TRUE(textFits(*row.answer, insideOf(*row.slip, {84, 6})));
                ++seen;
            }
            if (!isEnabled(next)) break;
        }
    }
    EXPECT_EQ(seen, RiddleLibrary().count({}));
    EXPECT_GE(seen, 400);
}

TEST_F(RiddleLibraryScreen, TheReaderKeepsTheFirstOfTwoColumnsOfOneNameAndReportsFailureAsMinusOne) {
    openSample();
    ResourcesDbSqliteManager reader;
    ASSERT_TRUE(reader.openSqliteDatebase());
    EXPECT_THAT(reader.searchData("select id, title as id, answer from t_list where id = ?", {"249"}),
                ElementsAre(ResourcesDbSqliteManager::Row{{"id", "249"}, {"answer", ""}}));
    EXPECT_EQ(reader.searchCount("select count(*) from t_list where id = ?", {"0"}), 0);
    EXPECT_EQ(reader.searchCount("select count(*) from nowhere", {}), -1);
    EXPECT_EQ(reader.searchCount("delete from t_list returning id", {}), -1);
}

}  // namespace
}  // namespace fox::test
