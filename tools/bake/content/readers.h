#pragma once

#include "bake/origin.h"
#include "bake/plan.h"

namespace bake {

/// Checks one source file and adds what it gives to the plan. Readers run at every bake, so slow work belongs
/// in a job.
using Reader = void(Plan& plan, const fs::path& file);

/// The reader of a file, by its path within the asset folder; null if none claims it.
Reader* findReader(const fs::path& source);

/// The four characters of the column "idiom".
std::vector<std::string> idiomOf(const Row& row);

Reader readDrawing;
Reader readFamily;
Reader readTexts;
Reader readMusic;
Reader readEffects;
Reader readSongs;
Reader readFourChoiceQuestions;
Reader readMemoryQuestions;
Reader readYesNoStatements;
Reader readRiddles;
Reader readRiddleLibrary;
Reader readIdiomBoards;
Reader readPictureWords;
Reader readPictureIdioms;
Reader readEaterMaps;
Reader readPlatformerMaps;

}  // namespace bake
