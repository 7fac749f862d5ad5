#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/math/TableCells.h"

namespace vistrel {

class ZdButton;
class ZdInputField;
class ZdLabelSizeColor;

/// A two-row table of x/y pairs: a heading column with the row names, then one column per pair, sorted by x. Every
/// cell takes a whole number from the keyboard; a trailing empty column invites the next pair, and arrows page
/// through pairs that do not fit. Each edit is reported with the pair before and after it.
///
///     auto table = make<ZdTable>(ZdTable::Options{.arrowLeft = ..., .tableMaxWidth = 290, .onChange = {...}});
///     table->addValue(2, 4);
class ZdTable final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double HEIGHT = 70;
    static constexpr double COLUMN_WIDTH = 40;
    /// Where the grid begins, right of the room that the left arrow takes.
    static constexpr double GRID_LEFT = 12.25;
    static constexpr QSizeF ARROW_SIZE{26.1, 19.25};

    /// Old x, old y, new x, new y, as texts: a number, the typed text, ".." for a blank cell, and "NaN" for the old
    /// value of the edited cell when it was blank.
    using OnChange = Callback<void(const QString&, const QString&, const QString&, const QString&)>;

    struct Options {
        /// The looks of the arrows, and of each while it cannot be used.
        Ref<DisplayObject> arrowLeft;
        Ref<DisplayObject> arrowLeftOff;
        Ref<DisplayObject> arrowRight;
        Ref<DisplayObject> arrowRightOff;
        /// With the arrows.
        double tableMaxWidth = 230;
        bool visibleWithoutValues = false;
        OnChange onChange;
        /// The complete or half-filled pairs that addValue() takes.
        int maxValues = 2;
        /// While there are fewer, an empty column waits for the next pair.
        bool showEmptyValue = true;
    };

    explicit ZdTable(const Options& options);

    /// Drops the empty and half-filled pairs first when the empty column is on; adds while there is room for another
    /// pair, or always with `ignoreMaxValues`.
    void addValue(double x, double y, bool ignoreMaxValues = false);
    /// Appends an empty pair when one is due; draws nothing.
    void addEmptyValue();
    /// Every pair equal to (x, y).
    void removeValue(double x, double y);
    void removeAllValues();
    int getNrOfValues(bool countHalfValues) const;
    /// The pair at that place in sorted order; blank cells read NaN. Throws std::out_of_range past the end.
    QPointF getValueWithId(int index) const;
    int pairCount() const { return int(_pairs.size()); }

    const QString& labelX() const { return _labelX; }
    const QString& labelY() const { return _labelY; }
    void setLabelX(const QString& name);
    void setLabelY(const QString& name);
    bool inputEnabled() const { return _inputEnabled; }
    void setInputEnabled(bool enabled);
    /// How many value columns fit the width: 4 for the default 230, 5 for 290.
    int columnsThatFit() const;

    /// Builds the table anew.
    void drawTable();
    void destroy() override;

private:
    struct Cell {
        Ref<ZdInputField> field;
        std::size_t pair = 0;
        bool isX = true;
        QString shown;
    };
    struct EditMemory {
        bool isX = true;
        QString x;
        QString y;
        int caret = 0;
    };

    bool emptyPairDue() const;
    void page(int step);
    void addCell(std::size_t pair, bool isX, double left);
    void cellChanged(std::size_t pair, bool isX, const QString& text);
    /// Stores the typed text and tells the owner; draws nothing.
    void report(std::size_t pair, bool isX, const QString& text);
    void commitPendingEdits();
    void clearCells();
    void focusLost();

    Ref<ZdButton> _left;
    Ref<ZdButton> _right;
    Ref<Sprite> _cellLayer = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _xName;
    Ref<ZdLabelSizeColor> _yName;
    std::vector<Cell> _cells;

    std::vector<TablePair> _pairs;
    double _maxWidth;
    bool _visibleWithoutValues;
    OnChange _onChange;
    int _maxValues;
    bool _showEmptyValue;
    QString _labelX = QStringLiteral("x");
    QString _labelY = QStringLiteral("y");
    bool _inputEnabled = true;
    int _firstShown = 0;
    std::optional<EditMemory> _editing;
    /// Cells that are taken down while the table is rebuilt do not end the edit.
    bool _rebuilding = false;
    /// Counts the builds, so that a late change notice of a cell that is gone is ignored.
    int _build = 0;
};

} // namespace vistrel
