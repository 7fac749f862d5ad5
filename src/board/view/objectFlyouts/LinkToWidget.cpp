/*
 * Lets the user enter a web address or pick one of nine sectors on a page of the document, and
 * reports either as one choice through a callback. The controls are built by resetLanguage, at
 * construction and again for a new language, and hold no content of their own. The owner therefore
 * calls prepare before showing the widget, which fills in the link, lays out the sectors and draws
 * the current page. Paging redraws the picture and leaves the sectors in place.
 */
#include "board/view/objectFlyouts/LinkToWidget.h"

#include "board/Vistrel.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/LinkUtil.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/objectFlyouts/FlyoutLinkTo.h"
#include "core/config/Config.h"
#include "platform/display/Bitmap.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelH1.h"
#include "widgets/ui/labels/ZdLabelH2.h"
#include "widgets/ui/links/ZdBaseButton.h"
#include "widgets/ui/menus/ZdTabBar.h"

namespace vistrel {

namespace {

// The values index the tab labels and the tab pages, so they must keep the order of the labels in
// resetLanguage.
enum Tab : std::uint8_t { WEB, PAGE };

constexpr double TAB_BAR_HEIGHT = 32, MARGIN = 10;
constexpr double COLUMN_WIDTH = LinkToWidget::SIZE.width() - 2 * MARGIN;
constexpr double HINT_Y = 27, BODY_Y = 55;
constexpr double GRID_HEIGHT = 215;

/// One outlined ninth of the page's picture, which lights up under the pointer.
class SectorArea final : public ZdBaseButton {
public:
    SectorArea(const QRectF& area, Callback<void()> onChosen) : _area(area), _onChosen(std::move(onChosen)) { draw(0); }

    void doOver() override { draw(0.35); }
    void doOut() override { draw(0); }
    // At the release, which would otherwise fall on the page under the closed chooser.
    void doUp() override { _onChosen(); }

private:
    // Clears first, since each change of state draws the outline and fill anew and they would
    // otherwise pile up. The glow is the opacity of the fill: 0 at rest and 0.35 under the
    // pointer.
    void draw(double glow)
    {
        graphics().clear();
        graphics().lineStyle(1, BaseStyles::colorBlue_50);
        graphics().beginFill(BaseStyles::colorYellow, glow);
        graphics().drawRect(_area);
    }

