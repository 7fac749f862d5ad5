/*
 * Builds the timeline's small windows: the colour button with its flyout chooser, the view or edit
 * choice, the form for years and colour, the combo list's rows, and the loading, saving and saved
 * dialogs. User input ends in a callback given at construction or when a dialog is shown, and the
 * owner then reads the new values from the window. The year form keeps edits apart from its
 * accepted values until they pass the checks on commit. Choosers and dialogs work with the flyout
 * or parent around them, so the order of opening, hiding and calling back matters.
 */
#include "tools/timeline/windows/TimelineWindows.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/timeline/utils/TimelineDates.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/pickers/ZdColorPicker.h"

namespace vistrel::timeline {

namespace {

constexpr QSizeF SWATCH{23, 23};

} // namespace

Ref<ZdButton> swatchButton(const Ref<Sprite>& swatch, double size)
{
    auto button =
        make<ZdButton>({.width = size, .height = size, .style = {.outColor = 0xFFFFFF, .overColor = 0xFFFFFF}});
    button->addChild(swatch);
    // An offset of 2 leaves an even border when the swatch is 4 smaller than the button, as with
    // 23 in 27.
    swatch->setPosition(2, 2);
    return button;
}

// Gives a window a button that shows the picker's current colour and a flyout that holds its
// chooser. While the chooser is open, the window's own flyout stops closing on outside presses;
// otherwise a press in the chooser could close the window beneath it.
ColorChoice addColorChoice(Sprite& window, const Ref<ZdColorPicker>& picker, const Weak<ZdFlyoutArea>& windowFlyout)
{
    ColorChoice made{.button = window.addChild(swatchButton(picker->colorSwatch(), 27))};
    made.flyout = window.addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = picker->colorChooser(), .titleBar = true, .closeButton = true, .closeOnClickOutside = true}));
    // Closed before the callbacks below are set, so this first close cannot change the window's
    // flyout.
    made.flyout->close();
    // The callbacks keep a reference to windowFlyout, not a copy. It must therefore outlive them,
    // as a member of the window does, and a parent assigned after this call is still found. With
    // no parent nothing happens.
    const auto keepOpen = [&windowFlyout](bool on) {
        if (const Ref<ZdFlyoutArea> parent = windowFlyout)
            parent->setCloseOnClickOutside(!on);
    };
    made.flyout->onOpenCallFunction({&window, [keepOpen] { keepOpen(true); }});
    made.flyout->onCloseCallFunction({&window, [keepOpen] { keepOpen(false); }});
    // Weak references, because the button owns this handler and a strong one to itself would keep
    // it alive for good.
    made.button->setOnClick({&window, [button = Weak<ZdButton>(made.button), flyout = Weak<ZdFlyoutArea>(made.flyout)] {
                                 const Ref<ZdFlyoutArea> shown = flyout;
                                 shown->getRectangleFrom(Ref<ZdButton>(button));
                                 shown->toggleVisibility(false);
                             }});
    return made;
}

WindowSettings::WindowSettings(const LanguageObject& lang, Callback<void(int mode)> onChange)
    : _onChange(std::move(onChange))
{
    _view = addChild(make<ZdRadioButton>(lang.get("view"), Callback<void()>{this, [this] { setMode(0); }}));
    _edit = addChild(make<ZdRadioButton>(lang.get("edit"), Callback<void()>{this, [this] { setMode(1); }}));
    _edit->setY(_view->height() + 4);
    // Set on the buttons directly rather than through setMode(), so that building the window
    // reports no change.
    _view->setChecked(false);
    _edit->setChecked(true);
}

// Both radio buttons come through here, which keeps exactly one of them checked for modes 0 and 1.
// The callback runs on every call, even when the mode is the same as before.
void WindowSettings::setMode(int mode)
{
    _mode = mode;
    _view->setChecked(mode == 0);
    _edit->setChecked(mode == 1);
    _onChange(mode);
}

