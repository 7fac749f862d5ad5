/*
 * Looks up the score for an answer by how many options are right and how many right and wrong ones
 * were chosen.
 */
#include "tools/quiz/_logic/QuizScore.h"

namespace vistrel::quiz {

double answerScore(int correctOptions, int correct, int incorrect)
{
    if (correct <= 0 || incorrect < 0)
        return 0;
    switch (correctOptions) {
    case 1:
        return correct == 1 && incorrect == 0 ? 1 : 0;
    case 2:
        if (correct == 2)
            return incorrect == 0 ? 1 : incorrect == 1 ? 0.5 : 0;
        return incorrect <= 1 ? 0.5 : incorrect == 2 ? 0.25 : 0;
    case 3:
        if (correct == 3)
            return incorrect == 0 ? 1 : incorrect == 1 ? 0.5 : 0;
        if (correct == 2)
            return incorrect <= 1 ? 0.5 : 0;
        return incorrect <= 2 ? 0.25 : 0;
    case 4:
        // With all four options right there is no wrong one to choose, so `incorrect` plays no
        // part.
        return correct == 4 ? 1 : correct == 3 ? 0.5 : correct == 2 ? 0.25 : 0;
    default:
        return 0;
    }
}

} // namespace vistrel::quiz
