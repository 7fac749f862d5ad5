/*
 * Shows one question card with its right answers marked, above a button that leads back to the
 * maker. The constructor builds both once; showQuestion then fills the same card again for each
 * question, and activateListeners passes its state on to the button.
 */
#include "tools/quiz/_views/QuestionViewer.h"

#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_views/QuestionCard.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel::quiz {

QuestionViewer::QuestionViewer(const Ref<QuizConfig>& config) : _config(config)
{
    setName("questionViewer");
    _card = addChild(make<QuestionCard>(config));
    _card->setPosition(20, 10);
    _back = addChild(make<ZdButton>(ZdButton::Options{.label = config->text("backToMaker"),
                                                      .height = 27,
                                                      .onClick = {this, &QuestionViewer::back},
                                                      .autoSize = true,
                                                      .autoSizePadding = 30,
                                                      .addListeners = false,
                                                      .multiLine = false}));
    _back->setName("backToMaker");
    _back->setPosition(20, 400);
}

void QuestionViewer::showQuestion(const QuizQuestion& question, const QString& counter)
{
    _card->showQuestion(question, counter);
    // Comes after the card has been filled, so the marks are asked for with the new question in
    // place.
    _card->reveal(true);
}

void QuestionViewer::activateListeners(bool on)
{
    _back->activateListeners(on);
}

void QuestionViewer::back()
{
    const Ref<QuizConfig> config = _config;
    // The config is held weakly and its manager may be gone too; without either, the click does
    // nothing.
    if (const Ref<QuizModuleManager> manager = config ? config->moduleManager : nullptr)
        manager->switchModule(quizModuleTypes::MAKER, true, false);
}

void QuestionViewer::destroy()
{
    activateListeners(false);
    removeChildren();
    _config.reset();
}

} // namespace vistrel::quiz
