#pragma once

#include <string>
#include <vector>

#include "support/driver.h"

// A player of the four quizzes who knows the text table by heart. It reads the question from the screen, or
// hears the song, and answers rightly or wrongly as it is told.

namespace fox::test {

inline constexpr Duration fourChoiceBannerTime = 5.2s;

/// Where the quizzes write their questions, in percent of the window.
inline constexpr Vec2 fourChoiceQuestionAt{50, 43};
inline constexpr Vec2 yesNoQuestionAt{52, 45};
inline constexpr Vec2 memoryQuestionAt{50, 46};

/// The id of the question on the screen. Throws if the text table has no such question.
int shownFourChoiceId(const Driver& app);
int shownYesNoId(const Driver& app);

// These tap one answer and let no time pass.
void answerFourChoice(Driver& app, bool rightly);
void answerYesNo(Driver& app, bool rightly);
void answerMemory(Driver& app, bool rightly);

// These play a level from its start to its result dialog, and get the first so many questions right.
void playFourChoice(Driver& app, int rightAnswers);
void playYesNo(Driver& app, int rightAnswers);
void playMemory(Driver& app, int rightAnswers);

/// Stops the song that plays, and returns its title.
std::string recogniseSong(Driver& app);
/// The titles that can be chosen, in the order of their places.
std::vector<std::string> offeredTitles(const Driver& app);
/// Taps `title`, or some other title, and waits for the result dialog. Returns the title tapped.
std::string nameSong(Driver& app, const std::string& title, bool rightly = true);

}  // namespace fox::test
