/*
 * Walks the user menu and its sections, capturing forms before and after they are submitted. Each
 * section is entered through a helper that reopens the menu first, so it doesn't depend on where
 * the previous one ended.
 */
#include "gallery.h"
#include "user/my_sence.h"

namespace fox::test {
namespace {

void enter(Gallery& app, const std::string& captionKey) {
    app.open(MySence::createScene);
    // The caption is looked up by key, so the tap follows the text table rather than a fixed
    // wording.
    app.tapText(texts().text(captionKey));
    app.waitForScreen();
}

void write(Gallery& app, const std::string& text) {
    // The tap on the edit box has to come before typing.
    app.tap("comment_editbox_bg.png");
    app.type(text);
}

const Tour user("user", [](Gallery& app) {
    app.open(MySence::createScene);
    app.shoot("user_menu");

    enter(app, "my_btn_yjfk");
    app.shoot("user_feedback_empty");
    write(app,
          "孩子很喜欢猜灯谜，每天晚饭后都要和爷爷比一比。\n希望以后能多一些关于节气和节日的谜语，听曲猜名里也"
          "想听到更多家乡的民歌。");
    app.shoot("user_feedback_written");
    app.tap("comment_btn_commit.png");
    app.shoot("user_feedback_sent");

    enter(app, "my_btn_grxxqd");
    app.shoot("user_collected_top");
    // Only the second coordinate changes, from 15 to 60 percent, making the drag vertical.
    app.drag(fromPercent({50, 15}), fromPercent({50, 60}));
    app.wait(2s);
    app.shoot("user_collected_bottom");

    enter(app, "my_btn_xxgz");
    app.shoot("user_correction");
    write(app, "和奶奶");
    app.tap("comment_update_btn_ok.png");
    app.shoot("user_correction_sent");

    enter(app, "my_btn_xxzx");
    app.shoot("user_deletion");
    app.tap("del_account_btn_ok.png");
    app.shoot("user_deletion_sent");

    enter(app, "my_btn_chtyyszc");
    app.shoot("user_withdrawal");
    app.tapText(texts().text("chtyyszc_btn_ok"));
    app.shoot("user_withdrawal_sent");
});

}  // namespace
}  // namespace fox::test
