#pragma once

#include "core/interfaces/lifecycle/IResettable.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace vistrel {

class BrushGroup;
class FlyOutAdd;
class FlyOutLoadSave;
class FlyoutAdjust;
class FlyoutLinkTo;
class FlyoutNavigate;
class FlyoutPageSorter;
class FlyoutUserSettings;
class FlyoutViewModes;
class MediaWindows;
class Page;
class PluginWindows;
class SelectMediaModel;
class TaviroVistrelFlyOut;
class TextField;
class TouchTableMenu;
class Vistrel;
class XRow;
class ZdBarGroup;
class ZdToolbarMount;
class ZdWorkAreaIcon;
struct BrushSettings;
struct GetLinkReturnModel;
struct ToolModeChangeChangedEvent;

/// The strip along the bottom of the stage: files, media, tools, undo and the brush at the left; pages, view modes and
/// settings at the right. MainMenuBar.cpp builds it and lays it out; MainMenuBarActions.cpp is what its buttons do.
class MainMenuBar final : public Sprite, public IResettable {
public:
    explicit MainMenuBar(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Builds the bar, once the tool manager exists.
    void setupFlyouts();
    /// Adds the classroom button and its flyout, once the classroom logic exists.
    void setupTaviro();
    /// Lays the bar out for the stage's size and the menu scale.
    void toolMenuUpdateDisplayState();
    /// Shifts the content out of the soft keyboard's way, and back with 0.
    void moveMenuBar(double height);
    QRectF stageBounds() const;
    /// Whether the bar takes the pointer.
    void setInputEnabled(bool enabled);
    /// Presses the control at that x of the stage, for a press that landed in another window.
    void onExternalClick(QPointF stagePoint);

    /// Lets go of the user's plug-in and media windows, until reloadMainMenuBar().
    void reset() override;
    void reloadMainMenuBar();

    /// Where the drawing toolbar lies.
    Ref<ZdToolbarMount> toolbarContainer() const { return _mount; }
    void toolbarMounted(bool state);
    bool toolbarIsMounted() const;

    /// Counted from 0.
    void updatePageText(int pageNumber);
    void setActiveWorkarea(int sector);
    void setFullscreenButton(bool fullScreen);
    void setBrushProperties(const BrushSettings& brush);
    void setColor(Rgb lineColor);
    bool brushPropertiesFlyoutsOpen() const;

    Ref<FlyOutLoadSave> flyoutLoadSave() const { return _loadSave; }
    Ref<FlyoutAdjust> flyoutAdjust() const { return _adjust; }
    Ref<FlyoutUserSettings> flyoutUserSettings() const { return _userSettings; }
    /// Hands the request to that plug-in and shows its window. A window that serves something on the page, such as a
    /// tool's file to open, closes when another page shows, so that what is chosen never goes to a page out of sight.
    void showPluginWindow(const QString& name, const Ref<Object>& request = {}, bool forThisPage = false);

    // With a model, the window serves that one request.
    void openFlyoutImage(const Ref<SelectMediaModel>& model = {});
    void openIllustrationsFlyOut(const Ref<SelectMediaModel>& model = {});
    void openVideoFlyOut(const Ref<SelectMediaModel>& model = {});
    void openAudioFlyOut(const Ref<SelectMediaModel>& model = {});
    void openBackgroundsFlyOut();
    /// At the tools of the classroom connection.
    void openToolsFlyOut();
    void openFlyoutLinkTo(const Callback<void(const GetLinkReturnModel&)>& callback, const QString& currentLink,
                          const Ref<DisplayObject>& attachTo, const Callback<void()>& onError = {});
    Ref<FlyoutLinkTo> flyoutLinkTo() const { return _linkTo; }
    void destroyTouchTableMenu();
    bool touchTableMenuShown() const;

private:
    enum AddItem { MEDIA, TOOLS, QUIZ };
    enum PageItem { PREVIOUS_PAGE, PAGE_SORTER, NEXT_PAGE, NAVIGATOR };
    enum SettingsItem { VIEW_MODES, USER_SETTINGS };

    void buildLeft();
    void buildPageGroup();
    void buildRight();
    void buildMediaWindows();
    void placeSlots();
    double mountWidth() const;
    void anchorFlyouts(double scale);
    /// The stage left of the class's bar while it shows there; none otherwise.
    std::optional<QRectF> roomLeftOfClassBar() const;
    void toolModeChanged(ToolModeChangeChangedEvent& event);
    void closeWindowOfOtherPage();
    void pressed();

    void endTextEditing();
    void loadSaveClicked();
    void addClicked(int index);
    void undoRedoClicked();
    void adjustClicked();
    void pageGroupClicked(int index);
    void settingsGroupClicked(int index);
    void annotateClicked();
    void touchTableToolClick();
    void taviroClicked();

    Vistrel& _mainApp;
    bool _initialized = false;
    /// Presses on the quiz item before this time, in milliseconds, place no second quiz.
    std::int64_t _lastClickTimeQuiz = 0;

    Ref<Sprite> _band = addChild(make<Sprite>());
    /// Each part holds its row and the flyouts that scale with the bar.
    Ref<Sprite> _leftPart = addChild(make<Sprite>());
    Ref<Sprite> _rightPart = addChild(make<Sprite>());
    Ref<XRow> _menuLeft, _menuRight;
    Ref<ZdBarGroup> _loadSaveGroup, _addGroup, _taviroGroup, _undoGroup, _adjustGroup, _pageGroup, _settingsGroup;
    Ref<BrushGroup> _brush;
    Ref<ZdToolbarMount> _mount;
    Ref<TextField> _pageNumber;
    Ref<ZdWorkAreaIcon> _workAreaIcon;

    Ref<FlyOutLoadSave> _loadSave;
    Ref<FlyOutAdd> _add;
    Ref<FlyoutAdjust> _adjust;
    Ref<FlyoutLinkTo> _linkTo;
    Ref<FlyoutPageSorter> _pageSorter;
    Ref<FlyoutUserSettings> _userSettings;
    Ref<FlyoutNavigate> _navigator;
    Ref<FlyoutViewModes> _viewModes;
    Ref<PluginWindows> _pluginWindows;
    /// The plug-in window that serves the page below, if one does.
    QString _pageWindow;
    Weak<Page> _pageWindowPage;
    Ref<TouchTableMenu> _touchTableMenu;
    Ref<MediaWindows> _mediaWindows;
    Ref<TaviroVistrelFlyOut> _taviro;
};

} // namespace vistrel
