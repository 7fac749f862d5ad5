/*
 * Shows a card about a video, with a heading, logo, picture, description, date and play time, and
 * a button that opens its web page. appInit lays out the parts, and apply fills them from the
 * fields, which setLoadedData brings up to date. The picture and, for a new item, further data are
 * asked for there and come back through pictureLoaded and furtherData. Either may come first, so
 * both end by placing the date and play time again. saveState writes fields that apply can read
 * back.
 */
#include "tools/NTRPlayer/NTRPlayerDocClass_602.h"

#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/system/Desktop.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

constexpr double WIDTH = 850;
constexpr double HEADING_SIZE = 23, MIN_HEADING_SIZE = 14;
constexpr double TEXT_SIZE = 12;
// Spans y 40 to 535; the button and the room for the text are measured up from that bottom edge.
constexpr QRectF PANEL(0, 40, WIDTH, 495);
constexpr double MARGIN = 20;
constexpr double LOGO_WIDTH = 133;
constexpr double PICTURE_WIDTH = 500;
/// Until the picture has come, as tall as a 16:9 one.
constexpr double PICTURE_HEIGHT = 281;
constexpr double PICTURE_GAP = 10;
/// The play time's right edge; the picture spans 20 to 520.
constexpr double TIMES_RIGHT = 519;
constexpr double TIMES_GAP = 15;
// 850 - 540 - 20 leaves 290, of which the description gets 260 beside its scroll bar.
constexpr double TEXT_X = 540, TEXT_WIDTH = WIDTH - TEXT_X - MARGIN;
/// The scroll bar stands right of the description, inside the panel's margin.
constexpr double SCROLL_BAR_ROOM = 30;
constexpr double BUTTON_WIDTH = 250, BUTTON_HEIGHT = 27;

Ref<ZdLabelSizeColor> label(double size, Rgb color, bool bold, double width, bool multiline = false)
{
    const auto made = make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.size = size, .color = color, .width = width, .bold = bold, .multiline = multiline});
    made->setMouseEnabled(false);
    return made;
}

} // namespace

void registerNTRPlayer()
{
    TabletToolLoader::add<NTRPlayerDocClass_602>(602);
}

NTRPlayerDocClass_602::NTRPlayerDocClass_602()
{
    useMenuBar = false;
}

// The base must end in a slash, as the path is joined straight to it. The id is escaped so that a
// character such as & stays part of the value.
QString NTRPlayerDocClass_602::itemAddress(const QString& base, const QString& id)
{
    return base + "data/toolschooltv/item?id=" + escape(id);
}

// The order follows the heights: the logo's sets where the description heading goes, and that
// one's sets where the text begins and how much room it has.
void NTRPlayerDocClass_602::appInit()
{
    _heading = _app->addChild(label(HEADING_SIZE, BaseStyles::colorBlue, true, WIDTH));
    const auto panel = _app->addChild(make<Sprite>());
    DrawRoundedBox::drawContentBox(panel->graphics(), PANEL);

    const auto logo = assetLibrary->instanceBitmapData("602_NTRLogo");
    _logo = _app->addChild(make<Bitmap>(logo));
    _logo->setWidth(LOGO_WIDTH);
    // Setting the width changes the horizontal scale; copying it to the vertical one keeps the
    // logo's proportions.
    _logo->setScaleY(_logo->scaleX());
    _logo->setPosition(MARGIN, PANEL.top() + MARGIN);

    _descriptionHeading = _app->addChild(label(TEXT_SIZE, BaseStyles::colorBlue, true, TEXT_WIDTH));
    _descriptionHeading->setText(lang->get("description"));
    _descriptionHeading->setPosition(TEXT_X, _logo->y() + _logo->height() + PICTURE_GAP);
    // A long description scrolls in the room beside the picture, above the button.
    _descriptionLabel = label(TEXT_SIZE, BaseStyles::colorBlack, false, TEXT_WIDTH - SCROLL_BAR_ROOM, true);
    _descriptionLabel->setText(lang->get("noDescription"));
    const auto text = make<Sprite>();
    text->addChild(_descriptionLabel);
    const double textTop = _descriptionHeading->y() + _descriptionHeading->height() + 4;
    // The text may reach down to y 468, which is 535 less two margins of 20 and the button's 27.
    // If it begins at 158, the view is 310 high.
    _descriptionScroll = _app->addChild(make<ZdThrowScroll>(ZdThrowScroll::Options{
        .content = text,
        .bounds = {0, 0, TEXT_WIDTH - SCROLL_BAR_ROOM, PANEL.bottom() - MARGIN - BUTTON_HEIGHT - MARGIN - textTop},
        .useScrollBar = true}));
    _descriptionScroll->setPosition(TEXT_X, textTop);
    _descriptionScroll->activateListeners(true);

    _date = _app->addChild(label(TEXT_SIZE, BaseStyles::colorBlue, true, 0));
    _playTime = _app->addChild(label(TEXT_SIZE, BaseStyles::colorBlue, true, 0));
    // Both labels stay hidden until furtherData has a value for them.
    _date->setVisible(false);
    _playTime->setVisible(false);

    _website = _app->addChild(
        make<ZdButton>(ZdButton::Options{.label = lang->get("watchTheVideo"),
                                         .width = BUTTON_WIDTH,
                                         .height = BUTTON_HEIGHT,
                                         .leftImage = toolBridge->getIcon(Icons::ICONEXPORT, BaseStyles::colorWhite),
                                         .onClick = {this, &NTRPlayerDocClass_602::openWebsite}}));
    _website->setName("watchTheVideo");
    _website->setPosition(MARGIN, PANEL.bottom() - MARGIN - BUTTON_HEIGHT);
    // Needs the logo and both labels in place; while there is no picture, PICTURE_HEIGHT stands in
    // for its height.
    alignDateAndPlayTime();
    // An empty state changes no field, so this just draws what the fields hold.
    apply({});
}

