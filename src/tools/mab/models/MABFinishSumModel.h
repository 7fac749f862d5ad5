#pragma once

#include <QJsonObject>
#include <QString>

namespace vistrel {

/// One finished exercise of a practice: what was asked, what was answered and what the mode needs to show it again.
struct MABFinishSumModel {
    /// Longer texts in a stored state are cut to this.
    static constexpr int MAX_TEXT = 24;

    QString sum;
    QString userAnswer;
    QString rightAnswer;
    QJsonObject sumData;

    bool right() const { return userAnswer == rightAnswer; }
    QJsonObject saveState() const
    {
        return {{"sum", sum}, {"userAnswer", userAnswer}, {"rightAnswer", rightAnswer}, {"sumData", sumData}};
    }
    /// Outside input: what is no text reads as empty.
    static MABFinishSumModel fromState(const QJsonObject& data)
    {
        const auto text = [&](const char* key) { return data[key].toString().left(MAX_TEXT); };
        return {.sum = text("sum"),
                .userAnswer = text("userAnswer"),
                .rightAnswer = text("rightAnswer"),
                .sumData = data["sumData"].toObject()};
    }
};

} // namespace vistrel
