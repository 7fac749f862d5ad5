/*
 * Shows the search side of the tab: a method button, a screen of examples and a scrolling grid
 * that share the same area. Every press and every change of the search text ends in send(), which
 * asks for the next list, or in press() placing a clip on the page. Replies come back later
 * through showReply(), which swaps the examples for the grid and makes one control per entry;
 * those controls call press() again, and so the user walks down the lists. A request number ties
 * each reply to its request, so that a late one can't overwrite a newer list.
 */
#include "plugins/cedicu/CedicuSearchWidget.h"

#include "core/config/Config.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"
#include "platform/text/TextField.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/ui/WidgetInfoScreen.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/buttons/ZdButtonLinks.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/tiles/TileParts.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QJsonArray>

namespace vistrel::cedicu {

namespace {

constexpr QSizeF VIEW(601, 465), LINK(220, 27);
constexpr double GAP = 5, CELL_RIGHT = 15, CELL_BELOW = 10, LINK_CELL_HEIGHT = 25;
constexpr int NOTICE_PRIORITY = 3, ERROR_PRIORITY = 2, NOTICE_SECONDS = 3;
constexpr double PLAYER_WIDTH = 722, PLAYER_HEIGHT = 406;
const QString ARROW_TOOL = QStringLiteral("tool_arrow");

Ref<DisplayObject> logo()
{
    return Library::pictureOrNothing(Paths::resolve("tablet_assets/assetLibrary/cedicu_assets.svg"), "CediCuIcon");
}

/// The clip's product, alias and group, each on a line of its own: a line that would wrap is shortened.
QString clipCaption(const QJsonObject& clip)
{
    const double width = ZdMediaGridTile::DEFAULT_WIDTH;
    // The height of a title with one letter serves as the measure of a single line; a taller title
    // must have wrapped.
    const double oneLine = TileLook::makeTitle("X", width)->labelTextField()->textHeight();
    QStringList lines;
    for (const char* key : {"productname", "clipalias", "clipgroup"}) {
        QString line = toText(clip[key]).simplified();
        const auto probe = TileLook::makeTitle(line, width);
        // The dots go only into the probe, so the next round chops a real character and not a dot:
        // "Getallen" is tried as "Getalle...", then "Getall...". The loop stops at one character,
        // even if that still wraps.
        while (probe->labelTextField()->textHeight() > oneLine && line.size() > 1) {
            line.chop(1);
            probe->setText(line.trimmed() + "...");
        }
        lines << probe->text();
    }
    return lines.join('\n');
}

} // namespace

CedicuSearchWidget::CedicuSearchWidget(const Options& options)
    : _host(options.host), _settings(options.settings), _requests(Config::MEDIAQUERYURL)
{
    _methodButton = addChild(make<ZdButton>({.label = "Zoek op methode",
                                             .width = 150,
                                             .align = TextAlign::Left,
                                             .onClick = {this, [this] { send({{"type", "listmethodes"}}); }}}));
    _methodButton->addIcon(options.host->getIcon("mcIconArrowDropDown"),
                           {.autoPositioning = false, .rightAligned = true});
    _methodButton->setPosition(GAP, GAP);
    _grid = make<ZdGridLayout>({.size = VIEW.width() - 30});
    _grid->setMargin(0, CELL_BELOW, CELL_RIGHT, 0);
    // The list and the examples both start below the button: its offset of 5, its height, then 10
    // more. With a button 30 high, top is 45 and the scroll area is 465 - 45 - 5 = 415 high.
    const double top = _methodButton->y() + _methodButton->height() + 2 * GAP;
    _scroll = addChild(make<ZdThrowScroll>({.content = _grid,
                                            .bounds = {{}, QSizeF(VIEW.width() - 36, VIEW.height() - top - GAP)},
                                            .useScrollBar = true}));
    _scroll->setPosition(GAP, top);
    // The list stays hidden until a reply arrives, since the examples occupy the same place.
    _scroll->setVisible(false);
    _infoScreen = addChild(make<WidgetInfoScreen>(
        {.size = VIEW,
         .icons = options.host,
         .title = Config::text("imageExampleDescription"),
         .callback = {this, [this](const WidgetInfoScreen::Example& example) { press(example.data); }},
         .logo = logo(),
         .info = options.config,
         .largeThumbnails = options.host->is4KMode(),
         .constants = options.host->getMainConfig()["CONSTANTS"].toObject()}));
    _infoScreen->setY(top);
    _infoScreen->updateSize({VIEW.width(), VIEW.height() - top});
}

void CedicuSearchWidget::zoekveldChangedValue(const QString& text)
{
    // Runs on each change of the text, an empty one included, so several requests can be under way
    // at once; send() numbers them.
    send({{"type", "zoeken"}, {"searchFor", text}});
}

void CedicuSearchWidget::press(const QJsonObject& item)
{
    // The host is held weakly and dropped in destroy(), so a press that arrives late ends here.
    if (!_host)
        return;
    // Examples come through here too. One without a type passes as a clip and is placed straight
    // away; one that carries a list type is sent as a request.
    if (!isClip(item))
        return send(item);
    _host->notificationController()->showSimpleNotification({.title = Config::text("not_title_load_video"),
                                                             .isGlobalNotification = true,
                                                             .priority = NOTICE_PRIORITY,
                                                             .autoHide = NOTICE_SECONDS});
    if (_settings->closeCallback)
        _settings->closeCallback();
    _host->setActiveToolTo(ARROW_TOOL);
    // The player is centred as a box of its own size; a larger stand-in, where this build lacks the player, by its
    // own, so that it does not reach past the page.
    if (const auto object = _host->renderXMLtoCanvas(playerElement(item))) {
        // Takes the larger of the two sizes for each side separately: bounds reaching 800 by 300
        // are centred as 800 by 406.
        const QRectF bounds = object->getBounds(object);
        _host->centerObjectOnStageFixedSize(object, std::max(PLAYER_WIDTH, bounds.right()),
                                            std::max(PLAYER_HEIGHT, bounds.bottom()));
    }
}

void CedicuSearchWidget::send(const QJsonObject& record)
{
    // An empty address returns before the counter moves, so a record that asks for nothing leaves
    // an earlier request valid.
    const QString address = _requests.addressOf(record);
    if (address.isEmpty())
        return;
    // The number is captured by value in both callbacks. If request 5 starts while 4 is under way,
    // the reply to 4 compares 4 with 5 and is dropped, whichever arrives first.
    const int number = ++_latestRequest;
    LoaderPool::getInstance()->loadData(address, LoaderPool::JSON,
                                        {this, [this, number](const QJsonValue& reply) { showReply(reply, number); }},
                                        {this, [this, number] { failed(number); }});
}

void CedicuSearchWidget::failed(int number)
{
    // The failure of a superseded request stays silent, because the user is already waiting for
    // another list.
    if (number != _latestRequest || !_host)
        return;
    _host->notificationController()->showError({.title = Config::text("not_title_search"),
                                                .text = Config::text("not_sub_seach_no_results"),
                                                .isGlobalNotification = true,
                                                .priority = ERROR_PRIORITY,
                                                .autoHide = NOTICE_SECONDS,
                                                .forceOpen = true,
                                                .closeEnabled = true});
}

Ref<DisplayObject> CedicuSearchWidget::controlFor(const QJsonObject& item)
{
    const QString type = toText(item["type"]);
    // The item is copied into the callback, so the control can still use it after the reply is
    // gone.
    const Callback<void()> pressed{this, [this, item] { press(item); }};
    // Clips become picture tiles; the other known types become text links whose label comes from a
    // different field per type. An unknown type yields an empty reference, which showReply()
    // leaves out of the grid.
    if (type == "fragmenten" || type == "methodelinks")
        return make<ZdMediaGridTile>(
            {.title = clipCaption(item), .imageUrl = _requests.pictureOf(item), .onTileClick = pressed});
    QString label;
    if (type == "methodes" || type == "methodeboeken")
        label = toText(item["title"]);
    else if (type == "methodepaginas")
        label = "Pagina: " + toText(item["page_nr"]);
    else if (type == "methodewoorden")
        label = toText(item["word"]);
    else if (type == "zoeken" || type == "woorden")
        label = toText(item["value"]);
    else
        return {};
    const auto link = make<ZdButtonLink>(
        {.label = label, .width = LINK.width(), .align = TextAlign::Left, .onClick = pressed, .multiLine = false});
    return link;
}

void CedicuSearchWidget::showReply(const QJsonValue& reply, int number)
{
    if (number != _latestRequest || !_host)
        return;
    // Replaces the former list as a whole. A reply without entries, or without a known type,
    // therefore leaves an empty grid on show and not the old list.
    _grid->removeAndDestroyChildren();
    _infoScreen->setVisible(false);
    _scroll->setVisible(true);
    const QString type = toText(reply["type"]);
    const bool tiles = type == "fragmenten" || type == "methodelinks";
    // Cells take one size for the whole grid, which works because all entries of a reply share its
    // type.
    _grid->setForceWidth(tiles ? ZdMediaGridTile::DEFAULT_WIDTH : LINK.width());
    _grid->setForceHeight(tiles ? ZdMediaGridTile::DEFAULT_HEIGHT : LINK_CELL_HEIGHT);
    for (const QJsonValue entry : resultEntries(reply)) {
        QJsonObject item = entry.toObject();
        // The type stands on the reply, so it is written into each entry, replacing one of its
        // own. controlFor() picks the control by it, and after a press isClip() and addressOf()
        // decide by it what comes next.
        item["type"] = type;
        if (const auto control = controlFor(item))
            _grid->addChild(control);
    }
    _grid->positionItems();
    _scroll->positionContent();
    _scroll->update();
}

std::vector<Ref<DisplayObject>> CedicuSearchWidget::controls() const
{
    return _grid->children();
}

bool CedicuSearchWidget::infoScreenShown() const
{
    return _infoScreen->visible();
}

void CedicuSearchWidget::contentSizeChanged()
{
    // The window reports its new size through the shared settings, not as an argument. A content
    // size of 601 by 465 gives a grid 571 wide and a scroll area of 565 by 430. The items are laid
    // out anew because the number that fits in a row depends on the width.
    const QSizeF size = _settings->contentSize;
    _grid->setSize(size.width() - 30);
    _grid->positionItems();
    _scroll->updateDimensions({{}, QSizeF(size.width() - 36, size.height() - 35)});
    _infoScreen->updateSize(size);
}

void CedicuSearchWidget::activateListeners(bool state)
{
    _methodButton->activateListeners(state);
    _scroll->activateListeners(state);
    _infoScreen->activateListeners(state);
    // Each activation returns to the examples. The grid is only hidden and keeps its controls
    // until the next reply.
    if (state) {
        _scroll->setVisible(false);
        _infoScreen->setVisible(true);
    }
}

void CedicuSearchWidget::destroy()
{
    // Moving the counter on makes the number of any request still under way outdated, so its reply
    // or failure does not touch the parts destroyed below.
    ++_latestRequest;
    _host.reset();
    // The grid is named along with the children because it was added as the content of the scroll
    // area, not to this widget.
    for (const auto& part : std::vector<Ref<DisplayObject>>{_infoScreen, _grid, _methodButton, _scroll})
        part->destroy();
    removeChildren();
}

} // namespace vistrel::cedicu
