/*
 * Shows help in a window that grows out of the place of the mouse and shrinks back to it. Nothing
 * is built until the first openWindow(); after that the same box is used again, with the start
 * point taken that first time. Closing ends in hide(), which calls onClose. The texts and the
 * video are looked up in the XML by id.
 */
#include "widgets/ui/info/ZdInfoViewer.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/events/InputEvents.h"
#include "platform/system/Desktop.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"

namespace vistrel {

namespace {

constexpr double MARGIN = 10;
constexpr double BODY_TOP = 47;
constexpr double VIDEO_RATIO = 1.7;
constexpr double BODY_SIZE = 18;
constexpr Duration ZOOM_TIME = 0.5s;

} // namespace

ZdInfoViewer::ZdInfoViewer(const Options& options) : _options(options)
{
    setVisible(false);
    addEventListener(Event::ENTER_FRAME, {this, &ZdInfoViewer::keepOnPage});
}

void ZdInfoViewer::keepOnPage()
{
    if (visible())
        _onPage.keep(*this, {0, 0, _options.width, _options.height});
}

/// Of several with one id, the last.
Xml ZdInfoViewer::entry(const char* id) const
{
    // Stays empty if no element has the id; build() relies on that to leave out the video.
    Xml found;
    for (const Xml& element : _options.xmlData.child("info").children()) {
        if (element.attribute("id") == id)
            found = element;
    }
    return found;
}

void ZdInfoViewer::build()
{
    _box = addChild(make<Sprite>());
    DrawRoundedBox::drawContentBox(_box->graphics(), {0, 0, _options.width, _options.height},
                                   {.color = BaseStyles::colorBlue_15});
    addTitle();
    const auto close = _box->addChild(makeCloseButton(
        {this, [this] { closeWindow(); }}, _options.toolsBridge ? _options.toolsBridge->getIconInterface() : nullptr));
    close->setPosition(_options.width - close->width() - MARGIN, MARGIN);

    const Xml video = entry("youtubeID");
    addExplanation(bool(video));
    if (video) {
        // The explanation has to exist by now, since the video gets the width that the scroll
        // leaves, less a margin at each side and one between. With 800 and a scroll of 270 that is
        // 500, and a height of about 294.
        const double videoWidth = _options.width - 3 * MARGIN - _scroll->width();
        _video = _box->addChild(make<ZdYoutubeLoader>({.toolsBridge = _options.toolsBridge,
                                                       .videoID = video.attribute("tekst"),
                                                       .width = videoWidth,
                                                       .height = videoWidth / VIDEO_RATIO}));
        _video->setPosition(MARGIN, BODY_TOP);
    }
    _startPoint = mousePosition().toPoint();
    _box->setPosition(_startPoint);
    _box->setScale(0);
}

void ZdInfoViewer::addTitle()
{
    double left = MARGIN;
    for (const auto& [id, color] :
         {std::pair{"help", BaseStyles::colorBlue}, std::pair{"toolName", BaseStyles::colorBlack}}) {
        const auto part = _box->addChild(make<TextField>({.text = entry(id).attribute("tekst"),
                                                          .format = BaseStyles::h1TextFormat().with({.color = color}),
                                                          .autoSize = AutoSize::Left}));
        part->setPosition(left, MARGIN);
        left += part->width() + 5;
    }
}

void ZdInfoViewer::addExplanation(bool besideVideo)
{
    const auto text = BaseStyles::getKelvarnHtmlContainer(besideVideo ? 220 : 600, 350);
    // The explanation is read from the back of the class: plain text and paragraphs alike take a large size.
    const TextFormat format{.font = BaseStyles::defaultFont, .size = BODY_SIZE, .color = 0x444444};
    text->setDefaultTextFormat(format);
    StyleSheet styles = text->styleSheet();
    styles.setStyle("p", format.with({.underline = false, .leading = 2}));
    text->setStyleSheet(styles);
    const Xml body = entry("infoTekst");
    // A body with child elements keeps its markup through toString(); one without them gives its
    // bare text.
    text->setHtmlText(body.children().empty() ? body.text() : body.toString());
    // Measured after the text is in, as the height depends on it.
    text->setHeight(text->textHeight() + 50);
    text->setSelectable(false);
    text->addEventListener(TextEvent::LINK, {this, &ZdInfoViewer::followLink});

    const auto holder = make<Sprite>();
    holder->addChild(text);
    _scroll = _box->addChild(make<ZdThrowScroll>(
        {.content = holder,
         .bounds = {0, 0, besideVideo ? 270 : _options.width - 50, _options.height - BODY_TOP - MARGIN},
         .backColor = BaseStyles::colorBlue_15,
         .useScrollBar = true}));
    _scroll->setPosition(_options.width - _scroll->width() - MARGIN, BODY_TOP);
}

void ZdInfoViewer::followLink(TextEvent& event)
{
    // The link is opened here instead of by the default action. Its text must come without a
    // scheme, which is put in front below.
    event.preventDefault();
    Desktop::openWebAddress("https://" + event.text);
}

void ZdInfoViewer::openWindow()
{
    if (_destroyed)
        return;
    if (!_box)
        build();
    setVisible(true);
    // Has to follow setVisible(true), as it does nothing while the window is hidden. Calling it
    // here saves waiting for the next frame.
    keepOnPage();
    activateListeners(true);
    // Also replaces a closing zoom that is still running, which would otherwise end in hide().
    Tween::to(_box, ZOOM_TIME, {.x = 0, .y = 0, .scale = 1, .ease = Ease::cubicOut, .overwriteAll = true});
}

void ZdInfoViewer::closeWindow(bool animate)
{
    if (_video) {
        _video->pauseVideo();
        _video->showLargePlayButton();
    }
    activateListeners(false);
    // Closed before it was ever opened, there is nothing to shrink, but onClose is still called.
    if (!_box)
        return hide();
    // Without animation the same tween runs with no duration, so hide() still comes at its end.
    Tween::to(_box, animate ? ZOOM_TIME : Duration{},
              {.x = _startPoint.x(),
               .y = _startPoint.y(),
               .scale = 0,
               .ease = Ease::cubicOut,
               .overwriteAll = true,
               .onComplete = {this, &ZdInfoViewer::hide}});
}

void ZdInfoViewer::hide()
{
    setVisible(false);
    _onPage.release(*this);
    _options.onClose();
}

void ZdInfoViewer::activateListeners(bool state)
{
    if (_scroll)
        _scroll->activateListeners(state);
    if (_video)
        _video->activateListeners(state);
}

void ZdInfoViewer::destroy()
{
    _destroyed = true;
    removeEventListener(Event::ENTER_FRAME, {this, &ZdInfoViewer::keepOnPage});
    _options = {};
    // The member is emptied before the children go, so a call that comes back in meanwhile finds
    // no box. The tween is stopped first, or its end could still call hide().
    if (const auto box = std::exchange(_box, {})) {
        Tween::killTweensOf(box);
        DestroyUtil::destroyChildren(*box);
    }
    _scroll.reset();
    _video.reset();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
