/*
 * Shows the details of one element in a panel with two tabs, properties and video. setupInfoWindow
 * builds the panel, the tabs and the first page; addYoutubePage adds the second page later. A
 * click on a tab fades the old page out and the current one in, with _pageNr as the shared state
 * that the fade handlers read when they finish. Closing shrinks the window towards its element and
 * then clears it for the next setupInfoWindow, whereas destroy also gives up the texts, the
 * element and the callback.
 */
#include "tools/PeriodicSystem/InfoWindow.h"

#include "core/interfaces/media/IVideoBridge.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/events/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/PeriodicSystem/Element.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

constexpr double PADDING = 6;
constexpr double TAB_WIDTH = 99;
// The two tabs and the strip form one column: the tile covers 0 to 90, the media tab 90 to 150,
// and the strip runs from there to 395.
constexpr QRectF TILE_TAB{0, 0, TAB_WIDTH, 90};
constexpr QRectF MEDIA_TAB{0, 90, TAB_WIDTH, 60};
constexpr double STRIP_HEIGHT = 245;
constexpr QPointF TITLE_PLACE{120, 20};
constexpr QPointF PAGE_PLACE{120, 90};
constexpr double RIGHT_COLUMN_X = 250;
constexpr QSizeF VIDEO_SIZE{545, 288};
constexpr double ROW_GAP = 2;
/// The frame's line round the panel, which the pages keep inside.
constexpr double FRAME_WIDTH = 4;
constexpr Rgb DISABLED_FACE = 0x888888, DISABLED_TEXT = 0x444444;
constexpr Duration FADE = 300ms;

/// In the panel's own coordinates, which addMC counts from inside the padding.
void placeInPanel(ZdWindowPanel& panel, const Ref<DisplayObject>& child, QPointF place)
{
    // TITLE_PLACE {120, 20}, for example, is passed on as 114 and 14.
    panel.addMC(child, place.x() - PADDING, place.y() - PADDING);
}

// With a width the text wraps inside it and grows downwards; with 0 it stays on one line and the
// 100 is just a starting width.
Ref<TextField> textOf(double size, Rgb color, bool bold, double width = 0)
{
    const bool wraps = width > 0;
    return make<TextField>(
        TextField::Options{.format = {.font = bold ? BaseStyles::defaultFont : BaseStyles::defaultFontRegular,
                                      .size = size,
                                      .color = color,
                                      .bold = bold},
                           .width = wraps ? width : 100,
                           .height = 20,
                           .autoSize = AutoSize::Left,
                           .multiline = wraps,
                           .wordWrap = wraps,
                           .selectable = false,
                           .mouseEnabled = false});
}

/// Raised and lowered runs in the faces that the tool's library names.
StyleSheet scriptStyles(const AssetLibraryLoader* library)
{
    // A missing library and a library without the name both lead to the fallback face.
    const auto face = [&](const char* name, const char* fallback) {
        return library && library->hasDefinition(name) ? library->getClass(name).fontFace() : QString(fallback);
    };
    StyleSheet styles;
    styles.setStyle("sub", {.font = face("GGSub", "VE Rezovorid Ezaz")});
    styles.setStyle("sup", {.font = face("GGSup", "RO Revaveredez Urid")});
    return styles;
}

// Plain shows the text literally, Html reads its tags, and Styled reads them with the faces of
// scriptStyles for sub and sup. A value with a raised unit such as " kg m<sup>-3</sup>" therefore
// needs Styled.
enum class Value : std::uint8_t { Plain, Html, Styled };

/// A column of rows: a label of the given width and, beside it, its value. A word of a label that is wider than that
/// moves the column's values along, so that no value covers its label.
class PropertyColumn {
public:
    PropertyColumn(Sprite& column, double labelWidth, const AssetLibraryLoader* library)
        : _column(column), _labelWidth(labelWidth), _valueX(labelWidth), _library(library)
    {}

    /// `indent` places a value without label that far beyond where the values stand.
    void add(const QString& label, const QString& value, Value kind = Value::Plain, double wrapWidth = 0,
             double indent = 0)
    {
        Row row{.holder = _column.addChild(make<Sprite>()), .indent = indent};
        if (!label.isEmpty()) {
            row.label = row.holder->addChild(textOf(BaseStyles::fontSize14, BaseStyles::colorBlack, true, _labelWidth));
            row.label->setText(label);
            // The gap counts as well, so in a column of 80 a label with a text width of 75 already
            // moves the values to 83. _valueX never shrinks, which keeps the values of all rows in
            // one line.
            _valueX = std::max(_valueX, row.label->textWidth() + LABEL_GAP);
        }
        row.value = row.holder->addChild(textOf(BaseStyles::fontSize14, BaseStyles::colorBlack, false, wrapWidth));
        if (kind == Value::Styled)
            row.value->setStyleSheet(scriptStyles(_library));
        const QString shown = withDecimalSign(value);
        if (kind == Value::Plain)
            row.value->setText(shown);
        else
            row.value->setHtmlText(shown);
        _rows.push_back(row);
    }

