/*
 * Runs the search bar: it gathers keyword and options into the shared search settings, then has
 * the path controller show the outcome. The panel with further options slides by changing the
 * height of its scroll rectangle, which serves as the state of the animation. While the panel is
 * open, the stage is watched for a mouse release outside the bar, which closes it.
 */
#include "plugins/vistrelLoadSave/view/search/SearchBarView.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

namespace {

constexpr double PANEL_TOP = 38;
constexpr int NUMPAD_ENTER = 108;

} // namespace

SearchBarView::SearchBarView(const Ref<PathController>& path) : _path(path)
{
    _panel =
        addChild(make<SearchBarAdvancedView>(path->dataController(), Callback<void()>{this, &SearchBarView::search}));
    _panel->setY(PANEL_TOP);
    // Sets the scroll rectangle for the first time; shownHeight() reads through it, so this must
    // come before any slide.
    showPanelTo(0);
    _keyword = addChild(make<ZdInputField>(QString(), kit::mainText("zoek"), 160));
    // Without the delay, the settings follow the keyword as it is typed.
    _keyword->setUseDelayedChangeCall(false);
    _keyword->setOnChange({this, [this] { settings().keyword = _keyword->text(); }});
    _keyword->addEventListener(KeyboardEvent::KEY_UP, {this, &SearchBarView::keyReleased}, {.capture = true});
    _toggle = addChild(makeIconButton(*kit::icons(), Icons::ICONARROWDOWN, {this, [this] { slidePanel(!_open); }}));
    _search = addChild(makeIconButton(*kit::icons(), Icons::ICONSEARCH, {this, &SearchBarView::search}));
    kit::lineUpFromRight({WIDTH - 6, 6}, {_search, _toggle, _keyword});
}

void SearchBarView::clear()
{
    slidePanel(false, false);
    _keyword->setText({});
    _panel->selectTypeItemsByID(_offeredTypes);
    _panel->clearAges();
    _panel->cbSearchOnUsername()->setSelected(false);
    settings().clear();
}

void SearchBarView::offerFileTypes(const std::vector<int>& ids)
{
    // Stored first, because clear() selects the types from it.
    _offeredTypes = ids;
    clear();
}

void SearchBarView::setEnabled(bool enabled)
{
    _keyword->setVisible(enabled);
    _toggle->setButtonEnabled(enabled);
    _search->setButtonEnabled(enabled);
    setAlpha(enabled ? 1 : 0.5);
}

void SearchBarView::keyReleased(KeyboardEvent& event)
{
    // A key press does not pass through the button, so its state is checked here; otherwise a
    // disabled bar would still search on Enter.
    if (_search->buttonEnabled() && (event.keyCode == Keyboard::ENTER || event.keyCode == NUMPAD_ENTER))
        search();
}

void SearchBarView::search()
{
    slidePanel(false);
    // The settings are complete before the path controller is called, whichever way the search
    // goes.
    settings().searching = true;
    settings().keyword = _keyword->text();
    settings().searchOnUsername = _panel->cbSearchOnUsername()->selected();
    settings().searchInAllFolders = _panel->cbSearchInAllFolders()->selected();
    if (settings().searchInAllFolders)
        _path->showSearchResults();
    else
        _path->setCurrentFolder(_path->getCurrentFolder(), 0, false);
    // Both boxes count for one search. They are unchecked only after their values were copied to
    // the settings, which keep them.
    _panel->cbSearchOnUsername()->setSelected(false);
    _panel->cbSearchInAllFolders()->setSelected(false);
}

void SearchBarView::slidePanel(bool open, bool animate)
{
    if (std::exchange(_open, open) != open)
        _toggle->addIcon(kit::icon(open ? Icons::ICONARROWUP : Icons::ICONARROWDOWN));
    // The stage is remembered, as this view may have left it by the time the panel closes, and the
    // listener has to come off the stage it was put on. The reference is weak, so it is tested
    // before use.
    if (open)
        _watchedStage = stage();
    if (_watchedStage)
        _watchedStage->setEventListener(open, MouseEvent::MOUSE_UP, {this, &SearchBarView::releasedOnStage});
    // The slide starts from the height now shown, and overwriteAll ends one still running.
    // Reopened at 200 while closing, the panel goes from 200 to 418 without a jump.
    const TweenProperty height{"shown",
                               {this, &SearchBarView::shownHeight},
                               {this, &SearchBarView::showPanelTo},
                               open ? SearchBarAdvancedView::SIZE.height() : 0};
    Tween::to(this, animate ? 0.5s : 0s, {.properties = {height}, .overwriteAll = true});
}

void SearchBarView::showPanelTo(double height)
{
    _panel->setScrollRect(QRectF(0, 0, WIDTH, height));
    _panel->setVisible(height > 0);
    // The line under the panel is redrawn at each step and shows only during the slide: at height
    // 100 it lies at 138, at 0 and at full height there is none.
    graphics().clear();
    if (height > 0 && height < SearchBarAdvancedView::SIZE.height())
        graphics().fillRect({0, PANEL_TOP + height, WIDTH, 1}, BaseStyles::colorBlue);
}

void SearchBarView::releasedOnStage(MouseEvent& event)
{
    // Releases within the bar are left alone. If one on the arrow button closed the panel here,
    // the click that follows would open it again.
    if (!contains(event.targetAs<DisplayObject>()))
        slidePanel(false);
}

void SearchBarView::destroy()
{
    // Also takes the listener off the stage, which would otherwise still call this view.
    slidePanel(false, false);
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
