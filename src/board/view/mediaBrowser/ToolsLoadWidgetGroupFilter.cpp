/*
 * Lets the user narrow the tools by age, with check boxes in a flyout that a button opens. Label
 * and ages come from the menu's filters, and the earlier choice from a stored preference. Each
 * toggle rebuilds the selection, updates the button's text, stores the choice and only then tells
 * the owner. Without ages only the label exists, and button and flyout stay null.
 */
#include "board/view/mediaBrowser/ToolsLoadWidgetGroupFilter.h"

#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/data/Values.h"
#include "widgets/ui/choices/ZdCheckboxBlock.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/ZdGridLayout.h"

namespace vistrel {

namespace {

constexpr auto PREFERENCE = "toolsAgeFilter";
constexpr QSizeF TOGGLE_SIZE(50, 27), BUTTON_SIZE(100, 26);
constexpr double GAP = 5;
constexpr int COLUMNS = 3;

} // namespace

ToolsLoadWidgetGroupFilter::ToolsLoadWidgetGroupFilter(IIconsIntFace& icons, const Xml& toolsMenu,
                                                       Callback<void()> onChange)
    : _onChange(std::move(onChange))
{
    QStringList ages;
    // Filters of other types are ignored; if there are several labels, the last one counts.
    for (const Xml& filter : toolsMenu.child("filters").children()) {
        if (filter.attribute("type") == "label")
            _label = filter.attribute("tekst");
        else if (filter.attribute("type") == "checkbox")
            ages.append(filter.attribute("tekst"));
    }
    const auto label = addChild(make<ZdLabel>(_label));
    label->enableAutoSize();
    label->setY(GAP);
    _width = std::ceil(label->width());
    if (ages.isEmpty())
        return;

    // Ages are stored joined by underscores: "6_7_8" gives three, and an empty preference gives
    // none rather than one empty age.
    _selected = toText(PreferenceManager::getInstance()->getProperty(PREFERENCE)).split('_', Qt::SkipEmptyParts);
    // The flyout is made later, by buildList(), which is early enough as this runs on a click. The
    // button's rectangle is taken anew each time, since the button may have moved.
    const auto toggleList = [this] {
        _flyout->getRectangleFrom(_button);
        _flyout->toggleVisibility(false);
    };
    _button = addChild(make<ZdInputFieldSelect>({.text = _label,
                                                 .width = BUTTON_SIZE.width(),
                                                 .height = BUTTON_SIZE.height(),
                                                 .rightImage = icons.getIcon("mcIconArrowDown"),
                                                 .onClick = {this, toggleList},
                                                 .drawIconBackground = true}));
    _button->setX(_width + GAP);
    showSummary();
    // A label 42.3 wide counts as 43, which puts the button at 48 and makes the whole 148 wide.
    _width += GAP + BUTTON_SIZE.width();
    buildList(ages);
}

void ToolsLoadWidgetGroupFilter::buildList(const QStringList& ages)
{
    // Comes to 166: three toggles of 50, each with a gap of 5, and one to spare.
    const auto grid = make<ZdGridLayout>({.size = COLUMNS * (TOGGLE_SIZE.width() + GAP) + 1});
    grid->setMargin(0, GAP, GAP, 0);
    const Callback<void()> toggled{this, &ToolsLoadWidgetGroupFilter::ageToggled};
    for (const QString& age : ages) {
        _toggles.push_back(grid->addChild(make<ZdCheckboxBlock>(age, TOGGLE_SIZE, toggled)));
        _toggles.back()->setSelected(_selected.contains(age));
    }
    grid->positionItems();
    _flyout = addChild(make<ZdFlyoutArea>({.content = grid,
                                           .direction = ZdFlyoutArea::Direction::Bottom,
                                           .titleBar = true,
                                           .title = _label,
                                           .closeButton = true,
                                           .closeOnClickOutside = true}));
}

void ToolsLoadWidgetGroupFilter::ageToggled()
{
    // Rebuilt from the toggles, in menu order. A stored age that the menu no longer offers drops
    // out here, at the first toggle.
    _selected.clear();
    for (const auto& toggle : _toggles) {
        if (toggle->selected())
            _selected.append(toggle->label());
    }
    showSummary();
    PreferenceManager::getInstance()->setProperty(PREFERENCE, getGroupFilter(), true);
    // Comes last, because the owner reads the new selection during this call.
    _onChange();
}

QString ToolsLoadWidgetGroupFilter::summary() const
{
    if (_selected.isEmpty())
        return _label;
    // Looks for neighbours that do not follow each other by one: 6, 7, 8 has none and is shown as
    // a range from 6 to 8, while 6, 8 is listed as "6,8".
    const auto leavesGap = [](const QString& age, const QString& next) { return toNumber(next) != toNumber(age) + 1; };
    if (std::ranges::adjacent_find(_selected, leavesGap) != _selected.end())
        return _selected.join(',');
    return _selected.front() + " " + Config::text("gereedschaptm") + " " + _selected.back();
}

void ToolsLoadWidgetGroupFilter::showSummary()
{
    // A long list of ages ends in an ellipsis, not at the edge of the field.
    QString text = summary();
    _button->setText(text);
    // Characters are cut from the bare text and the ellipsis is added anew each time, until the
    // field no longer scrolls. Stopping at one character ends the loop even in a very narrow
    // field.
    while (text.size() > 1 && _button->textField()->maxScrollH() > 0) {
        text.chop(1);
        _button->setText(text + QChar(0x2026));
    }
}

void ToolsLoadWidgetGroupFilter::closeList()
{
    if (_flyout)
        _flyout->close();
}

void ToolsLoadWidgetGroupFilter::destroy()
{
    for (const auto& toggle : std::exchange(_toggles, {}))
        toggle->destroy();
    // With both references reset, a later closeList() does nothing.
    destroyAndReset(_flyout, _button);
}

} // namespace vistrel
