#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"

#include <QJsonObject>

namespace vistrel::moment {

/// A practice run of the balance: exercises to balance, their check, the results and the review.
class PracticeModeInterface : public virtual IDestroyableComponent {
public:
    enum class Mode { Least, Unlimited };

    virtual Mode mode() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void check() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    virtual void showResults() = 0;
    virtual void setCurrentExaminatedQuestion(int index) = 0;
    virtual void viewCorrectAnswer() = 0;
    virtual void viewUserAnswer() = 0;
    /// An exercise is open or checked, and more may follow.
    virtual bool isExercising() const = 0;
    virtual QJsonObject saveState() const = 0;
    virtual void loadState(const QJsonObject& state) = 0;
};

inline QString modeName(PracticeModeInterface::Mode mode)
{
    return mode == PracticeModeInterface::Mode::Least ? "least" : "unlimited";
}

} // namespace vistrel::moment
