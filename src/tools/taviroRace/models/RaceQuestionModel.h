#pragma once

#include "platform/object/Object.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel {

/// One question of a race: a line of blank-separated parts, the choices in the order shown, and the right one, which
/// only the board knows.
class RaceQuestionModel final : public virtual Object {
public:
    QString question;
    std::vector<double> answers;
    double solution = 0;

    /// The question as the pupils' devices get it: without its solution, which the board judges their answers by.
    QJsonObject toJson() const
    {
        QJsonArray choices;
        for (const double answer : answers)
            choices.append(answer);
        return {{"question", question}, {"answers", choices}};
    }

    /// Whether a pupil's choice is this question's solution.
    bool isSolution(const QJsonValue& choice) const
    {
        return choice.isDouble() && std::abs(choice.toDouble() - solution) <= 1e-9 * std::max(1.0, std::abs(solution));
    }

    void destroy()
    {
        question.clear();
        answers.clear();
    }
};

} // namespace vistrel
