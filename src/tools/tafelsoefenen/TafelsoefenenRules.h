#pragma once

#include "platform/graphics/Graphics.h"

#include <array>
#include <vector>

namespace vistrel::TafelsoefenenRules {

/// A sum of a times table with the four answers that the balloons carry: the right one and three other multiples of
/// the same table.
struct Question {
    int factor = 1;
    int table = 1;
    int answer = 1;
    std::array<int, 4> answers{};
};

/// A factor from 1 to 9 times one of the tables; without tables, one of all ten.
Question makeQuestion(const std::vector<int>& tables);
/// "3 x 7 = "
QString sumText(const Question& question);
/// Green, amber after 80 % of the time, orange after 90 %.
Rgb dialColour(double passed);

} // namespace vistrel::TafelsoefenenRules