    // Suppose a label is 40 high and its value 20: underValue becomes 20 and next 42. A following
    // row without label, also 20 high, starts at 20 and ends at 40, so the next labelled row still
    // starts at 42.
    void layout()
    {
        // A row without a label goes on with the value above it, right under it, also where that value's label takes
        // two lines; the next labelled row comes under both.
        double next = 0, underValue = 0;
        for (const auto& row : _rows) {
            const double top = row.label ? next : underValue;
            row.holder->setY(top);
            row.value->setX(_valueX + row.indent);
            underValue = top + row.value->height();
            // The maximum keeps next from moving back up when a short row without label ends above
            // the bottom of a tall label.
            next = std::max(next, top + std::max(row.label ? row.label->height() : 0.0, row.value->height()) + ROW_GAP);
        }
    }

private:
    static constexpr double LABEL_GAP = 8;

    /// The data writes its numbers with a decimal point; the teacher reads them with the decimal sign of her language.
    static QString withDecimalSign(QString value)
    {
        // Matches a point between two digits only, so with a comma as the sign "13.534" becomes
        // "13,534" while a point at the end of a sentence stays. The digits are looked at but not
        // replaced.
        static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
        return value.replace(point, QString(LocaleNumbers::decimalSign()));
    }

    // Label and value sit in one holder, so layout moves a row by setting a single y. A null label
    // marks a row that continues the one above.
    struct Row {
        Ref<Sprite> holder;
        Ref<TextField> label;
        Ref<TextField> value;
        double indent = 0;
    };

    Sprite& _column;
    double _labelWidth;
    double _valueX;
    const AssetLibraryLoader* _library;
    std::vector<Row> _rows;
};

} // namespace

InfoWindow::InfoWindow(Callback<void()> onClose, const Ref<LanguageObject>& lang,
                       const Ref<AssetLibraryLoader>& library, const Ref<IVideoBridge>& videos)
    : _onClose(std::move(onClose)), _lang(lang), _library(library), _videos(videos)
{
    setVisible(false);
}

// The point towards which the window shrinks on closing. The column gives the x and the cell the
// y: a column at x 100 and a cell at y 70 give (198, 115). Without a parent the column counts as
// 0.
QPointF InfoWindow::origin(const Element& element)
{
    const auto column = element.parent();
    return {(column ? column->x() : 0) + 98, element.y() + 45};
}

// Expects the previous window to have been cleared by onWindowClosed, since the old children are
// not removed here. _element is set before anything is drawn because the tabs, title, frame and
// pages take their colour and texts from it.
void InfoWindow::setupInfoWindow(const Ref<Element>& element)
{
    _pageNr = 1;
    _pages.clear();
    _tabs.clear();
    _element = element;
    graphics().clear();
    const Rgb accent = element->color();

    _panel = addChild(make<ZdWindowPanel>(
        ZdWindowPanel::Options{.width = PANEL_SIZE.width(),
                               .height = PANEL_SIZE.height(),
                               .draggable = false,
                               .padding = PADDING,
                               .actOnResize = false,
                               .closeButtonStyle = {accent, BaseStyles::colorWhite, accent, BaseStyles::colorWhite,
                                                    DISABLED_FACE, DISABLED_TEXT}}));
    _panel->setPosition(PANEL_PLACE);

    const auto tile = make<Sprite>();
    const auto number = tile->addChild(textOf(25, accent, false));
    number->setText(element->code());
    const auto symbol = tile->addChild(textOf(45, accent, true));
    symbol->setText(element->symbol());
    symbol->setY(number->height() - 6);
    // Centres the wider of the two texts: at a width of 49 the tile starts at x 25.
    tile->setPosition((TAB_WIDTH - std::max(number->width(), symbol->width())) / 2, 4);
    addTab(0, TILE_TAB, tile);
    addTitle();

    Ref<DisplayObject> icon;
    if (const Ref<AssetLibraryLoader> library = _library;
        library && library->hasDefinition("PeriodicSystem_Icon_Media")) {
        icon = library->instanceClip("PeriodicSystem_Icon_Media");
        icon->setTint(accent);
        const QRectF box = icon->getBounds(icon);
        // The clip's drawing need not start at its origin, so the offset of its bounds is taken
        // off. A box from -10 to 10 puts the icon at x 49.5, in the middle of the 99.
        icon->setPosition((TAB_WIDTH - box.width()) / 2 - box.x(), (MEDIA_TAB.height() - box.height()) / 2 - box.y());
    }
    // Without the icon the tab is added empty and still opens its page. The tabs have to be added
    // in page order, because _tabs is read at the page number minus one.
    addTab(1, MEDIA_TAB, icon);

    const auto strip = make<Sprite>();
    strip->graphics().lineStyle(2, accent);
    strip->graphics().beginFill(accent, 0.05);
    // Only the lower left corner is rounded, where the strip meets the corner of the frame.
    strip->graphics().drawRoundRectComplex(0, 0, TAB_WIDTH, STRIP_HEIGHT, 0, 0, 4, 0);
    strip->graphics().endFill();
    placeInPanel(*_panel, strip, {0, MEDIA_TAB.bottom()});

    addFrame();
    const auto properties = buildProperties();
    placeInPanel(*_panel, properties, PAGE_PLACE);
    // The properties are the first entry of _pages and the video page becomes the second; the
    // switching code relies on this order.
    _pages.push_back(properties);

    _panel->openWindow();
    _panel->setOnClose({this, &InfoWindow::onInfoClose});
}

