/*
 * Shows the current folder of a path controller and rebuilds its items whenever the folder, its
 * content or the view mode changes. A change of folder leads to a listing, at once if the record
 * is loaded and otherwise when it reports its content; both end in rebuild(), which makes new
 * items and queues the thumbnails they lack. Items report their clicks here, where the selecting
 * mode decides between opening and marking. The selection holds items, not records, so clear()
 * empties it along with them and tells the owner.
 */
#include "plugins/vistrelLoadSave/view/browse/BrowserView.h"

#include "core/loaders/LoaderPool.h"
#include "platform/display/Bitmap.h"
#include "platform/time/EventLoop.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/menus/ZdPagingControlsSimple.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

/// What the view keeps free beside its items: margins and the scroll bar.
constexpr double SIDE_ROOM = 38;
constexpr double HEADER_HEIGHT = 25;
// How many thumbnails load at the same time.
constexpr int MAX_LOADS = 5;

} // namespace

BrowserView::BrowserView(const Options& options) : _options(options)
{
    addColumnHeaders();
    _scroll = addChild(make<ZdThrowScroll>(
        {.content = _holder, .bounds = {{}, options.size}, .drawBackground = false, .useScrollBar = true}));
    _scroll->activateListeners(true);
    const auto turnPage = [this] { _options.path->setCurrentFolder(_folder, _paging->currentPage(), false); };
    _paging = make<ZdPagingControlsSimple>({.prevIcon = kit::icon(Icons::ICONARROWLEFT),
                                            .nextIcon = kit::icon(Icons::ICONARROWRIGHT),
                                            .sepString = kit::text("pagingSepString"),
                                            .onChange = {this, turnPage}});
    _message = addChild(kit::label({}, {}, BaseStyles::h1TextFormat()));
    _preview = addChild(make<ZdFlyoutArea>({.direction = ZdFlyoutArea::Direction::Left, .closeOnClickOutside = true}));
    _preview->setPositionInBounds(QRectF({}, options.size));
    options.path->addEventListener(PathControllerEvent::CURRENTFOLDERCHANGED, {this, &BrowserView::folderChanged});
    // Comes after the scroll area is made, because setViewMode() moves and sizes it.
    ViewModeController::follow({this, &BrowserView::setViewMode});
}

void BrowserView::addColumnHeaders()
{
    const auto add = [this](const QString& key, double x) {
        // The texts may end in a colon, which a column header does without.
        const QString text = kit::text(key);
        return _header->addChild(kit::label(text.endsWith(':') ? text.chopped(1) : text, {kit::MARGIN + x, 1}));
    };
    add("labelType", 2);
    add("labelTitle", BrowserItemBase::TITLE_COLUMN);
    add("labelLastEdited", BrowserItemBase::DATE_COLUMN);
    _ratingHeader = add("labelRating", BrowserItemBase::RATING_COLUMN + 15);
    _ratingHeader->setVisible(false);
}

void BrowserView::setNeededRight(unsigned rights, const QStringList& heldBack)
{
    // Items that already show keep their state, as createItem() is where these values are read.
    _neededRight = rights;
    _heldBack = heldBack;
}

void BrowserView::setViewMode(ViewModeController::Mode mode)
{
    _isList = mode == ViewModeController::LISTVIEW;
    // In the list, the scroll area moves down by the header's height and loses as much, so its
    // lower edge stays in place.
    const double top = _isList ? HEADER_HEIGHT : 0;
    _header->setVisible(_isList);
    _scroll->setPosition(kit::MARGIN, top);
    _scroll->updateDimensions({0, 0, _options.size.width() - SIDE_ROOM, _options.size.height() - top});
    if (!_folder)
        return;
    // A folder chooser may have emptied the record behind the view's back.
    if (_folder->isLoaded)
        rebuild();
    else if (!_items.empty() && _active)
        _options.path->updateCurrentFolder();
}

void BrowserView::folderChanged()
{
    // Without this, a late listing of the folder just left would rebuild the view.
    if (_folder)
        _folder->removeEventListeners(this);
    EventLoop::cancel({this, &BrowserView::showLoading});
    _folder = _options.path->getCurrentFolder();
    // The root is not listed here. An empty _folder stands for it, which setViewMode() checks for.
    if (_folder == _options.path->dataController()->rootFolder()) {
        _folder.reset();
        return clear();
    }
    _folder->addEventListener(FolderEvent::CONTENTCHANGED, {this, &BrowserView::contentChanged});
    if (_folder->isLoaded)
        return contentChanged();
    // A listing that comes soon replaces the old items without a flicker.
    _scroll->setMouseChildren(false);
    if (_items.empty())
        showLoading();
    else
        EventLoop::delayedCall(1s, {this, &BrowserView::showLoading});
}

