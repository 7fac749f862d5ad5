/*
 * Searches for pictures or videos and shows the hits in a grid with buttons for paging. The tab
 * switches between an info screen, a page of results and a failure text, and showInfoScreen and
 * showPage keep the parts visible that belong together. The window's input reaches search through
 * the settings; a derived tab loads a page with loadLatest and turns the reply into Result entries
 * for showPage. Pictures are paged by number, videos by the tokens that come with each reply.
 */
#include "board/view/mediaBrowser/tabs/SearchTabs.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/NotificationController.h"
#include "core/config/Config.h"
#include "core/models/SelectMediaModel.h"
#include "platform/data/Values.h"
#include "toolFramework/ui/TileGrid.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QJsonArray>
#include <QUrl>

namespace vistrel {

namespace {

constexpr double GAP = TileGrid::GAP, BUTTON_WIDTH = 100, LOGO_HEIGHT = 70;
constexpr int IMAGES_PER_PAGE = 24;
constexpr auto DEFAULT_SHORT_LINK_HOST = "youtu.be";

} // namespace

// The base reads title and icon before source is moved into _source. The tab starts with grid and
// buttons hidden; the info screen itself is made on first activation.
SearchTab::SearchTab(MediaBrowserWindowBase& window, Source source)
    : BuiltInTab(window, source.title, source.icon, true), _source(std::move(source))
{
    settings()->onInputChange = {this, &SearchTab::search};
    // Leaves room for the row of buttons and for three gaps: above the grid, between grid and
    // buttons, and below them.
    const QSizeF area(window.gridWidth(), window.contentSize().height() - ZdButton::DEFAULT_HEIGHT - 3 * GAP - 2);
    _grid = addChild(make<TileGrid>(area, window.itemSize()));
    _grid->setPosition(GAP, GAP);
    _next = addPageButton(1);
    _next->setPosition(GAP + area.width() - BUTTON_WIDTH, area.height() + 2 * GAP);
    _previous = addPageButton(-1);
    _previous->setPosition(_next->x() - BUTTON_WIDTH - GAP, _next->y());
    showInfoScreen();
}

// A step of 1 makes the next button and -1 the previous one. The sign chooses label, arrow and the
// side of the arrow, and is passed to turnPage on a click.
Ref<ZdButton> SearchTab::addPageButton(int step)
{
    const auto button = addChild(make<ZdButton>({.label = Config::text(step > 0 ? "next" : "previouse"),
                                                 .width = BUTTON_WIDTH,
                                                 .onClick = {this, [this, step] { turnPage(step); }}}));
    button->addIcon(mainApp.getIcon(step > 0 ? "mcIconArrowRight" : "mcIconArrowLeft"),
                    {.autoPositioning = false, .rightAligned = step > 0});
    return button;
}

void SearchTab::activateListeners(bool state)
{
    // Made once, when the tab is first shown, and kept for later activations.
    if (state && !_infoScreen) {
        _infoScreen = addChild(make<WidgetInfoScreen>({.size = window->contentSize(),
                                                       .icons = &mainApp,
                                                       .title = Config::text("imageExampleDescription"),
                                                       .callback = {this, &SearchTab::exampleChosen},
                                                       .logo = makeArt(_source.logo, LOGO_HEIGHT),
                                                       .info = Config::Data.value(_source.section).toObject(),
                                                       .largeThumbnails = Config::is4kMode(),
                                                       .constants = Config::Data.value("CONSTANTS").toObject()}));
    }
    _grid->activateListeners(state);
    // Still null if the tab is switched off before it was ever shown.
    if (_infoScreen)
        _infoScreen->activateListeners(state);
    // Leaving the tab discards its results, so it opens with the info screen next time.
    if (!state)
        showInfoScreen();
}

void SearchTab::showInfoScreen()
{
    // Without this, the reply to a search that was cleared in the meantime would cover the info
    // screen again.
    dropReplies();
    _grid->clear();
    _grid->setVisible(false);
    _previous->setVisible(false);
    _next->setVisible(false);
    if (_infoScreen)
        _infoScreen->setVisible(true);
}

// Needs the info screen, so the tab must have been activated before. Without results both buttons
// are hidden; otherwise a button without a page to go to stays visible but disabled.
void SearchTab::showPage(const std::vector<Result>& results, bool hasPrevious, bool hasNext)
{
    _infoScreen->setVisible(false);
    _grid->setVisible(true);
    _previous->setVisible(!results.empty());
    _previous->setButtonEnabled(hasPrevious);
    _next->setVisible(!results.empty());
    _next->setButtonEnabled(hasNext);
    if (results.empty())
        return _grid->showNoResults(16, BaseStyles::colorBlue);
    std::vector<Ref<DisplayObject>> tiles;
    tiles.reserve(results.size());
    for (const Result& result : results)
        tiles.emplace_back(make<ZdMediaGridTile>({.width = window->itemSize().width(),
                                                  .height = window->itemSize().height(),
                                                  .title = result.title,
                                                  .imageUrl = result.thumbnail,
                                                  .onTileClick = result.choose}));
    _grid->show(tiles);
}

MediaBrowserPluginImage::MediaBrowserPluginImage(MediaBrowserWindowBase& window)
    : SearchTab(window, {Config::text("imageSearch"), "mcIconAt", "imageSearchIcon", "IMAGE"})
{}

void SearchTab::showFailure()
{
    // The empty page hides the info screen and the buttons; the text for no results then gives way
    // to the one for a failed search.
    showPage({}, false, false);
    _grid->showNoResults(16, BaseStyles::colorBlue, Config::text("mediaSearchFailed"));
}

void MediaBrowserPluginImage::search(const QString& text)
{
    // Clearing the field leads back to the info screen; any other text starts at page 0.
    text.isEmpty() ? showInfoScreen() : loadPage(0);
}

void MediaBrowserPluginImage::loadPage(int page)
{
    // The text is read from the window again for each page. Pages count from 0, so page 2 skips 24
    // * 2 = 48 pictures.
    loadLatest(Config::dataURL("/image/search") + "?query=" + encodeURIComponent(window->searchString()) +
                   "&limit=" + QString::number(IMAGES_PER_PAGE) + "&offset=" + QString::number(IMAGES_PER_PAGE * page) +
                   "&device=" + Config::device,
               {this, [this, page](const QJsonValue& reply) { showReply(reply, page); }},
               {this, &MediaBrowserPluginImage::showFailure});
}

void MediaBrowserPluginImage::showReply(const QJsonValue& reply, int page)
{
    const QJsonValue result = reply["result"];
    // Only a real boolean true counts as success; a 1 or the text "true" is a failure, as is a
    // missing list.
    if (reply["success"] != QJsonValue(true) || !result["items"].isArray())
        return showFailure();
    // Set only after a good reply, so a failed load does not move the current page.
    _page = page;
    std::vector<Result> results;
    // Each entry holds its own copy of the item, since the tile may be clicked long after the
    // reply is gone.
    for (const QJsonValue item : result["items"].toArray())
        results.push_back({toText(item["title"]),
                           toText(item["thumbnail"]),
                           {this, [this, item] { _onSelected(toText(item["url"]), toText(item["title"])); }}});
    showPage(results, page > 0, toBool(result["has_next_page"]));
}

MediaBrowserPluginYouTube::MediaBrowserPluginYouTube(MediaBrowserWindowBase& window)
    : SearchTab(window, {"YouTube", "mcIconYoutube", "logo_YouTube", "VIDEO"})
{}

// Gives the id of a pasted video link, or an empty string for ordinary search words. From
// "watch?v=abc&t=5" the part after the question mark is split into "v=abc" and "t=5", and the
// first yields "abc".
QString MediaBrowserPluginYouTube::youtubeIDFromUrl(const QString& text)
{
    const QString link = decodeURIComponent(text.trimmed());
    for (const QString& parameter : link.section('?', 1, 1).split('&')) {
        if (parameter.startsWith("v="))
            return parameter.mid(2);
    }
    if (text.contains('?'))
        return {};
    const QString host = Config::setting("VIDEOSITE", "SHORTLINKHOST");
    // Handles short links, where the id follows the host: "youtu.be/abc" gives "abc". Text without
    // the host has no second section and gives an empty string.
    return link.section((host.isEmpty() ? DEFAULT_SHORT_LINK_HOST : host) + '/', 1, 1);
}

// A pasted link is chosen at once, without a search. For other text the tokens are cleared first,
// as they belong to the previous search.
void MediaBrowserPluginYouTube::search(const QString& text)
{
    if (const QString id = youtubeIDFromUrl(text); !id.isEmpty())
        return choose(id, text);
    _searchFor = text;
    _previousToken = _nextToken = QString();
    loadPage({});
}

void MediaBrowserPluginYouTube::turnPage(int step)
{
    // The buttons are enabled only while their token is not empty, so a click leads to a page that
    // the last reply named.
    loadPage(step > 0 ? _nextToken : _previousToken);
}

void MediaBrowserPluginYouTube::loadPage(const QString& token)
{
    // An empty token stands for the first page and sends the search text; otherwise the token
    // alone selects the page.
    loadLatest(token.isEmpty() ? Config::setting("SEARCH", "YOUTUBE") + encodeURIComponent(_searchFor)
                               : Config::setting("ITEMS", "YOUTUBE") + encodeURIComponent(token),
               {this, &MediaBrowserPluginYouTube::showReply}, {this, &MediaBrowserPluginYouTube::reportFailure});
}

void MediaBrowserPluginYouTube::showReply(const QJsonValue& reply)
{
    const QJsonValue result = reply["result"];
    if (reply["success"] != QJsonValue(true) || !result["items"].isArray())
        return showFailure();
    // Both tokens are replaced together, as they describe the neighbours of the page now shown. An
    // empty one disables its button.
    _previousToken = toText(result["prev_page_token"]);
    _nextToken = toText(result["next_page_token"]);
    std::vector<Result> results;
    for (const QJsonValue video : result["items"].toArray()) {
        const auto pick = [this, video] {
            choose(toText(video["id"]), toText(video["id"]), toText(video["description"]));
        };
        // A video without a title is listed as "-".
        results.push_back({video["title"].toString("-"),
                           toText(video[Config::is4kMode() ? "thumb_large" : "thumb_small"]),
                           {this, pick}});
    }
    showPage(results, !_previousToken.isEmpty(), !_nextToken.isEmpty());
}

// Used when the load itself fails. It shows a notification and leaves the grid as it was, while a
// reply that reports no success goes to showFailure.
void MediaBrowserPluginYouTube::reportFailure()
{
    mainApp.notificationController->showError({.title = Config::text("not_title_search"),
                                               .text = Config::text("not_sub_seach_no_results"),
                                               .isGlobalNotification = true,
                                               .autoHide = 3,
                                               .forceOpen = true});
}

void MediaBrowserPluginYouTube::choose(const QString& id, const QString& url, const QString& description)
{
    // A waiting request is filled in before it is answered; without one the video is put on the
    // page by a command. Either way the window is then told that a choice was made.
    if (const auto request = window->takeRequest()) {
        request->videoKey = id;
        request->url = url;
        request->description = description;
        window->answer(request, false);
    } else {
        StageObjectCommandFactory::getInstance()->createVideoCommandFrom(url, id);
    }
    window->closeAfterChoice();
}

} // namespace vistrel
