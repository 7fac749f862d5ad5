/*
 * Decides when a question can be played and which options are right, and turns questions into JSON
 * and back. Reading goes through fromJson(), which brings each value within its limits, so a
 * record with missing or odd values still gives a usable question.
 */
#include "tools/quiz/_models/QuizQuestion.h"

#include "platform/data/Values.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel::quiz {

// These words are stored in the files, so changing one makes older questions of that category read
// as multiple choice.
QString categoryName(QuestionCategory category)
{
    switch (category) {
    case QuestionCategory::Open:
        return QStringLiteral("open");
    case QuestionCategory::SubPage:
        return QStringLiteral("subPage");
    case QuestionCategory::MultipleChoice:
        break;
    }
    return QStringLiteral("multipleChoice");
}

// Compares with the words of categoryName(), so the two directions cannot drift apart. The match
// is exact, including case; a new category has to be added to this list as well.
std::optional<QuestionCategory> categoryFromName(const QString& name)
{
    for (const auto category : {QuestionCategory::MultipleChoice, QuestionCategory::Open, QuestionCategory::SubPage}) {
        if (categoryName(category) == name)
            return category;
    }
    return std::nullopt;
}

int QuizQuestion::numberOfCorrectAnswers() const
{
    return int(std::count_if(options.begin(), options.end(), [](const Option& option) { return option.correct; }));
}

// An index outside the options is simply not correct, so callers need not check it first.
bool QuizQuestion::answerCorrect(int option) const
{
    return option >= 0 && option < numberOfAnswers() && options.at(std::size_t(option)).correct;
}

bool QuizQuestion::complete() const
{
    if (text.trimmed().isEmpty())
        return false;
    if (category != QuestionCategory::MultipleChoice)
        return true;
    const auto filled = std::count_if(options.begin(), options.end(),
                                      [](const Option& option) { return !option.text.trimmed().isEmpty(); });
    const bool blankRight = std::any_of(options.begin(), options.end(), [](const Option& option) {
        return option.correct && option.text.trimmed().isEmpty();
    });
    // No option may be left blank: three options of which one is empty give 2 against 3, and the
    // question is not complete.
    return filled == numberOfAnswers() && filled >= 2 && numberOfCorrectAnswers() > 0 && !blankRight;
}

// The keys have to match those read in fromJson().
QJsonObject QuizQuestion::toJson() const
{
    QJsonArray answers;
    for (const Option& option : options)
        answers.append(QJsonObject{{"text", option.text}, {"correct", option.correct}});
    return {{"category", categoryName(category)},
            {"question", text},
            {"answers", answers},
            {"weighing", weighing},
            {"time", time}};
}

QuizQuestion QuizQuestion::fromJson(const QJsonObject& record)
{
    QuizQuestion question;
    // An unknown or missing category is read as multiple choice.
    question.category = categoryFromName(toText(record["category"])).value_or(QuestionCategory::MultipleChoice);
    question.text = toText(record["question"]).left(MOST_TEXT);
    // Answers stored with an open question or a sub-page are not read.
    if (question.category == QuestionCategory::MultipleChoice) {
        for (const auto& value : record["answers"].toArray()) {
            // Further answers are dropped. The results manager's counters rely on this limit.
            if (question.numberOfAnswers() == MOST_OPTIONS)
                break;
            const QJsonObject answer = value.toObject();
            question.options.push_back({toText(answer["text"]).left(MOST_TEXT), toBool(answer["correct"])});
        }
    }
    // A missing weighing counts as 1; a stored 0 becomes 1 and 15 becomes 10.
    question.weighing = std::clamp(record.contains("weighing") ? toInt(record["weighing"]) : 1, 1, 10);
    // A stored 720 becomes 600, and a negative time becomes 0, which means no limit.
    question.time = std::clamp(toInt(record["time"]), 0, MOST_TIME);
    return question;
}

} // namespace vistrel::quiz
