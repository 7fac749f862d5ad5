#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/xySimple/rules/XYSettings.h"

#include <array>

namespace vistrel {

class XRow;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdLabel;
class ZdLabelSizeColor;
class ZdRadioButton;
class ZdRadioGroup;
class xySimpleMenuBar;
class xySimpleObjectData;

/// A coordinate plane on which points, lines and polygons are drawn by tapping grid points, with settings for how far
/// the axes reach, which lines, ticks and numbers show, and the value of a large cell.
class XYSimple2DocClass_567 final : public ToolAppBase {
public:
    XYSimple2DocClass_567();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    enum class Tool { Point = 1, Line, Polygon };

    struct Extent {
        QString name;
        int XYSettings::Extents::* value;
        int maximum;
        Ref<ZdButton> decrease;
        Ref<ZdButton> increase;
        Ref<ZdLabel> label;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    void setupSettings();
    Ref<ZdCheckbox> addCheckbox(YColumn& column, const char* key, bool indented);
    void addExtentRow(YColumn& column, const char* title, Extent& low, Extent& high);
    void setupPage();
    void setAll();
    void draw();
    void drawBackground();
    void drawTicks(int style);
    void drawNumbers(int step);
    void mouseDownPage(MouseEvent& event);
    void mouseUpPage(MouseEvent& event);
    void drawClick();
    void updateDrawingObj();
    void setType(Tool tool);
    void nieuwFigureClicked();
    void opnieuwClicked();
    void stepExtent(Extent& extent, int change);
    XYSettings::Settings settingsOnScreen() const;
    void showSettings(const XYSettings::Settings& settings);
    Ref<ZdLabelSizeColor> addLabel(Sprite& layer, const QString& text, double size);

    Ref<Sprite> _pageHolder;
    Ref<Sprite> _page;
    Ref<Sprite> _Layer1Achter;
    Ref<Sprite> _Layer2Assen;
    Ref<Sprite> _Layer3AssenTekst;
    Ref<Sprite> _Layer4Draw;
    Ref<Sprite> _Layer5Click;

    Ref<XRow> _buttonRow;
    std::array<Ref<ZdButton>, 3> _toolButtons;
    Ref<ZdButton> _nieuwFigure;
    Ref<xySimpleMenuBar> _brushBar;
    Ref<ZdButton> _settingsButton;
    Ref<ZdFlyoutArea> _settingsFlyout;
    Ref<YColumn> _settingsColumn;
    Ref<ZdCheckbox> _coord, _achtergrond, _millimeter, _centimeter, _stappen, _assen;
    Ref<ZdRadioGroup> _stepGroup;
    Ref<ZdRadioGroup> _tickGroup;
    std::array<Extent, 4> _extents;

    XYSettings::Geometry _geometry;
    Tool _typeDraw = Tool::Point;
    bool _bNieuwDrawObject = true;
    int _brushSize = 8;
    Rgb _drawColor = 0x000000;
    Rgb _fillColor = 0x000000;
    bool _fillOn = false;
    std::vector<Ref<xySimpleObjectData>> _drawingObject;
    int _iStappen = 5;
    bool _coordOn = false;
    /// Controls set by the tool call back as if the user changed them; this keeps them from redrawing.
    bool _settingControls = false;
    bool _listening = false;
    /// As it was read, so that keys of which the tool knows nothing are written back.
    QJsonObject _loadedStatsData;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
