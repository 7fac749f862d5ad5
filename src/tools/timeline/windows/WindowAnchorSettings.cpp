/*
 * Builds the form for one anchor and moves values between its controls and the anchor's record.
 * setCurrentAnchor fills the controls from the record, and writeAnchor carries the texts, size,
 * colour and a valid end date back. The start date takes another path: commit parses it and gives
 * it to the onCommit handler, while typing a day or month just updates the year-only flag. The
 * _loading flag keeps the filling from being taken for edits, and without an anchor nothing is
 * written.
 */
#include "tools/timeline/windows/WindowAnchorSettings.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/text/LanguageObject.h"
#include "tools/timeline/models/TimelineModels.h"
#include "tools/timeline/utils/TimeAreaRules.h"
#include "tools/timeline/windows/TimelineWindows.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/pickers/ZdBrushSize.h"
#include "widgets/ui/pickers/ZdColorPicker.h"

namespace vistrel::timeline {

namespace {

constexpr double FIELD_HEIGHT = 25;

unsigned small(const QString& text)
{
    // Text that is no whole number counts as 0, which stands for an open day or month. Clamping
    // comes before the cast so that a negative number cannot wrap to a huge unsigned one: -3 gives
    // 0. A value of 250 gives 99, which is still too large for a day or a month and so is refused
    // by checkEnd.
    return static_cast<unsigned>(std::clamp(parseWholeNumber(text).value_or(0), 0LL, 99LL));
}

} // namespace

// lang is kept as a reference, because setCurrentAnchor compares with its default texts later, so
// it must outlive this window. icons is needed during construction only.
WindowAnchorSettings::WindowAnchorSettings(const LanguageObject& lang, bool monthFirst, IIconsIntFace& icons,
                                           Handlers handlers)
    : _lang(lang), _handlers(std::move(handlers))
{
    _title = addChild(make<ZdInputField>(QString(), lang.get("defaultTitle"), 370));
    _title->setInputHeight(FIELD_HEIGHT);
    _title->setMaxChars(100);
    _title->setShowCharCount(true);
    _title->setUseDelayedChangeCall(false);
    _title->setOnChange({this, &WindowAnchorSettings::writeAnchor});
    _description = addChild(make<ZdInputField>(QString(), lang.get("defaultDescription"), 370));
    _description->setMultiline(true, true, 102);
    _description->setY(FIELD_HEIGHT + 5);
    _description->setUseDelayedChangeCall(false);
    _description->setOnChange({this, &WindowAnchorSettings::writeAnchor});

    const double blockX = 370 + 40;
    const std::array<const char*, 3> placeholders{"day", "month", "year"};
    // Row 0 is the start and row 1 the end. A field's index is row * 3 + column, so the end month
    // is 1 * 3 + 1 = 4.
    for (int row = 0; row < 2; ++row) {
        const double y = row * (FIELD_HEIGHT + 5);
        auto label = addChild(make<ZdLabel>(ZdLabel::Options{
            .text = lang.get(row == 0 ? "labelDateFrom" : "labelDateTo"), .width = 58, .height = FIELD_HEIGHT}));
        label->setPosition(blockX, y);
        for (int column = 0; column < 3; ++column) {
            const bool year = column == 2;
            auto field = addChild(
                make<ZdInputField>(row == 0 ? (year ? QStringLiteral("1900") : QStringLiteral("1")) : QString(),
                                   lang.get(placeholders.at(size_t(column))), year ? 60 : 32));
            field->setInputHeight(FIELD_HEIGHT);
            field->setTextAlign(TextAlign::Right);
            // Digits only: the sign of a year comes from the era buttons. Eight digits reach
            // 99,999,999, which fits the int that endYear returns.
            field->setRestrict(QStringLiteral("0-9"));
            field->setMaxChars(year ? 8 : 2);
            field->setUseDelayedChangeCall(false);
            // Both rows' day and month fields share this callback, although it reads the start row
            // alone. The year fields have none; their text is read when writeAnchor or commit
            // runs.
            if (!year)
                field->setOnChange({this, &WindowAnchorSettings::yearOnlyRule});
            _dates.at(size_t(row) * 3 + size_t(column)) = field;
        }
        double x = blockX + 60;
        // Only the positions follow the reading order. The array stays day, month, year, so the
        // rest of the class can use fixed indices.
        const std::array order = monthFirst ? std::array{1, 0, 2} : std::array{0, 1, 2};
        for (const int column : order) {
            const auto& field = _dates.at(size_t(row) * 3 + size_t(column));
            field->setPosition(x, y);
            x += field->width() + 2;
        }
        auto bc = addChild(make<ZdRadioButton>(lang.get("bc")));
        auto ad = addChild(make<ZdRadioButton>(lang.get("ad")));
        for (const auto& era : {bc, ad})
            era->setScale(0.8);
        bc->setPosition(x + 2, y + 4);
        // 40 pixels on, unless the caption before the era, as the German "v. Chr.", needs more.
        ad->setPosition(bc->x() + std::max(40.0, std::ceil(bc->width()) + 4), y + 4);
        auto group = make<ZdRadioGroup>();
        // The order of registration sets the ids: 0 is BC and 1 is AD. setCurrentAnchor, endYear
        // and commit rely on it.
        group->registerList({bc, ad});
        group->selectItem(1);
        _eras.at(size_t(row) * 2) = bc;
        _eras.at(size_t(row) * 2 + 1) = ad;
        _eraGroups.at(size_t(row)) = group;
    }

    // The flyout is made further down, since it needs this picker's chooser. The callback
    // therefore reaches it through the member when a size is picked. The colour picker below works
    // the same way.
    _sizes = make<ZdBrushSize>(ZdBrushSize::Options{.onBrushChanged = {this,
                                                                       [this](int) {
                                                                           writeAnchor();
                                                                           _sizeFlyout->close();
                                                                       }},
                                                    .swatchSize = {21, 21},
                                                    .brushSizes = {SIZES.begin(), SIZES.end()}});
    _sizes->setBrushSizeTo(SIZES[0]);
    _picker = make<ZdColorPicker>(ZdColorPicker::Options{.onColorChanged = {this,
                                                                            [this](Rgb, bool) {
                                                                                writeAnchor();
                                                                                _colorFlyout->close();
                                                                            }},
                                                         .swatchSize = {21, 21}});
    _picker->setColorTo(0xFFFFFF);
    const double buttonsY = 2 * (FIELD_HEIGHT + 5);
    // The leftmost date field, which is the month when months come first, so that the size button
    // lines up with the column's left edge.
    const auto& firstColumn = monthFirst ? _dates[1] : _dates[0];
    _sizeButton = addChild(swatchButton(_sizes->brushSwatch(), 25));
    _sizeButton->setPosition(firstColumn->x(), buttonsY);
    _colorButton = addChild(swatchButton(_picker->colorSwatch(), 25));
    _colorButton->setPosition(_sizeButton->x() + 25 + 2, buttonsY);
    const auto flyout = [this](const Ref<Sprite>& content) {
        auto made = addChild(
            make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = content, .titleBar = true, .closeButton = true}));
        made->close();
        return made;
    };
    _sizeFlyout = flyout(_sizes->brushChooser());
    _colorFlyout = flyout(_picker->colorChooser());
    // The other flyout is closed first, so that the size and colour choosers are not open
    // together. The colour button mirrors this.
    _sizeButton->setOnClick({this, [this] {
                                 _colorFlyout->close();
                                 _sizeFlyout->getRectangleFrom(_sizeButton);
                                 _sizeFlyout->toggleVisibility(false);
                             }});
    _colorButton->setOnClick({this, [this] {
                                  _sizeFlyout->close();
                                  _colorFlyout->getRectangleFrom(_colorButton);
                                  _colorFlyout->toggleVisibility(false);
                              }});

    const double adRight = _eras[1]->x() + _eras[1]->width();
    const std::array<const char*, 4> iconNames{"mcIconImages", "mcIconIllustrations", "mcIconVideos", "mcIconLink"};
    // The icons are placed from right to left, 29 pixels apart. With adRight at 700 the link
    // button starts at 663, then video at 634, illustration at 605 and image at 576. Going down
    // from index 3 keeps _media in the order that the click handlers below expect.
    double right = adRight - 10;
    for (int i = 3; i >= 0; --i) {
        auto button =
            addChild(make<ZdButton>({.width = 27, .height = 27, .icon = icons.getIcon(iconNames.at(size_t(i)))}));
        button->setPosition(right - 27, buttonsY);
        right -= 27 + 2;
        _media.at(size_t(i)) = button;
    }
    _media[0]->setOnClick({this, [this] { _handlers.onImage(); }});
    _media[1]->setOnClick({this, [this] { _handlers.onIllustration(); }});
    _media[2]->setOnClick({this, [this] { _handlers.onVideo(); }});
    _media[3]->setOnClick({this, [this] { _handlers.onLink(_media[3]); }});

    const auto textButton = [&](const char* key, Callback<void()> onClick) {
        return addChild(make<ZdButton>({.label = lang.get(key),
                                        .height = 23,
                                        .onClick = std::move(onClick),
                                        .autoSize = true,
                                        .autoSizePadding = 30,
                                        .multiLine = false}));
    };
    _commit = textButton("btnCommitAnchor", {this, &WindowAnchorSettings::commit});
    _delete = textButton("btnDeleteAnchor", {this, [this] { _handlers.onDelete(); }});
    // Commit ends flush with the link button and with the bottom of the description; 23 is the
    // height of both text buttons. With linkRight at 690 and a commit button 80 wide, commit
    // starts at 610 and delete ends at 605.
    const double linkRight = _media[3]->x() + 27;
    const double bottom = _description->y() + _description->height();
    _commit->setPosition(linkRight - _commit->width(), bottom - 23);
    _delete->setPosition(_commit->x() - 5 - _delete->width(), bottom - 23);
    // There is nothing to delete until setCurrentAnchor receives an anchor.
    _delete->setButtonEnabled(false);
    // For an adRight of 700.3 the second term is 4 + 692 = 696, which the widening below raises to
    // 701 + 4 = 705.
    _size = {std::max(_delete->x() + _delete->width() + 4, 4 + std::floor(adRight - 8)),
             _delete->y() + _delete->height() + 4};
    // A longer era caption than "AD", such as "n. Chr.", keeps clear of the flyout's edge too.
    _size.setWidth(std::max({_size.width(), linkRight + 4, std::ceil(adRight) + 4}));
}

