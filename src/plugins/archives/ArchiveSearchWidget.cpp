/*
 * Runs the search tab of one archive, from the typed text to the tiles on the screen. Every
 * search, whether from a field, the account chooser or a paging button, goes through send(), which
 * records the query in _asked and gives the request a number. The reply comes back to showReply(),
 * which moves the query to _shown and fills the grid, or to searchFailed(), which sets _asked back
 * to _shown. Both ignore replies whose number is no longer the latest. The archive's row decides
 * which search controls are built.
 */
#include "plugins/archives/ArchiveSearchWidget.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/ui/TileGrid.h"
#include "toolFramework/ui/WidgetInfoScreen.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/lists/ZdDropDown.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

namespace vistrel::archives {

namespace {

constexpr double GAP = TileGrid::GAP, BUTTON_WIDTH = 100, SCROLL_HEIGHT = 424;
constexpr double CHOOSER_WIDTH = 170, ACCOUNT_ROW_WIDTH = 350, ACCOUNT_ROW_HEIGHT = 35, ACCOUNT_LIST_HEIGHT = 240;
constexpr double FIELD_WIDTH = 250, HINT_ROW_HEIGHT = 35, HINT_LIST_HEIGHT = 200, FIELD_GAP = 5;
constexpr int ENTER = 13, LINE_FEED = 10;
constexpr int NOTIFICATION_PRIORITY = 2, NOTIFICATION_SECONDS = 3, NO_RESULTS_SIZE = 16;

Ref<DisplayObject> artOf(const QString& symbol)
{
    return Library::pictureOrNothing(Paths::resolve("tablet_assets/assetLibrary/archives_assets.svg"), symbol);
}

} // namespace

// The host must not be null, as it is used while the children are built. The order counts:
// layOut() needs the start screen, grid and both buttons, and the hint address needs the field
// that buildSearchField() makes.
ArchiveSearchWidget::ArchiveSearchWidget(const Options& options)
    : _archive(*options.archive),
      _host(options.host),
      _settings(options.settings),
      _texts(options.texts),
      _base(requestBase(Config::MEDIAQUERYURL, UserConfig::locale, toText(options.config["IMAGELIST"])))
{
    const QSizeF size = _archive.viewSize;
    _infoScreen = addChild(make<WidgetInfoScreen>(
        {.size = size,
         .icons = options.host,
         .title = Config::text("imageExampleDescription"),
         .callback = {this, [this](const WidgetInfoScreen::Example& example) { choose(example.url); }},
         .logo = artOf(_archive.logo),
         .info = options.config["IMAGE"].toObject(),
         .largeThumbnails = options.host->is4KMode(),
         .constants = options.host->getMainConfig()["CONSTANTS"].toObject()}));
    _grid = addChild(make<TileGrid>(QSizeF(_archive.scrollWidth, SCROLL_HEIGHT), _settings->itemSize));
    _grid->setVisible(false);
    _next = addPageButton(1);
    _previous = addPageButton(-1);
    layOut();
    // For an archive with a chooser this is only the starting value, which chooseAccount()
    // replaces. Where it is unset, searches carry no account.
    _account = _archive.fixedAccount;
    if (_archive.chooser)
        buildChooser();
    if (_archive.ownSearchField)
        buildSearchField();
    if (_archive.ownSearchField)
        _field->setDynamicDataUrl(
            hintAddress(Config::MEDIAQUERYURL, UserConfig::locale, toText(options.config["SEARCHHINT"])));
    // The start screen was added first, so it is moved behind the others in the child order to lie
    // on top of them.
    setChildIndex(_infoScreen, numChildren() - 1);
}

// The step, 1 or -1, picks label, icon and side, and is also what a press adds to the page. The
// button stays hidden until a search has found something.
Ref<ZdButton> ArchiveSearchWidget::addPageButton(int step)
{
    const auto button = addChild(make<ZdButton>({.label = Config::text(step > 0 ? "next" : "previouse"),
                                                 .width = BUTTON_WIDTH,
                                                 .onClick = {this, [this, step] { turnPage(step); }}}));
    button->addIcon(_host->getIcon(step > 0 ? "mcIconArrowRight" : "mcIconArrowLeft"),
                    {.autoPositioning = false, .rightAligned = step > 0});
    button->setVisible(false);
    return button;
}

void ArchiveSearchWidget::buildChooser()
{
    std::vector<ListItemData> rows;
    for (const Account& account : commonsAccounts())
        rows.push_back({.text = account.name, .icon = artOf(account.logo)});
    _chooser =
        make<ZdDropDown>({.list = {.data = std::move(rows),
                                   .onSelect = {this, [this](int index, const QString&) { chooseAccount(index); }},
                                   .itemWidth = int(ACCOUNT_ROW_WIDTH),
                                   .itemHeight = int(ACCOUNT_ROW_HEIGHT),
                                   .maxBeforeWrap = int(ACCOUNT_ROW_WIDTH)},
                          .comboImage = _host->getIcon("mcIconArrowDropDown", BaseStyles::colorBlue),
                          .comboWidth = CHOOSER_WIDTH,
                          .comboText = _texts->get("commons"),
                          .listHeight = ACCOUNT_LIST_HEIGHT,
                          .preferredDirection = ZdFlyoutArea::Direction::Bottom,
                          .acceptsText = false,
                          .titleBarActive = true,
                          .titleText = _texts->get("commons")});
    // The chooser is not added as a child here but handed over through the settings, so destroy()
    // has to deal with it separately.
    _settings->customSearchField = _chooser;
    _settings->customSearchFieldFlyOut = _chooser->flyoutArea();
}

// Field and button share one sprite because the settings take a single custom search control.
// Picking a hint, pressing Enter and clicking the button all end in fieldSearch().
void ArchiveSearchWidget::buildSearchField()
{
    _fieldGroup = make<Sprite>();
    _field = _fieldGroup->addChild(
        make<ZdDropDown>({.list = {.onSelect = {this, [this](int, const QString&) { fieldSearch(); }},
                                   .itemWidth = int(FIELD_WIDTH),
                                   .itemHeight = int(HINT_ROW_HEIGHT),
                                   .maxBeforeWrap = int(FIELD_WIDTH)},
                          // The field brings its own clear button at its right end.
                          .comboType = ZdDropDown::Type::InputField,
                          .comboWidth = FIELD_WIDTH,
                          .comboText = _texts->get("zoekVeldTekst"),
                          .listHeight = HINT_LIST_HEIGHT,
                          .preferredDirection = ZdFlyoutArea::Direction::Bottom}));
    _field->inputField()->setOnKeyDown({this, &ArchiveSearchWidget::fieldKey});
    _searchButton =
        _fieldGroup->addChild(makeIconButton(*_host, "mcIconSearch", {this, &ArchiveSearchWidget::fieldSearch}));
    _searchButton->setX(FIELD_WIDTH + FIELD_GAP);
    _settings->customSearchField = _fieldGroup;
}

void ArchiveSearchWidget::fieldKey(KeyboardEvent& event)
{
    if (event.keyCode == ENTER || event.keyCode == LINE_FEED)
        fieldSearch();
}

void ArchiveSearchWidget::fieldSearch()
{
    const QString text = _field->inputField()->text();
    // The same text can arrive by several routes, such as a picked hint followed by Enter, and is
    // sent once. While _lastSearched is unset it equals no text, so the first search goes through
    // even with an empty field.
    if (_lastSearched == text)
        return;
    _lastSearched = text;
    send({text, 0});
}

void ArchiveSearchWidget::zoekveldChangedValue(const QString& text)
{
    send({text, 0});
}

void ArchiveSearchWidget::chooseAccount(int index)
{
    const auto& accounts = commonsAccounts();
    // An index outside the list is ignored, and the negative test comes before the cast to an
    // unsigned type.
    if (index < 0 || std::size_t(index) >= accounts.size())
        return;
    _account = accounts.at(std::size_t(index)).id;
    _chooser->inputFieldSelect()->setText(accounts.at(std::size_t(index)).name);
    // Repeats the text last asked for under the new account, from the first page, since the old
    // page number means nothing in another account's results.
    send({_asked.text, 0});
}

void ArchiveSearchWidget::turnPage(int step)
{
    // Counts from the page asked for, not the one shown, so quick presses add up: two presses of
    // next from page 0 ask for page 2 even if page 1 has not arrived. The lower bound keeps the
    // page from going below 0.
    const int page = std::max(0, _asked.page + step);
    send({_archive.ownSearchField ? _field->inputField()->text() : _asked.text, page});
}

void ArchiveSearchWidget::send(const Query& query)
{
    _asked = query;
    // The number makes all earlier requests stale. Query and number are captured by value, so each
    // reply is matched with its own request, not with whatever _asked holds by then.
    const int request = ++_latestRequest;
    LoaderPool::getInstance()->loadData(
        searchAddress(_base, query.text, query.page, _account), LoaderPool::JSON,
        {this, [this, query, request](const QJsonValue& reply) { showReply(reply, query, request); }},
        {this, [this, request] { searchFailed(request); }});
}

void ArchiveSearchWidget::showReply(const QJsonValue& reply, const Query& query, int request)
{
    // If request 5 went out while 4 was pending, the reply to 4 is dropped here, whichever arrives
    // first. The host is held weakly and may be gone by now.
    if (request != _latestRequest || !_host)
        return;
    const ResultPage page = readReply(_archive, reply, Config::MEDIAQUERYURL, UserConfig::locale);
    if (!page.readable)
        return searchFailed(request);
    // Set only once the reply has proved readable, because searchFailed() relies on _shown still
    // describing the results on the screen. A search that finds nothing also counts as shown.
    _shown = query;
    if (_chooser)
        _chooser->flyoutArea()->close();
    if (_field)
        _field->flyoutArea()->close();
    _infoScreen->setVisible(false);
    _grid->setVisible(true);
    const bool found = !page.items.empty();
    _previous->setVisible(found);
    _next->setVisible(found);
    // The paging buttons were hidden just above, so there is no need to set their enabled state.
    if (!found)
        return _grid->showNoResults(NO_RESULTS_SIZE, BaseStyles::colorBlue);
    std::vector<Ref<DisplayObject>> tiles;
    tiles.reserve(page.items.size());
    // Each tile copies its URL into the click handler, because the page of results is gone when
    // this method returns.
    for (const Item& item : page.items)
        tiles.emplace_back(make<ZdMediaGridTile>({.width = _settings->itemSize.width(),
                                                  .height = _settings->itemSize.height(),
                                                  .title = item.title,
                                                  .imageUrl = item.thumbnail,
                                                  .onTileClick = {this, [this, url = item.url] { choose(url); }}}));
    _grid->show(tiles);
    _previous->setButtonEnabled(query.page > 0);
    _next->setButtonEnabled(nextPageEnabled(_archive, page.pageCount, query.page));
}

// Serves both a failed load and a reply without a list. The grid keeps what it showed. If page 2
// is shown and page 3 fails, _asked returns to 2, so the next press asks for 3 again and not for
// 4.
void ArchiveSearchWidget::searchFailed(int request)
{
    if (request != _latestRequest || !_host)
        return;
    // The next press goes on from what the user sees.
    _asked = _shown;
    // Lets the failed text be tried again: if "sea" is shown and "ship" fails, this goes back to
    // "sea", and fieldSearch() does not take "ship" for a repeat.
    if (_archive.ownSearchField)
        _lastSearched = _shown.text;
    _host->notificationController()->showSimpleNotification({.title = Config::text("not_title_search"),
                                                             .text = Config::text("not_sub_seach_no_results"),
                                                             .isGlobalNotification = true,
                                                             .priority = NOTIFICATION_PRIORITY,
                                                             .autoHide = NOTIFICATION_SECONDS});
}

// Start screen examples and result tiles both end here. The title is passed on empty, and an entry
// without a URL does nothing.
void ArchiveSearchWidget::choose(const QString& url)
{
    if (_onSelected && !url.isEmpty())
        _onSelected(url, {});
}

bool ArchiveSearchWidget::startScreenShown() const
{
    return _infoScreen->visible();
}

// Places everything by the row's own sizes, until contentSizeChanged() brings those of the window.
// For a scroll width of 564 the next button starts at GAP + 464 and the previous one at 364.
void ArchiveSearchWidget::layOut()
{
    const QSizeF content = _archive.viewSize;
    const QRectF area(GAP, GAP, _archive.scrollWidth, SCROLL_HEIGHT);
    _grid->setPosition(area.topLeft());
    _next->setPosition(area.right() - BUTTON_WIDTH, area.bottom() + GAP);
    _previous->setPosition(_next->x() - BUTTON_WIDTH - GAP, _next->y());
    _infoScreen->updateSize(content);
}

void ArchiveSearchWidget::contentSizeChanged()
{
    const QSizeF content = _settings->contentSize;
    const QSizeF area(content.width() - 40, content.height() - 35);
    _grid->setTileSize(_settings->itemSize);
    _grid->resize(area);
    // The buttons share the band under the scroll area, which is just higher than they are, and stay inside it.
    const double below = GAP + area.height();
    // The area takes 35 off the content height, so the band below is 35 - GAP high at any size.
    // The button is centred in it, rounded down; were GAP 5 and the button 25 high, it would sit 2
    // below the area. A button higher than the band gets offset 0, so it does not move up over the
    // tiles.
    _next->setPosition(content.width() - 40 - BUTTON_WIDTH,
                       below + std::max(0.0, std::floor((content.height() - below - _next->height()) / 2)));
    _previous->setPosition(_next->x() - BUTTON_WIDTH - GAP, _next->y());
    _infoScreen->updateSize(content);
}

void ArchiveSearchWidget::activateListeners(bool state)
{
    if (_chooser)
        _chooser->activateListeners(state);
    // Field and search button are built together, so one test covers both.
    if (_field) {
        _field->activateListeners(state);
        _searchButton->activateListeners(state);
    }
    _grid->activateListeners(state);
    _infoScreen->activateListeners(state);
    _previous->activateListeners(state);
    _next->activateListeners(state);
    // Switching on brings the tab back to its start screen and forgets the last searched text, so
    // that the same text can be searched again. Switching off leaves the display as it is.
    if (state) {
        _lastSearched.reset();
        _grid->setVisible(false);
        _previous->setVisible(false);
        _next->setVisible(false);
        _infoScreen->setVisible(true);
        setChildIndex(_infoScreen, numChildren() - 1);
    }
}

void ArchiveSearchWidget::destroy()
{
    // Makes every pending request stale, so a late reply or failure does not touch the parts
    // destroyed below.
    ++_latestRequest;
    _host.reset();
    _onSelected = nullptr;
    // Chooser and field group are listed because they are not children of this widget, and
    // removeChildren() would miss them. They are null where the archive's row does not ask for
    // them.
    const std::vector<Ref<DisplayObject>> parts{_grid, _previous, _next, _infoScreen, _chooser, _fieldGroup};
    for (const auto& part : parts) {
        if (part)
            part->destroy();
    }
    removeChildren();
}

} // namespace vistrel::archives
