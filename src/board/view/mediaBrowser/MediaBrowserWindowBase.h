#pragma once

#include "board/view/mediaBrowser/tabs/IMediaBrowserPlugin.h"
#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

class SelectMediaModel;
class Vistrel;
class XRow;
class ZdBarItem;
class ZdButton;
class ZdCheckbox;
class ZdInputField;
class ZdSlideMenu;

/// A large window for adding material: a head with a quick search, categories at the left and their content at the
/// right. It is a flyout, and on tablets fills the stage. Opened for a request, it answers that in place of putting
/// anything on the page, and reports failure if it closes without a choice.
class MediaBrowserWindowBase : public virtual IActivateListeners {
public:
    virtual void openWindow(const Ref<SelectMediaModel>& model = {});
    /// As the close button or the back key do. A press beside the window closes its flyout alone.
    virtual void closeWindow();
    /// After a choice: stays open if the user has asked for that.
    virtual void closeAfterChoice();
    bool isOpen() const { return _open; }
    /// As if the user had chosen the category with that title.
    void selectCategory(const QString& title);
    /// Whether a category or sub-category of the menu has that title.
    bool hasCategory(const QString& title) const;
    /// Points the flyout at that rectangle of the stage.
    void place(const QRectF& anchor, double scale);

    // For the tabs.
    Vistrel& mainApp;
    QSizeF contentSize() const { return _size - QSizeF(MENU_WIDTH, HEAD_HEIGHT); }
    double gridWidth() const;
    QSizeF itemSize() const;
    const QString& searchString() const { return _searchString; }
    Ref<SelectMediaModel> selectMediaModel() const { return _request; }
    /// Takes over the duty to answer the request, if there is one.
    Ref<SelectMediaModel> takeRequest() { return std::exchange(_request, nullptr); }
    /// With `loadPicture` the request is answered once its picture is in the media store.
    void answer(const Ref<SelectMediaModel>& request, bool loadPicture) const;
    bool keepsOpen() const;
    /// A category of the menu's first level, with that icon in the house blue if it names one.
    Ref<Category> makeCategory(int id, const QString& title, const QString& icon) const;

    void activateListeners(bool state) override;
    void destroy() override;

protected:
    static constexpr double MENU_WIDTH = 200, HEAD_HEIGHT = 33;

    struct Head {
        QString icon;
        QString titleKey;
        double closeButtonPadding = 40;
    };

    MediaBrowserWindowBase(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton, const Head& head);

    virtual void onSlideMenuCategoryChange(const Ref<Category>& category) = 0;
    /// A search was submitted: searchString() has its text.
    virtual void searchChangedValue() = 0;
    /// At every closing, also when the flyout closes itself.
    virtual void closed();

    void setCategories(const std::vector<Ref<Category>>& categories);
    const std::vector<Ref<Category>>& categories() const { return _categories; }
    /// The window destroys its tabs.
    void addTab(const Ref<IMediaBrowserPlugin>& tab) { _tabs.push_back(tab); }
    /// The tab that serves the category or its parent, if any.
    Ref<IMediaBrowserPlugin> tabOf(const Ref<Category>& category) const;
    /// In place of the one that is shown; none leaves the content area to the window.
    void showTab(const Ref<IMediaBrowserPlugin>& tab);
    Ref<IMediaBrowserPlugin> shownTab() const { return _shownTab; }
    void clearSearch();
    /// Hides the content area and the search, for an error screen.
    void setContentShown(bool shown);
    void positionTopRow();
    void selectArrow() const;

    const Ref<Sprite> windowContent = make<Sprite>();
    /// The content area, right of the menu.
    const Ref<Sprite> slideContent = make<Sprite>();
    const Ref<XRow> topRow;
    Ref<ZdSlideMenu> slideMenu;

private:
    void buildHead(const Head& head);
    void submitSearch();
    void keyDown(KeyboardEvent& event);

    Weak<ZdBarItem> _menuButton;
    QSizeF _size;
    /// One or the other.
    Ref<ZdFlyoutArea> _flyout;
    Ref<Sprite> _backdrop;
    Ref<ZdInputField> _searchField;
    Ref<ZdButton> _searchButton;
    Ref<ZdCheckbox> _keepOpen;
    std::vector<Ref<Category>> _categories;
    std::vector<Ref<IMediaBrowserPlugin>> _tabs;
    Ref<IMediaBrowserPlugin> _shownTab;
    Ref<DisplayObject> _tabView;
    Ref<SelectMediaModel> _request;
    QString _searchString;
    bool _open = false;
    bool _openedForRequest = false;
};

} // namespace vistrel
