#pragma once

#include "core/constants/WorkAreas.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Clock.h"

#include <QRectF>
#include <QStringList>

namespace vistrel {

class AsyncUtil;
class DisplayObject;
class Vistrel;

/// Decides which part of the canvas is seen, and how large, by moving and scaling the work area.
class ZoomPan final : public virtual Object {
public:
    /// The names of the sectors, row by row from the top left.
    static inline const QStringList SECTORINDEXES{"linksBoven", "middenBoven", "rechtsBoven", "links",      "center",
                                                  "rechts",     "linksOnder",  "middenOnder", "rechtsOnder"};
    static constexpr double ZOOM_STEP = 0.1, MIN_ZOOM = 0.3, MAX_ZOOM = 20;

    struct Fit {
        /// A recorded move always clears the selection and takes a second.
        bool addToCommandQueue = true;
        bool keepSelection = false;
        Duration zoomTime = 1s;
        bool updateDefaultScaleFactor = false;
    };

    explicit ZoomPan(Vistrel& mainApp);
    /// An unknown name means the middle sector.
    static int sectorIndex(const QString& name);

    /// Fits that sector between the tab bar and the menu bar.
    void zoomToBounds(const QString& gridLocation, const Fit& options);
    void zoomToBounds(const QString& gridLocation = "center") { zoomToBounds(gridLocation, {}); }
    void zoomFullsize() { zoomToBounds(currentSectorName()); }
    /// Brings a rectangle of the page to the middle of the view, as an undo step.
    void zoomToBoundsFromRect(const QRectF& rect);
    /// Brings something on the page shown that does not show whole between the bars to the middle of the view, as
    /// zoomToBoundsFromRect() does; what shows whole stays where it is.
    void bringIntoView(const Ref<DisplayObject>& object);
    /// One step about the middle of the stage, as an undo step.
    void zoomIn();
    void zoomOut();

    // These record nothing.
    void zoomAndPan(double scaleFactor, QPointF position, Duration zoomTime = 1s);
    /// Multiplies the level by one plus the step.
    void zoom(double zoomStep);
    /// Glides to that position.
    void setPanValueTo(QPointF position);
    void panSetOffset(QPointF offset);

    /// Whether dragging moves the view.
    bool panningActive() const { return _panningActive; }
    void setPanningActive(bool active);

    int currentSector() const { return _currentSector; }
    QString currentSectorName() const { return SECTORINDEXES.at(_currentSector); }
    QRectF currentSectorRectangle() const;
    /// The current sector as it shows on the stage between the bars, and beside the standing toolbar where that stands
    /// at its edge; none before the board is on the stage.
    std::optional<QRectF> pageOnStage() const;
    /// The standing toolbar's box on the stage while it stands beside the page, not mounted in the bar at the foot.
    std::optional<QRectF> standingToolbar() const;
    double currentZoomLevel() const { return _currentZoomLevel; }
    double defaultZoomLevel() const { return _defaultZoomLevel; }
    /// The size of a sector on the stage, as it was last fitted.
    double scaleFactorWidth() const { return _fittedSize.width(); }
    double scaleFactorHeight() const { return _fittedSize.height(); }

private:
    /// The part of the stage between the bars.
    QRectF viewport() const;
    double fitScale();
    void recordZoom(double step);
    void viewSettled();
    void startPan(MouseEvent& event);
    void pan(MouseEvent& event);
    void endPan();

    struct Drag {
        QPointF pointer;
        QPointF holder;
    };

    Vistrel& _mainApp;
    int _currentSector = WorkAreas::MIDDLECENTER;
    double _currentZoomLevel = 1;
    double _defaultZoomLevel = 1;
    /// The sector size that the default level was fitted to.
    QSizeF _defaultSectorSize;
    QSizeF _fittedSize{0, 0};
    bool _panningActive = false;
    std::optional<Drag> _drag;
    Ref<AsyncUtil> _notifier;
};

} // namespace vistrel