// Read from the picker itself, as writeAnchor does, so no second copy can fall out of step. It
// answers without an anchor too.
int WindowAnchorSettings::thickness() const
{
    return _sizes->brushSize();
}

Rgb WindowAnchorSettings::color() const
{
    return _picker->activeColor();
}

void WindowAnchorSettings::setCurrentAnchor(const Ref<AnchorModel>& anchor)
{
    // Without an anchor the fields keep their contents, but writeAnchor and yearOnlyRule return
    // early from now on.
    if (!anchor)
        return void(_anchor = {});
    _anchor = anchor;
    // A change callback raised by the setters below would otherwise write a half-filled form back
    // into the anchor.
    _loading = true;
    const AnchorRecord& record = anchor->record();
    // Years are shown without a sign, and the era buttons carry it: -44 becomes "44" with BC
    // selected. Widening before abs keeps the lowest int from overflowing.
    _dates[2]->setText(QString::number(std::abs(static_cast<long long>(record.date.year))));
    _dates[5]->setText(QString::number(std::abs(static_cast<long long>(record.yearTo))));
    // A year-only anchor shows an empty day and month, which yearOnlyRule reads back as year-only.
    _dates[0]->setText(record.yearOnly ? QString() : QString::number(record.date.day));
    _dates[1]->setText(record.yearOnly ? QString() : QString::number(record.date.month));
    _dates[3]->setText(QString::number(record.dayTo));
    _dates[4]->setText(QString::number(record.monthTo));
    // Year 0 counts as AD, since only negative years select BC.
    _eraGroups[0]->selectItem(record.date.year < 0 ? 0 : 1);
    _eraGroups[1]->selectItem(record.yearTo < 0 ? 0 : 1);
    // A title equal to the default text is shown as an empty field, so the default does not have
    // to be deleted before typing. The description is treated alike.
    _title->setText(record.text == _lang.get("defaultTitle") ? QString() : record.text);
    _description->setText(record.description == _lang.get("defaultDescription") ? QString() : record.description);
    _sizes->setBrushSizeTo(int(record.thickness));
    _picker->setColorTo(record.color);
    // Marks left from the previous anchor's input do not apply to this one.
    for (const auto& field : _dates)
        field->showError(false);
    _delete->setButtonEnabled(true);
    _loading = false;
}

