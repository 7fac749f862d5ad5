#pragma once

#include "core/util/time/TimerUtils.h"
#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class DragCreateObject;
class DragItem;
class IValueItem;
class Sound;
class TextField;
class ZdButton;
class ZdValueContainerRectangle;

/// Plans the working time of a lesson: the teacher drags blocks of 2.5 to 20 minutes onto a bar, and Start turns the
/// bar into a countdown with a pointer that runs along it and a sound at the end.
class WorkPlannerDocClass_511 final : public ToolAppBase {
public:
    /// A unit of block value lasts this long.
    static constexpr int UNIT_MS = 6000;
    /// The bar holds up to 155 minutes.
    static constexpr double MAXIMUM = 1550;
    static constexpr QSizeF BAR_SIZE{620, 40};
    /// The values of the blocks, in the order of the palette.
    static constexpr std::array<int, 6> BLOCKS{25, 50, 75, 100, 150, 200};

    /// What the counter shows with that much time left: whole seconds, rounded up, so that it ends on 00:00:00.
    static QString counterText(double remainingMs);

    WorkPlannerDocClass_511();

    QRectF getFixedBounds() const override { return {0, 0, 664, 178}; }
    QString saveState() override;
    void closeTool() override;
    /// Also as the tool comes back from the trash can: a count that was closed goes on where it would be by now.
    void activateListeners(bool state) override;
    void destroy() override;

    void onStart();
    void onStop();
    void onReset();

    bool counting() const { return _isCountingDown; }
    /// The block values in the bar, left to right.
    std::vector<int> barValues() const;
    const Ref<ZdValueContainerRectangle>& bar() const { return _bar; }
    const Ref<Sprite>& timerPointer() const { return _pointer; }
    QString totalText() const;
    QString counterText() const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    void buildBackground();
    void buildLabels();
    void buildPalette();
    void buildButtons();
    Ref<DragCreateObject> createItem(const QString& className, int value);
    Ref<DragCreateObject> creatorOf(const QString& className) const;
    void dropMe(const Ref<DragItem>& block);
    void onPickup(const Ref<DragItem>& block);
    void onDropFailed(const Ref<IValueItem>& block);
    void onDropSucces(const Ref<IValueItem>& block);
    void updateTotal();
    void updateButtonStates();
    void fadeEditing(bool shown);
    void startTicking();
    void stopTicking();
    void onTimer();

    bool _isCountingDown = false;
    bool _finished = false;
    double _counterMiliSec = 0;
    std::int64_t _startedAt = 0;
    std::int64_t _shownSecond = -1;
    TimerUtils::Id _tick = 0;

    Ref<Sound> _endSound;
    Ref<ZdValueContainerRectangle> _bar;
    Ref<TextField> _startLabel, _totalLabel, _counterLabel;
    Ref<Sprite> _pointer;
    Ref<Sprite> _counterView;
    Ref<Sprite> _palette;
    Ref<Sprite> _minuteLabels;
    std::vector<std::pair<QString, Ref<DragCreateObject>>> _dragableItems;
    Ref<ZdButton> _resetButton, _startButton, _stopButton;
};

} // namespace vistrel
