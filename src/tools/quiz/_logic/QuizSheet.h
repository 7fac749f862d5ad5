#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace vistrel::quiz {

class PlayerManager;
class QuestionManager;
class QuestionResultsManager;

/// The results as a spreadsheet: a sheet of the questions with their share of correct answering and the choices of
/// each option, and a sheet of the players with each question's score, the total and the mean answer time.
/// Shares are written as numbers formatted as percentages; a share of nobody stays empty.
class QuizSheet {
public:
    using Text = std::function<QString(const char* key)>;

    /// The bytes of the .xlsx file; empty if it could not be written.
    static QByteArray write(const QString& quizTitle, QuestionManager& questions, PlayerManager& players,
                            QuestionResultsManager& results, const Text& text);
};

} // namespace vistrel::quiz
