/*
 * Builds a one-column menu of commands for the selected object, with two side menus for stacking
 * order and alignment, and passes the commands on to the UI controller or the transparency
 * toolbar. The constructor builds the main column first, because that step creates the side
 * columns which the next two steps fill, and it measures the windows once their buttons are in
 * place. While the window is visible it listens for selection events and works out again from the
 * current target which buttons are enabled, shown or checked. Each button is named by its text
 * key, so a language change can look up its new label.
 */
#include "board/view/objectFlyouts/FlyoutAdjust.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/selection/CopyPaste.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectionActions.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/toolbars/TransparancyToolBar.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "bewerken";
constexpr double BUTTON_WIDTH = 190, ICON_COLUMN = 30;
/// Leaves the pictures a margin inside their rows.
constexpr double ROW_ICON_SCALE = 0.85;

Ref<YColumn> makeColumn()
{
    return make<YColumn>(0, Config::menuYcolumnSpacing);
}

// The last button adds its own height and no spacing: ten visible buttons make nine steps plus one
// button height. Hidden buttons do not count, so call this after the column is filled and its
// hidden buttons are set.
void fitToColumn(ZdFlyoutArea& flyout, const YColumn& column)
{
    const double step = MenuParts::ROW_HEIGHT + Config::menuYcolumnSpacing;
    MenuParts::fitFlyout(flyout, {BUTTON_WIDTH, (column.visibleButtonCount() - 1) * step + ZdButton::DEFAULT_HEIGHT});
}

} // namespace

FlyoutAdjust::FlyoutAdjust(Vistrel& mainApp)
    : _mainApp(mainApp),
      _column(_content->addChild(makeColumn())),
      _flyout(MenuParts::titledFlyout(mainApp, _content, TITLE, Icons::ICONADJUST))
{
    Config::containsLanguageClasses.emplace_back(this);
    buildMain();
    buildOrder();
    buildAlign();
    fitToColumn(*_flyout, *_column);
    // The list copies both structs, but a copy refers to the same column and flyout, so the real
    // submenus are resized.
    for (const auto& menu : {_orderMenu, _alignMenu})
        fitToColumn(*menu.flyout, *menu.column);
    // The window has to survive clicks on the board, because its buttons follow the selection
    // while it is open.
    _flyout->setCloseOnClickOutside(false);
    // One handler serves opening and closing, since it reads the window's visible state to tell
    // them apart.
    _flyout->onOpenCallFunction({this, &FlyoutAdjust::visibilityChanged});
    _flyout->onCloseCallFunction({this, &FlyoutAdjust::visibilityChanged});
}

// Submenu rows are made here too, so _buttons covers the three columns and resetLanguage reaches
// them in one loop.
Ref<ZdButton> FlyoutAdjust::addButton(YColumn& column, const char* key, const char* icon,
                                      const Callback<void()>& onClick, double iconScale)
{
    const auto button = MenuParts::menuButton(_mainApp, Config::text(key), {}, BUTTON_WIDTH, onClick);
    const auto picture = _mainApp.getIcon(icon);
    // The smaller scale wins: the default of 1 becomes 0.85, while the 0.7 passed for duplicating
    // stays 0.7.
    picture->setScale(std::min(iconScale, ROW_ICON_SCALE));
    button->addIcon(picture, {.autoPositioning = false, .minIconWidth = ICON_COLUMN});
    button->setName(key);
    _buttons.push_back(button);
    return column.addMC(button, {.constrainHeight = MenuParts::ROW_HEIGHT});
}

