#pragma once

#include "platform/object/Callback.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace vistrel {

class Category;
class DisplayObject;
class ZdFlyoutArea;

/// How a source of pictures, videos or sounds describes itself to its media window, and what that gives it.
class MediaBrowserPluginSettings final : public virtual Object {
public:
    explicit MediaBrowserPluginSettings(bool useDefaultSearchField = false)
        : useDefaultSearchField(useDefaultSearchField)
    {}

    /// Picks a category of the window's menu as if the user had: the main one, or one under it.
    void selectCategoryWithId(int mainCatId, int subCatId = -1) const
    {
        selectCategoryWithIdCallBack(mainCatId, subCatId);
    }
    void destroy() override;

    /// Of its category in the menu. The icon is a name, and may be empty.
    QString title;
    QString icon;
    /// Its place among the window's tabs, as the plug-in configuration orders them.
    int menuPosition = 0;
    std::vector<Ref<Category>> subCategories;
    /// Told when its main category is picked, before the window is.
    Callback<void(const Ref<Category>&)> categoryCallback;

    /// Whether the window shows its own search field, whose submitted text goes to onInputChange.
    const bool useDefaultSearchField;
    Callback<void(const QString& text)> onInputChange;
    /// A control that stands first in the window's top row, and the flyout that points at it.
    Ref<DisplayObject> customSearchField;
    Ref<ZdFlyoutArea> customSearchFieldFlyOut;

    /// On tablets the window replaces both sizes, and then calls onContentSizeChanged.
    QSizeF contentSize{601, 465};
    QSizeF itemSize{136, 180};
    Callback<void()> onContentSizeChanged;

    // Set by the window.
    /// Closes it, even if it is to be kept open.
    Callback<void()> closeCallback;
    Callback<void(int mainCatId, int subCatId)> selectCategoryWithIdCallBack;
};

inline void MediaBrowserPluginSettings::destroy()
{
    subCategories.clear();
    customSearchField.reset();
    customSearchFieldFlyOut.reset();
    categoryCallback = nullptr;
    onInputChange = nullptr;
    onContentSizeChanged = closeCallback = nullptr;
    selectCategoryWithIdCallBack = nullptr;
}

} // namespace vistrel
