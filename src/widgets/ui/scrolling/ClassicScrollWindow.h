#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "widgets/ui/scrolling/ScrollAxis.h"
#include "widgets/ui/scrolling/ZdMaskArea.h"

namespace vistrel {

class MouseEvent;

/// A window on content that stays in its owner's container, with a track and a ruler beside it. The content eases after
/// the ruler, a quarter of the remaining way at each positioning. Call positionContent() when the content has changed.
class ClassicScrollWindow : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    static constexpr double DEFAULT_BAR_OFFSET = 10;

    struct Options {
        /// Its present position is its start. It stays the owner's, but destroy() empties it.
        Ref<DisplayObjectContainer> content;
        /// The window, in the coordinates of this object.
        QRectF view;
        /// The gap between window and track.
        double scrollBarOffset = DEFAULT_BAR_OFFSET;
        /// Whether it is armed at once.
        bool addListeners = true;
        Rgb gradientFrom = 0xEBF2FA;
        Rgb gradientTo = 0xE8F0FA;
        Rgb scrollbarColor = BaseStyles::colorBlue;
        /// The window is never longer than this in the direction in which it scrolls.
        std::optional<double> maxVisibleLength;
    };

    /// Ruler and content follow at the next positioning.
    void updateDimensions(const QRectF& view, double scrollBarOffset = DEFAULT_BAR_OFFSET);
    /// One step.
    void positionContent();
    /// Back to the start, at once.
    void toTop();
    /// Takes the content's position as its start, after undoing any scrolling.
    void initScrollBar();
    /// As of the last positioning.
    bool scrollBarVisible() const { return _bar->visible(); }
    /// Calls back once whenever the content passes a further multiple of the distance; 0 for never.
    void loadExtraContentCallback(double distance, Callback<void()> callback);

    void activateListeners(bool state) override;
    void destroy() override;

protected:
    ClassicScrollWindow(ScrollAxis axis, const Options& options);

    double contentPosition() const { return _axis.positionOf(*_content); }
    void shiftContent(double delta);
    void glideToFraction(double fraction);
    void glideToPosition(double position);

private:
    double trackLength() const { return _axis.lengthOf(*_track); }
    double rulerTravel() const { return trackLength() - _axis.lengthOf(*_ruler); }
    double greatestOffset() const;
    void updateRuler(double length);
    void glide(double position, double rulerOffset, Duration time);
    void adoptStart(Event& event);
    void listenOnStage();
    void pressRuler(MouseEvent& event);
    void pressTrack(MouseEvent& event);
    void release();
    void turnWheel(MouseEvent& event);
    void step();

    ScrollAxis _axis;
    Options _options;
    Ref<DisplayObjectContainer> _content;
    Ref<ZdMaskArea> _mask;
    Ref<Sprite> _bar = addChild(make<Sprite>());
    Ref<Sprite> _track = _bar->addChild(make<Sprite>());
    Ref<Sprite> _ruler = _bar->addChild(make<Sprite>());
    Weak<Stage> _listenedStage;
    Callback<void()> _onLoadMore;
    double _loadMoreDistance = 0;
    double _loadMoreThreshold = 0;
    double _rulerLength = 0;
    double _start;
    /// Where this window has last put the content.
    double _placedAt;
    /// The positionings still to come after the ruler's release.
    int _stepsLeft = 0;
    bool _dragging = false;
    bool _armed = false;
};

} // namespace vistrel
