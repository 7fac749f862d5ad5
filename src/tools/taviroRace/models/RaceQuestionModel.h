#pragma once

#include "platform/object/Object.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace vistrel {

/// One question as every pupil's device gets it: a line of blank-separated parts, the choices in the order shown, and
/// the right one.
class RaceQuestionModel final : public virtual Object {
public:
    QString question;
    std::vector<double> answers;
    double solution = 0;

    QJsonObject toJson() const
    {
        QJsonArray choices;
        for (const double answer : answers)
            choices.append(answer);
        return {{"question", question}, {"answers", choices}, {"solution", solution}};
    }

    void destroy()
    {
        question.clear();
        answers.clear();
    }
};

} // namespace vistrel
