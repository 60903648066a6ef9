#pragma once

#include <array>

namespace fox {

/// The ten titles offered for a song, by their places on the screen. A title's id is its song's level.
class SongChoices {
public:
    static constexpr int count = 10;

    SongChoices(int song, int songCount);

    int titleAt(int place) const { return titles_[place]; }
    int rightPlace() const { return rightPlace_; }

    bool hasWrongTitles() const;
    /// Draws one of the wrong titles that are left, takes it away and returns its place.
    int deleteWrongTitle();

private:
    /// Draws nine other songs and shuffles the right one in among them.
    void initAnswerIds(int song, int songCount);

    std::array<int, count> titles_{};
    std::array<bool, count> deleted_{};
    int rightPlace_ = 0;
};

}  // namespace fox
