/*
 * Builds a row of formatting controls and the flyouts that belong to them. Each choice goes out as
 * a change holding just what was chosen, after the flyouts are closed. The controls do not restyle
 * themselves on a press: the owner has to give the resulting format back through show, which also
 * stores it as the state that the next toggle flips. Opening and closing of flyouts is reported
 * separately, so that the owner can hold off typing meanwhile.
 */
#include "board/text/TextFormatBar.h"

#include "board/text/TextRules.h"
#include "core/config/Config.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/models/TextEditorOptions.h"
#include "core/style/Fonts.h"
#include "platform/data/Values.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/labels/ZdLabelH1.h"
#include "widgets/ui/labels/ZdLabelH2.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/lists/TextListItems.h"
#include "widgets/ui/lists/ZdDropDown.h"
#include "widgets/ui/pickers/ZdColorPicker.h"

namespace vistrel {

namespace {

constexpr double GROUP_GAP = 5;
// The list runs 14, 16, 18 and so on to 98, which makes 43 sizes. The first size is what shows
// when a format names none.
constexpr int SMALLEST_SIZE = 14, LARGEST_SIZE = 98, SIZE_STEP = 2, FIRST_SIZE = 28;
constexpr int SIZE_LIST_WIDTH = 36;
constexpr auto BELOW = ZdFlyoutArea::Direction::Bottom;
constexpr QSizeF LINK_PANEL(338, 165);

// Sets the colours along with the checked state, so that a checked button is yellow at rest and
// under the pointer, and an unchecked one blue.
void setChecked(ZdButton& button, bool checked)
{
    const Rgb color = checked ? BaseStyles::colorYellow : BaseStyles::colorBlue;
    button.setChecked(checked);
    button.setStyle(
        {.outColor = color, .overColor = checked ? BaseStyles::colorYellowLight : BaseStyles::colorBlue_75});
}

} // namespace

// The order of the calls is the order of the controls in the row. The closing show touches every
// control, so it has to come after all of them are built; it puts them at their defaults.
TextFormatBar::TextFormatBar(IIconsIntFace& icons, const Callbacks& callbacks)
    : _callbacks(callbacks), _row(addChild(make<XRow>(0, 0)))
{
    buildFont(icons);
    buildSize(icons);
    _bold = addToggle(icons, "iconBold", Joint::First, &TextFormat::bold);
    _italic = addToggle(icons, "iconItalic", Joint::Middle, &TextFormat::italic);
    _underline = addToggle(icons, "iconUnderline", Joint::Last, &TextFormat::underline);
    buildColor();
    for (const auto& [align, icon] :
         {std::pair(TextAlign::Left, "iconLeft"), std::pair(TextAlign::Center, "iconCenter"),
          std::pair(TextAlign::Right, "iconRight")}) {
        // No alignment button closes the group on the right, because the bullet button follows as
        // its last member.
        _alignments[align] = addButton(icons.getIcon(icon), align == TextAlign::Left ? Joint::First : Joint::Middle,
                                       {this, [this, align] { send({.align = align}); }});
        _alignments[align]->setName(icon);
    }
    _bullet = addToggle(icons, "iconBullet", Joint::Last, &TextFormat::bullet);
    buildLink(icons);
    show({});
}

void TextFormatBar::buildFont(IIconsIntFace& icons)
{
    std::vector<ListItemData> families;
    families.reserve(Fonts::AVAILABLEFONTS.size());
    for (const FontModel& family : Fonts::AVAILABLEFONTS)
        families.push_back({.text = family.name, .font = family.internalName});
    // The list shows and reports display names, while a change carries the internal name, so the
    // choice is looked up before it is sent.
    _fontList = make<ZdList>(
        {.data = families,
         .itemClass = listItemClass<ZdListItemFontPreview>,
         .onSelect = {this,
                      [this](int, const QString& name) { send({.font = Fonts::getFontModel(name).internalName}); }},
         .itemWidth = 210,
         .itemHeight = 30});
    _fontFlyout =
        addFlyout(make<ZdFlyoutArea>({.content = _fontList, .direction = BELOW, .closeOnClickOutside = true}));
    _font = make<ZdInputFieldSelect>({.width = 200,
                                      .height = HEIGHT,
                                      .rightImage = icons.getIcon(Icons::ICONARROWDROPDOWN),
                                      .onClick = {this, [this] { toggle(*_fontFlyout, _font->getBounds(this)); }},
                                      .drawIconBackground = true});
    _row->addMC(_font, {.constrainWidth = 201});
}

void TextFormatBar::buildSize(IIconsIntFace& icons)
{
    QStringList sizes;
    for (int size = SMALLEST_SIZE; size <= LARGEST_SIZE; size += SIZE_STEP)
        sizes << QString::number(size);
    _size = make<ZdDropDown>(
        {.list = {.data = ZdList::dataList(sizes),
                  .onSelect = {this, [this](int, const QString& size) { send({.size = parseNumber(size)}); }},
                  .itemWidth = 34,
                  .itemHeight = 30,
                  .maxBeforeWrap = SIZE_LIST_WIDTH},
         .comboImage = icons.getIcon(Icons::ICONARROWDROPDOWN),
         .comboWidth = 62,
         .listHeight = 200,
         .preferredDirection = BELOW,
         .scrollBarActive = false,
         .ipadFlickActive = true,
         .hideOtherFlyouts = true,
         .drawInputIconBackground = true});
    _size->flyoutArea()->setCloseOnClickOutside(true);
    // The width is set again at each opening, followed by an update of the display, before the
    // opening is reported. This flyout belongs to the drop-down, so it reports here rather than
    // through addFlyout.
    const auto opened = [this] {
        _size->flyoutArea()->setWindowWidth(SIZE_LIST_WIDTH);
        _size->flyoutArea()->updateDisplayState();
        _callbacks.onFlyout(true);
    };
    _size->setOnOpenCallFunction({this, opened});
    _size->setOnCloseCallFunction({this, [this] { _callbacks.onFlyout(false); }});
    _row->addMC(_size, {.extraOffset = GROUP_GAP, .constrainWidth = 61});
}

// The picker is used in two pieces: its chooser fills the flyout, and its swatch sits on the
// button as the sign of the current colour.
void TextFormatBar::buildColor()
{
    _picker = make<ZdColorPicker>({.onColorChanged = {this, [this](Rgb color, bool) { send({.color = color}); }},
                                   .swatchSize = {23, 23},
                                   .slotSize = {27, 27}});
    _colorFlyout = addFlyout(make<ZdFlyoutArea>({.content = _picker->colorChooser(),
                                                 .direction = BELOW,
                                                 .titleBar = true,
                                                 .closeButton = true,
                                                 .closeOnClickOutside = true}));
    _color = addButton({}, Joint::None, {this, [this] { toggle(*_colorFlyout, _color->getBounds(this)); }});
    _color->setName("textColor");
    // A swatch of 23 at 2 leaves an even edge of 2 in the button of 27.
    _color->addChild(_picker->colorSwatch())->setPosition(2, 2);
}

void TextFormatBar::buildLink(IIconsIntFace& icons)
{
    const auto panel = make<Sprite>();
    panel->graphics().beginFill(BaseStyles::colorWhite);
    panel->graphics().drawRoundRect(0, 0, LINK_PANEL.width(), LINK_PANEL.height(), 8);
    panel->graphics().endFill();
    // Positions an item, puts it on the panel and hands it back, so that it can be stored in the
    // same statement.
    const auto place = [&](const auto& item, double x, double y) {
        item->setPosition(x, y);
        return panel->addChild(item);
    };
    const auto linkButton = [&](const char* icon, const Callback<void()>& onClick) {
        const auto button = make<ZdButton>({.width = 150, .onClick = onClick});
        button->addIcon(icons.getIcon(icon), {.autoPositioning = false});
        return button;
    };
    // Both buttons send through this. Removing sends an empty address, and so does adding when
    // nothing is typed.
    const auto link = [this](const QString& address) { send({.url = address, .target = "blank"}); };
    _linkHeading = place(make<ZdLabelH1>({.width = 320}), 10, 9);
    _linkSubheading = place(make<ZdLabelH2>({.width = 320}), 10, 38);
    _address = place(make<ZdInputField>(QString(), Config::text("voorbeeld_website_nl"), 313), 10, 74);
    _addLink = place(
        linkButton("icon_linkTo", {this, [this, link] { link(TextRules::linkAddress(_address->text())); }}), 10, 123);
    _addLink->setName("addLink");
    _removeLink = place(linkButton("icon_delete", {this, [link] { link({}); }}), 172, 123);
    _linkFlyout = addFlyout(make<ZdFlyoutArea>({.content = panel, .direction = BELOW}));

    _link = addButton(icons.getIcon("icon_linkTo"), Joint::None,
                      {this, [this] { toggle(*_linkFlyout, _link->getBounds(this)); }});
    _link->setName("icon_linkTo");
    // The other buttons made by addButton act on the press itself; this one waits for the release.
    _link->setCallbackOnMouseUp(true);
}

// Joins neighbours into one block: First rounds the left side, Last the right, Middle neither and
// None both. Only a button that opens a group keeps the gap of 5 before it; the rest touch the one
// to their left.
Ref<ZdButton> TextFormatBar::addButton(const Ref<DisplayObject>& icon, Joint joint, const Callback<void()>& onPress)
{
    const bool opensGroup = joint == Joint::None || joint == Joint::First;
    const auto button = make<ZdButton>({.width = HEIGHT, .icon = icon, .onClick = onPress, .callbackOnMouseUp = false});
    button->setLeftIsRound(opensGroup);
    button->setRightIsRound(joint == Joint::None || joint == Joint::Last);
    return _row->addMC(button, {.extraOffset = opensGroup ? GROUP_GAP : 0, .constrainWidth = HEIGHT});
}

// The member pointer picks the style, so one function serves bold, italic, underline and bullet.
Ref<ZdButton> TextFormatBar::addToggle(IIconsIntFace& icons, const char* icon, Joint joint,
                                       std::optional<bool> TextFormat::* style)
{
    const auto flip = [this, style] {
        TextFormat change;
        // Flips what was last shown, not what the button looks like. Off and unset both turn on;
        // only a true value turns off. The other fields stay unset, so the change touches nothing
        // else.
        change.*style = _format.*style != true;
        send(change);
    };
    const auto button = addButton(icons.getIcon(icon), joint, {this, flip});
    button->setName(icon);
    return button;
}

// Flyouts become children of the bar and not of the row, so they take no part in the row's layout.
Ref<ZdFlyoutArea> TextFormatBar::addFlyout(const Ref<ZdFlyoutArea>& flyout)
{
    flyout->onOpenCallFunction({this, [this] { _callbacks.onFlyout(true); }});
    flyout->onCloseCallFunction({this, [this] { _callbacks.onFlyout(false); }});
    return addChild(flyout);
}

// The anchor is taken afresh for each press, in the bar's coordinates, because offer may have
// moved the control since the last one.
void TextFormatBar::toggle(ZdFlyoutArea& flyout, const QRectF& anchor)
{
    ZdFlyoutArea::hideAll(&flyout);
    flyout.setAttachToRectangle(anchor);
    flyout.toggleVisibility();
}

// Closing comes first, so that an open flyout has reported its end, and the field is typable
// again, before the change arrives.
void TextFormatBar::send(const TextFormat& change)
{
    closeFlyouts();
    _callbacks.onStyle(change);
}

void TextFormatBar::closeFlyouts()
{
    for (const auto& flyout : {_fontFlyout, _size->flyoutArea(), _colorFlyout, _linkFlyout})
        flyout->close();
}

// Visibility is set before the row is laid out, and the bar's own visibility comes last, from the
// count of what is left. The editor's layout relies on that to skip an empty bar.
void TextFormatBar::offer(const TextEditorOptions& options)
{
    _font->setVisible(options.showFonts);
    _size->setVisible(options.showFontSize);
    _bold->setVisible(options.showFontBold);
    _italic->setVisible(options.showFontItalic);
    _underline->setVisible(options.showFontUnderline);
    _color->setVisible(options.showFontColor);
    for (const auto& [align, button] : _alignments)
        button->setVisible(options.showAlign);
    _bullet->setVisible(options.showBullets);
    _link->setVisible(options.showLink);
    _row->positionObjects();
    setVisible(_row->visibleButtonCount() > 0);
}

double TextFormatBar::rowWidth() const
{
    return _row->rowWidth();
}

void TextFormatBar::show(const TextFormat& format)
{
    const FontModel& family = Fonts::getFontModel(format.font.value_or(Fonts::DEFAULTFONT));
    // Unset values are filled in, so the stored size, colour and toggles always hold a value. Only
    // the alignment may stay unset. The link is not stored; it goes to the address field below.
    _format = {.font = family.name,
               .size = format.size.value_or(FIRST_SIZE),
               .color = format.color.value_or(BaseStyles::colorBlack),
               .bold = format.bold == true,
               .italic = format.italic == true,
               .underline = format.underline == true,
               .align = format.align,
               .bullet = format.bullet == true};
    // Report::No marks this as no choice by the user; reported, it would go out again as a change.
    _fontList->setSelectedItemByText(family.name, IZdList::Report::No);
    _font->setFontType(family.internalName);
    _font->setText(family.name);
    _size->listScroll()->list()->setSelectedItemByText(numberText(*_format.size), IZdList::Report::No);
    // The text is set apart from the list, so that a size the list lacks, such as 15, can still be
    // read.
    _size->mainElement()->setText(numberText(*_format.size));
    _picker->setColorTo(*_format.color);
    setChecked(*_bold, *_format.bold);
    setChecked(*_italic, *_format.italic);
    setChecked(*_underline, *_format.underline);
    setChecked(*_bullet, *_format.bullet);
    // An unset alignment equals none of the three, so no button is checked then.
    for (const auto& [align, button] : _alignments)
        setChecked(*button, format.align == align);
    _address->setText(format.url.value_or(QString()));
}

// Renews the words of the link panel, the only ones here that depend on the language; its buttons
// have no label until this is called.
void TextFormatBar::relabel()
{
    _linkHeading->setText(Config::text("link_of_koppeling_maken"));
    _linkSubheading->setText(Config::text("geef_een_url_van_een_website_op"));
    _address->setTempText(Config::text("voorbeeld_website_nl"));
    _addLink->setLabelText(Config::text("link_toevoegen"));
    _removeLink->setLabelText(Config::text("link_verwijderen"));
}

// The font list and the two link buttons lie in flyouts outside the row, so they are switched
// separately.
void TextFormatBar::activateListeners(bool state)
{
    _row->activateListeners(state);
    _fontList->activateListeners(state);
    _addLink->activateListeners(state);
    _removeLink->activateListeners(state);
}

} // namespace vistrel
