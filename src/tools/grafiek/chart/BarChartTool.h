#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/grafiek/rules/BarChartRules.h"

#include <array>
#include <optional>

namespace vistrel {

class TextField;
class XRow;
class ZdButton;
class ZdCheckButtonGroup;

/// What sets the bar chart tools apart.
struct BarChartVariant {
    int id;
    /// The library's class of the tool's picture.
    const char* content;
    QRectF bounds;
    BarChartRules::RoundMode roundMode;
    /// The table with labels and percentages, the pie, the menu with its column and mode buttons.
    bool withTable;
    /// Whether closing the tool switches its input off until it is resumed.
    bool listensWhileOpen;
};

/// Columns of numbers, each typed under its bar or set by pressing and dragging on the plot; the larger variant
/// adds a table with percentages, a pie chart and a choice of the charts shown.
class BarChartTool : public ToolAppBase {
public:
    QRectF getFixedBounds() const override { return _variant.bounds; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

protected:
    explicit BarChartTool(const BarChartVariant& variant);

private:
    enum class Mode { Both, Pie, Bars };

    struct Row {
        Ref<TextField> value;
        Ref<TextField> label;
        Ref<TextField> percentage;
        Ref<DisplayObject> swatch;
        Ref<DisplayObject> rowLine;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void restoreValue(int column, const QJsonValue& stored);
    void setupToolMenu();
    void listen(bool state);
    void setColumnCount(int count);
    void rowVisibility(Row& row, bool shown);
    void processNewValues();
    void updateBarChart();
    void updatePieChart();
    void updateBarGraphValues();
    static double fitNumbers(const std::vector<Ref<TextField>>& fields, double size);
    void keepMiddle(TextField& field, const QRectF& art, double size, bool boxed) const;
    void showMode(Mode mode);
    void updateChartNow(QPointF at);
    void valueMaxYChanged(Event& event);
    void valueMinYChanged(Event& event);
    void showAxis(FocusEvent& event);
    void valueTextChangeHandler(Event& event);
    void barchartDOWN(MouseEvent& event);
    void barchartUP(MouseEvent& event);
    void barchartMOVE(MouseEvent& event);
    void barchartROLLOUT(MouseEvent& event);
    void stopProp(MouseEvent& event);

    BarChartVariant _variant;
    Ref<MovieClip> _content;
    Ref<MovieClip> _stat;
    Ref<MovieClip> _staafMC;
    Ref<MovieClip> _pieChart;
    Ref<Sprite> _canvas;
    Ref<Sprite> _pie;
    Ref<Sprite> _overlay;
    /// Round the plot alone, and the taller one round the plot beside the pie, whose axis inputs grow.
    Ref<DisplayObject> _frame;
    Ref<DisplayObject> _frameBesidePie;
    std::array<Row, BarChartRules::MAX_COLUMNS> _rows;
    Ref<TextField> _gvalMin;
    Ref<TextField> _gvalMax;
    std::array<Ref<TextField>, 9> _gvalInner;
    /// Where the art places each inner number and the two axis inputs, at their own size.
    std::array<QRectF, 9> _labelBoxes{};
    QRectF _minBox, _maxBox;
    /// The inner labels' own size, from which they shrink where a label would not fit.
    double _labelSize = 19;
    Ref<XRow> _buttonRow;
    std::array<Ref<ZdButton>, 3> _modeButtons;
    Ref<ZdCheckButtonGroup> _modeGroup;

    int _columnCount = 6;
    std::vector<double> _valuesArray;
    /// The value of each column as the restored state held it, until the column's text changes: a lesson that is
    /// saved again writes what it read, also a value that was no number. The chart counts the shown "0" for that.
    std::array<std::optional<double>, BarChartRules::MAX_COLUMNS> _restoredValues;
    BarChartRules::Axis _axis;
    Mode _mode = Mode::Both;
    bool _barChartMouseDown = false;
    bool _listening = false;
    /// As it was read, so that keys of which the tool knows nothing are written back.
    QJsonObject _loadedStatsData;
    bool _stateLoadedDataApplied = false;
};

/// The table, the bar chart and the pie chart of up to ten columns.
class GrafiekVistrelDocClass_290 final : public BarChartTool {
public:
    GrafiekVistrelDocClass_290();
};

/// A bar chart of ten columns for a page.
class GrafiekComponentDocClass_374 final : public BarChartTool {
public:
    GrafiekComponentDocClass_374();
};

} // namespace vistrel
