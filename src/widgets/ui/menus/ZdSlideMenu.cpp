/*
 * Runs a menu of two levels: a column with a button for each main category, and a panel that is
 * rebuilt for the main category chosen. Clicks and the select methods both end in pressed(), which
 * decides from the button's role and selected state whether to slide the panel, choose a main
 * category or report a choice. The selected flags therefore steer control and are cleared before
 * code makes a choice. Callbacks run inside these calls and may change the menu, so the loops that
 * press buttons work on copies of the lists.
 */
#include "widgets/ui/menus/ZdSlideMenu.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/menus/SlideButton.h"

namespace vistrel {

namespace {

using Role = SlideButton::Role;

/// The strip of the column, with its icons, that the open panel leaves free.
constexpr double PANEL_X = 36;
// A new panel is placed here; once closed again, it rests at the menu's width instead.
constexpr double PANEL_START_X = 220;
constexpr double BORDER = 1;
constexpr Duration SLIDE_TIME = 0.5s;

bool sameTitle(const Category& first, const Category& second)
{
    return first.title == second.title;
}

bool sameCategory(const Category& first, const Category& second)
{
    // The depth counts too, so that a main category and a sub-category with the same id stay
    // apart.
    return first.depth == second.depth && first.id == second.id && sameTitle(first, second);
}

void unselect(const std::vector<Ref<SlideButton>>& buttons)
{
    for (const auto& button : buttons)
        button->setSelected(false);
}

void drawBox(Sprite& area, QSizeF size, Rgb color)
{
    area.graphics().clear();
    DrawRoundedBox::drawContentBox(area.graphics(), {{}, size},
                                   {.color = color, .outlineColor = BaseStyles::colorBlue_50});
}

/// Makes the buttons of unfiltered categories the area's only children, one below the other.
void stack(Sprite& area, const std::vector<Ref<SlideButton>>& buttons, double gap)
{
    area.removeChildren();
    double y = BORDER;
    for (const auto& button : buttons) {
        // The button stays in its list, so a later filter can bring it back.
        if (button->category()->filtered)
            continue;
        area.addChild(button)->setPosition(BORDER, y);
        // With a gap of 1 and buttons 30 high, they stand at 1, 32 and 63.
        y += button->height() + gap;
    }
}

} // namespace

ZdSlideMenu::ZdSlideMenu(double width, double height) : _size(width, height)
{
    _column->setName("categoryArea");
}

void ZdSlideMenu::addCategories(const std::vector<Ref<Category>>& categories)
{
    clearCategories();
    _categories = categories;
    drawBox(*_column, _size, BaseStyles::colorWhite);
    for (const auto& category : categories) {
        _mainButtons.push_back(make<SlideButton>(category, Role::Main, _size.width() - 2 * BORDER,
                                                 Callback<void(SlideButton&)>(this, &ZdSlideMenu::pressed)));
    }
    stackColumn();
}

// Destroys the buttons but merely lets go of the categories; destroy() has to destroy those
// beforehand.
void ZdSlideMenu::clearCategories()
{
    for (const auto& button : allButtons())
        button->destroy();
    _mainButtons.clear();
    _subButtons.clear();
    _categories.clear();
    _column->removeChildren();
    if (_panel) {
        // The slide is stopped before the panel is let go, so that it does not go on moving a
        // removed panel.
        Tween::killTweensOf(_panel);
        removeChild(std::exchange(_panel, {}));
    }
    _panelOpen = false;
}

void ZdSlideMenu::stackColumn()
{
    stack(*_column, _mainButtons, 1);
}

void ZdSlideMenu::buildPanel(const Ref<Category>& category)
{
    const double width = _size.width() - PANEL_X;
    // An existing panel keeps its place, so an open one changes its content without sliding.
    if (!_panel) {
        _panel = addChild(make<Sprite>());
        _panel->setX(PANEL_START_X);
        drawBox(*_panel, {width, _size.height()}, BaseStyles::colorBlue_15);
    }
    DestroyUtil::destroyChildren(*_panel);
    _subButtons.clear();
    const Callback<void(SlideButton&)> onClick(this, &ZdSlideMenu::pressed);
    const auto add = [&](const Ref<Category>& shown, Role role) {
        _subButtons.push_back(make<SlideButton>(shown, role, width - 2 * BORDER, onClick));
    };
    add(category, Role::Heading);
    for (const auto& subCategory : category->subCategories()) {
        if (!subCategory->filtered)
            add(subCategory, Role::Sub);
    }
    // This category just lends the button its title; pressed() handles the role before it looks at
    // a category.
    add(make<Category>(0, -1, ">>"), Role::Back);
    // While selected, the heading toggles the panel. Pressing a sub-category unselects it, and a
    // click on it then selects and reports the main category again.
    _subButtons.front()->setSelected(true);
    stack(*_panel, _subButtons, 0);
}

void ZdSlideMenu::slidePanel(bool open)
{
    // The panel is tested first, so that _panelOpen cannot become true without one. Asking for the
    // present state starts no new slide.
    if (_panel && std::exchange(_panelOpen, open) != open)
        Tween::to(_panel, SLIDE_TIME, {.x = open ? PANEL_X : _size.width()});
}

void ZdSlideMenu::pressed(SlideButton& button)
{
    if (button.role() == Role::Back) {
        slidePanel(false);
    } else if (button.role() != Role::Sub && button.selected()) {
        // A second press on a chosen button toggles the panel and reports nothing. Sub-categories
        // are kept out of this branch, so pressing one again reports it again.
        slidePanel(!_panelOpen && !button.category()->subCategories().empty());
    } else if (button.role() == Role::Main) {
        chooseMainCategory(button);
    } else {
        unselect(_subButtons);
        button.setSelected(true);
        report(button.category());
    }
}

void ZdSlideMenu::chooseMainCategory(SlideButton& button)
{
    const bool hasPanel = !button.category()->subCategories().empty();
    unselect(_mainButtons);
    button.setSelected(true);
    if (hasPanel)
        buildPanel(button.category());
    slidePanel(hasPanel);
    // Comes last because the callbacks may replace the buttons; nothing here touches the button
    // afterwards.
    report(button.category());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): keeps the category while its callbacks run
void ZdSlideMenu::report(Ref<Category> category)
{
    category->ownCallback(category);
    _onSelected(category);
}

void ZdSlideMenu::selectCategory(const QString& title)
{
    // A button left selected would make pressed() toggle the panel instead of choosing and
    // reporting.
    unselect(allButtons());
    for (const auto& main : std::vector(_categories)) {
        if (const auto category = main->findByTitle(title))
            select(category, sameTitle);
    }
}

void ZdSlideMenu::selectCategoryWithId(int mainCatId, int subCatId)
{
    unselect(allButtons());
    for (const auto& main : std::vector(_categories)) {
        if (main->id != mainCatId)
            continue;
        if (subCatId == NO_SUB_CATEGORY) {
            select(main, sameCategory);
            continue;
        }
        for (const auto& category : std::vector(main->subCategories())) {
            if (category->id == subCatId)
                select(category, sameCategory);
        }
    }
}

void ZdSlideMenu::select(const Ref<Category>& category, Match matches)
{
    // Pressing the parent builds the panel, and with it the button that the next step looks for.
    if (category->depth != 0 && category->parentCategory)
        pressButtonOf(*category->parentCategory, matches);
    pressButtonOf(*category, matches);
}

void ZdSlideMenu::pressButtonOf(const Category& category, Match matches)
{
    // Main buttons come first, so a main category is found in the column and not as the panel's
    // heading. Without a match nothing is pressed.
    for (const auto& button : allButtons()) {
        if (matches(*button->category(), category))
            return pressed(*button);
    }
}

void ZdSlideMenu::unSelectCategorys()
{
    unselect(allButtons());
    slidePanel(false);
}

void ZdSlideMenu::filterCategory(const QStringList& filter)
{
    for (const auto& category : _categories)
        category->applyFilter(filter);
    // A panel that is already built keeps its buttons; the filter takes effect there at the next
    // build.
    stackColumn();
    if (!filter.isEmpty())
        selectCategory(filter.front());
}

void ZdSlideMenu::releasedInColumn(MouseEvent& event)
{
    // A release on a button has another target, and the panel is then left to pressed().
    if (event.target == _column)
        slidePanel(false);
}

ZdSlideMenu::Buttons ZdSlideMenu::allButtons() const
{
    Buttons buttons = _mainButtons;
    buttons.insert(buttons.end(), _subButtons.begin(), _subButtons.end());
    return buttons;
}

void ZdSlideMenu::activateListeners(bool state)
{
    for (const auto& button : allButtons())
        button->setEnabled(state);
    _column->setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdSlideMenu::releasedInColumn});
}

void ZdSlideMenu::destroy()
{
    activateListeners(false);
    // Has to come before clearCategories(), which empties this list.
    for (const auto& category : _categories)
        category->destroy();
    clearCategories();
    _onSelected = {};
    removeChildren();
}

} // namespace vistrel
