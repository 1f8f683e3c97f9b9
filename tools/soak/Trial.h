#pragma once

#include "support/game/GameDriver.h"

#include <filesystem>

namespace ostravel {

/// One kind of hunt for faults. A case is named by its seed, from 1, and throws when it finds one.
struct Trial {
    std::string_view name;
    std::string_view aCaseIs;
    int cases;
    int slicedCases; // in the short run that goes with the tests
    void (*run)(int seed);
    std::string_view figure = {}; // what ReportFigure gives, in its unit; the soak prints its median and worst
};

/// Hands one measure of this case to the soak, which gathers those of all the cases.
void ReportFigure(double value);
/// Where the cases of the next trial send their figures.
void GatherFiguresInto(int descriptor);

void Require(bool holds, std::string_view fault);
void RequireNoErrors(TestEngine& game);
/// Nothing that a save writes on its way is left in the folder.
void RequireNoTemporaries(const std::filesystem::path& folder);
/// Has the bot sort what is left, and waits for the victory.
void RequireVictory(GameDriver& game, int seed);

void FillHeap(int seed);
void WinHeap(int seed);
void SortDevelopmentHeap(int seed);
void PlayAtRandom(int seed);
void StayFlat(int seed);
void KillWhileSaving(int seed);
void StartDamaged(int seed);

} // namespace ostravel
