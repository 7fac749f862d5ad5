/*
 * Runs a menu of three levels: the categories, the programs of one category, and an explanation
 * that covers the categories. _programs and _splashShown together say which level is on view;
 * methods change them first and then call update(), which derives positions, icons and visibility
 * from them. makeVisible() requests the list, and showCategories() turns the reply into buttons
 * that lead to showPrograms() and from there to startProgram(). Closing runs through a fade,
 * hidden() and a timer to expired(), and makeVisible() can break off that chain at either stage.
 */
#include "board/view/touchtabletools/TouchTableMenu.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/touchtabletools/TTTProgramGrid.h"
#include "board/view/touchtabletools/TTTRotatingButton.h"
#include "board/view/touchtabletools/TTTSplashView.h"
#include "board/view/touchtabletools/TouchTablePrograms.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

constexpr double BUTTON_SIZE = 60, LOGO_WIDTH = 200;
constexpr QPointF LOGO_MARGIN{20, 17};
constexpr double CATEGORY_RADIUS = 60, CATEGORY_INNER_RADIUS = 40;
constexpr double CATEGORY_SIDE = 2 * (CATEGORY_RADIUS + TTTRotatingButton::CAPTION_ROOM);
// A side is 2 * (60 + 28) = 176, which gives pitches of 256 across and 206 down.
constexpr double CATEGORY_PITCH = CATEGORY_SIDE + 80, CATEGORY_ROW_PITCH = CATEGORY_SIDE + 30;
/// Of the stage, for the rows of categories.
constexpr double CATEGORY_AREA = 0.7;
constexpr Duration FADE_TIME = 1s, KEPT_FOR = 10s;

} // namespace

// The order of the children is the stacking order: the sides come last, so their buttons stay
// within reach above the splash. makeSide() uses _mainApp, which must therefore be declared before
// _sides.
TouchTableMenu::TouchTableMenu(Vistrel& mainApp)
    : _mainApp(mainApp),
      _background(addChild(mainApp.getIconClass("ttt_background").create())),
      _categories(addChild(make<Sprite>())),
      _splash(addChild(make<TTTSplashView>(mainApp))),
      _sides{makeSide(false), makeSide(true)}
{
    _splash->setAlpha(0);
    _splash->setVisible(false);
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &TouchTableMenu::update});
}

TouchTableMenu::Side TouchTableMenu::makeSide(bool turned)
{
    // Both frames get the same contents; the turned one is only rotated about its origin, and
    // update() moves that origin to the opposite corner.
    Side side{.frame = addChild(make<Sprite>())};
    side.frame->setRotation(turned ? 180 : 0);
    side.logo = side.frame->addChild(_mainApp.getIconClass("zendrik_logo").create());
    const auto addButton = [&](const char* name, const Callback<void()>& onClick) {
        auto button = make<ZdButton>({.width = BUTTON_SIZE, .height = BUTTON_SIZE, .onClick = onClick});
        button->setRadius(BUTTON_SIZE);
        button->setName(name);
        return side.frame->addChild(button);
    };
    side.back = addButton("back", {this, &TouchTableMenu::goBack});
    side.info = addButton("information", {this, [this, turned] { showSplash(turned); }});
    side.info->addIcon(_mainApp.getIcon(Icons::ICONFILEINFO));
    return side;
}

void TouchTableMenu::makeVisible()
{
    // Stops the timer that hidden() may have started, which would otherwise destroy the menu while
    // it is in use again.
    EventLoop::cancelAll(this);
    _shown = true;
    _mainApp.setToFullScreen();
    destroyAndReset(_programs);
    DestroyUtil::destroyChildren(*_categories);
    LoaderPool::getInstance()->loadData(Config::dataURL("/ttt/list"), LoaderPool::JSON,
                                        {this, &TouchTableMenu::showCategories});
    update();
    setAlpha(0);
    setVisible(true);
    setMouseChildren(true);
    // Replaces a fade-out that is still running, so that its hidden() does not come after all and
    // hide the menu.
    Tween::to(this, FADE_TIME, {.alpha = 1, .overwriteAll = true});
}

