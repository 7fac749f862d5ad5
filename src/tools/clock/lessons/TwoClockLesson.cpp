/*
 * Holds what the lessons with two clocks share: the answer line, the menu and the explanation
 * window. A changed clock or a press on the answer line leads to update, which asks the question
 * again and resets the window to the left clock's time.
 */
#include "tools/clock/lessons/TwoClockLesson.h"

#include "tools/clock/view/ClockControls.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr int HIDDEN_DOTS = 27;
constexpr double ANSWER_SCALE = 1.6, ANSWER_Y = 414;
/// In the menu strip. It covers the left clock, whose time it repeats, and leaves the right one in view.
constexpr QPointF WINDOW_POSITION(-8, -360);

} // namespace

// To be called from the constructor of the concrete class: it ends in generate, which is still
// pure virtual while this base is being constructed.
void TwoClockLesson::finishBuilding(const char* generateKey, ExplanationWindow::Face face)
{
    _answer = addChild(make<WordsDisplay>(_context, Callback<void()>(this, [this] { update(!_answerShown); })));
    _answer->setScale(ANSWER_SCALE);
    _answer->setPosition((AREA.width() - WordsDisplay::WIDTH * ANSWER_SCALE) / 2, ANSWER_Y);

    const auto row = _context.menu->addChild(make<XRow>(0, 5));
    _window = _context.menu->addChild(make<ExplanationWindow>(_context, face));
    _window->setPosition(WINDOW_POSITION);
    row->addMC(ClockControls::menuButton(_context.text(generateKey), {this, &TwoClockLesson::generate}));
    row->addMC(ClockControls::menuButton(_context.text("uitlegKlokZichtbaar"), {_window, &ExplanationWindow::toggle}));

    // After the answer and the window, which update uses, and before generate, so that the first
    // times pass through it.
    for (const auto& clock : {_left, _right})
        clock->addEventListener(ClockComponent::TIMECHANGED, {this, [this] { update(_answerShown); }});
    generate();
}

void TwoClockLesson::update(bool answerShown)
{
    showAnswer(answerShown);
    _window->reset(_left->time());
}

void TwoClockLesson::showAnswer(bool shown)
{
    _answerShown = shown;
    // Asked even when the answer stays hidden, because askQuestion may also set text of its own.
    const int minutes = askQuestion();
    _answer->setText(shown ? _context.words().duration(minutes) : hiddenAnswer());
}

// TrainDeparture compares saved text with this, so with another number of dots older hidden
// answers would load as shown.
QString TwoClockLesson::hiddenAnswer()
{
    return QString(HIDDEN_DOTS, '.');
}

} // namespace vistrel
