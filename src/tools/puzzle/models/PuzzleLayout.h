#pragma once

#include <QJsonArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

/// Where the pieces of one puzzle lie and which of them are joined: the rules of the game, apart from the pictures.
/// Pieces are numbered in grid order, rows from the top. A link always joins true grid neighbours, both ways, and is
/// never undone, so joined pieces (a chunk) stay one cell apart and move together.
class PuzzleLayout {
public:
    /// How close, on each axis, a piece must come to its neighbour's place to join it.
    static constexpr double SNAP_ACCURACY = 20;

    struct Candidate {
        int piece = 0;
        /// The side of that piece at which the searching piece lies.
        unsigned relation = 0;
    };

    struct ChunkBounds {
        int top = 0;
        int right = 0;
        int bottom = 0;
        int left = 0;
        std::vector<int> members;
    };

    PuzzleLayout(int rows, int columns, QSizeF cell);

    int rows() const { return _rows; }
    int columns() const { return _columns; }
    int count() const { return _rows * _columns; }
    QSizeF cell() const { return _cell; }
    int index(int row, int column) const { return row * _columns + column; }
    int row(int piece) const { return piece / _columns; }
    int column(int piece) const { return piece % _columns; }
    /// The grid neighbour on that side, or -1 on the border.
    int neighbour(int piece, unsigned side) const;

    QPointF position(int piece) const { return _pieces.at(std::size_t(piece)).position; }
    void setPosition(int piece, QPointF position) { _pieces.at(std::size_t(piece)).position = position; }
    bool linked(int piece, unsigned side) const { return _pieces.at(std::size_t(piece)).links.at(side); }
    /// Joins a piece with its neighbour on that side, both ways.
    void link(int piece, unsigned side);
    /// The pointer that drags a piece's chunk, or an empty text.
    const QString& dragId(int piece) const { return _pieces.at(std::size_t(piece)).dragId; }
    /// Gives the id to every member of the piece's chunk.
    void setDragId(int piece, const QString& id);

    /// Every member, the piece first.
    std::vector<int> chunk(int piece) const;
    ChunkBounds chunkBounds(int piece) const;
    /// Pieces lying next to this one within the snap distance, in grid order, whether they belong there or not.
    std::vector<Candidate> checkBounds(int piece) const;
    /// Joins the piece and every member of its chunk with the true neighbours found beside them. The one that joins
    /// moves, with its chunk; the one joined stays. Whether any join was made. `joined` collects the pieces that were
    /// joined, to bring to the front.
    bool snapIfCorrect(int piece, std::vector<int>* joined = nullptr);
    /// Puts every other member of the piece's chunk one cell from its links, relative to the piece.
    void lineUp(int piece);
    /// The place for the piece at which its whole chunk lies inside a field, with a margin; its own if it does.
    QPointF keptInside(int piece, QSizeF field) const;
    /// Every piece joined on every inner side.
    bool isComplete() const;

    /// One array per row, top row first, of {"x", "y", and "topPiece" … "leftPiece" as [row, column] where linked}.
    QJsonArray save() const;
    /// Restores positions and links from such rows, or nothing when they do not cover the grid. A link counts only
    /// when it names the true neighbour on that side and that neighbour's entry links back. A piece whose place is
    /// missing lies beside a placed piece it is joined to, else at `unplaced()`; without it, nothing is restored.
    static std::optional<PuzzleLayout> load(const QJsonArray& rows, int rowCount, int columnCount, QSizeF cell,
                                            const std::function<QPointF()>& unplaced = {});

private:
    struct Place {
        QPointF position;
        std::array<bool, 4> links{};
        QString dragId;
    };

    bool snapFrom(int piece, int source, std::vector<bool>& visited, std::vector<int>* joined);
    QPointF besideFrom(int source, unsigned side) const;

    int _rows;
    int _columns;
    QSizeF _cell;
    std::vector<Place> _pieces;
};

} // namespace vistrel