void WindowSettings::destroy()
{
    destroyAndReset(_view, _edit);
    _onChange = {};
    removeChildren();
    Sprite::destroy();
}

WindowTimelineSettings::WindowTimelineSettings(const LanguageObject& lang, Callback<void()> onChange)
    : _onChange(std::move(onChange))
{
    const auto label = [&](const char* key, double y) {
        auto made = addChild(
            make<ZdLabel>(ZdLabel::Options{.text = lang.get(key) + QLatin1Char(':'), .width = 80, .height = 25}));
        made->setPosition(5, y);
        return made;
    };
    const auto yearField = [&] {
        auto field = addChild(make<ZdInputField>(QString(), lang.get("year"), 120));
        field->setInputHeight(25);
        field->setTextAlign(TextAlign::Right);
        // Digits and the minus sign only, six characters at most, so the years that can be typed
        // run from -99999 to 999999. A minus in the wrong place is still possible and is left to
        // commit() to sort out.
        field->setRestrict(QStringLiteral("0-9\\-"));
        field->setMaxChars(6);
        return field;
    };
    auto firstLabel = label("firstYear", 7);
    _first = yearField();
    auto lastLabel = label("lastYear", 7 + 25 + 4);
    _last = yearField();
    auto colorLabel = label("color", lastLabel->y() + 25 + 4);
    // The widest label sets the column for all three inputs. Labels that measure 80 give 5 + 80 +
    // 4 = 89.
    const double left = std::max({firstLabel->x() + firstLabel->width(), lastLabel->x() + lastLabel->width(),
                                  colorLabel->x() + colorLabel->width()}) +
                        4;
    _first->setPosition(left, firstLabel->y());
    _last->setPosition(left, lastLabel->y());

    _picker = make<ZdColorPicker>(ZdColorPicker::Options{.onColorChanged = {this,
                                                                            [this](Rgb color, bool) {
                                                                                // A pick is only remembered here; it becomes the
                                                                                // window's colour in commit().
                                                                                _picked = color;
                                                                                _colorFlyout->close();
                                                                            }},
                                                         .swatchSize = SWATCH});
    _picker->setColorTo(_color);
    const ColorChoice choice = addColorChoice(*this, _picker, _parent);
    _colorButton = choice.button;
    _colorFlyout = choice.flyout;
    _colorButton->setPosition(left, colorLabel->y());
    // The chooser opens to the right of its button, over the timeline rather than past the tool's left edge.
    _colorFlyout->setShiftBackX(150);
    // Uses the parent as it is when the chooser closes, so one that is assigned after construction
    // gets its outside press back.
    _colorFlyout->onCloseCallFunction({this, [this] {
                                           if (const Ref<ZdFlyoutArea> parent = _parent)
                                               parent->setCloseOnClickOutside(true);
                                       }});
    _colorButton->setOnClick({this, [this] {
                                  _colorFlyout->getRectangleFrom(_colorButton);
                                  _colorFlyout->toggleVisibility(false);
                              }});

    // Starting at 5 with a width of left + 115, the button ends at left + 120, in line with the
    // year fields.
    _commit = addChild(make<ZdButton>({.label = lang.get("btnChangeTimeline"),
                                       .width = left + 120 - 5,
                                       .height = 27,
                                       .onClick = {this, &WindowTimelineSettings::commit},
                                       .multiLine = false}));
    _commit->setPosition(5, colorLabel->y() + 25 + 14);
    // Taken from the last row, with a margin of 5 to the right and below, so a row added under the
    // button has to be counted here.
    _size = {_commit->x() + _commit->width() + 5, _commit->y() + _commit->height() + 5};
}

// Fills both the accepted years and the fields, without reporting a change.
void WindowTimelineSettings::setYears(int firstYear, int lastYear)
{
    _firstYear = firstYear;
    _lastYear = lastYear;
    _first->setText(QString::number(firstYear));
    _last->setText(QString::number(lastYear));
}

