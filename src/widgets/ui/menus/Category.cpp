/*
 * Keeps a tree of menu categories, in which parents hold their children strongly and children
 * point back weakly. Searching, filtering and destroying all recurse from the node on which they
 * are called.
 */
#include "widgets/ui/menus/Category.h"

namespace vistrel {

void Category::setSubCategories(const std::vector<Ref<Category>>& categories)
{
    _subCategories = categories;
    for (const auto& category : _subCategories)
        category->parentCategory = this;
}

void Category::addSubCategory(const Ref<Category>& category)
{
    category->parentCategory = this;
    _subCategories.push_back(category);
}

Ref<Category> Category::findByTitle(const QString& wanted)
{
    if (title == wanted)
        return this;
    for (const auto& category : _subCategories) {
        if (auto found = category->findByTitle(wanted))
            return found;
    }
    return {};
}

void Category::applyFilter(const QStringList& stringIds)
{
    const bool named = stringIds.isEmpty() || stringIds.contains(stringId());
    filtered = !named;
    for (const auto& category : _subCategories) {
        // An empty list matches everything, so a named category passes one down to keep its whole
        // branch.
        category->applyFilter(named ? QStringList() : stringIds);
        // One unfiltered child is enough to keep its parent, which keeps the path to a deep match
        // visible.
        filtered = filtered && category->filtered;
    }
}

void Category::destroy()
{
    // The list is emptied before the children are destroyed, so the loop runs over its own copy.
    for (const auto& category : std::exchange(_subCategories, {}))
        category->destroy();
    ownCallback = {};
    parentCategory.reset();
    plugin.reset();
}

} // namespace vistrel