void NTRPlayerDocClass_602::setLoadedData(const Xml& state)
{
    apply(XMLtoJsonObject(state));
}

// Works as an update: a key that is missing or not a string leaves its field as it was. The
// heading and description are then drawn again from the fields, whether or not they changed.
void NTRPlayerDocClass_602::apply(const QJsonObject& state)
{
    const auto take = [&](const char* key, QString& field) {
        if (state[key].isString())
            field = state[key].toString();
    };
    take("id", _itemId);
    take("url", _url);
    take("program", _program);
    take("episode", _episode);
    take("description", _description);
    take("thumb", _thumb);
    // A "title" marks a new item: its title becomes the program and its description the episode.
    // saveState writes no such key, so a restored card skips this step and the request for further
    // data.
    const bool fresh = state["title"].isString();
    if (fresh) {
        _program = state["title"].toString();
        _episode = state["description"].toString();
    }

    // The dash needs both halves; when one is empty, the sum is simply the other.
    const QString heading =
        _program.isEmpty() || _episode.isEmpty() ? _program + _episode : _program + " - " + _episode;
    // Tries whole sizes from 23 down to 14 and stops at the first that fits.
    for (double size = HEADING_SIZE; size >= MIN_HEADING_SIZE; --size) {
        _heading->setSize(size);
        _heading->setText(heading);
        if (_heading->width() <= WIDTH)
            break;
    }
    // Still too wide at the smallest size: cut, so that it stays on the card.
    for (QString cut = heading; _heading->width() > WIDTH && cut.size() > 5;) {
        // A heading of 40 characters becomes 35 and three dots. The next pass takes off the dots
        // and two more characters, so the text goes from 38 to 36 and keeps shrinking until it
        // fits or has 5 characters or fewer.
        cut = cut.left(cut.size() - 5) + QStringLiteral("...");
        _heading->setText(cut);
    }
    // A heading 600 wide goes to x 125. The max keeps one that is still wider than the card from
    // starting left of it.
    _heading->setX(std::max(0.0, std::round((WIDTH - _heading->width()) / 2)));
    setDescription(_description.isEmpty() ? lang->get("noDescription") : _description);
    if (!_thumb.isEmpty())
        LoaderPool::getInstance()->loadBitmap(_thumb, {this, &NTRPlayerDocClass_602::pictureLoaded});
    if (fresh && !_itemId.isEmpty())
        LoaderPool::getInstance()->loadData(itemAddress(Config::BASEDATAURL, _itemId), LoaderPool::JSON,
                                            {this, &NTRPlayerDocClass_602::furtherData});
}

