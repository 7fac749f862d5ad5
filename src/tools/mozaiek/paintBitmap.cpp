/*
 * Holds a grid of colours, row by row in _bitmapData, and draws it as dots or squares. Resizing,
 * clearing and loading go through setupBitmap, which starts both the data and the drawing afresh.
 * The mouse handlers turn a press, a drag and its end into calls to paintAt, which changes one
 * cell and draws it. Colours become palette indices in save through the table made by
 * createIndexedPalet, so that table must fit the picture first. checkBitmap draws its marks on a
 * separate layer that fades away.
 */
#include "tools/mozaiek/paintBitmap.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

#include <QStringList>
#include <cmath>

namespace vistrel {

namespace {

constexpr Rgb WHITE_OUTLINE = 0xEEEEEE;
constexpr Rgb WRONG_COLOR = 0xFF0000;
constexpr Rgb RIGHT_COLOR = 0x00AA00;
constexpr double WRONG_LINE = 3;
// The right frame is drawn around the grid with a line this wide.
constexpr double RIGHT_BAND = 20;
constexpr double RIGHT_ALPHA = 0.7;
constexpr Duration CHECK_FADE = 2s;

} // namespace

paintBitmap::paintBitmap(int toWidth, int toHeight, double toScale, bool toRound)
    : _bitmapWidth(std::max(toWidth, 1)), _bitmapHeight(std::max(toHeight, 1)), _toScale(toScale), _toRound(toRound)
{
    _checkGrid->setVisible(false);
    setupBitmap();
}

void paintBitmap::activateListeners(bool state)
{
    if (state == _listening)
        return;
    _listening = state;
    // The dots take the presses on the input surface's behalf; both are the grid's.
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &paintBitmap::pressed});
    setEventListener(state, MouseEvent::MOUSE_UP, {this, &paintBitmap::ended});
    setEventListener(state, MouseEvent::ROLL_OUT, {this, &paintBitmap::ended});
    // pressed adds the move listener in the middle of a stroke, so it has to be taken off
    // separately, and the stroke is forgotten.
    if (!state) {
        removeEventListener(MouseEvent::MOUSE_MOVE, {this, &paintBitmap::moved});
        _mouseDown = false;
    }
}

void paintBitmap::setBitmapScale(double scale)
{
    _toScale = scale;
    setupBitmap();
}

void paintBitmap::setBitmapWidth(int width)
{
    _bitmapWidth = std::max(width, 1);
    setupBitmap();
}

void paintBitmap::setBitmapHeight(int height)
{
    _bitmapHeight = std::max(height, 1);
    setupBitmap();
}

// Takes the column count from the first row; empty data changes nothing. The cells are not
// rebuilt, so setupBitmap or clearBitmap must run before they are used, or cellIndex would count
// with the new width in data of the old size.
void paintBitmap::setWidthHeightFromData(const MozaiekImage& data)
{
    if (data.empty() || data.front().empty())
        return;
    _bitmapWidth = int(data.front().size());
    _bitmapHeight = int(data.size());
}

void paintBitmap::clearBitmap(Rgb backColor)
{
    // Keeps the lower 24 bits, as the palette table does, so that the background is found there:
    // 0xFF2266AF becomes 0x2266AF.
    setupBitmap(backColor & 0xFFFFFF);
}

void paintBitmap::createIndexedPalet(const std::vector<Rgb>& paletColors)
{
    _indexPaletColors.clear();
    for (std::size_t index = 0; index < paletColors.size(); ++index)
        _indexPaletColors.insert(paletColors.at(index) & 0xFFFFFF, int(index));
}

void paintBitmap::setupBitmap(Rgb backColor)
{
    // Everything painted so far is lost here.
    _bitmapData.assign(std::size_t(_bitmapWidth) * std::size_t(_bitmapHeight), backColor);
    Graphics& surface = _mouseListener->graphics();
    surface.clear();
    // An invisible fill over the whole grid, which gives the input surface an extent between the
    // dots as well.
    surface.beginFill(0xFFFFFF, 0);
    surface.drawRect(0, 0, picWidth(), picHeight());
    surface.endFill();
    _bitmapGrid->graphics().clear();
    // Square cells are not drawn for the background; they appear once load or paintAt draws them.
    if (!_toRound)
        return;
    for (int row = 0; row < _bitmapHeight; ++row)
        for (int column = 0; column < _bitmapWidth; ++column)
            drawDot(column, row, backColor);
}

void paintBitmap::drawDot(int column, int row, Rgb color)
{
    Graphics& dots = _bitmapGrid->graphics();
    // A white dot would not show on a white ground, hence the pale outline.
    if (color == BaseStyles::colorWhite)
        dots.lineStyle(1, WHITE_OUTLINE);
    else
        dots.lineStyle();
    dots.beginFill(color);
    if (_toRound)
        dots.drawCircle((column + 0.5) * _toScale, (row + 0.5) * _toScale, _toScale / 2 - 1);
    else
        dots.drawRect(column * _toScale, row * _toScale, _toScale, _toScale);
    dots.endFill();
}

void paintBitmap::load(const MozaiekImage& data, const std::vector<Rgb>& paletColors)
{
    _paletColors = paletColors;
    createIndexedPalet(paletColors);
    setWidthHeightFromData(data);
    setupBitmap();
    for (int row = 0; row < std::min(_bitmapHeight, int(data.size())); ++row) {
        const auto& cells = data.at(std::size_t(row));
        for (int column = 0; column < std::min(_bitmapWidth, int(cells.size())); ++column) {
            const int index = cells.at(std::size_t(column));
            // An index outside the palette leaves the cell in the colour that setupBitmap gave it.
            // Rows that are too short do the same for their missing cells.
            if (index < 0 || index >= int(paletColors.size()))
                continue;
            const Rgb color = paletColors.at(std::size_t(index)) & 0xFFFFFF;
            _bitmapData.at(cellIndex(column, row)) = color;
            drawDot(column, row, color);
        }
    }
}

