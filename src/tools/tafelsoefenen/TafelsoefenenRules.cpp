/*
 * Makes the sums of the times-table game, writes them as text and picks the dial's colour. The
 * functions hold no state, and makeQuestion is the only one that draws at random.
 */
#include "tools/tafelsoefenen/TafelsoefenenRules.h"

#include "core/style/BaseStyles.h"
#include "core/util/data/ArrayUtil.h"

#include <QString>

namespace vistrel::TafelsoefenenRules {

Question makeQuestion(const std::vector<int>& tables)
{
    Question question;
    question.factor = Random::between(1, 9);
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int>& choice = tables.empty() ? all : tables;
    question.table = choice.at(std::size_t(Random::between(0, int(choice.size()) - 1)));
    question.answer = question.factor * question.table;

    // The wrong answers come from the other nine factors. As these all differ, so do the four
    // products: for 3 x 7, 21 could stand with 14, 35 and 70.
    std::vector<int> others;
    for (int factor = 1; factor <= 10; ++factor)
        if (factor != question.factor)
            others.push_back(factor);
    others = ArrayUtil::shuffleArray(others);
    const std::array<int, 4> answers{question.answer, others.at(0) * question.table, others.at(1) * question.table,
                                     others.at(2) * question.table};
    question.answers = ArrayUtil::shuffleArray(answers);
    return question;
}

QString sumText(const Question& question)
{
    return QString("%1 x %2 = ").arg(question.factor).arg(question.table);
}

Rgb dialColour(double passed)
{
    const auto& colours = BaseStyles::eenhedenRainbowColors;
    // The higher limit is tested first, or 0.95 would already match 0.8. Exactly 0.8 still gives
    // the last colour.
    if (passed > 0.9)
        return colours.at(0);
    if (passed > 0.8)
        return colours.at(1);
    return colours.at(2);
}

} // namespace vistrel::TafelsoefenenRules
