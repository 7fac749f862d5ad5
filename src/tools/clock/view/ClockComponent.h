#pragma once

#include "platform/time/Timer.h"
#include "tools/clock/view/ClockParts.h"

namespace vistrel {

/// The clock of every clock tool. It starts on the current time and follows it until it is set, and shows its time on
/// whichever displays its layout has.
class ClockComponent final : public Sprite {
public:
    /// After every change of the time.
    static constexpr EventType<Event> TIMECHANGED{"timeChanged"};
    /// The user takes over from the real time.
    static constexpr EventType<Event> TIMEMODECHANGED{"timeModeChanged"};

    struct Place {
        double x = 0;
        double y = 0;
        double scale = 1;
    };

    /// The displays that have a place are shown.
    struct Layout {
        std::optional<Place> dial;
        std::optional<Place> digital;
        /// The switch between 12 and 24 hours.
        std::optional<Place> toggle;
        std::optional<Place> words;
        std::optional<Place> sky;
        std::optional<Place> partOfDay;
        bool draggable = false;
        bool spinners = false;
        QString dialSymbol = "clock_dial";
        QString displaySymbol = "clock_display";
        Rgb digitColor = 0xFFFFFF;
    };

    ClockComponent(const ClockContext& context, const Layout& layout);
    void setLayout(const Layout& layout);

    ClockTime time() const { return _time; }
    /// Both end the real time.
    void setTime(ClockTime time);
    void addToTime(int minutes) { setTime(_time.plus(minutes)); }
    bool realTime() const { return _realTime; }
    void setRealTime(bool on);
    /// A time to count from, which is saved with the clock.
    ClockTime startTime() const { return _startTime; }
    void storeCurrentTime() { _startTime = _time; }

    void set12hourClock(bool on);
    void setWordsMode(WordsMode mode);
    /// See ClockDial.
    void changeCijfers(int numbering);

    QJsonObject save() const;
    /// A clock that was saved in real time moves on to the current time with its next tick.
    void load(const QJsonObject& data);
    /// The minute hand's step as a saved state gives it, within what the dial can show.
    static int snapStepOf(const QJsonValue& saved);
    void destroy() override;

private:
    enum class Hand { None, Hour, Minute };

    template <class Part>
    Ref<Part> addPart(const Ref<Part>& part, const Place& place);
    void addDial(const Layout& layout);
    void tick();
    void changed();
    void redraw();
    void spin(int minutes);
    void grab(Hand hand, Event& press);
    void followPointer();
    void endDrag();

    ClockContext _context;
    ClockTime _time;
    ClockTime _startTime;
    int _seconds = 0;
    int _snapMinutes = 1;
    /// Where the pointer dragging the minute hand was last seen, from the hand's place at the press.
    int _pointerAngle = 0;
    int _numbering = 1;
    bool _realTime = true;
    bool _twelveHours = false;
    WordsMode _wordsMode = WordsMode::Hint;
    Hand _dragged = Hand::None;
    Weak<EventDispatcher> _dragStage;
    Ref<Timer> _ticker = make<Timer>(1s);

    Ref<ClockDial> _dial;
    Ref<DigitalDisplay> _digital;
    Ref<ZdButton> _toggle;
    Ref<WordsDisplay> _words;
    Ref<SkyWindow> _sky;
    Ref<TextField> _partOfDay;
};

} // namespace vistrel
