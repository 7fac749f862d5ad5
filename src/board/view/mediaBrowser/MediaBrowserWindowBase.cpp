/*
 * Builds the frame shared by the media windows and runs its life from opening to closing.
 * Subclasses supply categories and react to a chosen category or a submitted search, while tabs
 * can take over the content area and part of the head. A pending request lives here until someone
 * takes it to answer it; if it is still here at closing, it is told of the failure. The window
 * hangs in a flyout, or on tablets in a backdrop that is on the stage just while open. Both ways
 * of closing end in closed(), which undoes what openWindow set up.
 */
#include "board/view/mediaBrowser/MediaBrowserWindowBase.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/media/BitmapContentLoader.h"
#include "board/view/notifications/NotificationCentre.h"
#include "core/config/Config.h"
#include "core/models/SelectMediaModel.h"
#include "platform/display/Stage.h"
#include "toolFramework/ui/TileGrid.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/bars/ZdBarItem.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/menus/ZdSlideMenu.h"

namespace vistrel {

namespace {

constexpr QSizeF WINDOW_SIZE(802, 500), TABLET_MARGIN(10, 17), TILE_SIZE(136, 180);
constexpr double TITLE_BAND = 28, SEARCH_WIDTH = 167;
/// What the content area has beside its grid: a margin and the scroll bar.
constexpr double BESIDE_GRID = 38;
constexpr int LINE_FEED = 10;

QSizeF stageSize()
{
    return QSizeF(Stage::main()->stageWidth(), Stage::main()->stageHeight());
}

Ref<Sprite> makeClearIcon(Vistrel& mainApp)
{
    constexpr QRectF BOX(0, 0, 26, 24);
    const auto box = make<Sprite>();
    box->graphics().fillRect(BOX, BaseStyles::colorWhite);
    const auto cross = box->addChild(mainApp.getIcon(Icons::ICONCLOSE, BaseStyles::colorBlue_50));
    cross->setPosition(BOX.center() - cross->getBounds().center());
    box->setY(1);
    return box;
}

} // namespace

// The size is fixed first because the content area and menu are measured from it. At 802 by 500
// the content area is 602 by 467 and the grid 564 wide. A tablet takes the stage in unscaled units
// less a margin: 2048 by 1536 at scale 2 gives 1014 by 751.
MediaBrowserWindowBase::MediaBrowserWindowBase(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton, const Head& head)
    : mainApp(mainApp),
      topRow(make<XRow>()),
      _menuButton(menuButton),
      _size(Config::tabletVersion ? stageSize() / Config::appScale - TABLET_MARGIN : WINDOW_SIZE)
{
    windowContent->addChild(slideContent)->setPosition(MENU_WIDTH, HEAD_HEIGHT);
    DrawRoundedBox::drawContentBox(slideContent->graphics(), {{}, contentSize()},
                                   {.outlineColor = BaseStyles::colorBlue_15});
    // Under the content area, which covers its closed panel.
    slideMenu = windowContent->addChildAt(make<ZdSlideMenu>(MENU_WIDTH, contentSize().height()), 0);
    slideMenu->setY(HEAD_HEIGHT);
    slideMenu->setOnCategorySelected({this, &MediaBrowserWindowBase::onSlideMenuCategoryChange});
    buildHead(head);

    if (Config::tabletVersion) {
        _backdrop = make<Sprite>();
        _backdrop->addChild(windowContent)->setPosition(5, 5);
        return;
    }
    _flyout = Stage::main()->addChild(make<ZdFlyoutArea>({.content = windowContent, .closeOnClickOutside = true}));
    _flyout->setWindowWidth(_size.width());
    _flyout->setWindowHeight(_size.height());
    _flyout->setFlyoutOffset(0);
    _flyout->setScreenBorderOffset(0);
    // A press outside closes the flyout without passing through closeWindow, so the cleanup hangs
    // on this callback.
    _flyout->onCloseCallFunction({this, &MediaBrowserWindowBase::closed});
}

void MediaBrowserWindowBase::buildHead(const Head& head)
{
    const auto icon = windowContent->addChild(mainApp.getIcon(head.icon, BaseStyles::colorBlue));
    icon->setPosition(5, std::floor((TITLE_BAND - icon->height()) / 2));
    const auto title = windowContent->addChild(make<ZdLabelSizeColor>(Config::text(head.titleKey), 16));
    title->setPosition(icon->x() + icon->width() + 6, 4);

    windowContent->addChild(topRow)->setY(1);
    _searchField = make<ZdInputField>(QString(), Config::text("snelzoeken"), SEARCH_WIDTH);
    _searchField->setIcon(makeClearIcon(mainApp), ZdInputField::Side::Right, true);
    _searchField->setOnKeyDown({this, [this](KeyboardEvent& event) {
                                    // Some keyboards may send a line feed in place of Enter, so
                                    // both codes submit.
                                    if (event.keyCode == Keyboard::ENTER || event.keyCode == LINE_FEED)
                                        submitSearch();
                                }});
    // The window is built closed, and openWindow switches the field on.
    _searchField->activateListeners(false);
    topRow->addMC(_searchField, {.extraOffset = 15});
    _searchButton = makeIconButton(mainApp, "mcIconSearch", {this, &MediaBrowserWindowBase::submitSearch});
    topRow->addMC(_searchButton, {.extraOffset = -4});
    _keepOpen = topRow->addMC(make<ZdCheckbox>(Config::text("laat_venster_open")), {.extraOffset = 10});
    _keepOpen->setY(4);
    topRow->addMC(makeCloseButton({this, &MediaBrowserWindowBase::closeWindow}),
                  {.extraOffset = head.closeButtonPadding});
}

double MediaBrowserWindowBase::gridWidth() const
{
    return contentSize().width() - BESIDE_GRID;
}

// Width left over is shared among the columns and added to the height as well. If the gap were 10,
// a grid of 564 would hold 3 steps of 146 and leave 126, so a tile of 136 by 180 becomes 178 by
// 222. At least one column is assumed, which avoids a division by zero; in a grid narrower than
// one step the remainder is negative and the tile shrinks.
QSizeF MediaBrowserWindowBase::itemSize() const
{
    // The tiles grow until they fill their row.
    const double step = TILE_SIZE.width() + TileGrid::GAP, columns = std::max(1.0, std::floor(gridWidth() / step));
    return TILE_SIZE + QSizeF(1, 1) * std::trunc(gridWidth() - columns * step) / columns;
}

void MediaBrowserWindowBase::place(const QRectF& anchor, double scale)
{
    // On tablets there is no flyout to point, as the window fills the stage.
    if (!_flyout)
        return;
    _flyout->setScale(scale);
    _flyout->setAttachToRectangle(anchor);
}

void MediaBrowserWindowBase::openWindow(const Ref<SelectMediaModel>& model)
{
    // A request still waiting is told that it failed before another replaces it. Opening again
    // with the same model must not fail it, hence the comparison.
    if (const auto earlier = std::exchange(_request, model); earlier && earlier != model)
        earlier->onSelectError();
    // Remembered apart from the request, which may be taken while the window is still open.
    // positionTopRow reads it, so it has to be set before that call.
    _openedForRequest = bool(model);
    slideMenu->filterCategory(model ? model->filter : QStringList());
    positionTopRow();
    if (_menuButton)
        _menuButton->setChecked(true);
    _open = true;
    if (_flyout) {
        _flyout->raise();
        _flyout->open();
        _flyout->updateDisplayState();
    } else {
        // The stage may have another size at each opening, so the ground is drawn afresh. Its size
        // is divided by the scale that the backdrop applies: 2000 pixels at scale 2 are drawn as
        // 1000.
        _backdrop->setScale(Config::appScale);
        _backdrop->graphics().clear();
        _backdrop->graphics().fillRect({{}, stageSize() / Config::appScale}, BaseStyles::colorWhite);
        Stage::main()->addChild(_backdrop);
    }
    // What goes on meanwhile, an upload or a picture that failed, must not be hidden by the window.
    if (mainApp.notificationCentre) {
        mainApp.notificationCentre->raise();
        // The window's drawn box: a tab's content may reach past it, clipped, as the clips' grid does.
        mainApp.notificationCentre->keepClearOf(_flyout ? std::optional(_flyout->back()->getBounds(Stage::main()))
                                                        : std::nullopt);
    }
    activateListeners(true);
}

void MediaBrowserWindowBase::closeWindow()
{
    if (_flyout) {
        // The flyout reports back through its callback, so closed() is not called here. The tablet
        // branch calls it directly, and the check on _open makes a second close do nothing.
        _flyout->close();
    } else if (_open) {
        _backdrop->removeFromParent();
        closed();
    }
}

void MediaBrowserWindowBase::closeAfterChoice()
{
    if (!keepsOpen())
        closeWindow();
}

bool MediaBrowserWindowBase::keepsOpen() const
{
    // The tick outlasts the box being hidden, so visibility counts too. Otherwise an earlier tick
    // would hold a window open that was opened for a request.
    return _keepOpen->visible() && _keepOpen->selected();
}

void MediaBrowserWindowBase::closed()
{
    _open = false;
    if (mainApp.notificationCentre)
        mainApp.notificationCentre->keepClearOf(std::nullopt);
    activateListeners(false);
    if (_menuButton)
        _menuButton->setChecked(false);
    slideMenu->filterCategory({});
    // An answered request has been taken before, so just an unanswered one fails here. It is
    // cleared before the call, so the receiver can open the window again with a new one.
    if (const auto request = takeRequest())
        request->onSelectError();
}

void MediaBrowserWindowBase::activateListeners(bool state)
{
    _searchField->activateListeners(state);
    slideMenu->activateListeners(state);
    // The back key is listened for on the stage, and has to be let go at closing or a closed
    // window would keep reacting to it.
    Stage::main()->setEventListener(state, KeyboardEvent::KEY_DOWN, {this, &MediaBrowserWindowBase::keyDown});
    if (_shownTab)
        _shownTab->activateListeners(state);
}

void MediaBrowserWindowBase::keyDown(KeyboardEvent& event)
{
    if (event.keyCode != Keyboard::BACK)
        return;
    event.preventDefault();
    closeWindow();
}

void MediaBrowserWindowBase::answer(const Ref<SelectMediaModel>& request, bool loadPicture) const
{
    // Set before either route, as onSelected may read it. It holds the last submitted search, not
    // text still being typed.
    request->searchValue = _searchString;
    loadPicture ? mainApp.myBitmapLoader->loadFromMediaModel(request) : request->onSelected();
}

void MediaBrowserWindowBase::submitSearch()
{
    Stage::main()->setFocus(nullptr);
    // Stored before the subclass is notified, because searchChangedValue reads it through
    // searchString().
    _searchString = _searchField->text();
    searchChangedValue();
}

void MediaBrowserWindowBase::clearSearch()
{
    _searchField->setText({});
    _searchString.clear();
}

Ref<Category> MediaBrowserWindowBase::makeCategory(int id, const QString& title, const QString& icon) const
{
    const auto category = make<Category>(0, id, title);
    if (!icon.isEmpty())
        category->icon = mainApp.getIcon(icon, BaseStyles::colorBlue);
    return category;
}

void MediaBrowserWindowBase::setCategories(const std::vector<Ref<Category>>& categories)
{
    _categories = categories;
    slideMenu->addCategories(categories);
}

void MediaBrowserWindowBase::selectCategory(const QString& title)
{
    slideMenu->selectCategory(title);
}

bool MediaBrowserWindowBase::hasCategory(const QString& title) const
{
    return std::ranges::any_of(_categories,
                               [&](const Ref<Category>& category) { return bool(category->findByTitle(title)); });
}

// Looks one level up: a sub-category finds the tab of its parent, but a category two levels below
// a tab's own does not.
Ref<IMediaBrowserPlugin> MediaBrowserWindowBase::tabOf(const Ref<Category>& category) const
{
    const auto tab = std::ranges::find_if(_tabs, [&](const auto& tab) {
        return tab->category() == category || tab->category() == category->parentCategory;
    });
    return tab == _tabs.end() ? nullptr : *tab;
}

// Takes the earlier tab fully out of the window, then puts the new one in. Showing the same tab
// again goes through both halves but keeps the search text. Null runs just the first half.
void MediaBrowserWindowBase::showTab(const Ref<IMediaBrowserPlugin>& tab)
{
    if (const auto earlier = std::exchange(_shownTab, tab)) {
        // What was typed was asked of the tab left, so another tab does not start with it.
        if (earlier != tab)
            clearSearch();
        earlier->activateListeners(false);
        slideContent->removeChild(std::exchange(_tabView, nullptr));
        if (const auto field = earlier->settings()->customSearchField)
            topRow->removeMC(field);
        topRow->removeChild(earlier->settings()->customSearchFieldFlyOut);
    }
    if (tab) {
        const Ref<MediaBrowserPluginSettings> settings = tab->settings();
        settings->closeCallback = {this, &MediaBrowserWindowBase::closeWindow};
        _tabView = tab->container();
        if (_tabView)
            slideContent->addChild(_tabView);
        if (settings->customSearchField) {
            settings->customSearchField->setY(0);
            topRow->addMCbegin(settings->customSearchField, {.attached = settings->customSearchFieldFlyOut});
        }
        if (settings->customSearchFieldFlyOut)
            topRow->addChild(settings->customSearchFieldFlyOut);
        // A tab shown while the window is closed stays silent; openWindow activates it later
        // through _shownTab.
        tab->activateListeners(_open);
    }
    positionTopRow();
}

void MediaBrowserWindowBase::setContentShown(bool shown)
{
    slideContent->setVisible(shown);
    slideMenu->setVisible(shown);
    // The head depends on whether the content is visible, so it is arranged after that has
    // changed.
    positionTopRow();
}

void MediaBrowserWindowBase::positionTopRow()
{
    // The standard search shows if the content is visible and either no tab is shown or the tab
    // wants this field.
    const bool searches = slideContent->visible() && (!_shownTab || _shownTab->settings()->useDefaultSearchField);
    _searchField->setVisible(searches);
    _searchButton->setVisible(searches);
    _keepOpen->setVisible(slideContent->visible() && !_openedForRequest);
    topRow->positionObjects();
    // Aligns the row to the right edge on a whole pixel: a row of 350.5 in a window of 802 starts
    // at 451. It comes last because the width is that of the arranged row.
    topRow->setX(std::floor(_size.width() - topRow->rowWidth()));
}

void MediaBrowserWindowBase::selectArrow() const
{
    mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void MediaBrowserWindowBase::destroy()
{
    // Closing first lets a waiting request fail and the stage listener go while everything still
    // exists. The shown tab is then detached, so that its view is no longer among the window's
    // children when these are destroyed, and the tabs are destroyed separately.
    closeWindow();
    showTab(nullptr);
    for (const auto& tab : std::exchange(_tabs, {}))
        tab->destroy();
    for (const auto& child : windowContent->children())
        child->destroy();
    if (_flyout)
        _flyout->removeFromParent();
    destroyAndReset(_flyout);
}

} // namespace vistrel
