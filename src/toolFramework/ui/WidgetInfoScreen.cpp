/*
 * Builds a page with a logo, a hint, a row of example tiles and, if the info has one, an about
 * text that takes the place of the hint and the tiles. The constructor creates the parts and
 * updateSize() places them. Empty info leaves _logo null, and a missing about text leaves
 * _infoButton null; updateSize() and showAbout() test these two, so the parts that go with them
 * must exist whenever they are set.
 */
#include "toolFramework/ui/WidgetInfoScreen.h"

#include "platform/data/Values.h"
#include "platform/system/Desktop.h"
#include "platform/text/TextField.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr QSizeF LOGO_BOX(275, 75);
// The logo's box ends at 15 + 75 = 90, so the hint at 100 clears it.
constexpr double LOGO_TOP = 15, HINT_TOP = 100, GAP = 5;
constexpr double ABOUT_MARGIN = 15, ABOUT_NARROWING = 47;

} // namespace

WidgetInfoScreen::WidgetInfoScreen(const Options& options)
{
    _about->setVisible(false);
    if (options.info.isEmpty())
        return;
    _logo = addChild(options.logo);
    // Shrinks to fit but never enlarges: a logo of 550 by 100 takes the factor 0.5, becomes 275 by
    // 50 and gets y = 15 + 12 = 27.
    _logo->setScale(_logo->scaleX() *
                    std::min({1.0, LOGO_BOX.width() / _logo->width(), LOGO_BOX.height() / _logo->height()}));
    _logo->setY(LOGO_TOP + std::floor((LOGO_BOX.height() - _logo->height()) / 2));
    _hint = addChild(make<ZdLabelSizeColor>(
        {.text = options.title, .size = 12, .font = BaseStyles::defaultFontRegular, .bold = false}));
    _hint->setY(HINT_TOP);
    _examples->setY(HINT_TOP + _hint->height() + 2 * GAP);
    // Videos win when both keys are there; with neither, the array is empty and the row has no
    // tiles.
    for (const QJsonValue entry : options.info[options.info.contains("VIDEOS") ? "VIDEOS" : "IMAGES"].toArray())
        addExample(entry.toObject(), options);
    if (options.info.contains("aboutDescription")) {
        _infoButton =
            addChild(makeIconButton(*options.icons, "mcIconInfo", {this, [this] { showAbout(!_about->visible()); }}));
        buildAbout(options.info);
    }
    updateSize(options.size);
}

void WidgetInfoScreen::addExample(const QJsonObject& entry, const Options& options)
{
    // An entry's own address comes first, then its link with the ending from the constants, then
    // an empty text.
    const auto address = [&](const char* own, const char* ending) {
        return entry.contains(own)      ? toText(entry[own])
               : entry.contains("link") ? toText(entry["link"]) + toText(options.constants[ending])
                                        : QString();
    };
    const Example example{.url = address("url", "JPGFILEEND"),
                          .thumbnail =
                              address("thumb", options.largeThumbnails ? "THUMBNAILHDJPGEND" : "THUMBNAILSDJPGEND"),
                          .id = toText(entry["id"]),
                          .data = entry};
    // The click comes after options may be gone, so the callback and the example are copied into
    // the handler. The child count, read before the tile is added, is the tile's own index.
    const auto tile = make<ZdMediaGridTile>(
        {.title = toText(entry["title"]),
         .imageUrl = example.thumbnail,
         .onTileClick = {this, [callback = options.callback, example] { callback(example); }},
         .onLoadError = {this, [this, index = _examples->numChildren()] { _failedExamples.push_back(index); }}});
    tile->setX(_examples->numChildren() * (ZdMediaGridTile::DEFAULT_WIDTH + GAP));
    _examples->addChild(tile);
}

void WidgetInfoScreen::buildAbout(const QJsonObject& info)
{
    const auto content = make<Sprite>();
    const auto title = content->addChild(make<ZdLabelSizeColor>(toText(info["about"]), 16));
    title->setY(2 * GAP);
    _aboutText = content->addChild(BaseStyles::getKelvarnHtmlContainer(0, 0));
    StyleSheet styles = _aboutText->styleSheet();
    styles.setStyle("a", {.font = BaseStyles::defaultFont, .color = BaseStyles::colorBlue, .bold = true});
    styles.parseCSS(
        "a:link { color: #2266AF; text-decoration: none } a:hover { color: #FCC300; text-decoration: underline }");
    _aboutText->setStyleSheet(styles);
    _aboutText->setHtmlText("<p>" + toText(info["aboutDescription"]) + "</p>");
    _aboutText->setY(title->y() + title->height() + ABOUT_MARGIN);
    // The scheme is added here, so the link text has to hold the address without one.
    _aboutText->addEventListener(TextEvent::LINK,
                                 [](TextEvent& link) { Desktop::openWebAddress("https://" + link.text); });
    _aboutScroll = _about->addChild(make<ZdThrowScroll>({.content = content, .useScrollBar = true}));
    _aboutScroll->setPosition(ABOUT_MARGIN, GAP);
    // Needs the logo's final scale and y, so the constructor places the logo before it calls this.
    _about->setY(_logo->y() + _logo->height() + ABOUT_MARGIN);
}

void WidgetInfoScreen::updateSize(QSizeF size)
{
    if (!_logo)
        return;
    const auto centre = [&](DisplayObject& object, double width) {
        object.setX(std::floor((size.width() - width) / 2));
    };
    centre(*_logo, _logo->width());
    centre(*_hint, _hint->width());
    // The row leaves two gaps' room at its side, which centres a row of three tiles exactly.
    _examples->setX(
        std::floor((size.width() - (_examples->numChildren() * ZdMediaGridTile::DEFAULT_WIDTH + 2 * GAP)) / 2));
    if (!_infoButton)
        return;
    _infoButton->setPosition(size.width() - _infoButton->buttonWidth() - GAP, GAP);
    _about->graphics().clear();
    _about->graphics().fillRect({0, 0, size.width(), 1}, BaseStyles::colorBlue_15);
    // The width goes first, since the wrapping, and with it the text height, depends on it.
    _aboutText->setWidth(size.width() - ABOUT_NARROWING);
    _aboutText->setHeight(_aboutText->textHeight() + 4 * GAP);
    // With the about page at y 92 and a height of 400, this leaves 300.
    _aboutScroll->updateDimensions({0, 0, size.width() - ABOUT_NARROWING, size.height() - _about->y() - 8});
    _aboutScroll->update();
}

void WidgetInfoScreen::activateListeners(bool state)
{
    showAbout(false);
    if (!state)
        return;
    const auto examples = _examples->children();
    // The list is emptied before the loads begin, so a tile that fails again is noted for the next
    // activation instead of changing the list being walked.
    for (const int index : std::exchange(_failedExamples, {})) {
        if (index < int(examples.size()))
            examples[index].as<ZdMediaGridTile>()->load();
    }
}

void WidgetInfoScreen::showAbout(bool shown)
{
    if (!_infoButton)
        return;
    _infoButton->setChecked(shown);
    _about->setVisible(shown);
    _aboutScroll->activateListeners(shown);
    _hint->setVisible(!shown);
    _examples->setVisible(!shown);
}

void WidgetInfoScreen::destroy()
{
    for (const auto& tile : _examples->children())
        tile->destroy();
    destroyAndReset(_infoButton, _aboutScroll, _hint);
    // Let go but not destroyed, as it was handed in with the options. From here on updateSize()
    // returns at once.
    _logo.reset();
    removeChildren();
}

} // namespace vistrel
