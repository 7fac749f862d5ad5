#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/dotToDot/rules/DotRules.h"

namespace vistrel {

class DotDrawing;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdThrowScroll;

/// Join the numbered dots in order and a picture appears: drawings of 12, 20 and 50 dots, a button for the next one,
/// a browser of thumbnails to choose from and settings for which groups are offered.
class DotToDotDocClass_587 final : public ToolAppBase {
public:
    static constexpr double DRAWING_WIDTH = 850;
    static constexpr double DRAWING_HEIGHT = 489;
    static constexpr double THUMB_WIDTH = 180;

    DotToDotDocClass_587();

    QString saveState() override;
    void destroy() override;

    const Ref<DotDrawing>& currentDrawing() const { return _current; }
    const DrawingOffer& offer() const { return _offer; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    void startUp();
    void buildMenu();
    void settingsClicked(int group);
    void fillBrowser();
    void showDrawing(const QString& id);
    void showNext();
    Ref<DotDrawing> drawing(const QString& id);

    DrawingOffer _offer;
    std::map<QString, Ref<DotDrawing>> _drawings;
    Ref<Sprite> _view;
    Ref<DotDrawing> _current;
    Ref<ZdButton> _newButton;
    Ref<ZdButton> _chooseButton;
    Ref<ZdButton> _settingsButton;
    std::array<Ref<ZdCheckbox>, 3> _boxes;
    Ref<YColumn> _settingsColumn;
    Ref<ZdFlyoutArea> _settingsFlyout;
    Ref<Sprite> _thumbs;
    Ref<ZdThrowScroll> _browser;
    Ref<Sprite> _browserBox;
    Ref<ZdFlyoutArea> _browserFlyout;
    std::optional<DotToDotState> _pendingState;
    bool _appInitialized = false;
    bool _started = false;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
