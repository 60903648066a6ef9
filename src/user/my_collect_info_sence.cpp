/*
 * Shows a scrolling list with a row each for the user id, the package id and the last text sent. A
 * row joins fixed texts, looked up by the row's key, with the value itself or a note that nothing
 * was collected. Values are read when the screen is built, so later changes show only on a new
 * visit.
 */
#include "user/my_collect_info_sence.h"

#include <algorithm>

#include "user/forms.h"
#include "user/my_sence.h"

namespace fox {
namespace {

constexpr const char* rowPicture = "mycollectinfo_list_bg.png";
constexpr float rowScale = 0.5F;
/// As many as the row's picture has room for.
constexpr std::size_t contentLines = 3;
constexpr Vec2 leftMiddle{0, 0.5};

TextPlace headingIn(Node* row, Vec2 at, float size) {
    return {.at = at, .size = size, .scale = 0.5, .color = {89, 51, 8}, .anchor = leftMiddle, .inside = row};
}

// Anchored at the top left, so that a text of several lines grows down from `at`. The box is
// measured before scaling and takes up half its size in the row.
TextPlace detailIn(Node* row, Vec2 at) {
    return {.at = at,
            .size = 36,
            .scale = 0.5,
            .color = black,
            .box = Size{720, 200},
            .anchor = {0, 1},
            .inside = row};
}

/// Ends the text in an ellipsis if it is longer than `lines`.
void shorten(Label& label, std::size_t lines) {
    if (label.lines().size() <= lines) return;
    // With `lines` at 3, index 3 is the fourth line, the first one too many, and all before its
    // start is kept. Cutting decoded text keeps a UTF-8 character from being split.
    std::u32string kept = decodeUtf8(label.text()).substr(0, label.lines()[lines].start);
    // At least one character makes room for the ellipsis. The label is measured again after each
    // cut, as the text may still wrap onto an extra line.
    do {
        kept.pop_back();
        label.setText(encodeUtf8(kept + U'…'));
    } while (label.lines().size() > lines);
}

}  // namespace

MyCollectInfoSence::MyCollectInfoSence() : UserSence("mycollectinfo_bg.png") {
    addBackPicture("btn_fallback.png", {10, 6});
    addLabel(texts().text("my_cinfo_total_title"),
             {.at = {8, 66}, .size = 46, .scale = 0.5, .box = Size{760, 300}, .anchor = leftMiddle});

    const ListView::Options column{.size = {400, 438}, .spacing = 5, .bounce = true};
    ListView* list = addNode(std::make_unique<ListView>(column), {.at = {51.3, 39}});
    addRow(*list, "userid", settings().text(userIdKey));
    addRow(*list, "package", CommentSence::packge);
    addRow(*list, "yjfk", settings().text(userCommentKey));
}

void MyCollectInfoSence::addRow(ListView& list, const std::string& key, const std::string& value) {
    const auto text = [](const std::string& name) { return texts().text("my_cinfo_" + name); };
    const bool collected = !value.empty();
    std::string content = collected ? text("infocontent_yes") + value : text("infocontent_no");
    // The player's text can hold line breaks, which would use up the few lines of the row early.
    std::ranges::replace(content, '\n', ' ');

    // This sprite serves only to measure the picture, so that the item matches the scaled button
    // put into it.
    Node* row = list.addItem(Sprite(rowPicture).size() * rowScale);
    addButton(rowPicture, {.scale = rowScale, .inside = row}, "mycollectinfo_list_bg_light.png");
    // The key "userid" reads my_cinfo_title_userid here, and likewise the category, mudi and
    // changjing texts below. A new row needs all four.
    addLabel(text("title_" + key), headingIn(row, {3, 75}, 50));
    addLabel(text("left_category"), headingIn(row, {12, 90}, 40));
    addLabel(text("category_" + key), headingIn(row, {40, 90}, 36));
    addLabel(text("mudi_" + key), detailIn(row, {3, 68}));
    addLabel(text("changjing_" + key), detailIn(row, {3, 55}));
    addLabel(text(collected ? "qingkuang_yes" : "qingkuang_no"), detailIn(row, {3, 42}));
    // The only text that is cut, since it carries a value of unknown length.
    shorten(*addLabel(content, detailIn(row, {3, 29})), contentLines);
}

void MyCollectInfoSence::keyback() {
    playClick();
    stage().show(MySence::createScene(), Transition::flip);
}

}  // namespace fox
