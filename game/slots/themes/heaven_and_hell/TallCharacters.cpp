/*
 * Asks RepeatValues for runs of cards 1 and 2, cut at LONGEST_RUN, and gives each its fill; finish
 * is inclusive, so rows 1 to 2 count as two rows and fill 0.668.
 */
#include "game/slots/themes/heaven_and_hell/TallCharacters.h"

#include "game/foundation/Tarvo_Utility.h"

std::vector<TallCharacters::Run> TallCharacters::Runs(std::span<const int> view) {
    static constexpr int CHARACTERS[] = {1, 2};
    std::vector<Run> runs;
    for (const auto& segment : Tarvo_Utility::RepeatValues(view, CHARACTERS, LONGEST_RUN)) {
        runs.push_back(
            {segment.startIndex, segment.finishIndex, CheckFillAmount(segment.finishIndex - segment.startIndex + 1)});
    }
    return runs;
}

float TallCharacters::CheckFillAmount(int rows) {
    if (rows < 2) return 0.334f;
    if (rows == 2) return 0.668f;
    return 1;
}
