#pragma once

#include "app/sence.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "games/questions/riddle_library/riddle_library.h"

namespace fox {

/// The riddle library: one page of the riddles that match a category and a word. The screen is built from
/// the stored search; a new search or page is stored, and then a new screen takes this one's place.
class Game616GameSence : public Sence {
public:
    static constexpr int PAGE_OBJ_NUM = 100;

    static ScreenPtr createScene() { return std::make_unique<Game616GameSence>(); }

    Game616GameSence();

    void touchBegan(const Touch& touch) override;

private:
    void keyback() override;

    void addCategoryChoice();
    void addSearch();
    void addRiddles(const std::vector<RiddleLibrary::Riddle>& riddles);
    /// `number` counts from 1 on each page.
    void addRiddle(ListView& list, const RiddleLibrary::Riddle& riddle, int number);
    void addPaging(const Page& page);

    RiddleLibrary::Filter storedFilter() const;
    void chooseCategory(int index);
    void search();

    RiddleLibrary library_;
    /// The first stands for all categories.
    std::vector<RiddleLibrary::Category> categories_;
    /// The category that the next search takes. A stored one may lie outside `categories_`.
    int chosenCategory_;
    Node* dropDown_ = nullptr;
    Label* categoryLabel_ = nullptr;
    ListView* categoryList_ = nullptr;
    EditBox* searchBox_ = nullptr;
};

}  // namespace fox
