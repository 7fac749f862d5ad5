/*
 * Holds the quiz's questions in one list, where a question is known by its position, and remembers
 * which position is open in the maker. The maker's unsaved input is fetched through a callback
 * when needed, so saveCurrentQuestion() has to run before saveState() for the last edits to be
 * written.
 */
#include "tools/quiz/_logic/_managers/QuestionManager.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel::quiz {

void QuestionManager::setQuestion(int index, const QuizQuestion& question)
{
    if (index >= 0 && index < questionCount())
        _questions.at(std::size_t(index)) = question;
}

// With three questions, after 0 gives index 1, while -1 or 3 puts the question at the end, at
// index 3.
int QuestionManager::addQuestion(const QuizQuestion& question, int after)
{
    if (questionCount() >= MOST_QUESTIONS)
        return -1;
    const int at = after < 0 || after >= questionCount() ? questionCount() : after + 1;
    _questions.insert(_questions.begin() + at, question);
    return at;
}

void QuestionManager::removeQuestion(int index)
{
    if (index < 0 || index >= questionCount())
        return;
    _questions.erase(_questions.begin() + index);
    // Keeps the index within the shorter list: with the last of three open, 2 becomes 1, and an
    // emptied quiz gives -1.
    _current = std::min(_current, questionCount() - 1);
}

// The target is the position after the move: A, B, C from 0 to 2 becomes B, C, A. It stays valid
// once the question is taken out, as the shorter list may still be inserted into at its end.
void QuestionManager::moveQuestion(int from, int to)
{
    if (from < 0 || from >= questionCount() || to < 0 || to >= questionCount() || from == to)
        return;
    QuizQuestion moved = _questions.at(std::size_t(from));
    _questions.erase(_questions.begin() + from);
    _questions.insert(_questions.begin() + to, std::move(moved));
}

void QuestionManager::setCurrentQuestion(int index)
{
    // An index outside the list closes the question instead of being refused.
    _current = index >= 0 && index < questionCount() ? index : -1;
}

void QuestionManager::saveCurrentQuestion()
{
    if (const auto edited = editedQuestion())
        setQuestion(edited->first, edited->second);
}

// None when no callback is set or no question is open, so the callback runs only when its answer
// has a place to go.
std::optional<std::pair<int, QuizQuestion>> QuestionManager::editedQuestion() const
{
    if (!_edited || _current < 0 || _current >= questionCount())
        return std::nullopt;
    return std::pair(_current, _edited());
}

QJsonObject QuestionManager::saveState() const
{
    QJsonArray list;
    for (const QuizQuestion& question : _questions)
        list.append(question.toJson());
    // The amount is written for other readers; loadQuestions() counts the list itself.
    return {{"questionAmount", questionCount()}, {"questions", list}};
}

void QuestionManager::loadQuestions(const QJsonObject& quiz, const Callback<void()>& done)
{
    _questions.clear();
    for (const auto& value : quiz["questions"].toArray()) {
        if (questionCount() == MOST_QUESTIONS)
            break;
        if (value.isObject())
            _questions.push_back(QuizQuestion::fromJson(value.toObject()));
    }
    // A quiz just read has no question open in the maker: what the maker's fields still hold belongs to the quiz
    // before, and is not written into this one until the maker shows one of its questions.
    _current = -1;
    // The questions carry no pictures of their own, so they are in at once.
    done();
}

void QuestionManager::clearAndRemoveQuestions()
{
    _questions.clear();
    _current = -1;
}

std::vector<int> QuestionManager::incompleteQuestions() const
{
    std::vector<int> numbers;
    for (int index = 0; index < questionCount(); ++index) {
        if (!getQuestion(index).complete())
            numbers.push_back(index + 1);
    }
    return numbers;
}

void QuestionManager::destroy()
{
    _questions.clear();
    // From here on editedQuestion() gives none.
    _edited = nullptr;
}

} // namespace vistrel::quiz
