#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

namespace vistrel {

class Element;
class InfoWindow;
class XRow;
class ZdCheckboxColor;

/// The periodic table of the 118 elements, coloured by category, above a legend whose boxes fade the categories out of
/// the table and back in. A press on an element grows a window with its properties and its video out of the cell. The
/// tool keeps nothing of this in the document.
class PeriodicSystemDocClass_579 final : public ToolAppBase {
public:
    static constexpr double PITCH = 38.414;
    /// The lanthanide and actinide rows stand this much lower than the pitch alone would put them.
    static constexpr double SERIES_GAP = 20;
    /// The ten categories, in the order in which the all-categories box runs them.
    static const std::array<const char*, 10> CATEGORIES;

    PeriodicSystemDocClass_579();

    QString saveState() override;
    Ref<Sprite> getThumbnail() override;
    void destroy() override;

    const std::vector<Ref<Element>>& elements() const { return _elements; }
    const Ref<InfoWindow>& infoWindow() const { return _myInfoWindow; }
    const Ref<Sprite>& table() const { return _myPeriodicSystem; }
    /// The ten category boxes in legend order, then the all-categories box.
    const std::vector<Ref<ZdCheckboxColor>>& checkboxes() const { return _checkboxes; }
    bool allowedToClick() const { return _allowedToClick; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void drawBackground();
    void buildTable();
    Ref<Element> addCell(const Ref<Sprite>& column, int id, int group, int period, double y);
    void buildLegend();
    void clickedGroupCheckBox(bool selected, const QString& group);
    void clickedCheckboxAllGroups(bool selected);
    void clickedElement(const Ref<Element>& element);
    void onOpened();
    void onCloseInfoWindow();
    Ref<InfoWindow> makeInfoWindow();

    std::vector<Ref<Element>> _elements;
    Ref<Sprite> _myPeriodicSystem;
    Ref<XRow> _myColorCheckboxRow;
    std::vector<Ref<ZdCheckboxColor>> _checkboxes;
    Ref<InfoWindow> _myInfoWindow;
    bool _allowedToClick = true;
    bool _appInitialized = false;
    bool _stateLoaded = false;
    bool _stateBeforeStart = false;
    QJsonObject _loadedStateData;
};

} // namespace vistrel