void BrowserView::contentChanged()
{
    if (_frozen)
        return;
    // The pictures belong to the former listing. A change of view mode calls rebuild() directly
    // and so keeps them.
    _thumbnails.clear();
    rebuild();
}

void BrowserView::showLoading()
{
    // Must come before the message, since clear() empties that too.
    clear();
    showMessage("folderLoading");
}

void BrowserView::showMessage(const QString& key)
{
    _message->setText(kit::text(key));
    kit::centre(*_message, _options.size);
}

void BrowserView::clear()
{
    // A loading message still due would otherwise wipe out the listing that is being built.
    EventLoop::cancel({this, &BrowserView::showLoading});
    _preview->close();
    _message->setText({});
    _toLoad.clear();
    _selection.clear();
    for (const auto& item : std::exchange(_items, {}))
        item->destroy();
    // Also takes out the paging controls, which lie in the holder but are not among the items.
    _holder->removeChildren();
    _holder->graphics().clear();
    _scroll->positionContent();
    _options.onSelectionChanged();
}

void BrowserView::rebuild()
{
    clear();
    _scroll->setMouseChildren(true);
    const QSizeF step =
        _isList ? QSizeF(0, BrowserItemBase::ROW_HEIGHT) : BrowserItemBase::TILE + QSizeF(kit::MARGIN, kit::MARGIN);
    // At least one column, however narrow the view. With a step of 200, a width of 832 gives (832
    // - 32) / 200 = 4.
    const int columns = _isList ? 1 : std::max(1, int((_options.size.width() - 32) / step.width()));
    for (const auto& model : _folder->children()) {
        // The number of items so far is the place of the next one: with 4 columns, place 5 is row
        // 1, column 1. createItem() reads the same number as the item's index, so it must run
        // before the item is added.
        const auto [row, column] = std::div(numItems(), columns);
        _items.push_back(_holder->addChild(createItem(model)));
        _items.back()->setPosition(column * step.width(), row * step.height());
    }
    _ratingHeader->setVisible(!_options.compact && !_folder->files.empty());

    const QRectF area = _scroll->bounds();
    _paging->setValues(_folder->currentPage, _folder->numPages, false);
    if (_folder->numPages > 1) {
        // A short page has the controls at the bottom of the area, a long one below its last item.
        // The holder's height has to be read before they are added to it.
        _paging->setPosition(area.width() - _paging->width() - kit::MARGIN,
                             std::max(_holder->height() + kit::MARGIN, area.height() - _paging->height()));
        _holder->addChild(_paging);
    }
    // Lets a drag start between the items too.
    _holder->graphics().fillRect({0, 0, area.width(), _holder->height()}, BaseStyles::colorWhite);
    _scroll->positionContent();

    // An empty folder is not said of one that could not be listed.
    if (_folder->errorStatus == 403 || _folder->errorStatus == 404)
        showMessage(_folder->errorStatus == 403 ? "noFolderAccess" : "noValidFolder");
    else if (_folder->errorStatus != 0)
        showMessage("serviceErrorMessage");
    else if (_items.empty())
        showMessage("noSearchResults");
    // clear() has already called this with nothing listed; now the owner can count the new items.
    _options.onSelectionChanged();
    loadThumbnails();
}

Ref<BrowserItemBase> BrowserView::createItem(const Ref<IItemModel>& model)
{
    const BrowserItemBase::Form form{numItems(), _isList, _options.compact, {this, &BrowserView::clicked}};
    if (const auto folder = model.as<FolderModel>()) {
        const auto onSettings = [this](const Ref<BrowserFolderItem>& item) {
            // While several items are being marked, the settings button marks its folder like the
            // rest of the item.
            _selecting == Selecting::Many ? clicked(item) : _options.onFolderSettings(item);
        };
        auto item = make<BrowserFolderItem>(folder, form, BrowserFolderItem::OnSettings{this, onSettings});
        // A folder that fails either test is faded, and so is left out of selectAll() too.
        kit::setLive(*item, folder->permissionModel.hasRight(_neededRight) && !_heldBack.contains(folder->dbID));
        return item;
    }
    auto item = make<BrowserFileItem>(
        model.as<FileModel>(), form,
        BrowserFileItem::Actions{_options.path->dataController(), _options.onInfo, {this, &BrowserView::showPreview}});
    kit::setLive(*item, !_options.saveMode);
    // Shuts off the buttons on the file as well.
    item->setMouseChildren(!_options.saveMode);
    // A picture that this listing has already loaded is shown at once; the others wait for
    // loadThumbnails().
    if (const auto pixels = _thumbnails.value(item->file()->thumbURL))
        item->showThumbnail(pixels);
    else if (!item->file()->thumbURL.isEmpty())
        _toLoad.push_back(item);
    return item;
}