// Fills in the menu's column and flyout, so it must run before anything adds buttons to that
// column. The click handler keeps a reference to the menu, which therefore has to live as long as
// this object, as the two members do.
Ref<ZdButton> FlyoutAdjust::addSubmenu(Submenu& menu, const char* key, const char* icon)
{
    menu.column = makeColumn();
    menu.flyout = _content->addChild(
        make<ZdFlyoutArea>({.content = menu.column, .direction = ZdFlyoutArea::Direction::Right, .divider = false}));
    // Closing both submenus first leaves at most one open. A second click on the same row opens
    // its submenu again and does not toggle it shut.
    const auto button = addButton(*_column, key, icon, {this, [this, &menu] {
                                                            closeSubmenus();
                                                            menu.flyout->open();
                                                        }});
    const auto arrow = _mainApp.getIcon(Icons::ICONARROWRIGHT);
    arrow->setScale(0.6);
    // Centres the arrow in an icon column at the right edge: its middle lies at 190 - 30 / 2 =
    // 175, whatever the width of the picture.
    arrow->setPosition(BUTTON_WIDTH - ICON_COLUMN / 2 - arrow->width() / 2,
                       (ZdButton::DEFAULT_HEIGHT - arrow->height()) / 2);
    button->addChild(arrow);
    menu.flyout->getRectangleFrom(button);
    return button;
}

void FlyoutAdjust::buildMain()
{
    // Wraps a controller action so that the flyouts are hidden before it runs. In this order, a
    // window that the action itself opens is not hidden again by the same click. Commands made
    // without this wrapper do not call hideAll here.
    const auto closing = [this](void (UIController::*action)()) {
        return Callback<void()>(this, [this, action] {
            ZdFlyoutArea::hideAll();
            (*_mainApp.myUIcontroller.*action)();
        });
    };
    YColumn& column = *_column;
    _transparency = addButton(column, "transparantie", Icons::ICONALPHAITEM,
                              {this, [this] { _mainApp.myTransparancyToolbar->activateToolBar(); }});
    _order = addSubmenu(_orderMenu, "ordenen", Icons::ICONORDERMENU);
    _align = addSubmenu(_alignMenu, "uitlijnen", Icons::ICONALIGNLEFT);
    _group = addButton(column, "groeperen", Icons::ICONGROUPITEM, closing(&UIController::makeGroup));
    _ungroup = addButton(column, "groep_opheffen", Icons::ICONUNGROUPITEM, closing(&UIController::unGroup));
    // Grouping and ungrouping share one place in the column. Hiding this button before the
    // constructor measures the column keeps it from being counted.
    _ungroup->setVisible(false);
    _crop = addButton(column, "imageCrop", Icons::ICONIMAGECROP, closing(&UIController::cropSelection));
    _replicate =
        addButton(column, "replicatie", Icons::ICONMULTIPLEDUPLICATION, {this, &FlyoutAdjust::toggleReplicate});
    // The controller is bound now and not looked up at the click, so it must exist before this
    // window is built.
    _duplicate = addButton(column, "dupliceer", Icons::ICONDUPLICATEITEM,
                           {_mainApp.myUIcontroller, &UIController::duplicateSelection}, 0.7);
    _copy = addButton(column, "kopieer", Icons::ICONCOPY, closing(&UIController::copySelection));
    _cut = addButton(column, "knippen", Icons::ICONCUT, closing(&UIController::cutSelection));
    _paste = addButton(column, "plakken", Icons::ICONPASTE, closing(&UIController::pasteSelection));
}

void FlyoutAdjust::buildOrder()
{
    YColumn& column = *_orderMenu.column;
    const auto controller = _mainApp.myUIcontroller;
    addButton(column, "naar_voorgrond", Icons::ICONSENDTOFRONT, {controller, &UIController::sendToFront});
    addButton(column, "naar_voren", Icons::ICONSENDFRONT, {controller, &UIController::sendOneFront});
    addButton(column, "naar_achter", Icons::ICONSENDBACK, {controller, &UIController::sendOneBack});
    addButton(column, "naar_achtergrond", Icons::ICONSENDTOBACK, {controller, &UIController::sendToBack});
}

