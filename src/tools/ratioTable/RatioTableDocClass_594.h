#pragma once

#include "toolFramework/ToolAppBase.h"

#include <vector>

namespace vistrel {

class KeyboardEvent;
class RatioInputHolder;
class ZdButton;
class ZdInputField;

/// A table of free-text cells, grown and shrunk by whole columns and rows, as used for ratio tables. The first column
/// is wider and left-aligned, the others are centred.
class RatioTableDocClass_594 final : public ToolAppBase {
public:
    static constexpr int START_COLUMNS = 3, START_ROWS = 2;
    /// The table grows no larger, and a stored table larger than this is cut to it: more would not fit on any board.
    static constexpr int MAX_COLUMNS = 30, MAX_ROWS = 50;
    static constexpr double TABLE_X = 64, SPACING = 10, FIRST_MIN_WIDTH = 80, MIN_WIDTH = 60;

    RatioTableDocClass_594();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// Gives the cell under the point of the background the focus; nothing beyond the table's right or bottom edge.
    void selectField(double x, double y);

    int columns() const { return _rows.empty() ? 0 : int(_rows.front().size()); }
    int rows() const { return int(_rows.size()); }
    Ref<ZdInputField> cell(int column, int row) const { return _rows.at(std::size_t(row)).at(std::size_t(column)); }
    /// The left edges of the columns and the top edges of the rows, with the table's right and bottom edge last.
    const std::vector<double>& columnEdges() const { return _columnEdges; }
    const std::vector<double>& rowEdges() const { return _rowEdges; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildTable(int columns, int rows);
    Ref<ZdInputField> makeCell(int column, int row);
    void addColumn();
    void removeColumn();
    void addRow();
    void removeRow();
    void updateButtons();
    void layOut();
    void keyDown(KeyboardEvent& event);
    void clearTable();
    void startWithoutState() override;

    Ref<ZdButton> _removeColumn, _addColumn, _removeRow, _addRow;
    Ref<RatioInputHolder> _holder;
    Ref<Sprite> _cellLayer;
    std::vector<std::vector<Ref<ZdInputField>>> _rows;
    std::vector<double> _columnEdges, _rowEdges;
    bool _stateApplied = false;
};

} // namespace vistrel