void NTRPlayerDocClass_602::pictureLoaded(const Ref<Bitmap>& picture)
{
    // The loader may answer when the tool no longer has an _app to add the picture to.
    if (!_app)
        return;
    // A later state can bring another picture; the old one must go, or both would lie on the card.
    if (_picture)
        _app->removeChild(_picture);
    _picture = _app->addChild(picture);
    // A picture taller than a wide one keeps clear of the dates and the button below it.
    const double top = _logo->y() + _logo->height() + PICTURE_GAP;
    // If the picture starts at y 130 and the play time is 18 high, the room is 488 - 20 - 18 - 130
    // = 320. A picture of 1000 by 500 is then held by its width, at scale 0.5, and one of 400 by
    // 400 by the room, at 0.8 instead of 1.25.
    const double room = _website->y() - MARGIN - _playTime->height() - top;
    if (picture->width() > 0 && picture->height() > 0)
        picture->setScaleX(std::min(PICTURE_WIDTH / picture->width(), room / picture->height()));
    // One scale for both directions keeps the picture's proportions.
    _picture->setScaleY(_picture->scaleX());
    _picture->setPosition(MARGIN, top);
    alignDateAndPlayTime();
}

// Changes nothing unless "success" is the JSON value true, and leaves alone what the result does
// not contain. A description from here replaces the one in the state and is saved with the card.
void NTRPlayerDocClass_602::furtherData(const QJsonValue& reply)
{
    const QJsonObject answer = reply.toObject();
    if (answer["success"] != true || !_app)
        return;
    const QJsonObject result = answer["result"].toObject();
    if (result.contains("description")) {
        _description = toText(result["description"]);
        setDescription(_description);
    }
    if (result.contains("publication_date")) {
        _dateValue = toText(result["publication_date"]);
        _date->setText(lang->get("date") + " " + _dateValue);
        _date->setVisible(true);
    }
    if (result.contains("duration")) {
        _duration = toText(result["duration"]);
        _playTime->setText(lang->get("playTime") + " " + _duration);
        _playTime->setVisible(true);
    }
    // The new texts have other widths, and both labels are placed by their right edges.
    alignDateAndPlayTime();
}

// Works from right to left: a play time 80 wide goes to x 439, and a date 100 wide then to 439 -
// 15 - 100 = 324. Both stand 6 below the picture, so they move when its height changes.
void NTRPlayerDocClass_602::alignDateAndPlayTime()
{
    const double pictureTop = _logo->y() + _logo->height() + PICTURE_GAP;
    const double pictureHeight = _picture ? _picture->height() : PICTURE_HEIGHT;
    const double y = pictureTop + pictureHeight + 6;
    _playTime->setPosition(TIMES_RIGHT - _playTime->width(), y);
    _date->setPosition(_playTime->x() - TIMES_GAP - _date->width(), y);
}

void NTRPlayerDocClass_602::setDescription(const QString& text)
{
    _descriptionLabel->setText(text);
    // The text may have another height now, so the scroll has to take its content in again.
    _descriptionScroll->update();
}

/// The address comes from a document: only a web page is opened.
void NTRPlayerDocClass_602::openWebsite()
{
    if (Desktop::isWebAddress(_url))
        Desktop::openWebAddress(_url);
}

QString NTRPlayerDocClass_602::heading() const
{
    return _heading ? _heading->text() : QString();
}

QString NTRPlayerDocClass_602::descriptionText() const
{
    return _descriptionLabel ? _descriptionLabel->text() : QString();
}

// A hidden label counts as no date, so this stays empty until furtherData has shown one.
QString NTRPlayerDocClass_602::dateText() const
{
    return _date && _date->visible() ? _date->text() : QString();
}

QString NTRPlayerDocClass_602::playTimeText() const
{
    return _playTime && _playTime->visible() ? _playTime->text() : QString();
}

// The keys are those that apply takes, so a saved card comes back through setLoadedData.
QString NTRPlayerDocClass_602::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"id", _itemId},
                                             {"url", _url},
                                             {"program", _program},
                                             {"episode", _episode},
                                             {"description", _description},
                                             {"thumb", _thumb}});
}

void NTRPlayerDocClass_602::destroy()
{
    // The parts are made in appInit, so they are checked in case it has not run.
    for (const auto& part : {_heading, _descriptionHeading, _descriptionLabel, _date, _playTime})
        if (part)
            part->destroy();
    if (_website)
        _website->destroy();
    if (_descriptionScroll)
        _descriptionScroll->destroy();
    _logo.reset();
    _picture.reset();
    ToolAppBase::destroy();
}

} // namespace vistrel