void FlyoutAdjust::buildAlign()
{
    // The type is the word that alignObjects receives. The click handlers keep bare pointers to
    // these strings, which is sound because string literals last for the whole run.
    static constexpr struct {
        const char *key, *icon, *type;
    } ALIGNMENTS[]{{"gelijkmatigVerdelen", Icons::ICONALIGNPOSITIONUNIFORM, "alignDistribute"},
                   {"uniformVergroten", Icons::ICONALIGNUNIFORMSIZE, "alignSameSize"},
                   {"linksUitlijnen", Icons::ICONALIGNLEFT, "alignLeft"},
                   {"verticaalCentreren", Icons::ICONALIGNVERTICALCENTER, "alignVerticalCenter"},
                   {"rechtsUitlijnen", Icons::ICONALIGNRIGHT, "alignRight"},
                   {"bovenUitlijnen", Icons::ICONALIGNTOP, "alignTop"},
                   {"horizontaalCentreren", Icons::ICONALIGNHORIZONTALCENTER, "alignHorizontalCenter"},
                   {"onderUitlijnen", Icons::ICONALIGNBOTTOM, "alignBottom"}};
    for (const auto& [key, icon, type] : ALIGNMENTS)
        addButton(*_alignMenu.column, key, icon, {this, [this, type] { _mainApp.myUIcontroller->alignObjects(type); }});
}

void FlyoutAdjust::closeSubmenus()
{
    _orderMenu.flyout->close();
    _alignMenu.flyout->close();
}

// The visible state decides whether the selection listener is added or removed, so a closed window
// does no work when the selection changes.
void FlyoutAdjust::visibilityChanged()
{
    EventCentral::setEventListener(_flyout->visible(), EventTypes::SELECTANDTRANSFORMEVENT,
                                   {this, &FlyoutAdjust::setButtonStates});
    // The selection may have changed while nobody was listening, so opening brings the buttons up
    // to date at once.
    _flyout->visible() ? setButtonStates() : closeSubmenus();
}

void FlyoutAdjust::setButtonStates()
{
    const auto target = _mainApp.mySat->getCurrentTarget();
    // A multiple selection is held in a temporary group, which can be aligned and grouped. A group
    // that is not temporary counts as saved and can be ungrouped. A single object is neither, so
    // it sees a disabled group button.
    const bool several = bool(SelectionActions::asTempGroup(target));
    const bool anyGroup = target.is<StageObjectGroup>();
    const bool savedGroup = anyGroup && !several;
    // Stays empty for both kinds of group, which disables replicating for them and leaves the
    // button unchecked.
    const auto stamp = anyGroup ? Ref<IReplicateable>() : target.as<IReplicateable>();

    for (const auto& button : {_order, _duplicate, _copy, _cut})
        button->setButtonEnabled(bool(target));
    _transparency->setButtonEnabled(target.is<IAlpha>());
    _align->setButtonEnabled(several);
    _group->setButtonEnabled(several);
    // Exactly one of these two is visible at a time, so the number of rows, and with it the height
    // measured in the constructor, stays the same.
    _group->setVisible(!savedGroup);
    _ungroup->setVisible(savedGroup);
    _crop->setButtonEnabled(target.is<ICropable>());
    _replicate->setButtonEnabled(bool(stamp));
    _replicate->setChecked(stamp && stamp->replicate());
    _paste->setButtonEnabled(!_mainApp.myCopyPaste->isClipboardEmpty());
    if (!target)
        closeSubmenus();
    // Showing one button and hiding another changes the column, so the rows are placed again after
    // the changes above.
    _column->positionObjects();
}

void FlyoutAdjust::toggleReplicate()
{
    const auto stamp = _mainApp.mySat->getCurrentTarget().as<IReplicateable>();
    // Without an active replicator the click adds one and returns, skipping the hideAll below.
    // With one, the click removes it and hides the flyouts.
    if (!stamp || !stamp->replicate())
        return _mainApp.myUIcontroller->addReplicator();
    _mainApp.myUIcontroller->removeReplicator(stamp);
    ZdFlyoutArea::hideAll();
}

void FlyoutAdjust::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
    for (const auto& button : _buttons)
        button->setText(Config::text(button->name()));
}

} // namespace vistrel
