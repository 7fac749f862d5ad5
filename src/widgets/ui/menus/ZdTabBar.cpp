/*
 * Builds a row of tab buttons with one page for each, and lets the row scroll between two arrows
 * when it is wider than the allowed size. A tab and its page share one index, so both lists have
 * the same length and order. A click first switches the page through setSelectedTab() and then
 * tells the owner, while a call from code switches silently. The arrows are made like tabs but
 * kept in a list of their own, so selecting, renaming and hiding tabs pass them by.
 */
#include "widgets/ui/menus/ZdTabBar.h"

#include "platform/display/Shape.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double TAB_Y = 5;
constexpr double ARROW_WIDTH = 47;
/// The part of an arrow that the tabs never cover.
constexpr double ARROW_ROOM = 35;
constexpr double BOTH_ARROWS_ROOM = 60;

} // namespace

ZdTabBar::ZdTabBar(const Options& options) : _options(options), _strip(make<XRow>(options.tabStart, options.tabPadding))
{
    for (const QString& label : options.tabLabels) {
        const int index = int(_tabs.size());
        const auto clicked = [this, index] {
            // The page is switched before the owner hears of it, so its callback already sees the
            // new selection.
            setSelectedTab(index);
            _options.onClick(index);
        };
        _tabs.push_back(_strip->addMC(
            makeTab({.label = options.textVisible ? label : QString(),
                     .width = index < std::ssize(options.tabWidths) ? options.tabWidths[index] : options.tabWidth,
                     .height = options.tabHeight,
                     .leftImage = index < std::ssize(options.tabIcons) ? options.tabIcons[index] : nullptr,
                     .onClick = {this, clicked},
                     .autoSize = options.autoSize})));
    }

    const double barHeight = options.tabHeight + (options.tabHeight == ZdButton::DEFAULT_HEIGHT ? TAB_Y : 0);
    // The row's width is known only now that the tabs are in it.
    if (options.maxSize && _strip->width() > *options.maxSize)
        addScrolling(barHeight);
    else
        _view->addChild(_strip);

    while (_pages.size() < _tabs.size()) {
        _pages.push_back(_view->addChild(make<Sprite>()));
        _pages.back()->setY(barHeight);
    }
    // Without tabs there is no page 0, and this does nothing.
    setSelectedTab(0);
}

Ref<ZdButtonTab> ZdTabBar::makeTab(ZdButton::Options tab) const
{
    tab.style = _options.style;
    tab.autoSizePadding = _options.autoSizePadding;
    tab.addListeners = _options.addListeners;
    auto button = make<ZdButtonTab>(tab, _options.buttonType);
    button->setY(TAB_Y);
    return button;
}

void ZdTabBar::addScrolling(double barHeight)
{
    // The arrows go in before the scroll area, which then lies over the last 12 of the back
    // arrow's 47 pixels.
    addArrow(Way::Back, 0);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): it scrolls only with a largest size
    addArrow(Way::Forward, *_options.maxSize - ARROW_ROOM);
    const auto holder = make<Sprite>();
    holder->addChild(_strip);
    // The area measures its content by width, which must reach from the origin.
    holder->graphics().fillRect({0, 0, _options.tabStart, barHeight}, 0, 0);
    _scrollArea = _view->addChild(make<ZdThrowScroll>({.content = holder,
                                                       .bounds = {0, 0, visibleWidth(), barHeight + 1},
                                                       .drawBackground = false,
                                                       .stopDownPropagation = true,
                                                       .direction = ZdThrowScroll::Direction::Horizontal}));
    _scrollArea->setX(ARROW_ROOM);
    _scrollArea->activateListeners(true);
}

void ZdTabBar::addArrow(Way way, double x)
{
    const auto arrow =
        _view->addChild(makeTab({.width = ARROW_WIDTH, .onClick = {this, [this, way] { scroll(way); }}}));
    arrow->setX(x);
    Graphics& chevron = arrow->addChild(make<Shape>())->graphics();
    chevron.lineStyle(2, BaseStyles::colorWhite);
    chevron.moveTo(27, 9);
    // The tip lies at 20 for the back arrow and at 34 for the forward one.
    chevron.lineTo(27 + 7 * int(way), 15);
    chevron.lineTo(27, 21);
    _arrows.push_back(arrow);
}

double ZdTabBar::visibleWidth() const
{
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a bar that scrolls asks
    return *_options.maxSize - BOTH_ARROWS_ROOM;
}

void ZdTabBar::scroll(Way way)
{
    // A row of 1300 with 540 visible gives 3 steps, numbered 0 to 2. The lower bound of 1 keeps
    // the division from a zero or negative width.
    const int steps = int(std::ceil(_strip->width() / std::max(1.0, visibleWidth())));
    _scrollStep = qBound(0, _scrollStep + int(way), std::max(0, steps - 1));
    double edge = _scrollStep * visibleWidth();
    // Looks for a tab that the left edge would cut, and moves the edge back to its start. At step
    // 2 the edge is 1080; a tab from 1000 to 1120 pulls it to 1000. The step itself stays 2, so
    // the next click counts from whole widths again.
    const auto cut = std::ranges::find_if(
        _tabs, [edge](const auto& tab) { return tab->visible() && tab->x() < edge && tab->x() + tab->width() > edge; });
    if (cut != _tabs.end())
        edge = (*cut)->x();
    // Negative, because the content moves left to show what lies further right.
    _scrollArea->setContentX(-edge, {.animate = true});
}

Ref<Sprite> ZdTabBar::getPage(int index) const
{
    return index >= 0 && index < std::ssize(_pages) ? _pages[index] : nullptr;
}

void ZdTabBar::setSelectedTab(int index)
{
    const auto current = getPage(index);
    if (!current)
        return;
    _selected = index;
    for (const auto& page : _pages)
        page->setVisible(page == current);
    lightTab(index);
    // Raising them all in order undoes the stacking left by the former selection, before the
    // current tab goes on top.
    for (const auto& tab : _tabs)
        tab->raise();
    _tabs[index]->raise();
}

void ZdTabBar::triggerTabClicked(int index)
{
    if (getPage(index))
        lightTab(index);
}

void ZdTabBar::lightTab(int index)
{
    // An index that fits no tab, such as the -1 of deselectAll(), leaves them all unlit.
    for (int place = 0; place < std::ssize(_tabs); ++place)
        _tabs[place]->setChecked(place == index);
}

void ZdTabBar::renameButtons(const QStringList& names)
{
    // Surplus names are ignored, and tabs without a new name keep theirs.
    for (int index = 0; index < names.size() && index < std::ssize(_tabs); ++index)
        _tabs[index]->setLabelText(names[index]);
}

void ZdTabBar::setVisibilityTo(const QStringList& labels)
{
    // Compares with the present text, so after renameButtons() the new names count.
    for (const auto& tab : _tabs)
        tab->setVisible(labels.contains(tab->text()));
    _strip->positionObjects();
}

void ZdTabBar::activateListeners(bool state)
{
    _strip->activateListeners(state);
    for (const auto& arrow : _arrows)
        arrow->activateListeners(state);
}

void ZdTabBar::destroy()
{
    _strip->destroy();
    for (const auto& arrow : std::exchange(_arrows, {}))
        arrow->destroy();
    destroyAndReset(_scrollArea);
    _tabs.clear();
    _pages.clear();
    // Lets go of the owner's callback and the icons that the options held.
    _options = {};
}

} // namespace vistrel