void InfoWindow::addTab(int index, const QRectF& box, const Ref<DisplayObject>& content)
{
    const auto tab = make<Sprite>();
    // The name carries the tab's index: drawTab chooses the box by it and onButtonClicked the
    // page.
    tab->setName(QString::number(index));
    tab->setButtonMode(true);
    tab->setMouseChildren(false);
    if (content)
        tab->addChild(content);
    // The first tab starts active, in step with _pageNr being 1.
    drawTab(tab, index == 0);
    tab->addEventListener(MouseEvent::CLICK, {this, &InfoWindow::onButtonClicked});
    placeInPanel(*_panel, tab, box.topLeft());
    _tabs.push_back(tab);
}

// The active tab is white without a line, so it runs into the white page beside it; the other one
// gets a line and a light tint in the element's colour. Clearing first allows the same tab to be
// redrawn at every switch.
void InfoWindow::drawTab(const Ref<Sprite>& tab, bool active) const
{
    const QRectF box = tab->name() == "0" ? TILE_TAB : MEDIA_TAB;
    Graphics& graphics = tab->graphics();
    graphics.clear();
    if (active) {
        graphics.lineStyle();
        graphics.beginFill(BaseStyles::colorWhite);
    } else {
        graphics.lineStyle(2, _element->color());
        graphics.beginFill(_element->color(), 0.05);
    }
    graphics.drawRect(0, 0, box.width(), box.height());
    graphics.endFill();
}

void InfoWindow::addTitle()
{
    const Rgb accent = _element->color();
    _titleRow = make<XRow>(0, 20);
    _labelName = _titleRow->addMC(textOf(40, accent, true));
    _subTitle = _titleRow->addMC(textOf(30, accent, false));
    _subTitle->setDefaultTextFormat({.font = BaseStyles::defaultFontRegular, .size = 30, .color = accent});
    // Needs the row and both fields, so it runs after they have been made.
    setPageTitle(1);
    placeInPanel(*_panel, _titleRow, TITLE_PLACE);
}

/// A white box in the element's colour over the panel's own drawing, under its close button.
void InfoWindow::addFrame()
{
    const auto frame = make<Sprite>();
    frame->graphics().lineStyle(4, _element->color());
    frame->graphics().beginFill(BaseStyles::colorWhite);
    frame->graphics().drawRoundRect(0, 0, 693, 402, 14);
    frame->graphics().endFill();
    // The frame covers the whole panel and must not catch clicks.
    frame->setMouseEnabled(false);
    placeInPanel(*_panel, frame, {-4, -4});
    // The frame is added after the tabs and the strip and would hide them if it stayed on top.
    frame->parent()->setChildIndex(frame, 0);
}

