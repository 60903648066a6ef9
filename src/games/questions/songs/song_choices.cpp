/*
 * Draws ten different titles for a song, shuffles them and remembers where the right one landed,
 * so that wrong ones can be taken away by place.
 */
#include "games/questions/songs/song_choices.h"

#include <algorithm>

#include "app/scene_helpers.h"

namespace fox {

SongChoices::SongChoices(int song, int songCount) {
    initAnswerIds(song, songCount);
    rightPlace_ = static_cast<int>(std::ranges::find(titles_, song) - titles_.begin());
}

void SongChoices::initAnswerIds(int song, int songCount) {
    titles_.front() = song;
    // A repeated draw is thrown away, so this ends only if songCount is at least ten.
    for (int drawn = 1; drawn < count;) {
        const int title = range_random(1, songCount);
        if (std::ranges::count(titles_, title) == 0) titles_[drawn++] = title;
    }
    shuffleByDraws(titles_);
}

bool SongChoices::hasWrongTitles() const {
    // The right title is never deleted and accounts for one of the count.
    return std::ranges::count(deleted_, false) > 1;
}

int SongChoices::deleteWrongTitle() {
    // Starting on the right place forces a first draw. With no wrong title left the loop would not
    // end, so hasWrongTitles() must hold.
    int place = rightPlace_;
    while (place == rightPlace_ || deleted_[place]) place = range_random(0, count - 1);
    deleted_[place] = true;
    return place;
}

}  // namespace fox
