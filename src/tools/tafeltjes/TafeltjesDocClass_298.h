#pragma once

#include "toolFramework/ToolAppBase.h"

#include <vector>

namespace vistrel {

class MouseEvent;
class XRow;
class ZdCheckbox;

/// Which cells of the times-table grid a pick lights and which sums it writes: the rectangle from the bottom-left
/// corner up to the picked column and row.
struct TimesGridPick {
    int x = 1;
    int y = 1;

    bool lights(int column, int row) const { return column <= x && row <= y; }
    /// The factor written in a cell on the grid's edge, or nothing.
    QString factorIn(int column, int row) const;
    /// The sum in the picked order, and turned round.
    QString sum() const;
    QString turnedSum() const;
};

/// The times tables as a 10 by 10 grid: a pressed cell lights the rectangle from the bottom-left corner, writes its
/// two factors on the edges and the sum both ways round. The menu hides the factors or the sums.
class TafeltjesDocClass_298 final : public ToolAppBase {
public:
    static constexpr int SIDE = 10;
    static constexpr double STEP = 42;

    /// One cell of the grid and where it stands in the tables.
    struct Cell {
        Ref<MovieClip> clip;
        int thisX;
        int thisY;
        int onState = 0;
    };

    TafeltjesDocClass_298();

    QRectF getFixedBounds() const override { return {0, 0, 670, 505}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const std::vector<Cell>& cells() const { return _cells; }
    TimesGridPick pick() const { return _pick; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void gridPressed(MouseEvent& event);
    void update();
    void updateClips();
    void showSom();

    Ref<MovieClip> _content;
    Ref<MovieClip> _grid;
    std::vector<Cell> _cells;
    Ref<XRow> _row;
    Ref<ZdCheckbox> _resultsBox;
    Ref<ZdCheckbox> _sumBox;
    TimesGridPick _pick;
    bool _stateApplied = false;
};

} // namespace vistrel
