#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/figurenNaleggen/rules/FigureRules.h"

#include <array>

namespace vistrel {

class DragItem;
class SimpleMultiTouchDraggableSprite;
class Timer;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdRadioButton;
class ZdRadioGroup;
class balon;
class confettie;
class figurenObject;

/// Copy the figure: the example panel shows a figure of coloured flat shapes, the rebuild panel beside it the places
/// of its shapes, and the tray below the shapes themselves in random order. A shape dropped on a free place of the
/// same shape, colour and turn stays there; when all are placed, balloons rise.
class FigurenNaleggenDocClass_568 final : public ToolAppBase {
public:
    FigurenNaleggenDocClass_568();

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// Shows the figure that many places further on in the range: -1, 0 (the same again) or 1.
    void nextImage(int index, bool hideFlyOut = true);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    void setupPage();
    void setupToolMenu();
    void generateObject(const FigureRules::Figure& figure);
    void clearObjects();
    void addObjListToColumn();
    void addObjListToRow();
    void drawShadow();
    void drawFilled(const Ref<figurenObject>& place);
    void setAantal();
    void setAll();
    void pickupObj(const Ref<DragItem>& item);
    void moveObj(const Ref<DragItem>& item);
    void dropObj(const Ref<DragItem>& item);
    bool hits(const Ref<DragItem>& item, const Ref<figurenObject>& place) const;
    void placeOn(const Ref<DragItem>& item, int index);
    void setupPrikken();
    void endPrikken();
    void burstBalons(const Ref<balon>& balloon, std::optional<QPointF> at);
    FigureRules::Figure currentFigure() const;
    const QStringList& figures() const;

    FigureRules::Catalogue _catalogue;
    int _currentFigureType = 0;
    int _currentFigureIndex = 0;
    std::vector<Ref<figurenObject>> _objectList;
    std::vector<Ref<figurenObject>> _objectListRow;
    std::vector<Ref<SimpleMultiTouchDraggableSprite>> _dragFigureList;
    std::vector<int> _correctId;
    int _countWin = 0;
    bool _schaduwOn = false;
    bool _stipOn = true;
    double _scaleY = 1;
    bool _listening = false;
    bool _restoring = false;

    Ref<Sprite> _examplePanel, _exampleLayer, _rebuildPanel, _targetLayer, _trayPanel, _trayLayer;
    std::array<Ref<XRow>, 2> _rows;

    Ref<XRow> _buttons;
    Ref<ZdButton> _settingsButton;
    Ref<ZdFlyoutArea> _flyout;
    std::array<Ref<ZdRadioButton>, FigureRules::RANGES> _rangeButtons;
    Ref<ZdRadioGroup> _rangeGroup;
    Ref<ZdCheckbox> _shadowBox, _dotBox;

    Ref<Sprite> _rewardLayer;
    Ref<confettie> _confetti;
    std::vector<Ref<balon>> _balloons;
    Ref<Timer> _rewardTimer;

    QJsonObject _loadedState;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
