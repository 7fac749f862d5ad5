#pragma once

#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel::quiz {

/// What a question asks for. Only multiple choice is scored; an open question is talked about in class, and a
/// sub-page is a page of text between the questions.
enum class QuestionCategory { MultipleChoice, Open, SubPage };

/// One question of a quiz as the maker keeps it and the files hold it.
struct QuizQuestion {
    static constexpr int MOST_OPTIONS = 4;
    static constexpr int MOST_TEXT = 500;
    static constexpr int MOST_TIME = 600;

    struct Option {
        QString text;
        bool correct = false;
    };

    QuestionCategory category = QuestionCategory::MultipleChoice;
    QString text;
    /// Up to four, shown with the square, the triangle, the circle and the star.
    std::vector<Option> options;
    /// How much the question counts, from 1 to 10.
    int weighing = 1;
    /// Seconds to answer in the player; 0 for no limit.
    int time = 0;

    int numberOfAnswers() const { return int(options.size()); }
    int numberOfCorrectAnswers() const;
    bool answerCorrect(int option) const;
    /// A question that can be played: a text and, for multiple choice, two filled options of which one is right.
    bool complete() const;

    QJsonObject toJson() const;
    /// Bounded: texts cut to their length, at most four options, numbers clamped.
    static QuizQuestion fromJson(const QJsonObject& record);
};

QString categoryName(QuestionCategory category);
std::optional<QuestionCategory> categoryFromName(const QString& name);

} // namespace vistrel::quiz
