#pragma once

#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "tools/clock/view/ClockContext.h"

// The displays of a clock. They show what they are told and keep no time.

namespace vistrel {

class ZdButton;

/// The face with its three hands.
class ClockDial final : public Sprite {
public:
    static constexpr double SIZE = 360;
    /// The numberings count from 1: hours to 12, hours to 24, minutes, none.
    static constexpr int NUMBERINGS = 4;

    explicit ClockDial(const QString& symbol = "clock_dial");

    void showHands(double hourAngle, double minuteAngle);
    /// None hides the hand.
    void showSeconds(std::optional<int> seconds);
    int numbering() const { return _numbers->currentFrame(); }
    void setNumbering(int numbering) { _numbers->gotoAndStop(numbering); }
    /// In whole degrees clockwise from twelve.
    int pointerAngle() const;

    Ref<Sprite> hourHand() const { return _clip->find<Sprite>("wijzerKlein"); }
    Ref<Sprite> minuteHand() const { return _clip->find<Sprite>("wijzerGroot"); }
    Ref<Sprite> secondHand() const { return _clip->find<Sprite>("secondenWijzer"); }

private:
    Ref<MovieClip> _clip;
    Ref<MovieClip> _numbers;
};

/// Four digits with a colon, and with 12 hours an AM or PM.
class DigitalDisplay final : public Sprite {
public:
    static constexpr double WIDTH = 270, HEIGHT = 84;

    explicit DigitalDisplay(const QString& symbol = "clock_display", Rgb digitColor = 0xFFFFFF);

    void show(ClockTime time, bool twelveHours, bool colonShown);
    /// A plus button above and a minus button below the hours and each digit of the minutes.
    void addSpinners(const ClockContext& context, const Callback<void(int minutes)>& onSpin);

private:
    Ref<Sprite> _digits = make<Sprite>();
    std::vector<Ref<TextField>> _fields;
    Ref<Sprite> _colon;
    Ref<TextField> _halfOfDay;
};

/// A line of words that shrinks to fit, with a button to reveal it.
class WordsDisplay final : public Sprite {
public:
    static constexpr double WIDTH = 230, HEIGHT = 44;

    WordsDisplay(const ClockContext& context, const Callback<void()>& onPress);

    QString text() const { return _field->text(); }
    void setText(const QString& text);

private:
    Ref<TextField> _field;
};

/// A window on a landscape over which sun and moon pass.
class SkyWindow final : public Sprite {
public:
    SkyWindow();
    void show(ClockTime time);
};

} // namespace vistrel
