#pragma once

#include <string>

#include "app/sence.h"

namespace fox {

inline constexpr const char* userIdKey = "user_id";
/// The text that the player last sent as feedback or as a correction.
inline constexpr const char* userCommentKey = "user_comment";

/// The base of the user centre's screens, none of which has music.
class UserSence : public Sence {
public:
    void touchBegan(const Touch& touch) override;

protected:
    explicit UserSence(const std::string& background);

    /// A picture that does what the back key does, as soon as it is touched.
    void addBackPicture(const std::string& picture, Vec2 at) {
        backPicture_ = addPicture(picture, {.at = at});
    }
    /// Writes the text of `key` on `button`.
    void addCaption(Button* button, const std::string& key, float size);

private:
    Node* backPicture_ = nullptr;
};

}  // namespace fox
