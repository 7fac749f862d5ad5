#pragma once

#include "platform/display/DisplayObject.h"

#include <QRegion>

namespace vistrel {

/// Collects the part of a stage that must be painted again. An object's old place is noted just before its first
/// change, and its new place when the next paint begins. On the way up, cached pictures learn of it too.
class Damage {
public:
    enum class Change {
        /// It moves, fades, hides or leaves; its own picture stays the same.
        Placement,
        Content,
        /// It has just been added, so there is no old place.
        Arrival,
    };

    /// Pixels that smoothing and hairlines add round any bounds, at pixel ratio 1.
    static constexpr double FRINGE = 3;

    explicit Damage(Stage& stage) : _stage(stage) {}

    static void willChange(DisplayObject& object, Change change);
    static void changedIn(DisplayObject& object, const QRectF& part);

    void add(const QRectF& stageArea);
    void addAll();
    bool isEmpty() const { return _region.isEmpty() && _changed.empty(); }
    /// The pixels to paint. Starts collecting anew.
    QRegion take();

private:
    /// Drops the filtered pictures that hold the object, and damages whatever it is a mask for.
    static void tellDependants(DisplayObject& object, Change change);
    /// Carries an area of the object up to the stage.
    static void carryUp(DisplayObject& object, QRectF area);
    QRect allPixels() const;
    void requestPaint();

    Stage& _stage;
    QRegion _region;
    std::vector<Weak<DisplayObject>> _changed;
    bool _requested = false;
};

/// Rectangles that cover the region, merged wherever painting them apart would cost more than the space between.
std::vector<QRect> patchesOf(const QRegion& region);

} // namespace vistrel
