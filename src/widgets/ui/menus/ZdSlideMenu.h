#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/menus/Category.h"

namespace vistrel {

class MouseEvent;
class SlideButton;

/// The two-level category menu of the media browser: a column of main categories, over which a panel with the
/// sub-categories of one slides. The closed panel lies just right of the menu, where the owner's content covers it.
class ZdSlideMenu final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    static constexpr int NO_SUB_CATEGORY = -1;

    ZdSlideMenu(double width, double height);

    /// Builds the column, in place of an earlier one. The menu destroys the tree with itself.
    void addCategories(const std::vector<Ref<Category>>& categories);
    void setOnCategorySelected(Callback<void(const Ref<Category>&)> callback) { _onSelected = std::move(callback); }

    /// Both choose as the user would: a sub-category is reported after its main category.
    void selectCategory(const QString& title);
    void selectCategoryWithId(int mainCatId, int subCatId = NO_SUB_CATEGORY);
    /// Also closes the panel. Nothing is reported.
    void unSelectCategorys();
    /// Shows only the categories of these string ids, and selects the first by title. An empty list shows all.
    void filterCategory(const QStringList& filter);

    /// Whether the panel is open or opening.
    bool subCategoriesVisible() const { return _panelOpen; }

    /// Buttons start enabled, whatever the state.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    using Buttons = std::vector<Ref<SlideButton>>;
    using Match = bool (*)(const Category&, const Category&);

    void clearCategories();
    void stackColumn();
    void buildPanel(const Ref<Category>& category);
    void slidePanel(bool open);
    void pressed(SlideButton& button);
    void chooseMainCategory(SlideButton& button);
    void select(const Ref<Category>& category, Match matches);
    void pressButtonOf(const Category& category, Match matches);
    void report(Ref<Category> category);
    void releasedInColumn(MouseEvent& event);
    Buttons allButtons() const;

    QSizeF _size;
    std::vector<Ref<Category>> _categories;
    Buttons _mainButtons;
    Buttons _subButtons;
    Ref<Sprite> _column = addChild(make<Sprite>());
    /// Made at its first use.
    Ref<Sprite> _panel;
    bool _panelOpen = false;
    Callback<void(const Ref<Category>&)> _onSelected;
};

} // namespace vistrel
