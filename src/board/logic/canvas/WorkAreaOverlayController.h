#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

#include <QRectF>

#include <optional>

namespace vistrel {

class Vistrel;

/// Dims everything around the sector in view, while that is shown at its fitted size or closer.
class WorkAreaOverlayController final : public virtual Object {
public:
    WorkAreaOverlayController(Vistrel& mainApp, DisplayObjectContainer& holder);

    /// Draws the bands round that sector, for the canvas size as it is now, and fades them in.
    void updateOverlayPositions(const QString& gridLocation = "center", Duration fadeInDelay = 1s,
                                Duration fadeInTime = 0.5s);
    void clearOverlay();
    /// While ignored or disabled, no bands are drawn.
    void setIgnoreOverlay(bool ignore) { _ignoreOverlay = ignore; }
    bool overlayEnabled() const { return _overlayEnabled; }
    /// The sector left plain in the holder's coordinates, while bands are drawn round it.
    std::optional<QRectF> plainSector() const { return _plainSector; }
    void setOverlayEnabled(bool enabled);

private:
    Vistrel& _mainApp;
    Ref<Sprite> _bands = make<Sprite>();
    bool _ignoreOverlay = false;
    bool _overlayEnabled = true;
    std::optional<QRectF> _plainSector;
};

} // namespace vistrel