void TouchTableMenu::makeInvisible()
{
    // Clicks are refused from the start of the fade, while the menu can still be seen.
    setMouseChildren(false);
    _shown = false;
    _mainApp.setToNormalScreen();
    Tween::to(this, FADE_TIME, {.alpha = 0, .overwriteAll = true, .onComplete = {this, &TouchTableMenu::hidden}});
}

void TouchTableMenu::hidden()
{
    // The timer starts only after the fade, so the menu lives for 1 + 10 = 11 seconds after
    // makeInvisible(). Opening it again within that time reuses it.
    setVisible(false);
    EventLoop::delayedCall(KEPT_FOR, {this, &TouchTableMenu::expired});
}

void TouchTableMenu::expired()
{
    _mainApp.menubar->destroyTouchTableMenu();
}

void TouchTableMenu::showCategories(const QJsonValue& reply)
{
    // The reply can arrive after the menu has left the stage.
    if (!stage())
        return;
    // Clears once more, because two quick calls of makeVisible() can bring two replies, and the
    // buttons would then be there twice.
    DestroyUtil::destroyChildren(*_categories);
    for (const TouchTableCategory& category : TouchTableCategory::listFrom(reply)) {
        // The server names the icon. One that the library lacks gives a null icon, and the button
        // then shows its disc and caption only.
        const QString icon = "mcIcon" + category.icon;
        const auto button = make<TTTRotatingButton>({.radius = CATEGORY_RADIUS,
                                                     .color = category.outerColor,
                                                     .innerRadius = CATEGORY_INNER_RADIUS,
                                                     .innerColor = category.innerColor,
                                                     .icon = ClassSpace::has(icon) ? _mainApp.getIcon(icon) : nullptr,
                                                     .text = category.title,
                                                     .onClick = {this, [this, category] { showPrograms(category); }}});
        _categories->addChild(button);
    }
    update();
}

void TouchTableMenu::showPrograms(const TouchTableCategory& category)
{
    // Only the first program is looked at, as a sign of whether the tools are installed at all;
    // startProgram() finds out about the others. An empty category passes and opens an empty grid.
    if (!category.programs.empty() && !category.programs.front().installed())
        return offerDownload();
    // Goes in at the index of the categories, and so below the splash and the sides. update()
    // hides the categories while the grid exists.
    _programs =
        addChildAt(make<TTTProgramGrid>(_mainApp, category,
                                        Callback<void(const TouchTableProgram&)>(this, &TouchTableMenu::startProgram)),
                   getChildIndex(_categories));
    update();
}

void TouchTableMenu::startProgram(const TouchTableProgram& program)
{
    if (!program.start())
        offerDownload();
}

void TouchTableMenu::offerDownload()
{
    const auto download = [this] { _mainApp.myUIcontroller->startLink(Config::touchTableDownloadURL); };
    ZdAlert::show({.stage = stage(),
                   .title = Config::text("ttt_downloadInstallerTitle"),
                   .description = Config::text("ttt_downloadInstallerDescription"),
                   .buttons = {{Config::text("download"), {this, download}}, {Config::text("notNow")}}});
}

void TouchTableMenu::showSplash(bool inverted)
{
    _splashShown = true;
    _splash->setRotation(inverted ? 180 : 0);
    Tween::to(_splash, FADE_TIME, {.autoAlpha = 1});
    // This fades alpha alone, so the categories remain visible objects; update() turns off their
    // mouse input while the splash is shown.
    Tween::to(_categories, FADE_TIME, {.alpha = 0});
    update();
}

void TouchTableMenu::hideSplash()
{
    _splashShown = false;
    Tween::to(_splash, FADE_TIME, {.autoAlpha = 0});
    Tween::to(_categories, 2 * FADE_TIME, {.alpha = 1});
    update();
}

void TouchTableMenu::goBack()
{
    // Each press goes up one level. The splash is tested first because it lies on top.
    if (_splashShown) {
        hideSplash();
    } else if (_programs) {
        destroyAndReset(_programs);
        update();
    } else {
        makeInvisible();
    }
}

