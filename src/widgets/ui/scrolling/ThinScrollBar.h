#pragma once

#include "core/interfaces/controls/IScrollBar.h"
#include "widgets/ui/scrolling/PointerShield.h"
#include "widgets/ui/scrolling/ScrollAxis.h"

namespace vistrel {

class MouseEvent;

/// The bar of a ZdThrowScroll: a blue thumb in a white channel. It reports only what the user does, and is unseen and
/// deaf, though as large as ever, while the content fits. It starts disarmed.
class ThinScrollBar : public Sprite, public IScrollBar {
public:
    static constexpr double THICKNESS = 27;
    /// The display name of a bar and its parts, on which no throw starts.
    static constexpr auto NAME = "kvScrollBar2";

    struct Options {
        double length = 0;
        double contentLength = 0;
        Callback<void(double fraction)> onChange;
        /// The start and the end of a drag of the thumb.
        Callback<void()> onMouseDown;
        Callback<void()> onMouseUp;
    };

    void drawScrollBar() override;
    void updateWithDeltaValue(int delta) override;
    void setScrollPosition(double fraction) override;
    void updateLengthWhileScrolling(double contentLength) override { setContentLength(contentLength); }
    void setContentLength(double length) override;
    void updateLength(double length) override;
    bool active() const override { return _options.length < _options.contentLength; }
    int barPosition() const override { return int(offset()); }

    void activateListeners(bool state) override;
    void destroy() override;

protected:
    ThinScrollBar(ScrollAxis axis, const Options& options);

private:
    double offset() const { return _axis.positionOf(*_thumb); }
    double thumbLength() const;
    double travel() const;
    void moveThumb(double offset);
    void pressTrack(MouseEvent& event);
    void pressThumb(MouseEvent& event);
    void dragThumb(MouseEvent& event);
    void releaseThumb(MouseEvent& event);
    void endDrag();

    ScrollAxis _axis;
    Options _options;
    Ref<Sprite> _track = addChild(make<Sprite>());
    Ref<Sprite> _thumb = addChild(make<Sprite>());
    Ref<PointerShield> _shield = make<PointerShield>();
    Weak<Stage> _dragStage;
    /// From the thumb's start to the pointer.
    double _grip = 0;
    bool _armed = false;
};

class ZdVerticalScrollBar final : public ThinScrollBar {
public:
    explicit ZdVerticalScrollBar(const Options& options) : ThinScrollBar(Y_AXIS, options) {}
};

class ZdHorizontalScrollBar final : public ThinScrollBar {
public:
    explicit ZdHorizontalScrollBar(const Options& options) : ThinScrollBar(X_AXIS, options) {}
};

} // namespace vistrel
