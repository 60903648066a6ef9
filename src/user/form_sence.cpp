/*
 * Runs the forms of the user centre, from laying out their buttons to showing the dialog after a
 * commit. Taps reach onButtonClicked() with a role, and a commit calls the subclass's
 * commitRequest() and then shows the dialog. The dialog's visibility doubles as the mark that the
 * form was sent, so initDialog() must have run before the first tap. TextFormSence adds an edit
 * box whose text is stored and posted.
 */
#include "user/form_sence.h"

#include "user/backend.h"
#include "user/forms.h"
#include "user/my_sence.h"

namespace fox {
namespace {

constexpr float captionSize = 40;
constexpr std::size_t longestComment = 500;

}  // namespace

FormSence::FormSence(const std::string& background, Switch clickSwitch)
    : UserSence(background), clickSwitch_(clickSwitch) {}

void FormSence::addExplanation(const std::string& key, Vec2 at, float size, Size box) {
    addLabel(texts().text(key), {.at = at, .size = size, .scale = 0.5, .color = black, .box = box});
}

Button* FormSence::addFormButton(Role role, const ButtonLook& look, Node* inside) {
    Button* button = addButton(look.picture, {.at = look.at, .scale = look.scale, .inside = inside});
    if (look.captionKey != nullptr) addCaption(button, look.captionKey, captionSize);
    button->onTap([this, role] { onButtonClicked(role); });
    return button;
}

void FormSence::addButtons(const ButtonLook& commitLook, const ButtonLook& cancelLook) {
    commitButton_ = addFormButton(Role::commit, commitLook);
    addFormButton(Role::cancel, cancelLook);
}

Node* FormSence::initDialog(const std::string& picture, const ButtonLook& button) {
    // The parts below are put inside this hidden node, so that they all appear together when it is
    // shown.
    dialog_ = addNode(std::make_unique<Node>(designSize), {.visible = false});
    addPicture("resultbg.png", {.inside = dialog_});
    addPicture(picture, {.scale = 0.9, .inside = dialog_});
    addFormButton(Role::dialog, button, dialog_);
    return dialog_;
}

void FormSence::onButtonClicked(Role role) {
    // The dialog lets touches through to the buttons under it.
    if (isSent() && role != Role::dialog) return;
    switch (role) {
        case Role::commit: commit(); break;
        case Role::cancel: leave(); break;
        case Role::dialog: dialogButtonTapped(); break;
    }
}

// The button is disabled before anything is sent. The dialog is shown last, so isSent() is still
// false while commitRequest() runs.
void FormSence::commit() {
    click();
    commitButton_->setEnabled(false);
    commitRequest();
    dialog_->setVisible(true);
}

// The cancel button, the back key and the dialog's button all end here unless a subclass overrides
// the last two.
void FormSence::leave() {
    click();
    stage().show(MySence::createScene(), Transition::fade);
}

TextFormSence::TextFormSence(const std::string& background, std::string path)
    : FormSence(background, Switch::none), path_(std::move(path)) {}

EditBox* TextFormSence::addEditBox(const Place& place) {
    const EditBox::Options options{.size = {528, 228},
                                   .background = "comment_editbox_bg.png",
                                   .fontSize = 30,
                                   .placeholder = texts().text("please_input"),
                                   .maxCharacters = longestComment,
                                   .multiline = true};
    editBox_ = addNode(std::make_unique<EditBox>(options), place);
    // Emptying the box disables the button again, so an empty text cannot be committed.
    editBox_->onChange([this] { commitButton().setEnabled(!editBox_->text().empty()); });
    return editBox_;
}

void TextFormSence::addTextButtons(const char* commitPicture, float percentUp) {
    addButtons({commitPicture, {30, percentUp}, 0.75}, {"comment_btn_cancel.png", {70, percentUp}, 0.75});
    // Text put in by the form itself does not count as written: the button waits for a change by
    // the player.
    commitButton().setEnabled(false);
}

void TextFormSence::commitRequest() {
    const std::string comment = editBox_->text();
    settings().setText(userCommentKey, comment);
    // The fields are only views, so `comment` is a named copy that lives until postForm() has
    // built the body.
    postForm(path_, {{"packge", CommentSence::packge}, {"comment", comment}, {"userid", userId()}});
    // A later edit would run the change handler and enable the commit button again.
    editBox_->setEnabled(false);
}

}  // namespace fox
