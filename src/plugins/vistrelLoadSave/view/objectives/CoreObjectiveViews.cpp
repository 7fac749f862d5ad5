/*
 * Draws core objectives in three forms that build on one another: a coloured chip, a scrolling
 * list of chips with their wording, and a compact grid of chips whose info button opens that list
 * in a flyout. The compact view hands the same objectives to its chips and to its list, so the two
 * stay in step. The list knows its rows by objective id and reports clicks with that id.
 */
#include "plugins/vistrelLoadSave/view/objectives/CoreObjectiveViews.h"

#include "core/util/display/ColorUtils.h"
#include "platform/events/InputEvents.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

Ref<Sprite> createObjectiveChip(const CoreObjectiveItemModel& objective, double side)
{
    auto chip = make<Sprite>();
    kit::drawBox(*chip, {0, 0, side, side}, objective.color, objective.color);
    // Black ink only on bright colours, above 0.7; at exactly 0.7 it is still white.
    const Rgb ink =
        ColorUtils::determineBrightness(objective.color) > 0.7 ? BaseStyles::colorBlack : BaseStyles::colorWhite;
    const auto number =
        chip->addChild(kit::label(objective.number, {}, BaseStyles::uiTextFormat().with({.color = ink})));
    // Shrinks a number wider than the chip and never enlarges one: with a side of 23, a label 46
    // wide is scaled to 0.5. Centring comes after, as it depends on the scaled size.
    number->setScale(std::min(1.0, side / number->width()));
    kit::centre(*number, {side, side});
    return chip;
}

CoreObjectivesListView::CoreObjectivesListView(QSizeF size, const Callback<void(int)>& onClicked)
    : _onClicked(onClicked)
{
    kit::drawBox(*this, {{}, size}, BaseStyles::colorWhite, BaseStyles::colorBlue_50);
    _scroll =
        addChild(make<ZdThrowScroll>({.content = make<Sprite>(),
                                      .bounds = {0, 0, size.width() - ThinScrollBar::THICKNESS - 2, size.height() - 2},
                                      .useScrollBar = true}));
    _scroll->setPosition(1, 1);
    _scroll->activateListeners(true);
}

void CoreObjectivesListView::fill(const CoreObjectives& objectives)
{
    constexpr double CHIP = 23, TEXT_LEFT = CHIP + 2 * kit::MARGIN;
    const double width = _scroll->bounds().width();
    _scroll->content()->removeChildren();
    _rows.clear();
    double top = 0;
    for (const CoreObjectiveItemModel& objective : objectives) {
        const auto row = _scroll->content()->addChild(make<Sprite>());
        row->addChild(createObjectiveChip(objective, CHIP))->setPosition(kit::MARGIN, kit::MARGIN);
        const auto text = row->addChild(kit::paragraph(objective.text, width - TEXT_LEFT));
        text->setPosition(TEXT_LEFT, kit::MARGIN + 2);
        // The fill gives the row its full width and height, so it must be drawn before
        // row->height() is used to place the next row. A text 40.2 high makes the row 41 plus two
        // margins high; a single short line still leaves room for the chip.
        row->graphics().fillRect({0, 0, width, std::ceil(std::max(CHIP, text->height())) + 2 * kit::MARGIN},
                                 BaseStyles::colorWhite);
        // Places the row at the old top and moves top on by the height of this row.
        row->setY(std::exchange(top, top + row->height()));
        // Chip and text take no mouse events of their own, so that a click anywhere on the row
        // belongs to the row.
        row->setMouseChildren(false);
        row->setButtonMode(bool(_onClicked));
        row->addEventListener(MouseEvent::CLICK, {this, [this, id = objective.id] { _onClicked(id); }});
        _rows.emplace_back(objective.id, row);
    }
    _scroll->positionContent();
}

// Works on the rows of the last fill() only. New rows start undimmed, so this has to be called
// again after each fill().
void CoreObjectivesListView::markChosen(const std::vector<int>& ids)
{
    for (const auto& [id, row] : _rows)
        row->setAlpha(std::ranges::count(ids, id) > 0 ? 0.5 : 1);
}

void CoreObjectivesListView::destroy()
{
    _scroll->destroy();
    _rows.clear();
}

SmallCoreObjectiveList::SmallCoreObjectiveList(int chipsPerLine)
    : _info(addChild(makeIconButton(*kit::icons(), Icons::ICONINFO, {this, &SmallCoreObjectiveList::toggleList}))),
      _list(make<CoreObjectivesListView>(QSizeF(420, 200))),
      _flyout(make<ZdFlyoutArea>({.content = _list,
                                  .direction = ZdFlyoutArea::Direction::Right,
                                  .titleBar = true,
                                  .title = kit::text("labelCoreObjectives"),
                                  .closeButton = true,
                                  .closeOnClickOutside = true})),
      _chipsPerLine(chipsPerLine)
{
    // Closed, it must not count in the size of the screen.
    _flyout->onCloseCallFunction({_flyout, &Sprite::removeFromParent});
    // Starts without objectives, which also hides the info button.
    update({});
}

void SmallCoreObjectiveList::update(const CoreObjectives& objectives)
{
    // Closes the flyout first, so that an open list does not change to the wording of another
    // file.
    _flyout->close();
    _chips->removeChildren();
    for (const CoreObjectiveItemModel& objective : objectives) {
        const auto [line, column] = std::div(_chips->numChildren(), _chipsPerLine);
        const QPointF place = QPointF(column, line) * kit::ROW;
        _chips->addChild(createObjectiveChip(objective, kit::BUTTON))->setPosition(place);
        // Moved with every chip, so the button ends up right behind the last one, which may be one
        // column past a full line.
        _info->setPosition(place + QPointF(kit::ROW, 0));
    }
    _info->setVisible(!objectives.empty());
    _list->fill(objectives);
}

void SmallCoreObjectiveList::toggleList()
{
    if (_flyout->visibleStatus())
        return _flyout->close();
    // The flyout goes into the parent, not into this view, so this view must have a parent by
    // then. The rectangle it attaches to is therefore given in the parent's coordinates.
    parent()->addChild(_flyout)->setAttachToRectangle(_info->getBounds(parent()));
    _flyout->open();
}

void SmallCoreObjectiveList::destroy()
{
    // Closing comes first, because the close callback takes the flyout out of the parent, which
    // removeChildren() here would not reach.
    _flyout->close();
    _flyout->destroy();
    _list->destroy();
    removeChildren();
}

} // namespace vistrel