// Starts from a copy of the current record, so values without a control here, and the start date,
// pass through unchanged. The model then gets everything in one update.
void WindowAnchorSettings::writeAnchor()
{
    if (!_anchor || _loading)
        return;
    AnchorRecord values = _anchor->record();
    values.thickness = unsigned(_sizes->brushSize());
    values.color = _picker->activeColor();
    values.text = _title->text();
    values.description = _description->text();
    // A wrong end date holds back only the end date. With 31 and 4 in the end row, the title and
    // colour are still stored, while the record keeps its earlier end.
    if (checkEnd()) {
        values.dayTo = small(_dates[3]->text());
        values.monthTo = small(_dates[4]->text());
        values.yearTo = endYear();
    }
    _anchor->update(values);
}

// An empty field gives year 0. "44" with BC selected gives -44.
int WindowAnchorSettings::endYear() const
{
    const long long year = parseWholeNumber(_dates[5]->text()).value_or(0);
    return static_cast<int>(_eraGroups[1]->selectedId() == 0 ? -year : year);
}

// daysInMonth is asked only for months 1 to 12; otherwise the limit is 31. So day 31 with month 0
// passes, and day 31 with month 13 marks the month alone. Both marks are set on each call, which
// also clears the mark of a corrected field.
bool WindowAnchorSettings::checkEnd()
{
    const unsigned dayTo = small(_dates[3]->text());
    const unsigned monthTo = small(_dates[4]->text());
    const bool badMonth = monthTo > 12;
    // A day within its month: 31 April or 30 February is no end date.
    const bool badDay = dayTo > (monthTo >= 1 && monthTo <= 12 ? daysInMonth(endYear(), monthTo) : 31);
    _dates[3]->showError(badDay);
    _dates[4]->showError(badMonth);
    return !badDay && !badMonth;
}

