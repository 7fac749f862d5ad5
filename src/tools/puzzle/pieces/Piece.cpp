/*
 * Cuts a piece out of the board's square picture and builds what the player sees and presses.
 * SquarePiece and ClassicPiece work out their outline, bitmap size and corner in picture pixels,
 * and showCut turns these into a scaled bitmap with a matching hit area. A piece has to be drawn
 * before its cell has a size.
 */
#include "tools/puzzle/pieces/Piece.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Filters.h"
#include "tools/puzzle/models/PuzzleEnum.h"

#include <cmath>

namespace vistrel {

namespace {

using namespace PuzzleEnum;

/// The thin edge that lets a piece stand out from the picture around it.
std::vector<Filter> edgeGlow()
{
    const GlowFilter glow{.color = BaseStyles::colorBlue_50, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 2};
    GlowFilter inner = glow;
    inner.inner = true;
    return {inner, glow};
}

} // namespace

Piece::Piece(int row, int column) : _row(row), _column(column) {}

void Piece::showCut(const BitmapData& source, const QPainterPath& outline, QSize size, QPointF corner, QPointF offset,
                    int rows, int columns)
{
    // The picture is square, so its width gives the scale for both axes.
    const double scale = PUZZLE_SIZE / source.width();
    const auto cut = make<Shape>();
    Graphics& graphics = cut->graphics();
    // The shift brings the picture's point at the corner to the shape's origin: with a corner of
    // (200, 100), that pixel is drawn at (0, 0).
    graphics.beginBitmapFill(make<BitmapData>(source.image()), QTransform::fromTranslate(-corner.x(), -corner.y()),
                             false);
    graphics.drawPath(outline);
    graphics.endFill();
    cut->setFilters(edgeGlow());
    // A side can be cut down to 0, as when 2 pixels are shared among 3 columns, so at least one
    // pixel is kept.
    const auto pixels = make<BitmapData>(std::max(size.width(), 1), std::max(size.height(), 1), true, 0);
    pixels->draw(cut);
    // Presses count on the piece's outline only, so that a tab lying in a neighbour's blank grabs its own piece.
    const auto area = addChild(make<Shape>());
    area->graphics().beginFill(BaseStyles::colorWhite, 0);
    area->graphics().drawPath(outline);
    area->graphics().endFill();
    area->setScale(scale);
    // The hit area and the bitmap share scale and offset, so that presses match the picture. A tab
    // margin of 30 pixels at scale 0.5 puts both 15 units left of the cell's corner.
    area->setPosition(offset * scale);
    setHitArea(area);
    _display = addChild(make<Bitmap>(pixels));
    _display->setScale(scale);
    _display->setPosition(offset * scale);
    _cell = QSizeF(PUZZLE_SIZE / columns, PUZZLE_SIZE / rows);
}

void Piece::destroy()
{
    removeChildren();
    // The bitmap reference is dropped with the children, so drawn() is false from here on.
    _display = nullptr;
    Sprite::destroy();
}

void SquarePiece::draw(const BitmapData& source, int rows, int columns)
{
    const double width = double(source.width()) / columns;
    const double height = double(source.height()) / rows;
    // The corner is cut from the exact product, so rounding does not add up: 101 pixels in 3
    // columns start column 2 at 67, where whole widths of 33 would give 66.
    const QPoint corner(int(width * column()), int(height * row()));
    const QSize size{int(width), int(height)};
    QPainterPath outline;
    outline.addRect(0, 0, size.width(), size.height());
    showCut(source, outline, size, corner, {}, rows, columns);
}

ClassicPiece::ClassicPiece(int row, int column, Ref<NotchModel> notches, const PieceNotchModel& record)
    : Piece(row, column), _notches(std::move(notches)), _record(record)
{}

QPointF ClassicPiece::margins() const
{
    // Asked for sides with a type other than 0; a side of type 0 takes no margin.
    const auto extent = [&](unsigned side) -> const NotchRecord& {
        const PieceNotchModel::Side& own = _record.sides.at(side);
        return _notches->notch(own.shape, own.variation, own.type, side);
    };
    return {_record.sides.at(LEFT).type ? extent(LEFT).notchWidth : 0,
            _record.sides.at(TOP).type ? extent(TOP).notchHeight : 0};
}

void ClassicPiece::draw(const BitmapData& source, int rows, int columns)
{
    const double width = double(source.width()) / columns;
    const double height = double(source.height()) / rows;
    const auto tab = [&](unsigned side) -> const NotchRecord* {
        const PieceNotchModel::Side& own = _record.sides.at(side);
        return own.type ? &_notches->notch(own.shape, own.variation, own.type, side) : nullptr;
    };
    const QPointF margin = margins();
    const double extraX = margin.x() + (tab(RIGHT) ? tab(RIGHT)->notchWidth : 0);
    const double extraY = margin.y() + (tab(BOTTOM) ? tab(BOTTOM)->notchHeight : 0);
    // A cell 100 wide with 20 pixels of margin on either side gives a bitmap 140 wide that starts
    // 20 left of the cell. The outline moves in by the margin and the finished bitmap moves back
    // by it, which leaves the cell's corner at the piece's origin.
    const QPointF corner = QPointF(int(width * column()), int(height * row())) - margin;
    const QSize size(int(width + extraX), int(height + extraY));
    showCut(source, _record.outline(*_notches).translated(margin), size, corner, -margin, rows, columns);
}

void ClassicPiece::destroy()
{
    // margins and draw read the notches, so neither may be called after this.
    _notches = nullptr;
    Piece::destroy();
}

} // namespace vistrel
