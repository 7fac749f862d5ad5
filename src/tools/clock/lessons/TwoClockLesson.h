#pragma once

#include "tools/clock/lessons/ClockLesson.h"
#include "tools/clock/view/ExplanationWindow.h"

namespace vistrel {

/// Two clocks, a hidden answer about the time between them, and a window to count it out from the left one.
class TwoClockLesson : public ClockLesson {
protected:
    using ClockLesson::ClockLesson;

    /// Adds the answer line, the menu and the window once both clocks exist, and generates the first times.
    void finishBuilding(const char* generateKey, ExplanationWindow::Face face);
    virtual void generate() = 0;
    /// The number of minutes that is asked for. Called after every change of either clock.
    virtual int askQuestion() = 0;
    void showAnswer(bool shown);
    static QString hiddenAnswer();

    Ref<ClockComponent> _left;
    Ref<ClockComponent> _right;
    Ref<ExplanationWindow> _window;
    Ref<WordsDisplay> _answer;
    bool _answerShown = false;

private:
    void update(bool answerShown);
};

/// How long it is from the left clock to the right one.
class TimeDifference final : public TwoClockLesson {
public:
    struct Variant {
        /// Within each half of the area.
        ClockComponent::Layout layout;
        ExplanationWindow::Face explanationFace;
    };

    TimeDifference(const ClockContext& context, const Variant& variant);

    void save(QJsonObject& state) const override;
    void load(const QJsonObject& state) override;

private:
    void generate() override;
    int askQuestion() override { return _left->time().minutesUntil(_right->time()); }
};

/// A station clock beside a departure board: how long until the train leaves, or how late you are.
class TrainDeparture final : public TwoClockLesson {
public:
    explicit TrainDeparture(const ClockContext& context);

    void save(QJsonObject& state) const override;
    void load(const QJsonObject& state) override;

private:
    void generate() override;
    int askQuestion() override;
    Ref<TextField> field(const char* name) const { return _board->find<TextField>(name); }

    Ref<MovieClip> _board;
};

} // namespace vistrel
