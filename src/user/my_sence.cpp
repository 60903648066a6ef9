/*
 * Builds the user centre's menu from a constant table in which each entry has a caption, a place
 * and a function to call. The constructor makes one button per entry, and a tap plays the click
 * and then calls that function. The function opens either another screen or a web page.
 */
#include "user/my_sence.h"

#include <array>

#include "app/build_settings.h"
#include "app/menu_sence.h"
#include "app/web_pages.h"
#include "user/forms.h"
#include "user/my_collect_info_sence.h"

namespace fox {
namespace {

// Gives a plain function for any screen with a static createScene(), so that its address fits
// Entry::open.
template <class Kind>
void openScreen() {
    stage().show(Kind::createScene(), Transition::fade);
}

void openComponentsPage() {
    openWebPage("/html/sdk_collect/" + settings().text("components_page", build::componentsPage));
}

void openComplaintPage() {
    openWebPage("/html/grxx_tsjb/grxx_tsjb.html");
}

struct Entry {
    const char* captionKey;
    float captionSize;
    Vec2 at;
    void (*open)();
};

// Adding a row means raising the count as well. A count that is too high would leave an entry with
// a null `open`.
constexpr std::array<Entry, 7> entries{{
    {"my_btn_yjfk", 40, {50, 80}, openScreen<CommentSence>},
    {"my_btn_xxzx", 40, {50, 70}, openScreen<DelAccountSence>},
    {"my_btn_xxgz", 40, {50, 60}, openScreen<AccountUpdateSence>},
    {"my_btn_grxxqd", 35, {50, 50}, openScreen<MyCollectInfoSence>},
    {"my_btn_sdkgxqd", 35, {50, 40}, openComponentsPage},
    {"my_btn_grxxtsjb", 35, {50, 30}, openComplaintPage},
    {"my_btn_chtyyszc", 35, {50, 20}, openScreen<CheHuiYszcSence>},
}};

void onButtonClicked(const Entry& entry) {
    playClick(Switch::music);
    entry.open();
}

}  // namespace

MySence::MySence() : UserSence("my_bg.png") {
    addBackPicture("btn_fallback4.png", {10, 7});
    for (const Entry& entry : entries) {
        Button* button = addButton("my_btn_bg.png", {.at = entry.at, .scale = 0.5});
        addCaption(button, entry.captionKey, entry.captionSize);
        // The captured reference stays valid after the loop, because it refers to an element of
        // the constant table and not to a local copy.
        button->onTap([&entry] { onButtonClicked(entry); });
    }
}

void MySence::keyback() {
    playClick();
    stage().show(MenuSence::createScene(), Transition::flip);
}

}  // namespace fox
