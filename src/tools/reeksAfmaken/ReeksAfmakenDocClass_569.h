#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/reeksAfmaken/rules/SeriesRules.h"

#include <array>

namespace vistrel {

class DragItem;
class SimpleMultiTouchDraggableSprite;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdRadioButton;
class ZdRadioGroup;
class reeksAfmakenObject;

/// Complete the series: one to three rows repeat a unit of coloured shapes or of pictures, whose first unit is
/// given. The pupil drags elements from the tray onto the places; each element can be used again and again. A row
/// that is done gets a check mark, and three rows done a medal.
class ReeksAfmakenDocClass_569 final : public ToolAppBase {
public:
    ReeksAfmakenDocClass_569();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// A new exercise with the settings chosen.
    void nextImage();

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    void setupPage();
    void setupToolMenu();
    Ref<ZdRadioGroup> addChoices(const Ref<Sprite>& column, const QStringList& labels, const QString& name,
                                 Callback<void()> onChange);
    void generateObject();
    void clearObjects();
    void addObjListToRow();
    void drawShadow();
    void correctObj(int index);
    void emptySolved();
    void setType();
    void setAantal();
    void setAll();
    void showSettings();
    void pickupObj(const Ref<DragItem>& item);
    void moveObj(const Ref<DragItem>& item);
    void dropObj(const Ref<DragItem>& item);
    int hitPlace(const Ref<DragItem>& item, const SeriesRules::Element& element) const;
    Ref<reeksAfmakenObject> makeElement(const SeriesRules::Element& element) const;
    SeriesRules::State current() const;
    int places() const { return SeriesRules::placesPerRow(_settings.unit); }

    SeriesRules::Settings _settings;
    SeriesRules::Exercise _exercise;
    std::vector<Ref<reeksAfmakenObject>> _objectList;
    std::vector<Ref<SimpleMultiTouchDraggableSprite>> _dragFigureList;
    std::vector<int> _correctId;
    bool _listening = false;
    bool _restoring = false;

    Ref<Sprite> _exercisePanel, _targetLayer, _solvedLayer, _trayPanel, _trayRow;

    Ref<XRow> _buttons;
    Ref<ZdButton> _settingsButton;
    Ref<ZdFlyoutArea> _flyout;
    Ref<ZdRadioGroup> _typeGroup, _rowsGroup, _unitGroup;
    Ref<ZdCheckbox> _shadowBox, _dotBox;

    QJsonObject _loadedState;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