QString paintBitmap::save() const
{
    QStringList rows;
    for (int row = 0; row < _bitmapHeight; ++row) {
        QStringList cells;
        for (int column = 0; column < _bitmapWidth; ++column) {
            // Every dot has a palette colour; one that had none would be written as the background's index 0.
            cells.append(QString::number(_indexPaletColors.value(_bitmapData.at(cellIndex(column, row)))));
        }
        rows.append(cells.join(','));
    }
    // Commas part the cells and dashes the rows, so a grid of two by two may read "0,1-2,0".
    return rows.join('-');
}

bool paintBitmap::checkBitmap(const MozaiekImage& targetData, const std::vector<Rgb>& paletColors)
{
    _paletColors = paletColors;
    Graphics& marks = _checkGrid->graphics();
    marks.clear();
    marks.lineStyle(WRONG_LINE, WRONG_COLOR);
    bool same = true;
    for (int row = 0; row < _bitmapHeight; ++row)
        for (int column = 0; column < _bitmapWidth; ++column) {
            // Stays empty where the target has no cell or no valid colour; an empty value equals
            // no pixel, so such a cell counts as wrong.
            std::optional<Rgb> wanted;
            if (row < int(targetData.size()) && column < int(targetData.at(std::size_t(row)).size()))
                if (const int index = targetData.at(std::size_t(row)).at(std::size_t(column));
                    index >= 0 && index < int(paletColors.size()))
                    wanted = paletColors.at(std::size_t(index)) & 0xFFFFFF;
            if (wanted == pixel(column, row))
                continue;
            same = false;
            marks.beginFill(WRONG_COLOR);
            marks.drawRect(column * _toScale, row * _toScale, _toScale, _toScale);
            marks.endFill();
        }
    // An earlier fade would otherwise go on lowering the alpha and hide the new marks when it
    // ends.
    Tween::killTweensOf(_checkGrid);
    _checkGrid->setVisible(true);
    _checkGrid->setAlpha(1);
    if (same) {
        marks.clear();
        marks.lineStyle(RIGHT_BAND, RIGHT_COLOR);
        // The line is centred on the rectangle's edge, so moving that edge out by 10 makes the
        // band of 20 run from -20 to 0, just outside the dots.
        marks.drawRect(-RIGHT_BAND / 2, -RIGHT_BAND / 2, picWidth() + RIGHT_BAND, picHeight() + RIGHT_BAND);
        _checkGrid->setAlpha(RIGHT_ALPHA);
    }
    Tween::to(_checkGrid, CHECK_FADE, {.alpha = 0, .onComplete = {this, &paintBitmap::hideCheck}});
    return same;
}

void paintBitmap::hideCheck()
{
    _checkGrid->setVisible(false);
    _checkGrid->setAlpha(1);
}

std::size_t paintBitmap::cellIndex(int column, int row) const
{
    // With 10 columns, column 3 of row 2 is cell 2 * 10 + 3 = 23.
    return std::size_t(row) * std::size_t(_bitmapWidth) + std::size_t(column);
}

std::optional<Rgb> paintBitmap::pixel(int column, int row) const
{
    // An empty result marks a place outside the grid, and paintAt uses that as its bounds check.
    if (column < 0 || row < 0 || column >= _bitmapWidth || row >= _bitmapHeight)
        return {};
    return _bitmapData.at(cellIndex(column, row));
}

void paintBitmap::paintAt(QPointF point)
{
    // Rounding down matters left of and above the grid: -5 / 38 gives -1, which is refused, where
    // cutting off the fraction would give 0 and paint the first column.
    const int column = int(std::floor(point.x() / _toScale));
    const int row = int(std::floor(point.y() / _toScale));
    if (!pixel(column, row))
        return;
    _bitmapData.at(cellIndex(column, row)) = _pixelColor;
    drawDot(column, row, _pixelColor);
}

void paintBitmap::pressed(MouseEvent& event)
{
    event.stopPropagation();
    _mouseDown = true;
    paintAt(_mouseListener->globalToLocal(event.stagePoint()));
    // Moves are listened to from here until the stroke ends.
    addEventListener(MouseEvent::MOUSE_MOVE, {this, &paintBitmap::moved});
}

void paintBitmap::moved(MouseEvent& event)
{
    if (_mouseDown)
        paintAt(_mouseListener->globalToLocal(event.stagePoint()));
}

void paintBitmap::ended(MouseEvent& event)
{
    // The flag is cleared in the same step, so a roll-out after the release does not paint a
    // second time. A point that has already left the grid is ignored by paintAt.
    if (std::exchange(_mouseDown, false))
        paintAt(_mouseListener->globalToLocal(event.stagePoint()));
    removeEventListener(MouseEvent::MOUSE_MOVE, {this, &paintBitmap::moved});
}

void paintBitmap::destroy()
{
    // Takes the listeners off before the cells go, so that no press can reach an emptied grid.
    activateListeners(false);
    // A fade that is still running would end on a grid that is gone.
    Tween::killTweensOf(_checkGrid);
    _mouseListener->graphics().clear();
    _checkGrid->graphics().clear();
    _bitmapGrid->graphics().clear();
    _bitmapData.clear();
    _paletColors.clear();
    _indexPaletColors.clear();
    Sprite::destroy();
}

} // namespace vistrel