void TouchTableMenu::update()
{
    const QSizeF size(_mainApp.stage()->stageWidth(), _mainApp.stage()->stageHeight());
    const QPointF center(size.width() / 2, size.height() / 2);
    const double scale = _mainApp.getMenuScalingFactor();
    _background->setWidth(size.width());
    _background->setHeight(size.height());
    for (const Side& side : _sides)
        layOutSide(side, size, scale);
    // The frame is turned by 180 degrees, so from this corner a point (x, y) lands at (width - x,
    // height - y): the buttons at the bottom right appear at the top left.
    _sides.back().frame->setPosition(size.width(), size.height());

    layOutCategories(size, scale);
    _categories->setVisible(!_programs);
    _categories->setMouseChildren(!_splashShown);
    if (_programs)
        _programs->layOut(size, scale);

    _splash->setScale(scale);
    // The splash has its origin at its top centre. Upright it starts half its height above the
    // middle; turned it extends upwards and starts half its height below. The height is read after
    // scaling.
    _splash->setPosition(center + QPointF(0, _splash->height() / (_splash->rotation() == 0 ? -2 : 2)));
}

void TouchTableMenu::layOutCategories(QSizeF size, double scale) const
{
    // One row as long as they fit at full size, else more rows, so that the captions stay readable.
    const int count = _categories->numChildren();
    // At scale 1 a stage 1920 wide gives 1920 / 256 = 7 per row. The inner max keeps the upper
    // bound at 1 without categories, as std::clamp needs bounds in order and the next line divides
    // by the result.
    const int perRow = std::clamp(int(size.width() / (CATEGORY_PITCH * scale)), 1, std::max(count, 1));
    const int rows = (count + perRow - 1) / perRow;
    for (int index = 0; index < count; ++index) {
        // Every row is centred by its own number of buttons. With 10 buttons, 7 to a row, the
        // second row has 3, at x = -256, 0 and 256, and the two rows lie at y = -103 and 103.
        const int row = index / perRow, inRow = std::min(perRow, count - row * perRow);
        _categories->getChildAt(index)->setPosition(((index % perRow) - (inRow - 1) / 2.0) * CATEGORY_PITCH,
                                                    (row - (rows - 1) / 2.0) * CATEGORY_ROW_PITCH);
    }
    // The width only limits the scale when not even one button fits at full size, since perRow was
    // chosen to fit. Otherwise it is the number of rows that can shrink the categories.
    const double fitting = std::min(size.width() / (perRow * CATEGORY_PITCH),
                                    CATEGORY_AREA * size.height() / (std::max(rows, 1) * CATEGORY_ROW_PITCH));
    _categories->setScale(std::min(scale, fitting));
    _categories->setPosition(size.width() / 2, size.height() / 2);
}

void TouchTableMenu::layOutSide(const Side& side, QSizeF size, double scale) const
{
    const bool atTop = !_splashShown && !_programs;
    side.back->addIcon(_mainApp.getIcon(atTop ? Icons::ICONRETURNTOVISTREL : Icons::ICONCLOSE));
    side.info->setVisible(atTop);
    side.logo->setVisible(!_splashShown);

    // A step is 80 units at scale 1: 60 for the button and 20 for the gap.
    const double step = BUTTON_SIZE * scale * 4 / 3;
    side.back->setScale(scale);
    side.back->setPosition(size.width() - step, size.height() - step);
    side.info->setScale(scale);
    side.info->setPosition(size.width() - 2 * step, size.height() - step);
    side.logo->setScale(scale * LOGO_WIDTH / side.logo->getBounds().width());
    side.logo->setPosition(LOGO_MARGIN.x(), size.height() - side.logo->height() - LOGO_MARGIN.y());
}

void TouchTableMenu::destroy()
{
    // The listener, the timer and the fade all call back into this menu, so they end before its
    // contents go.
    EventCentral::removeEventListeners(this);
    EventLoop::cancelAll(this);
    Tween::killTweensOf(this);
    destroyAndReset(_programs);
    DestroyUtil::destroyChildren(*_categories);
    removeFromParent();
}

} // namespace vistrel
