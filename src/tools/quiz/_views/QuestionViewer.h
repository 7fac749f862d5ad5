#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {
class ZdButton;
}

namespace vistrel::quiz {

class QuestionCard;
class QuizConfig;
struct QuizQuestion;

/// Shows the maker's question as the class will see it, with the right answers marked, until the teacher goes back
/// to the maker.
class QuestionViewer final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    explicit QuestionViewer(const Ref<QuizConfig>& config);

    void showQuestion(const QuizQuestion& question, const QString& counter);
    void activateListeners(bool on) override;
    Ref<QuestionCard> card() const { return _card; }
    Ref<ZdButton> backButton() const { return _back; }
    void destroy() override;

private:
    void back();

    Weak<QuizConfig> _config;
    Ref<QuestionCard> _card;
    Ref<ZdButton> _back;
};

} // namespace vistrel::quiz
