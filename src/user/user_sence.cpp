/*
 * Silences the music when a user centre screen is built, and sends a touch on the back picture to
 * the subclass's keyback().
 */
#include "user/user_sence.h"

namespace fox {

UserSence::UserSence(const std::string& background) {
    sound().stopMusic();
    addBackground(background);
}

void UserSence::addCaption(Button* button, const std::string& key, float size) {
    addLabel(texts().text(key), {.size = size, .inside = button});
}

void UserSence::touchBegan(const Touch& touch) {
    if (hits(backPicture_, touch.point)) keyback();
}

}  // namespace fox