    QRectF _area;
    Callback<void()> _onChosen;
};

} // namespace

LinkToWidget::LinkToWidget(Vistrel& mainApp, Callback<void(const GetLinkReturnModel&)> onChoice)
    : _mainApp(mainApp), _onChoice(std::move(onChoice))
{
    Config::containsLanguageClasses.emplace_back(this);
    // Drawn on the widget itself and not on a child, so the background survives the removeChildren
    // in resetLanguage. It starts below the tab bar.
    graphics().beginFill(BaseStyles::colorWhite);
    graphics().drawRoundRect(0, TAB_BAR_HEIGHT, SIZE.width(), SIZE.height() - TAB_BAR_HEIGHT, 8, 8);
    resetLanguage();
}

void LinkToWidget::resetLanguage()
{
    // There are no tabs at the first call, which starts on the web tab; a rebuild returns to the
    // tab the user was on. A typed address is not carried over.
    const int tab = _tabs ? _tabs->selectedTab() : WEB;
    destroyAndReset(_address, _tabs);
    removeChildren();
    _tabs = make<ZdTabBar>(
        {.tabLabels = {Config::text("internetLink"), Config::text("talvenorLink")}, .tabStart = 70, .autoSize = false});
    addChild(_tabs->tabBar());
    buildWebTab();
    buildPageTab();
    _tabs->setSelectedTab(tab);
}

Ref<Sprite> LinkToWidget::startTab(int index, const char* hintKey)
{
    const auto page = _tabs->getPage(index);
    auto column = page->addChild(make<Sprite>());
    // Going through global coordinates puts the column at (10, 42) in the widget, wherever the tab
    // bar has placed its page.
    column->setPosition(page->globalToLocal(localToGlobal({MARGIN, TAB_BAR_HEIGHT + MARGIN})));
    column->addChild(make<ZdLabelH1>({.text = Config::text("link_of_koppeling_maken"), .width = COLUMN_WIDTH}));
    column->addChild(make<ZdLabelH2>({.text = Config::text(hintKey), .width = COLUMN_WIDTH}))->setY(HINT_Y);
    return column;
}

void LinkToWidget::buildWebTab()
{
    constexpr double FIELD_WIDTH = 350, FIELD_HEIGHT = 25, BUTTON_WIDTH = 150;
    constexpr double BUTTONS_Y = BODY_Y + FIELD_HEIGHT + MARGIN;
    const auto column = startTab(WEB, "geef_een_url_van_een_website_op");
    _address = column->addChild(make<ZdInputField>(QString(), Config::text("voorbeeld_website_nl"), FIELD_WIDTH));
    _address->setInputHeight(FIELD_HEIGHT);
    _address->setTabletFullScreenInput(Config::tabletVersion, &_mainApp);
    _address->setY(BODY_Y);

    const auto add = MenuParts::menuButton(_mainApp, Config::text("link_toevoegen"), Icons::ICONLINK, BUTTON_WIDTH,
                                           {this, &LinkToWidget::addAddress});
    add->setName("addLink");
    column->addChild(add)->setY(BUTTONS_Y);
    // The address goes along without a check for empty text, because the remove flag is what
    // decides; FlyoutAttach, for one, ignores the link when it is set.
    _remove = MenuParts::menuButton(_mainApp, Config::text("link_verwijderen"), Icons::ICONTRASHCAN, BUTTON_WIDTH,
                                    {this, [this] { _onChoice({.link = _address->text(), .remove = true}); }});
    column->addChild(_remove)->setPosition(BUTTON_WIDTH + MARGIN, BUTTONS_Y);
}

void LinkToWidget::buildPageTab()
{
    constexpr double BUTTON_WIDTH = 175, BUTTON_GAP = 28, BUTTONS_Y = BODY_Y + GRID_HEIGHT + 8;
    const auto column = startTab(PAGE, "selecteerEenPagina");
    // Picture and sectors share one parent, so centring that parent keeps them aligned. The
    // sectors are added last and lie over the picture, where the pointer can reach them.
    _navigator = column->addChild(make<Sprite>());
    _picture = _navigator->addChild(make<Sprite>());
    _sectors = _navigator->addChild(make<Sprite>());

    const auto addStep = [&](int step, const char* key, const char* icon) {
        // The page number is read at the click, not when the button is built. Stepping past either
        // end is harmless, as showPage clamps the number.
        const auto button =
            column->addChild(make<ZdButton>({.label = Config::text(key),
                                             .width = BUTTON_WIDTH,
                                             .onClick = {this, [this, step] { showPage(_pageNumber + step); }}}));
        button->addIcon(_mainApp.getIcon(icon), {.autoPositioning = false, .rightAligned = step > 0});
        button->setPosition(step > 0 ? BUTTON_WIDTH + BUTTON_GAP : 0, BUTTONS_Y);
    };
    addStep(-1, "vorigePagina", Icons::ICONARROWPREVIOUSPAGE);
    addStep(1, "volgendePagina", Icons::ICONARROWNEXTPAGE);
}

void LinkToWidget::prepare(const QString& link, bool removable)
{
    _address->setText(link);
    _address->showError(false);
    _remove->setButtonEnabled(removable);
    // Must come before showPage, which sizes the picture by the grid computed here. Doing it at
    // each opening also picks up a changed canvas size.
    layOutSectors();
    showPage(_mainApp.myDocumentManager->currentPageManager()->currentPageNumber());
}

void LinkToWidget::addAddress()
{
    // Text of nothing but spaces counts as empty and shows the error. The trimming serves this
    // test alone; the choice carries the text as typed.
    if (_address->text().trimmed().isEmpty())
        _address->showError(true);
    else
        _onChoice({.link = _address->text()});
}

void LinkToWidget::layOutSectors()
{
    constexpr double WIDEST_GRID = SIZE.width() - MARGIN;
    const auto canvas = _mainApp.myCanvasEngine;
    // Fits the canvas into the space without distorting it. A canvas of 1600 by 1200 becomes about
    // 286.7 by 215 if the width allows, with cells of about 95.6 by 71.7.
    _gridSize =
        QSizeF(canvas->canvasWidth(), canvas->canvasHeight()).scaled(WIDEST_GRID, GRID_HEIGHT, Qt::KeepAspectRatio);
    // The grid may be 10 wider than the column, so x can drop to -5, which reaches halfway into
    // the margin on both sides.
    _navigator->setPosition((COLUMN_WIDTH - _gridSize.width()) / 2, BODY_Y);

    _sectors->removeChildren();
    const QSizeF cell = _gridSize / 3;
    for (int sector = 0; sector < CanvasEngine::SECTOR_COUNT; ++sector) {
        // Sectors run row by row from the top left: sector 5 gives row 1 and column 2, the right
        // end of the middle row. Links use this number from 0, while the button names count from
        // 1.
        const auto [row, column] = std::div(sector, 3);
        const QRectF area({column * cell.width(), row * cell.height()}, cell);
        // Reads _pageNumber at the click, so the same sectors serve whichever page is being shown.
        const Callback<void()> choose{this, [this, sector] { _onChoice({LinkUtil::gotoLink(_pageNumber, sector)}); }};
        _sectors->addChild(make<SectorArea>(area, choose))->setName(QStringLiteral("sector%1").arg(sector + 1));
    }
}

void LinkToWidget::showPage(int pageNumber)
{
    const auto pages = _mainApp.myDocumentManager->currentPageManager();
    // Pages count from 0, so a step back from the first page stays at 0. The document needs at
    // least one page, because clamp requires an upper bound no lower than its lower one.
    _pageNumber = std::clamp(pageNumber, 0, pages->pageCount() - 1);
    const auto page = pages->getPage(_pageNumber);
    // Rendered at twice the shown size, or four times in 4k mode, and scaled down below to stay
    // sharp: a grid of 286.7 by 215 gives 573 by 430 pixels.
    const QSize pixels = (_gridSize * (Config::is4kMode() ? 4 : 2)).toSize();
    // Forcing the full canvas makes the objects line up with the sectors, even if they fill just a
    // corner of the page. The background is left out because its own thumbnail is placed
    // underneath.
    const auto objects = page->renderPageToBitmap(pixels.width(), pixels.height(),
                                                  {.forcedRectangle = page->fullCanvas(), .includeBackground = false});
    _picture->removeChildren();
    // The order matters: the background goes in first and the objects on top of it. Either picture
    // may be absent and is then skipped.
    for (const auto& layer : {page->backgroundLayer()->bmpThumb(), objects}) {
        if (!layer)
            continue;
        const auto bitmap = _picture->addChild(make<Bitmap>(layer));
        bitmap->setWidth(_gridSize.width());
        bitmap->setHeight(_gridSize.height());
    }
}

} // namespace vistrel