// Starts loads until five are running, and each that ends, well or not, makes room for the next.
// Of 7 waiting, 5 start and the sixth follows when one is done. While the view is inactive the
// queue rests, but loads under way run to their end.
void BrowserView::loadThumbnails()
{
    for (; _active && _loading < MAX_LOADS && !_toLoad.empty(); _toLoad.pop_front()) {
        const auto next = [this] {
            --_loading;
            loadThumbnails();
        };
        const auto loaded = [this, next, item = _toLoad.front()](const Ref<Bitmap>& picture) {
            // An item without a parent was cleared away during the load, and its picture must not
            // get among those of the new listing. The count still has to go down, so next() runs
            // either way.
            if (item->parent()) {
                _thumbnails[item->file()->thumbURL] = picture->bitmapData();
                item->showThumbnail(picture->bitmapData());
            }
            next();
        };
        ++_loading;
        LoaderPool::getInstance()->loadBitmap(_toLoad.front()->file()->thumbURL, {this, loaded}, {this, next});
    }
}

void BrowserView::setActive(bool active)
{
    _active = active;
    loadThumbnails();
    if (active)
        return;
    _preview->close();
    for (const auto& item : _items) {
        if (const auto file = item.as<BrowserFileItem>())
            file->stopSound();
    }
}

void BrowserView::showPreview(const Ref<Sprite>& thumbnail, const Ref<ZdButton>& button)
{
    _preview->replaceContentArea(thumbnail);
    // The flyout is a child of this view, so the button's place is taken in the view's
    // coordinates.
    _preview->setAttachToRectangle(button->getBounds(this));
    _preview->toggleVisibility(false);
}

void BrowserView::clicked(const Ref<BrowserItemBase>& item)
{
    if (_selecting == Selecting::Off) {
        if (const auto folder = item->model().as<FolderModel>())
            _options.path->setCurrentFolder(folder);
        else
            _options.path->dataController()->openFile(item->model().as<FileModel>());
        return;
    }
    // This also unmarks the clicked item, so the toggle below marks it again: in this mode a
    // second click does not deselect.
    if (_selecting == Selecting::One)
        deselectAll();
    item->setSelected(!item->selected());
    if (item->selected())
        _selection.push_back(item);
    else
        std::erase(_selection, item);
    _options.onSelectionChanged();
}

void BrowserView::setSelecting(Selecting selecting)
{
    _selecting = selecting;
    deselectAll();
}

void BrowserView::selectAll()
{
    // What is faded shows no mark, and must not be moved or deleted unseen.
    _selection.clear();
    for (const auto& item : _items) {
        if (item->mouseEnabled()) {
            item->setSelected(true);
            _selection.push_back(item);
        }
    }
}

int BrowserView::numSelectable() const
{
    return int(std::ranges::count_if(_items, [](const auto& item) { return item->mouseEnabled(); }));
}

void BrowserView::deselectAll()
{
    // The list is emptied before the marks are taken off.
    for (const auto& item : std::exchange(_selection, {}))
        item->setSelected(false);
}

std::vector<Ref<IItemModel>> BrowserView::selectedItems() const
{
    std::vector<Ref<IItemModel>> models;
    models.reserve(_selection.size());
    // Gives the records, which outlast the items when the view is rebuilt.
    for (const auto& item : _selection)
        models.push_back(item->model());
    return models;
}

void BrowserView::destroy()
{
    // clear() below would otherwise still call the owner.
    _options.onSelectionChanged = {};
    _options.path->removeEventListeners(this);
    if (const auto folder = std::exchange(_folder, {}))
        folder->removeEventListeners(this);
    clear();
    _preview->destroy();
    // clear() has taken the paging controls out of the holder, so they are destroyed separately.
    _paging->destroy();
    _scroll->destroy();
    removeChildren();
}

} // namespace vistrel
