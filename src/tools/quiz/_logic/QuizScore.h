#pragma once

namespace vistrel::quiz {

/// The score of one answer to a multiple-choice question, from 0 to 1: it rewards finding the right options and
/// forgives a wrong choice beside them only partly. `correctOptions` is how many options of the question are right,
/// `correct` and `incorrect` how many of each the player chose.
double answerScore(int correctOptions, int correct, int incorrect);

} // namespace vistrel::quiz
