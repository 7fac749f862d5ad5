#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/thermometer/ThermometerScale.h"

#include <QJsonObject>

#include <array>

namespace vistrel {

class PointerDrag;
class TextField;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;

/// A thermometer on which a mover sets the temperature and the red column follows; a second mover marks another
/// temperature, and a text says by how many degrees the thermometer is warmer or colder than that mark. The ends of
/// the scale are chosen from the configured lists.
class ThermometerDocClass_296 final : public ToolAppBase {
public:
    ThermometerDocClass_296();

    QRectF getFixedBounds() const override { return {0, 0, 340, 550}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    Ref<ZdFlyoutArea> makeEndsFlyout(const std::vector<double>& ends, bool lower);
    void chooseEnd(double value, bool lower);
    void setMeterScale();
    void setMeterScaleText();
    void updateQuickLevel();
    void updateGraden2();
    void updateMoverPosition();
    void updateMoverPosition2();
    void updateVerschil();
    void readBoth();
    void showComparison();
    void wholeNumbersChanged();
    void pressMover(MouseEvent& event);
    void pressMover2(MouseEvent& event);
    void setMoverToPos(MouseEvent& event);
    QJsonObject getSaveData();

    ThermometerScale::Ends _ends;
    double _labelSpacing = 10;
    double _degreesPerTick = 1;
    std::vector<double> _mins, _maxes;
    double _graden1 = 0, _graden2 = 0;
    bool _snap = true;
    QString _unit;

    Ref<MovieClip> _content;
    Ref<MovieClip> _mover1, _mover2;
    Ref<TextField> _reading1, _reading2, _verschilText;
    Ref<DisplayObject> _meterScale, _levelMask, _glass, _fill;
    std::array<Ref<TextField>, ThermometerScale::MAX_LABELS> _labels;
    Ref<PointerDrag> _drag;
    double _grip = 0;

    Ref<XRow> _row;
    Ref<ZdCheckbox> _verschilZichtbaar, _heleGetallen, _temperatuurZichtbaar, _warmerKouderZichtbaar;
    Ref<ZdButton> _minButton, _maxButton, _settingsButton;
    Ref<ZdFlyoutArea> _minFlyout, _maxFlyout, _settingsFlyout;

    /// As it was read, so that keys of which the tool knows nothing are written back.
    QJsonObject _state;
    bool _stateApplied = false;
};

} // namespace vistrel
