#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace vistrel {

class IMediaBrowserPlugin;

/// One node in the tree of a category menu: a main category at depth 0, or a sub-category at depth 1.
class Category final : public virtual Object {
public:
    Category(int depth, int id, QString title) : depth(depth), id(id), title(std::move(title)) {}

    /// What a filter names; the title unless one is set.
    QString stringId() const { return _stringId.isEmpty() ? title : _stringId; }
    void setStringId(const QString& text) { _stringId = text; }

    const std::vector<Ref<Category>>& subCategories() const { return _subCategories; }
    /// Both make this category the parent.
    void setSubCategories(const std::vector<Ref<Category>>& categories);
    void addSubCategory(const Ref<Category>& category);

    /// The first of that title, among this one and then its descendants.
    Ref<Category> findByTitle(const QString& wanted);
    /// Leaves unfiltered what the string ids name, with its ancestors and descendants. No ids leave everything.
    void applyFilter(const QStringList& stringIds);

    /// Destroys the sub-categories, but not the plug-in.
    void destroy() override;

    int depth;
    int id;
    QString title;
    /// Only a main category shows one.
    Ref<DisplayObject> icon;
    Weak<Category> parentCategory;
    /// True keeps it out of the menu.
    bool filtered = false;
    /// Hears that the category is chosen, before the menu's callback does.
    Callback<void(const Ref<Category>&)> ownCallback;

    // For the menu's owner.
    int backgroundCanvasID = 0;
    Weak<IMediaBrowserPlugin> plugin;

private:
    QString _stringId;
    std::vector<Ref<Category>> _subCategories;
};

} // namespace vistrel
