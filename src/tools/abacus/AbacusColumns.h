#pragma once

#include <QJsonValue>

#include <array>
#include <vector>

namespace vistrel {

/// The counting rule of a four-column abacus: thousands, hundreds, tens and units, each 0 to 9. A plus on a full column
/// carries its ten balls into the column on its left; a minus on an empty one borrows a ball of its left column as
/// ten. Carries and borrows are flights that the view plays and reports back, so the number never leaves 0 to 9999.
class AbacusColumns {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int BALLS = 10;

    /// Balls that fly to or from one column.
    struct Flight {
        enum class Kind { Carry, Borrow };
        Kind kind;
        /// The column whose ten balls fly, 0 (thousands) to 3 (units).
        int column;
        /// The slot of the left column's ball where they meet, 1 to 10.
        int leftSlot;
        /// Seconds before the balls set off.
        double delay;
    };

    int value(int column) const { return _values.at(std::size_t(column)); }
    /// Adds one ball to a column or takes one away, and tells which flights that starts.
    std::vector<Flight> change(int column, int delta);
    /// The balls of a carry have arrived: the column empties and its left neighbour gains one ball.
    std::vector<Flight> carryEnded(int column);
    /// The balls of a borrow have arrived: nine of the ten stay.
    void borrowEnded(int column);

    /// The digit to store for a column: a borrowing column stores the 9 that it ends with, since its neighbour has
    /// already given up its ball.
    int storedDigit(int column) const;
    /// A stored digit as a number of balls to add: 0 to 10, with anything that is no number as 0.
    static int readDigit(const QJsonValue& value);

private:
    bool roomOnLeft(int column) const;
    bool valueOnLeft(int column) const;
    void startBorrow(int column, std::vector<Flight>& flights);
    void step(int column, int delta, std::vector<Flight>& flights);

    std::array<int, COLUMNS> _values{};
    std::array<bool, COLUMNS> _borrowing{};
};

} // namespace vistrel