Ref<Sprite> InfoWindow::buildProperties()
{
    const auto page = make<Sprite>();
    // This reference holds the library while both columns keep a plain pointer to it.
    const Ref<AssetLibraryLoader> library = _library;
    const LanguageObject& lang = *_lang;
    const Element& e = *_element;

    _leftColumn = page->addChild(make<Sprite>());
    PropertyColumn left(*_leftColumn, 80, library.get());
    left.add(lang["symbool"], e.symbol());
    left.add(lang["groep"], QString::number(e.groupId()));
    left.add(lang["periode"], QString::number(e.period()));
    left.add(lang["blok"], e.block());
    left.add(lang["kamertemperatuur"], e.roomTemperature());
    left.add(lang["dichtheid"], e.density(), Value::Styled);
    // Melting point, boiling point and atomic mass come without a unit and get it here. Density,
    // heat and the other values with units already carry theirs from Element, so withUnit must not
    // be applied to them again.
    left.add(lang["smeltpunt"], Element::withUnit(e.meltingPoint(), " K"));
    // The empty label puts the Celsius value directly under the one in kelvin.
    left.add({}, Element::withUnit(e.meltingPointCelcius(), QStringLiteral(" ºC")), Value::Html);

    left.add(lang["kookpunt"], Element::withUnit(e.boilingPoint(), " K"));
    left.add({}, Element::withUnit(e.boilingPointCelcius(), QStringLiteral(" ºC")), Value::Plain);
    left.layout();

    _rightColumn = page->addChild(make<Sprite>());
    _rightColumn->setX(RIGHT_COLUMN_X);
    PropertyColumn right(*_rightColumn, 100, library.get());
    right.add(lang["protonenElektronen"], QString::number(e.id()));
    right.add(lang["isotopen"], e.isotopes(), Value::Plain, 100);
    right.add(lang["elektronenconfiguratie"], e.elektronConfiguration(), Value::Styled, 90);
    right.add(lang["elektronegativiteit"], e.elektronegativity());
    right.add(lang["atoomstraal"], e.atomicRadius(), Value::Styled);
    right.add(lang["atoommassa"], Element::withUnit(e.atomicMass(), " u"));
    right.add(lang["soortelijkeWarme"], e.heat(), Value::Styled);
    right.add(lang[QStringLiteral("warmtegeleidingscoëfficiënt")], e.thermalConductivity(), Value::Styled);
    right.layout();
    // Labels of two lines beside a long list of isotopes can run past the frame at the window's bottom: the page is
    // then set smaller as a whole.
    const double room = PANEL_SIZE.height() - FRAME_WIDTH - PAGE_PLACE.y();
    // Pages that fit keep their size. With room for 300 and a page that reaches 330, the scale
    // becomes about 0.91.
    if (const double height = page->getBounds(page).bottom(); height > room)
        page->setScale(room / height);
    return page;
}

void InfoWindow::onButtonClicked(MouseEvent& event)
{
    const auto clicked = event.currentTarget.as<Sprite>();
    if (!clicked)
        return;
    const int page = clicked->name() == "0" ? 1 : 2;
    if (page == _pageNr)
        return;
    // Uses _pageNr as the old page, so it has to run before showPageInfo changes the number.
    drawTab(_tabs.at(_pageNr - 1), false);
    drawTab(clicked, true);
    showPageInfo(page);
}

void InfoWindow::showPageInfo(int page)
{
    if (page == _pageNr)
        return;
    setPageTitle(page);
    // Null when the page being left has not been added yet, which happens if the media tab is
    // chosen and left again before addYoutubePage runs. There is then nothing to fade, and the
    // next page is shown at once.
    const auto faded = _pages.size() >= std::size_t(_pageNr) ? _pages.at(_pageNr - 1) : Ref<Sprite>();
    // Changes before the fade starts, so that pageFadedOut finds the latest choice at its end.
    _pageNr = page;
    if (page != 2 && _youtube && _youtube->isVideoPlaying())
        _youtube->pauseVideo();
    if (!faded)
        return pageFadedOut({});
    Tween::to(faded, FADE, {.alpha = 0, .onComplete = {this, [this, faded] { pageFadedOut(faded); }}});
}

// The properties page shows the name alone at size 40; the media page shows it at 30, followed by
// the word for media.
void InfoWindow::setPageTitle(int page)
{
    const auto name = _element->elementName();
    _labelName->setDefaultTextFormat(
        {.font = BaseStyles::defaultFont, .size = page == 1 ? 40.0 : 30.0, .color = _element->color(), .bold = true});
    _labelName->setText(name);
    _subTitle->setText(page == 1 ? QString() : _lang->get("media"));
    _labelName->setY(page == 1 ? 0 : 8);
    // Lines up the lower edges: a name at y 8 with height 40 and a subtitle 38 high put the
    // subtitle at 10.
    _subTitle->setY(_labelName->y() + _labelName->height() - _subTitle->height());
    // Runs last because the new texts and sizes change the widths in the row.
    _titleRow->positionObjects();
}

