#pragma once

#include "core/style/BaseStyles.h"
#include "platform/time/Clock.h"
#include "widgets/ui/scrolling/ThinScrollBar.h"
#include "widgets/ui/scrolling/ZdMaskArea.h"

namespace vistrel {

class Tween;

/// The scroll area: the user drags and throws its content, which springs back at either end, or uses bar and wheel.
/// It starts disarmed. After changing the content call update(), or positionContent() to start over.
///
///     _scroll = addChild(make<ZdThrowScroll>({.content = _list, .bounds = {0, 0, 300, 200}, .useScrollBar = true}));
///     _scroll->activateListeners(true);
class ZdThrowScroll : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    enum class Direction { Vertical, Horizontal, Both };

    struct Options {
        /// It stays the owner's, but destroy() empties it.
        Ref<DisplayObjectContainer> content;
        /// The window on the content. Bars stand outside it.
        QRectF bounds;
        /// Without a background only what the content draws starts a drag.
        bool drawBackground = true;
        Rgb backColor = BaseStyles::colorWhite;
        /// Keeps presses from the content's own listeners.
        bool stopDownPropagation = false;
        Direction direction = Direction::Vertical;
        bool useScrollBar = false;
        /// False leaves only bars and wheel.
        bool useThrow = true;
    };

    struct Move {
        bool animate = false;
        Duration time = 3s;
        /// Runs update() at every step, which ends the move at the content's end.
        bool update = false;
        Callback<void()> onComplete;
    };

    explicit ZdThrowScroll(const Options& options);

    /// To a fraction of the overflow.
    void scrollToYValue(double fraction, bool animate = false, Duration time = 3s);
    void scrollToXValue(double fraction, bool animate = false, Duration time = 3s);
    /// To a position of the content, which is 0 or less within its range.
    void setContentY(double y) { setContentY(y, {}); }
    void setContentX(double x) { setContentX(x, {}); }
    void setContentY(double y, const Move& move);
    void setContentX(double x, const Move& move);
    /// Back to where the content started.
    void positionContent();
    /// Measures the content anew, and brings it back if it lies past an end.
    void update();
    /// Does not move the content.
    void updateDimensions(const QRectF& bounds);

    const QRectF& bounds() const { return _bounds; }
    Ref<DisplayObjectContainer> content() const { return _content; }
    Ref<Sprite> back() const { return _back; }
    /// Empty where there is none. An owner may move a bar into a container of its own.
    Ref<ThinScrollBar> scrollBar() const { return _x.scrolls ? _x.bar : _y.bar; }
    Ref<ThinScrollBar> scrollBarHorizontal() const { return _x.bar; }
    Ref<ThinScrollBar> scrollBarVertical() const { return _y.bar; }
    /// Shift the vertical bar from its usual place.
    void setScrollbarPaddingX(double offset);
    void setScrollbarPaddingY(double offset);
    /// Lines along the top and the bottom, `spacing` shorter than the bounds, that show when there is more to see.
    void showTopAndBottomDivider(bool on, double spacing = 0);

    /// A press becomes a drag, and no longer clicks, once it has lasted longer and moved further than these.
    void setTimeBeforeStopProp(Duration time) { _dragTime = time; }
    void setDistanceBeforeStopProp(double stagePixels) { _dragDistance = stagePixels; }
    /// Told of every press inside the bounds and of its release, also for a plain click.
    void setOnScrollStartCallback(Callback<void()> callback) { _onScrollStart = std::move(callback); }
    void setOnScrollEndCallback(Callback<void()> callback) { _onScrollEnd = std::move(callback); }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    struct Axis : ScrollAxis {
        bool scrolls;
        Ref<ThinScrollBar> bar;
    };
    struct Sample {
        QPointF position;
        std::int64_t time;
    };
    struct Press {
        Weak<Stage> stage;
        QPointF stagePoint;
        /// From the content's origin to the pointer.
        QPointF grip;
        std::int64_t time;
        Sample newest, previous;
        double frameRate;
        bool dragging = false;
    };

    double overflow(const Axis& axis) const { return axis.lengthOf(*_content) - axis.of(_bounds.size()); }
    /// The least and the greatest position at which the content can rest.
    std::pair<double, double> range(const Axis& axis) const;
    void moveContent(const Axis& axis, double position, const Move& move);
    void scrollToFraction(const Axis& axis, double fraction, const Move& move);
    void placeThumbs();
    void measure();
    void fitBackground();

    void mouseDownHandler(MouseEvent& event);
    void throwMouseMove();
    void mouseUpHandler(MouseEvent& event);
    void mouseWheelHandler(MouseEvent& event);
    void release();
    void endPress();

    Ref<Sprite> _back = make<Sprite>();
    /// None where no background is drawn.
    std::optional<Rgb> _backColor;
    /// Once the area has been resized, the background covers only as much as the content, and follows it.
    bool _backFitsContent = false;
    Ref<DisplayObjectContainer> _content;
    Ref<ZdMaskArea> _mask;
    Ref<PointerShield> _shield = make<PointerShield>();
    Ref<Shape> _topDivider;
    Ref<Shape> _bottomDivider;
    Axis _x, _y;
    QRectF _bounds;
    QPointF _start;
    std::optional<Press> _press;
    /// The latest animated move, and whom it is to tell.
    Ref<Tween> _move;
    Callback<void()> _onMoved;
    Callback<void()> _onScrollStart;
    Callback<void()> _onScrollEnd;
    Duration _dragTime = 20ms;
    double _dragDistance = 6;
    double _dividerSpacing = 0;
    bool _stopsPresses;
    bool _useThrow;
};

} // namespace vistrel
