#pragma once

#include "platform/display/Sprite.h"
#include "tools/puzzle/models/NotchModel.h"

namespace vistrel {

class Bitmap;
class BitmapData;

/// One jigsaw piece on the board: its cell of the picture, with a thin blue edge baked into the pixels, shown at the
/// scale that makes the assembled puzzle 420 units square. Its position is the top-left corner of its cell; where
/// pieces lie and which are joined is the board's layout.
class Piece : public Sprite {
public:
    Piece(int row, int column);

    int row() const { return _row; }
    int column() const { return _column; }
    /// The cell, tabs not included, in display units; empty until drawn.
    double width() const override { return _cell.width(); }
    double height() const override { return _cell.height(); }
    bool drawn() const { return bool(_display); }
    const Ref<Bitmap>& displayBitmap() const { return _display; }
    /// Whether the piece came to the front in its present drag.
    bool raised() const { return _raised; }
    void setRaised(bool raised) { _raised = raised; }

    /// Cuts the piece's picture out of the board's square picture.
    virtual void draw(const BitmapData& source, int rows, int columns) = 0;
    void destroy() override;

protected:
    /// Shows the outline filled with the picture: `outline` in pixels of a bitmap of `size`, whose top left lies at
    /// `corner` in the picture and at `offset` pixels from the cell's corner.
    void showCut(const BitmapData& source, const QPainterPath& outline, QSize size, QPointF corner, QPointF offset,
                 int rows, int columns);

private:
    int _row;
    int _column;
    QSizeF _cell;
    Ref<Bitmap> _display;
    bool _raised = false;
};

/// A rectangular piece.
class SquarePiece final : public Piece {
public:
    using Piece::Piece;
    void draw(const BitmapData& source, int rows, int columns) override;
};

/// A piece with tabs and blanks, cut along the outline that its record names.
class ClassicPiece final : public Piece {
public:
    ClassicPiece(int row, int column, Ref<NotchModel> notches, const PieceNotchModel& record);

    const PieceNotchModel& pieceNotchModel() const { return _record; }
    /// The tab margins to the left and above, in pixels of the picture.
    QPointF margins() const;
    void draw(const BitmapData& source, int rows, int columns) override;
    void destroy() override;

private:
    Ref<NotchModel> _notches;
    PieceNotchModel _record;
};

} // namespace vistrel
