/*
 * Puts a box of sliding pages over a veil on the stage. loadWizard() makes the pages and, if there
 * are some, the menu; showPage() then brings buttons, dots and close button in line with the page
 * that is active. show() and hide() flip _shown, run the tweens and attach or detach the
 * listeners, and hidden() tells the owner once the box has left. _mustFinish holds back closing
 * until the last page has been reached.
 */
#include "toolFramework/ui/wizard/ZdWizardSlideShow.h"

#include "core/config/Config.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "toolFramework/ui/wizard/WizardPage.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/Centring.h"
#include "widgets/ui/pages/ZdSimplePageManagerSlide.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

#include <QJsonArray>

namespace vistrel {

namespace {

// The width is a page of 568 plus 5 on both sides; of the height, 359 go to the page, 37 to the
// band above and 37 to the menu below.
constexpr QSizeF BOX(578, 433);
constexpr double BAND_HEIGHT = 37;
constexpr double MARGIN = 5;
constexpr double BUTTON_WIDTH = 130;
constexpr double ARROW_SLOT = 30;
constexpr double DOT_PITCH = 27;
constexpr double VEIL_ALPHA = 0.2;
constexpr Duration SHOW_TIME = 0.4s;

Ref<Sprite> createDot(Rgb fill)
{
    auto dot = make<Sprite>();
    dot->graphics().lineStyle(1, BaseStyles::colorBlue);
    dot->graphics().beginFill(fill);
    dot->graphics().drawEllipse(0, 0, 17, 17);
    dot->graphics().endFill();
    return dot;
}

} // namespace

ZdWizardSlideShow::ZdWizardSlideShow(const Options& options)
    : _options(options),
      _pages(make<ZdSimplePageManagerSlide>(
          {.pageWidth = WizardPage::SIZE.width(), .slideTime = 0.6s, .slideLeftAndRight = true})),
      _busy(_pageArea->addChild(make<ZdLoadingIcon>(options.icons))),
      _mustFinish(options.finishWizardBeforeAllowedToClose)
{
    DrawRoundedBox::drawContentBox(_box->graphics(), {{}, BOX}, {.color = BaseStyles::colorBlue_15});
    const QRectF page({}, WizardPage::SIZE);
    _pageArea->graphics().fillRect(page, BaseStyles::colorWhite);
    // Clips the neighbouring pages while they slide past.
    _pageArea->setScrollRect(page);
    _pageArea->setPosition(MARGIN, BAND_HEIGHT);
    _busy->setPosition(centredOnPixel(_busy->width(), page.width()), centredOnPixel(_busy->height(), page.height()));
    addTopBand();
    loadWizard({});
}

void ZdWizardSlideShow::addTopBand()
{
    double left = MARGIN;
    for (const Ref<DisplayObject>& part :
         {_options.titleIcon, Ref<DisplayObject>(make<ZdLabelSizeColor>(_options.title, BaseStyles::fontSize12))}) {
        if (!part)
            continue;
        _box->addChild(part)->setPosition(left, centredOnPixel(part->height(), BAND_HEIGHT));
        left += part->width() + MARGIN;
    }
    _closeButton = _box->addChild(makeCloseButton({this, &ZdWizardSlideShow::hide}, _options.icons));
    _closeButton->setPosition(BOX.width() - _closeButton->width() - MARGIN, MARGIN);
}

void ZdWizardSlideShow::loadWizard(const QJsonObject& data)
{
    _pages->reload();
    DestroyUtil::destroyChildren(*_menu);
    // The list would otherwise keep the destroyed dots, as buildMenu() just appends to it.
    _dots.clear();
    for (const QJsonValue page : data["PAGES"].toArray()) {
        _pages->registerPage(_pageArea->addChild(make<WizardPage>(
            {page.toObject(), _options.images, _options.media, {this, &ZdWizardSlideShow::updateBusyIndicator}})));
    }
    // Without pages there is nothing to finish.
    _closeButton->setVisible(true);
    // showPage() uses the menu's buttons, so it must not run before buildMenu() has made them.
    if (_pages->currentPage()) {
        buildMenu();
        showPage(0);
    }
    // A page that reports while it is being made is not registered yet, so the indicator is
    // settled here.
    updateBusyIndicator();
}

void ZdWizardSlideShow::buildMenu()
{
    _menu->setY(BOX.height() - MARGIN - ZdButton::DEFAULT_HEIGHT);
    const auto addButton = [this](const QString& label, double x, const Callback<void()>& onClick) {
        auto button = _menu->addChild(make<ZdButton>({.label = label, .width = BUTTON_WIDTH, .onClick = onClick}));
        button->setX(x);
        return button;
    };
    // Shared by two buttons: the finish button is added later and covers the next button on the
    // last page, where showPage() shows it.
    const double right = BOX.width() - MARGIN - BUTTON_WIDTH;
    _back = addButton(_options.previousButtonText, MARGIN, {this, [this] { showPage(activePage() - 1); }});
    _back->addIcon(_options.icons->getIcon(Icons::ICONARROWLEFT),
                   {.autoPositioning = false, .minIconWidth = ARROW_SLOT});
    _next = addButton(_options.nextButtonText, right, {this, [this] { showPage(activePage() + 1); }});
    _next->addIcon(_options.icons->getIcon(Icons::ICONARROWRIGHT),
                   {.autoPositioning = false, .minIconWidth = ARROW_SLOT, .rightAligned = true});
    _finish = addButton(_options.finishedButtonText, right, {this, &ZdWizardSlideShow::hide});

    const int count = _pages->lastPageIndex() + 1;
    for (int index = 0; index < count; ++index) {
        const auto dot = _menu->addChild(
            make<ZdButton>({.width = DOT_PITCH, .onClick = {this, [this, index] { showPage(index); }}}));
        dot->setBackGroundVisible(false);
        dot->addIcon(createDot(BaseStyles::colorWhite),
                     {.checkedIcon = createDot(BaseStyles::colorBlue), .toggleOnMouseMove = true});
        // Centres the row as a whole: four dots take 108, so they start at 235, 262, 289 and 316.
        dot->setX(centredOnPixel(count * DOT_PITCH, BOX.width()) + index * DOT_PITCH);
        _dots.push_back(dot);
    }
}

int ZdWizardSlideShow::activePage() const
{
    return _pages->activePage();
}

void ZdWizardSlideShow::showPage(int index)
{
    // During a slide the pages may refuse, so the menu follows them rather than the request.
    _pages->setActivePage(index);
    const bool isLast = activePage() == _pages->lastPageIndex();
    // Once cleared, this stays cleared, so paging back does not lock the wizard again. A single
    // page is the last one at once.
    _mustFinish = _mustFinish && !isLast;
    _closeButton->setVisible(!_mustFinish);
    _back->setButtonEnabled(activePage() > 0);
    _next->setButtonEnabled(!isLast);
    _finish->setVisible(isLast);
    for (const auto& dot : _dots)
        dot->setChecked(dot == _dots.at(activePage()));
    updateBusyIndicator();
}

void ZdWizardSlideShow::updateBusyIndicator()
{
    const auto page = _pages->currentPage().as<WizardPage>();
    // The pages load side by side, so a call may come from one that is not in view; just the
    // current page counts.
    _busy->setVisible(page && page->waitsForPicture());
    _busy->animate(_shown && _busy->visible());
}

void ZdWizardSlideShow::fitToStage()
{
    const QRectF area(0, 0, Stage::main()->stageWidth(), Stage::main()->stageHeight());
    _veil->graphics().clear();
    _veil->graphics().fillRect(area, BaseStyles::colorWhite);
    // A running entrance would go on moving the box towards its old place. On a stage of 1000 by
    // 800 at scale 1 the box goes to 211, 183.5.
    Tween::killTweensOf(_box);
    _box->setScale(Config::appScale);
    _box->setPosition(area.center() - QRectF({}, BOX * Config::appScale).center());
}

void ZdWizardSlideShow::show()
{
    if (std::exchange(_shown, true))
        return;
    const auto stage = Stage::main();
    // Sets the resting place first, because Tween::from() moves the box from below the stage to
    // where it stands now. It also kills a closing tween that is still running, so hidden() does
    // not remove the box again.
    fitToStage();
    stage->addChild(_veil)->setAlpha(0);
    stage->addChild(_box);
    Tween::to(_veil, SHOW_TIME, {.alpha = VEIL_ALPHA, .overwriteAll = true});
    Tween::from(_box, SHOW_TIME, {.y = stage->stageHeight() + _box->height()});
    updateBusyIndicator();
    activateListeners(true);
}

void ZdWizardSlideShow::hide()
{
    if (!std::exchange(_shown, false))
        return;
    Tween::to(_veil, SHOW_TIME, {.alpha = 0, .overwriteAll = true});
    Tween::to(_box, SHOW_TIME,
              {.y = Stage::main()->stageHeight() + _box->height(),
               .overwriteAll = true,
               .onComplete = {this, &ZdWizardSlideShow::hidden}});
    updateBusyIndicator();
    // With the resize listener gone, fitToStage() cannot kill the tween that has to end in
    // hidden().
    activateListeners(false);
}

void ZdWizardSlideShow::hidden()
{
    DestroyUtil::removeChildrenFromParent(_veil, _box);
    _options.onClosed();
}

void ZdWizardSlideShow::veilPressed(MouseEvent& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
    // The press is swallowed in either case, but a wizard that has to be finished first stays
    // open.
    if (_closeButton->visible())
        hide();
}

void ZdWizardSlideShow::activateListeners(bool state)
{
    _veil->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdWizardSlideShow::veilPressed});
    Stage::main()->setEventListener(state, Event::RESIZE, {this, &ZdWizardSlideShow::fitToStage});
}

void ZdWizardSlideShow::destroy()
{
    // With the flag down, a later hide() does nothing, and with the callback emptied the owner is
    // not told of a closing.
    _shown = false;
    _options.onClosed = {};
    activateListeners(false);
    _pages->destroy();
    _busy->destroy();
    DestroyUtil::destroyChildren(*_menu);
    DestroyUtil::destroyChildren(*_box);
    DestroyUtil::removeChildrenFromParent(_veil, _box);
}

} // namespace vistrel