void WindowTimelineSettings::setColor(Rgb color)
{
    // Both are set, so that a commit without a new pick keeps this colour and an earlier pick that
    // was not committed is dropped.
    _color = _picked = color;
    _picker->setColorTo(color);
}

void WindowTimelineSettings::commit()
{
    const auto number = [](const ZdInputField& field) -> std::optional<long long> {
        // An empty field counts as the year 0, so -500 with an empty last year gives -500 to 0,
        // while 1900 with an empty one is refused.
        if (field.text().trimmed().isEmpty())
            return 0;
        return parseWholeNumber(field.text());
    };
    const auto first = number(*_first);
    const auto last = number(*_last);
    // The first year must be below the last; equal years are refused. Given that order, checking
    // the lower limit of the first and the upper limit of the last is enough for both to fit an
    // int. A refusal changes nothing and calls nobody, and the typed text stays in the fields.
    if (!first || !last || *first >= *last || *first < INT32_MIN || *last > INT32_MAX)
        return;
    _firstYear = static_cast<int>(*first);
    _lastYear = static_cast<int>(*last);
    _color = _picked;
    _onChange();
}

void WindowTimelineSettings::destroy()
{
    destroyAndReset(_first, _last, _colorButton, _commit, _colorFlyout);
    // The picker itself is not a child of the window, only its swatch and chooser are placed in
    // it, so it has to be destroyed separately.
    if (_picker)
        _picker->destroy();
    _picker.reset();
    _onChange = {};
    removeChildren();
    Sprite::destroy();
}

TimelineComboItem::TimelineComboItem(const QString& title, const QString& url, double width) : _url(url)
{
    graphics().fillRect({0, 0, width, 40}, 0xFFFFFF);
    _field = addChild(make<TextField>({.text = title,
                                       .format = BaseStyles::uiTextFormat().with({.color = TEXT_COLOR}),
                                       .width = width - 5,
                                       .height = 20,
                                       .selectable = false,
                                       .mouseEnabled = false}));
    _field->setPosition(5, std::floor((40 - _field->height()) / 2));
    // Limits the row to its own width and a height of 40, so a long title does not run past it.
    setScrollRect(QRectF(0, 0, width, 40));
    setButtonMode(true);
}

QString TimelineComboItem::text() const
{
    return _field->text();
}

Rgb TimelineComboItem::textColor() const
{
    // Reads the colour from the field itself, so it follows doOver() and doOut(); a format without
    // a colour counts as the resting one.
    return _field->getTextFormat().color.value_or(TEXT_COLOR);
}

void TimelineComboItem::doOver()
{
    _field->setTextColor(OVER_COLOR);
}

void TimelineComboItem::doOut()
{
    _field->setTextColor(TEXT_COLOR);
}

void TimelineComboItem::destroy()
{
    removeChildren();
    Sprite::destroy();
}

TimelineDialog::TimelineDialog(Ref<AssetLibraryLoader> assets, Ref<LanguageObject> lang)
    : _assets(std::move(assets)), _lang(std::move(lang))
{}

// Loading and saving share this box. The flag swaps the two logos around the animation, so that
// the cloud comes first when loading and last when saving.
Ref<Sprite> TimelineDialog::loadingBox(const char* caption, bool cloudFirst)
{
    auto box = make<Sprite>();
    box->graphics().fillRect({2, 2, 380, 160}, 0xFFFFFF);
    auto title = box->addChild(make<TextField>({.text = _lang->get(caption),
                                                .format = {.font = BaseStyles::defaultFontRegular,
                                                           .size = 25,
                                                           .color = 0x2266AF,
                                                           .bold = true,
                                                           .align = TextAlign::Center},
                                                .autoSize = AutoSize::Center,
                                                .selectable = false,
                                                .mouseEnabled = false}));
    auto row = box->addChild(make<XRow>(0, 2));
    const auto graphic = [&](const char* name, double extra, double slot) {
        row->addMC(Ref<DisplayObject>(_assets->instanceClip(name)), {.extraOffset = extra, .constrainWidth = slot});
    };
    graphic(cloudFirst ? "timeline_graphicQuizCloudLogo" : "timeline_graphicQuizLogo", 0, 86);
    graphic("timeline_animationLoading", 20, 80);
    graphic(cloudFirst ? "timeline_graphicQuizLogo" : "timeline_graphicQuizCloudLogo", 10, 86);
    row->positionObjects();
    const double top = cloudFirst ? 10 : 20;
    // The white area starts at 2, hence the added 2 after centring in its width of 380.
    title->setPosition(std::floor((380 - title->width()) / 2) + 2, top + 2);
    row->setPosition(std::floor((380 - row->rowWidth()) / 2) + 2, title->y() + title->height() + 10);
    return box;
}