/// Shows the page that is current by now, which quick clicks may have changed since the fade began.
void InfoWindow::pageFadedOut(const Ref<Sprite>& faded)
{
    if (faded)
        faded->setVisible(false);
    // The media page was chosen before it exists. Nothing is shown for now, and addYoutubePage
    // calls this method again once the page is there.
    if (_pages.size() < std::size_t(_pageNr))
        return;
    const auto current = _pages.at(_pageNr - 1);
    current->setVisible(true);
    Tween::to(current, FADE, {.alpha = 1, .onComplete = {this, &InfoWindow::pageFadedIn}});
}

void InfoWindow::pageFadedIn()
{
    // The page is checked again because another tab may have been clicked during the fade.
    if (_pageNr == 2 && _youtube && !_youtube->videoID().isEmpty())
        _youtube->playVideo();
}

// Does nothing before setupInfoWindow or when the second page is already there. An element without
// a video, or a window without a bridge, gets a page with a notice, so the media tab has a page to
// show either way.
void InfoWindow::addYoutubePage()
{
    if (!_panel || _pages.size() > 1)
        return;
    const auto page = make<Sprite>();
    const QString id = _element->video();
    if (const Ref<IVideoBridge> videos = _videos; videos && !id.isEmpty()) {
        _youtube = page->addChild(make<ZdYoutubeLoader>(ZdYoutubeLoader::Options{
            .toolsBridge = videos, .videoID = id, .width = VIDEO_SIZE.width(), .height = VIDEO_SIZE.height()}));
        _youtube->showLargePlayButton();
    } else {
        page->graphics().lineStyle(2, _element->color());
        page->graphics().beginFill(_element->color(), 0.05);
        page->graphics().drawRoundRect(0, 0, VIDEO_SIZE.width(), VIDEO_SIZE.height(), 14);
        page->graphics().endFill();
        const auto notice = page->addChild(textOf(BaseStyles::fontSize18, _element->color(), true, 400));
        notice->setDefaultTextFormat(
            {.font = BaseStyles::defaultFont, .size = 18, .color = _element->color(), .align = TextAlign::Center});
        notice->setText(_lang->get("noVideo"));
        // The field is 400 wide in a box of 545, which leaves 72.5 on either side.
        notice->setPosition((VIDEO_SIZE.width() - 400) / 2, (VIDEO_SIZE.height() - notice->height()) / 2);
    }
    // Starts transparent and hidden; pageFadedOut makes it visible and fades it in.
    page->setAlpha(0);
    page->setVisible(false);
    placeInPanel(*_panel, page, PAGE_PLACE);
    _pages.push_back(page);
    // The media tab may have been chosen while the window grew: its page shows now.
    if (_pageNr == 2 && !Tween::isTweening(_pages.front()))
        pageFadedOut({});
}

void InfoWindow::onInfoClose()
{
    if (!_panel)
        return;
    // The panel has to be visible for the shrinking to be seen.
    _panel->setVisible(true);
    const QPointF to = origin(*_element);
    Tween::to(this, 200ms, {.x = to.x(), .y = to.y(), .scale = 0, .onComplete = {this, &InfoWindow::onWindowClosed}});
}

void InfoWindow::onWindowClosed()
{
    // The callback runs while the panel and pages still exist; the clearing follows it.
    _onClose();
    if (_youtube) {
        // Playback is stopped before the loader is destroyed and released.
        if (_youtube->isVideoPlaying())
            _youtube->stopPlaying();
        _youtube->destroy();
        _youtube.reset();
    }
    graphics().clear();
    removeChildren();
    if (_panel)
        _panel->destroy();
    _panel.reset();
    _pages.clear();
    _tabs.clear();
    // Hides the window before its scale goes back to 1. Without that reset the next window would
    // be built at scale 0.
    setVisible(false);
    setScale(1);
}

void InfoWindow::destroy()
{
    // The tweens go first, because their completion handlers use the pages, the element and the
    // callback that are released below.
    Tween::killTweensOf(this);
    for (const auto& page : _pages)
        Tween::killTweensOf(page);
    _onClose = {};
    if (_youtube)
        _youtube->destroy();
    _youtube.reset();
    if (_panel)
        _panel->destroy();
    _panel.reset();
    _titleRow.reset();
    _labelName.reset();
    _subTitle.reset();
    _leftColumn.reset();
    _rightColumn.reset();
    _element.reset();
    _lang.reset();
    _tabs.clear();
    _pages.clear();
    removeChildren();
    // Comes last because the parent may hold the last reference to this window; no member should
    // be used after it.
    if (const auto holder = parent())
        holder->removeChild(this);
}

} // namespace vistrel
