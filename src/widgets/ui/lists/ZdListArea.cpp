/*
 * Offers texts as a grid of buttons in a flyout and keeps what was picked. A click goes to pick,
 * which updates the choice as the mode demands, calls back, and closes the flyout after a single
 * choice. Two states are kept apart: _selected is the last button, and the active flags hold a
 * multiple or range choice. Yellow marks follow the first in single mode and the flags otherwise.
 * The buttons listen only while the flyout has armed them.
 */
#include "widgets/ui/lists/ZdListArea.h"

#include "platform/data/Values.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/ZdGridLayout.h"

namespace vistrel {

ZdListArea::ZdListArea(const Options& options) : _options(options)
{
    // Adds one gap for each button of a row. By default 150 / 50 gives 3 buttons and 3 * 5 = 15 of
    // gaps, so the grid gets a size of 165.
    const double gaps = options.paddingX * roundHalfUp(options.areaSize / options.itemWidth);
    _grid = make<ZdGridLayout>({.size = options.areaSize + gaps,
                                .vertical = options.isVertical,
                                .forceWidth = options.itemWidth,
                                .forceHeight = options.itemHeight});
    _grid->setMargin(0, options.paddingX, options.paddingY, 0);
    for (const QString& text : options.list) {
        const int index = int(_entries.size());
        _entries.push_back({_grid->addChild(make<ZdButton>({.label = text,
                                                            .width = options.itemWidth,
                                                            .height = options.itemHeight,
                                                            .onClick = {this, [this, index] { pick(index); }},
                                                            .addListeners = false,
                                                            .multiLine = false}))});
    }
    _grid->positionItems();

    const auto content = make<Sprite>();
    content->addChild(_grid);
    _flyout = make<ZdFlyoutArea>({.content = content,
                                  .direction = options.preferredDirection,
                                  .titleBar = options.closeButtonActive,
                                  .title = options.title,
                                  .closeButton = options.closeButtonActive});
    // The buttons are made without listeners; these two callbacks arm and disarm them through the
    // grid.
    _flyout->onOpenCallFunction({this, [this] { activateListeners(true); }});
    _flyout->onCloseCallFunction({this, [this] { activateListeners(false); }});
}

void ZdListArea::pick(int index)
{
    if (_options.mode == Mode::Multiple)
        setActive(index, !_entries.at(index).active);
    else if (_options.mode == Mode::Range)
        extendRange(index);
    // The choice is complete before the callback runs, so the owner can read selectedItem() and
    // selectedItems() in it. A single choice closes the flyout only after that.
    setSelectedItem(index);
    _options.callBack(index);
    if (_options.mode == Mode::Single)
        _flyout->close();
}

void ZdListArea::extendRange(int index)
{
    // Read before the loop changes the flags. One active button is the other end; with none or
    // several, a new range starts at the click. Clicks on 2, 5 and 3 leave first 2, then 2 to 5,
    // then only 3 active.
    const std::vector<int> active = selectedItems();
    const int otherEnd = active.size() == 1 ? active.front() : index;
    for (int place = 0; place < std::ssize(_entries); ++place)
        setActive(place, place >= std::min(index, otherEnd) && place <= std::max(index, otherEnd));
}

void ZdListArea::setSelectedItem(int index)
{
    if (index < 0 || index >= std::ssize(_entries))
        return;
    if (_options.mode == Mode::Single) {
        // Unmarking comes first, so that setting the same index again leaves its button marked.
        // The check above also ensures that there is a button 0 for the initial _selected.
        mark(_selected, false);
        mark(index, true);
    }
    _selected = index;
}

std::vector<int> ZdListArea::selectedItems() const
{
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(_entries); ++index) {
        if (_entries[index].active)
            indices.push_back(index);
    }
    return indices;
}

void ZdListArea::setSelectedItems(const std::vector<int>& flags)
{
    for (int index = 0; index < std::ssize(_entries); ++index) {
        // Flags beyond the last button are ignored, and buttons beyond the last flag stay as they
        // are.
        if (flags.empty())
            setActive(index, false);
        else if (index < std::ssize(flags) && flags[index] == 1)
            setActive(index, true);
    }
}

void ZdListArea::setActive(int index, bool active)
{
    _entries.at(index).active = active;
    mark(index, active);
}

void ZdListArea::mark(int index, bool marked)
{
    _entries.at(index).button->setStyle(
        {.outColor = marked ? BaseStyles::defaultColorYellow : BaseStyles::defaultColorBlue});
}

void ZdListArea::activateListeners(bool state)
{
    _grid->activateListeners(state);
}

void ZdListArea::destroy()
{
    _grid->destroy();
    _flyout->destroy();
    // Without entries, setSelectedItem ignores any index from here on.
    _entries.clear();
    _options.list.clear();
    _options.callBack = {};
}

} // namespace vistrel
