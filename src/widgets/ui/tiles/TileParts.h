#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class ZdLabelSizeColor;

/// What media tiles and the tiles of lists look like: a white picture box over a title, on a pale blue face.
namespace TileLook {

/// From the tile's corner to the picture box.
inline constexpr int MARGIN = 4;
inline constexpr double TITLE_MARGIN = 5;

/// An empty box is left out.
void draw(Graphics& graphics, QSizeF tile, QSizeF box, bool highlighted);
Ref<ZdLabelSizeColor> makeTitle(const QString& text, double tileWidth);
/// Centres the title between two heights.
void placeTitle(DisplayObject& title, double top, double bottom);

} // namespace TileLook

/// Shows one picture as large as fits a rectangle, in its middle. It takes no pointer input.
class PictureArea final : public Sprite {
public:
    enum class Centring { OnPixel, Exact };

    explicit PictureArea(const QRectF& area, Centring centring = Centring::OnPixel);

    /// Replaces the picture.
    void show(const Ref<DisplayObject>& picture);

private:
    QRectF _area;
    Centring _centring;
};

} // namespace vistrel