Ref<Sprite> TimelineDialog::savedBox()
{
    auto box = make<Sprite>();
    auto row = box->addChild(make<XRow>(0, 10));
    row->addMC(Ref<DisplayObject>(_assets->instanceClip("timeline_saveDialogCompletedGraphic")));
    row->addMC(Ref<DisplayObject>(make<TextField>(
        {.text = _lang->get("saved"),
         .format = {.font = BaseStyles::defaultFontRegular, .size = 25, .color = 0x2266AF, .bold = true},
         .autoSize = AutoSize::Left,
         .selectable = false,
         .mouseEnabled = false})));
    row->positionObjects();
    // Wide enough for the wider of the row and the 150 wide button, plus 10 on each side. A row of
    // 120 gives 170, one of 200 gives 220.
    const double width = std::max(row->rowWidth(), 150.0) + 20;
    row->setPosition(std::floor((width - row->rowWidth()) / 2), 30);
    auto ok = box->addChild(make<ZdButton>({.label = _lang->get("savedOkButton"),
                                            .width = 150,
                                            .height = 27,
                                            .onClick = {this,
                                                        [this] {
                                                            // The callback is copied and the dialog hidden
                                                            // before it runs. It may thus call showDialog()
                                                            // itself: the new dialog is not hidden afterwards,
                                                            // and replacing _onClick does not touch the copy
                                                            // being run.
                                                            const auto callback = _onClick;
                                                            hideDialog();
                                                            callback(0);
                                                        }},
                                            .multiLine = false}));
    ok->setPosition(std::floor((width - 150) / 2), 80);
    box->graphics().fillRect({2, 2, width - 2, 80 + 27 + 10}, 0xFFFFFF);
    return box;
}

void TimelineDialog::showDialog(const Ref<Sprite>& parent, const QString& type, Callback<void(int)> onClick)
{
    // At most one dialog is up at a time; the earlier one is destroyed before the new type and
    // callback are stored.
    hideDialog();
    _type = type;
    _onClick = std::move(onClick);
    _dialog = make<ZdInfoDialog>({.width = 850, .height = 535, .autoSize = true, .modal = true});
    // A type that matches none of the three still shows a dialog, but without content. Only the
    // saved box has a button that runs the callback.
    if (type == QLatin1String(DIALOGLOADING))
        _dialog->addMC(loadingBox("loading", true));
    else if (type == QLatin1String(DIALOGSAVING))
        _dialog->addMC(loadingBox("saving", false));
    else if (type == QLatin1String(DIALOGSAVED))
        _dialog->addMC(savedBox());
    _dialog->updateDisplayState(true);
    parent->addChild(_dialog);
}

void TimelineDialog::hideDialog()
{
    if (!_dialog)
        return;
    // The member is emptied before the dialog is taken down, so a call that comes back here
    // meanwhile returns at once. _onClick is kept; showDialog() replaces it and destroy() clears
    // it.
    const Ref<ZdInfoDialog> dialog = std::exchange(_dialog, {});
    dialog->removeFromParent();
    dialog->destroy();
    _type.clear();
}

void TimelineDialog::destroy()
{
    hideDialog();
    _onClick = {};
    Object::destroy();
}

} // namespace vistrel::timeline
