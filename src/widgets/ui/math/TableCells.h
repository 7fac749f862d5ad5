#pragma once

#include <QString>

#include <cmath>
#include <vector>

namespace vistrel {

/// One cell of a value table: a number that the program put there, the text that the user typed, or blank.
class TableCell {
public:
    /// What a blank cell shows until the user types over it.
    static inline const QString BLANK = QStringLiteral("..");

    /// A number that is not finite makes a blank cell.
    static TableCell number(double value) { return std::isfinite(value) ? TableCell(value, {}, false) : blank(); }
    static TableCell typed(const QString& text) { return TableCell(NAN, text, true); }
    static TableCell blank() { return typed(BLANK); }

    /// Whether it reads as a number: "..", "" and "-" do not.
    bool filled() const { return !std::isnan(value()); }
    /// NaN when blank.
    double value() const;
    /// The number in its shortest form, or the text as typed.
    QString storedText() const;
    /// What the cell shows a pupil: numbers with the decimal sign of the language.
    QString shownText() const;

    bool operator==(const TableCell& other) const
    {
        return storedText() == other.storedText() && _isText == other._isText;
    }

private:
    TableCell(double number, QString text, bool isText) : _number(number), _text(std::move(text)), _isText(isText) {}

    double _number;
    QString _text;
    bool _isText;
};

struct TablePair {
    TableCell x = TableCell::blank();
    TableCell y = TableCell::blank();

    bool complete() const { return x.filled() && y.filled(); }
    bool half() const { return x.filled() != y.filled(); }
    bool empty() const { return !x.filled() && !y.filled(); }
    bool operator==(const TablePair&) const = default;
};

/// By x, numerically; pairs with a blank x come last. Pairs of equal x keep their order.
void sortPairs(std::vector<TablePair>& pairs);

} // namespace vistrel
