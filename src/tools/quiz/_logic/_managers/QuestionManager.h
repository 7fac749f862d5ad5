#pragma once

#include "platform/object/Callback.h"
#include "tools/quiz/_models/QuizQuestion.h"

#include <optional>
#include <utility>

namespace vistrel::quiz {

/// The questions of the open quiz, in order, and which one the maker edits.
class QuestionManager final : public virtual Object {
public:
    static constexpr int MOST_QUESTIONS = 100;

    int questionCount() const { return int(_questions.size()); }
    const QuizQuestion& getQuestion(int index) const { return _questions.at(std::size_t(index)); }
    const std::vector<QuizQuestion>& questions() const { return _questions; }

    /// The maker's edits go in through these.
    void setQuestion(int index, const QuizQuestion& question);
    /// After `index`, or at the end for -1. Gives the new index, or -1 when the quiz is full.
    int addQuestion(const QuizQuestion& question, int after = -1);
    void removeQuestion(int index);
    void moveQuestion(int from, int to);

    int currentQuestion() const { return _current; }
    void setCurrentQuestion(int index);
    /// The maker keeps the question on screen here before the quiz is saved.
    void setEditedQuestion(Callback<QuizQuestion()> edited) { _edited = std::move(edited); }
    void saveCurrentQuestion();
    /// The question open in the maker and what its inputs hold now, which saveCurrentQuestion() would keep.
    std::optional<std::pair<int, QuizQuestion>> editedQuestion() const;

    /// A new object with "questionAmount" and "questions".
    QJsonObject saveState() const;
    /// Reads what saveState() wrote and calls back once the questions are in.
    void loadQuestions(const QJsonObject& quiz, const Callback<void()>& done);
    void clearAndRemoveQuestions();
    /// The numbers, from 1, of the questions that cannot be played yet.
    std::vector<int> incompleteQuestions() const;

    void destroy() override;

private:
    std::vector<QuizQuestion> _questions;
    int _current = -1;
    Callback<QuizQuestion()> _edited;
};

} // namespace vistrel::quiz
