#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "tools/mozaiek/rules/MozaiekPictures.h"

#include <QHash>

namespace vistrel {

class MouseEvent;

/// A square grid of coloured dots. It shows a picture given as rows of palette indices, can be painted dot by dot in
/// the brush colour, writes its dots back as indices, and compares them with a picture, marking every dot that differs
/// in red, or framing the grid in green when none does; the marks fade in 2 s.
class paintBitmap final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit paintBitmap(int toWidth = 10, int toHeight = 10, double toScale = 30, bool toRound = true);

    /// Only a grid that listens can be painted.
    void activateListeners(bool state);

    Rgb color() const { return _pixelColor; }
    void setColor(Rgb color) { _pixelColor = color & 0xFFFFFF; }
    /// Each of these rebuilds the grid in white.
    void setBitmapScale(double scale);
    int bitmapWidth() const { return _bitmapWidth; }
    void setBitmapWidth(int width);
    int bitmapHeight() const { return _bitmapHeight; }
    void setBitmapHeight(int height);
    double cellWidth() const { return _toScale; }
    double picWidth() const { return _bitmapWidth * _toScale; }
    double picHeight() const { return _bitmapHeight * _toScale; }
    /// Takes the size of a picture, and rebuilds nothing.
    void setWidthHeightFromData(const MozaiekImage& data);

    void clearBitmap(Rgb backColor = 0xFFFFFF);
    void createIndexedPalet(const std::vector<Rgb>& paletColors);
    void load(const MozaiekImage& data, const std::vector<Rgb>& paletColors);
    /// The dots as palette indices: "0,0,1-2,2,2-0,1,0".
    QString save() const;
    /// Shows where the dots differ from the picture, at the same row and column, and whether none does.
    bool checkBitmap(const MozaiekImage& targetData, const std::vector<Rgb>& paletColors);
    /// Outside the grid, none.
    std::optional<Rgb> pixel(int column, int row) const;
    bool checkShown() const { return _checkGrid->visible(); }

    void destroy() override;

private:
    void setupBitmap(Rgb backColor = 0xFFFFFF);
    std::size_t cellIndex(int column, int row) const;
    void drawDot(int column, int row, Rgb color);
    void paintAt(QPointF point);
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void ended(MouseEvent& event);
    void hideCheck();

    int _bitmapWidth;
    int _bitmapHeight;
    double _toScale;
    bool _toRound;
    std::vector<Rgb> _bitmapData;
    Rgb _pixelColor = 0;
    std::vector<Rgb> _paletColors;
    QHash<Rgb, int> _indexPaletColors;
    bool _mouseDown = false;
    bool _listening = false;
    Ref<Sprite> _mouseListener = addChild(make<Sprite>());
    Ref<Shape> _checkGrid = addChild(make<Shape>());
    Ref<Shape> _bitmapGrid = addChild(make<Shape>());
};

} // namespace vistrel