void WindowAnchorSettings::yearOnlyRule()
{
    if (!_anchor || _loading)
        return;
    // One of the two is enough: an empty day with month 5 still counts as dated. Only when both
    // are empty or 0 does the anchor become year-only.
    const bool dated = small(_dates[0]->text()) > 0 || small(_dates[1]->text()) > 0;
    _anchor->setYearOnly(!dated);
}

// checkEnd stands first in the condition below, because || would skip it, and its marks, after a
// bad start.
void WindowAnchorSettings::commit()
{
    const auto start = TimeAreaRules::anchorDate(_dates[0]->text(), _dates[1]->text(), _dates[2]->text(),
                                                 _eraGroups[0]->selectedId() == 0);
    _dates[0]->showError(start.badDay);
    _dates[1]->showError(start.badMonth);
    // Both rows are checked, so that every wrong field shows at once; the flyout stays open until they are right.
    if (!checkEnd() || !start.valid())
        return;
    // The record takes the other values before the handler runs, so the handler finds them up to
    // date and gets the start date as its argument.
    writeAnchor();
    _handlers.onCommit(start.date);
}

void WindowAnchorSettings::destroy()
{
    for (auto& field : _dates)
        destroyAndReset(field);
    for (auto& button : _media)
        destroyAndReset(button);
    // The groups were not added as children, so removeChildren would not reach them. The same
    // holds for _sizes and _picker, which go after the buttons and flyouts that show their
    // swatches and choosers.
    for (auto& group : _eraGroups)
        destroyAndReset(group);
    destroyAndReset(_title, _description, _sizeButton, _colorButton, _commit, _delete, _sizeFlyout, _colorFlyout,
                    _sizes, _picker);
    _anchor.reset();
    // Lets go of whatever the callbacks hold.
    _handlers = {};
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::timeline
