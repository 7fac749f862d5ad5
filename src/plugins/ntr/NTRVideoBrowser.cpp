/*
 * Lays out the school-TV tab and moves it between its start screen, its result pages and the about
 * text. A category or a search text sets the query, request() numbers and sends it, and
 * showReply() fills the grid if no newer request has been made since. The page buttons repeat the
 * stored query with another page number, and a click on a tile puts a player on the page.
 * Visibility flags of the parts are the only record of which screen is open, so code that shows or
 * hides a part has to keep them consistent.
 */
#include "plugins/ntr/NTRVideoBrowser.h"

#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Desktop.h"
#include "platform/system/Paths.h"
#include "platform/text/TextField.h"
#include "plugins/ntr/NtrRules.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/ui/TileGrid.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/menus/Category.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/tiles/ZdMediaGridTileNtr.h"

#include <limits>

namespace vistrel::ntr {

namespace {

// VIEW is the size the tab is first laid out for; contentSizeChanged() later moves the parts from
// there to the real size.
constexpr QSizeF VIEW(601, 465), LOGO_BOX(256, 75), TILE(184, 180);
constexpr double GAP = 5, TILE_GAP = 4, HINT_GAP = 10, BUTTON_WIDTH = 100, BUTTON_HEIGHT = 110, BAND = 80,
                 ABOUT_MARGIN = 15;
constexpr int NO_RESULTS_SIZE = 16, LABEL_SIZE = 11;
constexpr double PLAYER_WIDTH = 850, PLAYER_HEIGHT = 478;
const QString HINT = QStringLiteral("Klik op onderstaande categorieën om deze te openen");
const QString ARROW_TOOL = QStringLiteral("tool_arrow");

Ref<DisplayObject> logo()
{
    return Library::pictureOrNothing(Paths::resolve("tablet_assets/assetLibrary/ntr_assets.svg"), "NTRLogo");
}

} // namespace

// The order of the steps matters: the hint is placed below the logo, the buttons and the about
// text below the hint. The host must not be null here, as its configuration and icons are read at
// once.
NTRVideoBrowser::NTRVideoBrowser(const Options& options)
    : _host(options.host),
      _settings(options.settings),
      _texts(options.texts),
      _base(toText(options.host->getMainConfig()["CONSTANTS"].toObject()["BASEURL"]))
{
    for (const QJsonValue name : options.ageNames)
        _names << toText(name);
    _logo = _start->addChild(logo());
    // The logo is shrunk to its box but never enlarged: one of 512 by 100 gets min(1, 0.5, 0.75) =
    // 0.5 and becomes 256 by 50.
    _logo->setScale(std::min({1.0, LOGO_BOX.width() / _logo->width(), LOGO_BOX.height() / _logo->height()}));
    _logo->setPosition(std::floor((VIEW.width() - _logo->width()) / 2), GAP);
    _hint = _start->addChild(make<ZdLabelSizeColor>({.text = HINT,
                                                     .size = 12,
                                                     .color = BaseStyles::colorBlue,
                                                     .width = VIEW.width(),
                                                     .bold = false,
                                                     .align = TextAlign::Center}));
    _hint->setPosition(std::floor((VIEW.width() - _hint->width()) / 2), _logo->y() + _logo->height() + HINT_GAP);

    // Name and colour follow the age group itself, so any order of the reply labels every button rightly.
    _buttons = _start->addChild(make<Sprite>());
    _buttons->setPosition(GAP, _hint->y() + _hint->height() + HINT_GAP);
    // Two columns of 290.5 with a gap of 5 take 586 of the 601 units of width.
    const QSizeF size((VIEW.width() - 20) / 2, BUTTON_HEIGHT);
    std::vector<QJsonValue> groups(options.ageGroups.begin(), options.ageGroups.end());
    // The last group of the reply comes first, at the top left.
    std::ranges::reverse(groups);
    for (const QJsonValue& group : groups) {
        const auto button = _buttons->addChild(makeAgeButton(toInt(group["agegroup"]), toText(group["image"]), size));
        const auto index = double(_ageButtons.size());
        // Even indexes go to the left column and odd ones to the right: index 3 lands in column 1
        // of row 1, at (295.5, 115).
        button->setPosition(std::fmod(index, 2) * (size.width() + GAP), std::floor(index / 2) * (size.height() + GAP));
        _ageButtons.push_back(button);
    }
    fitButtons(VIEW, 1);

    // The grid is 564 wide, enough for three tiles of 184 with two gaps of 4, which take 560.
    _grid = addChild(make<TileGrid>(QSizeF(VIEW.width() - 37, VIEW.height() - 42), TILE, TILE_GAP));
    _grid->setPosition(GAP, GAP);
    _grid->setVisible(false);
    _next = addPageButton(1);
    _back = addPageButton(-1);
    buildAbout();
    _infoButton = addChild(makeIconButton(*options.host, "mcIconInfo", {this, &NTRVideoBrowser::toggleAbout}));
    _infoButton->setPosition(VIEW.width() - _infoButton->width() - GAP, GAP);
}

// Makes the button for the next page (step 1) or the previous one (step -1). It stays hidden until
// showReply() has a result to page through.
Ref<ZdButton> NTRVideoBrowser::addPageButton(int step)
{
    const auto button = addChild(make<ZdButton>({.label = Config::text(step > 0 ? "next" : "previouse"),
                                                 .width = BUTTON_WIDTH,
                                                 .onClick = {this, [this, step] { turnPage(step); }}}));
    button->addIcon(_host->getIcon(step > 0 ? "mcIconArrowRight" : "mcIconArrowLeft"),
                    {.autoPositioning = false, .rightAligned = step > 0});
    // This is the right edge of the grid, 601 - 37 + 5 = 569. The next button therefore starts at
    // 469, and the back button, one width and a gap further left, at 364.
    const double right = VIEW.width() - 37 + GAP;
    button->setPosition(step > 0 ? right - BUTTON_WIDTH : right - 2 * BUTTON_WIDTH - GAP,
                        VIEW.height() - ZdButton::DEFAULT_HEIGHT - GAP);
    button->setVisible(false);
    return button;
}

// Builds a coloured button with the group's name in a band on the left and its picture in the
// rest. The button is usable at once; the picture is added when it has loaded, and a picture that
// never comes leaves colour and name.
Ref<Sprite> NTRVideoBrowser::makeAgeButton(int ageGroup, const QString& picture, QSizeF size)
{
    const auto button = make<Sprite>();
    button->graphics().fillRect({{}, size}, ageColour(ageGroup));
    const auto label = button->addChild(make<ZdLabelSizeColor>({.text = ageName(_names, ageGroup),
                                                                .size = LABEL_SIZE,
                                                                .color = BaseStyles::colorWhite,
                                                                .width = BAND - 2 * GAP,
                                                                .multiline = true,
                                                                .align = TextAlign::Center}));
    label->setPosition(GAP, std::floor((size.height() - label->height()) / 2));
    const QSizeF room(size.width() - BAND, size.height());
    LoaderPool::getInstance()->loadImage(picture, {button, [button, room](const Ref<DisplayObject>& image) {
                                                       // The smaller ratio keeps the whole picture in view,
                                                       // enlarged if need be. In a room of 210.5 by 110, a
                                                       // picture of 421 by 110 is scaled by 0.5 and gets
                                                       // 27.5 of space above and below.
                                                       const double scale = std::min(room.width() / image->width(),
                                                                                     room.height() / image->height());
                                                       image->setScale(scale);
                                                       image->setPosition(BAND + (room.width() - image->width()) / 2,
                                                                          (room.height() - image->height()) / 2);
                                                       button->addChild(image);
                                                   }});
    button->setButtonMode(true);
    button->addEventListener(MouseEvent::CLICK, {this, [this, ageGroup] {
                                                     // As if the user had chosen the group in the menu.
                                                     _settings->selectCategoryWithId(_mainCategory, ageGroup);
                                                 }});
    return button;
}

void NTRVideoBrowser::buildAbout()
{
    _about = addChild(make<Sprite>());
    _about->setVisible(false);
    const auto content = make<Sprite>();
    const auto title = content->addChild(make<ZdLabelSizeColor>(_texts->get("about"), NO_RESULTS_SIZE));
    const auto text = content->addChild(BaseStyles::getKelvarnHtmlContainer(VIEW.width() - 3 * ABOUT_MARGIN, 0));
    text->setHtmlText("<p>" + _texts->get("aboutDescription") + "</p>");
    // The container is made with height 0, so it gets its real height once the text is set and can
    // be measured, before the scroller takes the content over.
    text->setHeight(text->textHeight() + ABOUT_MARGIN);
    text->setY(title->y() + title->height() + ABOUT_MARGIN);
    // The scheme is put in front here, so links in the about text must name their address without
    // one.
    text->addEventListener(TextEvent::LINK, [](TextEvent& link) { Desktop::openWebAddress("https://" + link.text); });
    const double top = _hint->y() + _hint->height() + ABOUT_MARGIN;
    _aboutScroll = _about->addChild(
        make<ZdThrowScroll>({.content = content,
                             .bounds = {{}, QSizeF(VIEW.width() - 2 * ABOUT_MARGIN, VIEW.height() - top - GAP)},
                             .useScrollBar = true}));
    _about->setPosition(ABOUT_MARGIN, top);
}

// Opens or closes the about text. It borrows the logo of the start screen, so _start is shown
// while the buttons and the hint are hidden; on closing, _startWasShown decides whether the start
// screen or the results come back.
void NTRVideoBrowser::toggleAbout()
{
    const bool open = !_about->visible();
    if (open) {
        _startWasShown = _buttons->visible() && _start->visible();
        _start->setVisible(true);
        _buttons->setVisible(false);
        _grid->setVisible(false);
        _back->setVisible(false);
        _next->setVisible(false);
    } else {
        _buttons->setVisible(_startWasShown);
        _start->setVisible(_startWasShown);
        _grid->setVisible(!_startWasShown);
        _back->setVisible(!_startWasShown);
        _next->setVisible(!_startWasShown);
    }
    _hint->setVisible(!open);
    _about->setVisible(open);
    _aboutScroll->activateListeners(open);
    _infoButton->setChecked(open);
}

bool NTRVideoBrowser::aboutShown() const
{
    return _about->visible();
}

bool NTRVideoBrowser::startScreenShown() const
{
    // Both flags are needed, because the about text keeps _start visible and hides only the
    // buttons.
    return _start->visible() && _buttons->visible();
}

// Sets the buttons along with _start, as toggleAbout() may have left the two different. The page
// buttons are left to the caller.
void NTRVideoBrowser::toggleMainContent(bool shown)
{
    _start->setVisible(shown);
    _buttons->setVisible(shown);
    _grid->setVisible(!shown);
}

void NTRVideoBrowser::onCategoryChange(const Ref<Category>& category)
{
    // The about text is closed first, since closing it restores the earlier screen and would
    // otherwise undo what is set below.
    if (_about->visible())
        toggleAbout();
    _page = 0;
    // Depth 0 is the tab's own entry and leads to the start screen. Any deeper category must have
    // a parent, whose id is kept for the age buttons.
    _mainCategory = category->depth == 0 ? category->id : Ref<Category>(category->parentCategory)->id;
    _ageGroup = category->depth == 0 ? 0 : category->id;
    _text.clear();
    if (category->depth == 0) {
        // Taking a new number without a request makes a reply that is still on its way outdated,
        // so it cannot cover the start screen.
        ++_latestRequest;
        _shownPage = 0;
        toggleMainContent(true);
        _back->setVisible(false);
        _next->setVisible(false);
        return;
    }
    // The current screen stays until the reply arrives, and remains if the load fails.
    request(ageGroupAddress(_base, _ageGroup), 0);
}

void NTRVideoBrowser::onSearch(const QString& text)
{
    if (_about->visible())
        toggleAbout();
    _text = text;
    _page = 0;
    if (text.isEmpty()) {
        ++_latestRequest;
        toggleMainContent(true);
        return;
    }
    toggleMainContent(false);
    // A search covers all ages. Group 0 is kept so that turnPage() asks for further pages of the
    // same search and not of the group chosen earlier.
    _ageGroup = 0;
    request(searchAddress(_base, text), 0);
}

void NTRVideoBrowser::turnPage(int step)
{
    // The page moves on before its reply is there: two quick presses on page 0 ask for page 1 and
    // then page 2, and only page 2 is shown.
    _page = std::max(0, _page + step);
    request(pageAddress(_base, _ageGroup, _text, _page), _page);
}

void NTRVideoBrowser::request(const QString& address, int page)
{
    // Each request gets its own number, which both handlers compare with the latest. An older
    // request that fails late must not reset the page of a newer one.
    const int number = ++_latestRequest;
    LoaderPool::getInstance()->loadData(
        address, LoaderPool::JSON,
        {this, [this, page, number](const QJsonValue& reply) { showReply(reply, page, number); }},
        {this, [this, number] {
             // The next press goes on from the page that is shown.
             if (number == _latestRequest)
                 _page = _shownPage;
         }});
}

void NTRVideoBrowser::showReply(const QJsonValue& reply, int page, int number)
{
    // Drops replies that a newer request, a return to the start screen or destroy() has overtaken.
    if (number != _latestRequest || !_host)
        return;
    // An unsuccessful reply is treated like a failed load: the screen stays, and paging resumes
    // from the page on it.
    if (!toBool(reply["success"])) {
        _page = _shownPage;
        return;
    }
    _shownPage = page;
    toggleMainContent(false);
    _back->setVisible(true);
    _next->setVisible(true);
    const QJsonArray items = resultItems(reply);
    std::vector<Ref<DisplayObject>> tiles;
    tiles.reserve(std::size_t(items.size()));
    for (const QJsonValue item : items) {
        std::vector<ZdMediaGridTileNtr::AgeGroup> groups;
        for (const int n : shownAgeGroups(item["agegroups"].toArray()))
            groups.push_back({ageName(_names, n), n - 1});
        tiles.emplace_back(
            make<ZdMediaGridTileNtr>({.title = toText(item["title"]),
                                      .desc = toText(item["description"]),
                                      .imageUrl = toText(item["thumb"]),
                                      .ageGroups = groups,
                                      .onTileClick = {this, [this, record = item.toObject()] { choose(record); }}}));
    }
    if (tiles.empty())
        _grid->showNoResults(NO_RESULTS_SIZE, BaseStyles::colorBlue, _texts->get("noResults"));
    else
        _grid->show(tiles);
    _back->setButtonEnabled(backEnabled(page));
    _next->setButtonEnabled(nextEnabled(page, toInt(reply["result"]["total_pages"])));
}

void NTRVideoBrowser::choose(const QJsonObject& item)
{
    if (!_host)
        return;
    if (_settings->closeCallback)
        _settings->closeCallback();
    _host->setActiveToolTo(ARROW_TOOL);
    // Centred as a card of the player's size, or by its own where it is larger, so that the card's frame does not
    // reach past the page's lower edge.
    if (const auto object = _host->renderXMLtoCanvas(playerElement(item))) {
        const QRectF bounds = object->getBounds(object);
        _host->centerObjectOnStageFixedSize(object, std::max(PLAYER_WIDTH, bounds.right()),
                                            std::max(PLAYER_HEIGHT, bounds.bottom()));
    }
}

void NTRVideoBrowser::contentSizeChanged()
{
    const QSizeF size = _settings->contentSize;
    _grid->resize({size.width() - 37, size.height() - 37});
    _infoButton->setX(size.width() - _infoButton->width() - GAP);
    // At the initial width of 601 this gives 469 again, the place addPageButton() chose.
    _next->setPosition(size.width() - 37 + GAP - BUTTON_WIDTH, size.height() - ZdButton::DEFAULT_HEIGHT);
    _back->setPosition(_next->x() - BUTTON_WIDTH - GAP, _next->y());
    // The start screen stays in the middle, its buttons as large as the room allows.
    const double shift = std::floor((size.width() - VIEW.width()) / 2);
    _logo->setX(std::floor((VIEW.width() - _logo->width()) / 2) + shift);
    _hint->setX(std::floor((VIEW.width() - _hint->width()) / 2) + shift);
    // With no upper limit the buttons may also grow beyond their natural size, unlike in the
    // constructor.
    fitButtons(size, std::numeric_limits<double>::infinity());
    const double top = _about->y();
    _aboutScroll->updateDimensions({{}, QSizeF(size.width() - 2 * ABOUT_MARGIN, size.height() - top - GAP)});
}

void NTRVideoBrowser::fitButtons(QSizeF size, double largest)
{
    // The scale is undone first, as width() and height() include it; otherwise each resize would
    // build on the one before.
    _buttons->setScale(1);
    const QSizeF natural(_buttons->width(), _buttons->height());
    // Without age groups there is nothing to scale, and the divisions below would be by zero.
    if (natural.isEmpty())
        return;
    // Under the logo and the hint, every row stays in sight, however many age groups the service names.
    const double room = size.height() - _buttons->y() - GAP;
    // The tightest limit wins. Ten groups make five rows, 5 * 110 + 4 * 5 = 570 high, which is
    // more than the whole view of 465, so the height shrinks them. Two full columns are 586 wide
    // and at a width of 601 just reach 1.
    const double scale = std::min({largest, (size.width() - 15) / natural.width(), room / natural.height()});
    if (largest <= 1 && scale >= 1)
        return; // on a desktop the buttons keep their place while they fit
    _buttons->setScale(scale);
    _buttons->setX(std::floor((size.width() - natural.width() * scale) / 2));
}

void NTRVideoBrowser::activateListeners(bool state)
{
    _grid->activateListeners(state);
    _back->activateListeners(state);
    _next->activateListeners(state);
    _infoButton->activateListeners(state);
    // The scroller listens only while the about text is open, the same rule that toggleAbout()
    // follows.
    _aboutScroll->activateListeners(state && _about->visible());
}

void NTRVideoBrowser::destroy()
{
    // Pending replies become outdated before the parts they would fill are destroyed.
    ++_latestRequest;
    _host.reset();
    _ageButtons.clear();
    for (const auto& part : std::vector<Ref<DisplayObject>>{_grid, _back, _next, _infoButton, _aboutScroll})
        part->destroy();
    removeChildren();
}

} // namespace vistrel::ntr
