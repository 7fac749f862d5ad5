/*
 * Implements the list items that are mainly text: a row with an icon, a font sample, a tick box
 * and a library clip. The first three add their text once and let draw() change colours or shapes.
 * The clip item instead moves between two frames and refills the text fields it finds there, so it
 * keeps its own copy of the text, format and vertical position.
 */
#include "widgets/ui/lists/TextListItems.h"

#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"

namespace vistrel {

namespace {

constexpr double LETTER_SPACING = 0.55;
constexpr auto OFF_FIELD = "_textFieldOf";
constexpr auto ON_FIELD = "_textFieldOn";
constexpr int OFF_FRAME = 1, ON_FRAME = 2;

} // namespace

ZdListItemTextIcon::ZdListItemTextIcon(QSizeF size, int index, const ListItemData& data) : ZdListItem(size, index)
{
    constexpr double INSET = 8;
    if (data.icon)
        addChild(data.icon)->setPosition(0, 0);
    // Text starts 8 pixels in, or 24 when a 16-pixel icon stands before it.
    addText(data.text, {INSET + (data.icon ? data.icon->width() : 0), INSET},
            {.font = BaseStyles::defaultFont, .size = BaseStyles::fontSize12, .letterSpacing = LETTER_SPACING});
}

void ZdListItemTextIcon::draw(State state)
{
    // Checked takes the same branch as hovering.
    if (state == State::Out)
        drawRow(outBackColor, outTextColor, separatorColor);
    else
        drawRow(overBackColor, overTextColor, separatorColorActive);
}

ZdListItemFontPreview::ZdListItemFontPreview(QSizeF size, int index, const ListItemData& data) : ZdListItem(size, index)
{
    // A family shows in the face that typing in it gives: its regular one.
    addText(data.text, {6, 3},
            {.font = data.font.isEmpty() ? BaseStyles::defaultFont : data.font,
             .size = BaseStyles::fontSize16,
             .bold = data.font.isEmpty(),
             .letterSpacing = LETTER_SPACING});
}

void ZdListItemFontPreview::draw(State state)
{
    if (state == State::Out)
        drawRow(BaseStyles::colorWhite, BaseStyles::colorBlue, 0xCCCCCC);
    else
        drawRow(0xEBF2FA, BaseStyles::colorBlack, 0xFAFAFA);
}

ZdListItemCheckBox::ZdListItemCheckBox(QSizeF size, int index, const ListItemData& data) : ZdListItem(size, index)
{
    // The box drawn by draw() is 20 wide, so text at 23 clears it.
    addText(data.text, {23, 2},
            {.font = BaseStyles::defaultFont, .size = 13, .color = 0x2A65AB, .bold = true, .letterSpacing = 0.25});
}

void ZdListItemCheckBox::draw(State state)
{
    const bool ticked = state == State::Checked;
    Graphics& surface = graphics();
    surface.fillRect({0, 0, 20, 20}, 0, 0);
    surface.lineStyle(1, BaseStyles::colorBlue);
    surface.beginFill(ticked ? 0xF9CC0F : BaseStyles::colorWhite);
    // The half pixels put the 1-pixel outline on whole ones: a path at 1.5 covers 1 to 2.
    surface.drawRoundRect(1.5, 1.5, 18, 18, 5);
    surface.endFill();
    if (!ticked)
        return;
    // The tick is drawn last, in white, over the yellow fill.
    surface.lineStyle(3, BaseStyles::colorWhite);
    surface.moveTo(5, 9);
    surface.lineTo(9, 15);
    surface.lineTo(15, 5);
}

ZdListItemClip::ZdListItemClip(QSizeF size, int index, const ListItemData& data)
    : ZdListItem(size, index), _clip(addChild(data.mcData)), _text(data.text)
{
    // The off field is looked up below, so the clip must first stand on its frame.
    _clip->gotoAndStop(OFF_FRAME);
    const auto field = _clip->find<TextField>(OFF_FIELD);
    // With no field or no font size, _format stays empty and fillField() leaves the clip's own
    // format and position alone.
    if (!field || !data.fontSize)
        return;
    _format = field->defaultTextFormat().with({.size = data.fontSize});
    // The default format applies to text set afterwards, so it precedes setText(), and the text
    // must be in place before its height is measured.
    field->setDefaultTextFormat(*_format);
    field->setText(_text);
    // Centres the text in the field's original box: a field at y 4, 30 high, with text 18 high,
    // moves to 10.
    _textY = field->y() + roundHalfUp((field->height() - field->textHeight()) / 2);
}

void ZdListItemClip::setText(const QString& text)
{
    _text = text;
    // Redraws in the Out look, whatever state was showing.
    reDraw(State::Out);
}

void ZdListItemClip::setFrame(int frame)
{
    // The fields are not refilled here, and the next draw() picks frame 1 or 2 again.
    _clip->gotoAndStop(frame);
}

void ZdListItemClip::draw(State state)
{
    _clip->gotoAndStop(state == State::Out ? OFF_FRAME : ON_FRAME);
    // The off field stays visible in every state if the current frame has it; the on field shows
    // only when the state is not Out.
    fillField(OFF_FIELD, true);
    fillField(ON_FIELD, state != State::Out);
}

/// A field that only one frame holds is new at every visit, so it is looked up each time.
void ZdListItemClip::fillField(const QString& name, bool shown)
{
    const auto field = _clip->find<TextField>(name);
    if (!field)
        return;
    if (_format) {
        field->setDefaultTextFormat(*_format);
        field->setY(_textY);
    }
    field->setText(_text);
    field->setVisible(shown);
}

} // namespace vistrel
