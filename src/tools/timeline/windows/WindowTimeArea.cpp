/*
 * Builds the form for one period and turns its six date texts, title and colour into a record.
 * Each change in a date field runs check, where TimeAreaRules judges all the texts together and
 * the result sets the error marks and the commit button. commit and change have TimeAreaRules
 * build a record and pass it to a handler; the model is not written here. setCurrentAreaModel
 * loads a period, which the change and delete buttons need, and reset empties the form.
 */
#include "tools/timeline/windows/WindowTimeArea.h"

#include "core/util/text/LanguageObject.h"
#include "tools/timeline/models/TimelineModels.h"
#include "tools/timeline/windows/TimelineWindows.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/pickers/ZdColorPicker.h"

#include <algorithm>

namespace vistrel::timeline {

WindowTimeArea::WindowTimeArea(const LanguageObject& lang, bool monthFirst, Handlers handlers)
    : _handlers(std::move(handlers))
{
    const char* placeholders[] = {"day", "month", "year"};
    for (size_t i = 0; i < _dates.size(); ++i) {
        // Indices 0 to 2 are the start's day, month and year, and 3 to 5 the end's.
        const bool year = i % 3 == 2;
        auto field = addChild(make<ZdInputField>(QString(), lang.get(placeholders[i % 3]), year ? 64 : 34));
        field->setInputHeight(25);
        field->setTextAlign(TextAlign::Right);
        // There are no era buttons here, so a year takes a minus sign. It counts towards the six
        // characters, which makes -99999 the lowest year that can be typed.
        field->setRestrict(year ? QStringLiteral("0-9\\-") : QStringLiteral("0-9"));
        field->setMaxChars(year ? 6 : 2);
        field->setUseDelayedChangeCall(false);
        // check uses _commit, which is made further down, so no date text may be set before that
        // button exists.
        field->setOnChange({this, &WindowTimeArea::check});
        _dates.at(i) = field;
    }
    for (int row = 0; row < 2; ++row) {
        const double y = 2 + row * (25 + 2);
        double x = 4;
        // Changes the positions only; fields() and the rules still get day, month, year. With
        // widths of 34, 34 and 64 the columns start at 4, 40 and 76.
        const std::array order = monthFirst ? std::array{1, 0, 2} : std::array{0, 1, 2};
        for (const int column : order) {
            const auto& field = _dates.at(size_t(row) * 3 + size_t(column));
            field->setPosition(x, y);
            x += field->width() + 2;
        }
    }
    // The year is last in both orders, so its right edge is that of the whole row.
    const double yearRight = _dates[2]->x() + _dates[2]->width();
    _title = addChild(make<ZdInputField>(QString(), lang.get("defaultTitle"), yearRight - 38));
    _title->setInputHeight(25);
    _title->setPosition(4, 2 + 2 * (25 + 2));

    _picker = make<ZdColorPicker>(ZdColorPicker::Options{.onColorChanged = {this,
                                                                            [this](Rgb color, bool) {
                                                                                // The colour is just remembered here. It leaves the
                                                                                // form with the next commit or change.
                                                                                _color = color;
                                                                                _colorFlyout->close();
                                                                            }},
                                                         .swatchSize = {23, 23}});
    _picker->setColorTo(_color);
    const ColorChoice choice = addColorChoice(*this, _picker, _parent);
    _colorButton = choice.button;
    _colorFlyout = choice.flyout;
    _colorButton->setPosition(_title->x() + _title->width() + 2, _title->y() - 1);

    // The buttons are as wide as the colour button's right edge, which brings them out to the year fields.
    const double width = _colorButton->x() + _colorButton->width();
    const auto button = [&](const char* key, double y, void (WindowTimeArea::*run)()) {
        auto made = addChild(make<ZdButton>(
            {.label = lang.get(key), .width = width, .height = 27, .onClick = {this, run}, .multiLine = false}));
        made->setPosition(4, y);
        return made;
    };
    // With the title at 56, the buttons land at 87, 119 and 151.
    _change = button("btnChangeTimeArea", _title->y() + 25 + 6, &WindowTimeArea::change);
    _commit = button("btnCommitTimeArea", _change->y() + 27 + 5, &WindowTimeArea::commit);
    // No member function fits here, because the handler needs the current period; the click
    // callback is set right after.
    _delete = button("btnDeleteTimeArea", _commit->y() + 27 + 5, nullptr);
    _delete->setOnClick({this, [this] {
                             if (_current)
                                 _handlers.onDelete(_current);
                         }});
    // The height is 151 + 27 + 4 = 182 when the button has its requested height.
    _size = {std::max(_delete->x() + _delete->width(), yearRight), _delete->y() + _delete->height() + 4};
    _change->setButtonEnabled(false);
    _delete->setButtonEnabled(false);
    // Gives the commit button its first state, judged from the empty fields.
    check();
}

TimeAreaRules::Fields WindowTimeArea::fields() const
{
    return {{_dates[0]->text(), _dates[1]->text(), _dates[2]->text()},
            {_dates[3]->text(), _dates[4]->text(), _dates[5]->text()}};
}

// Reads the fields and changes only marks and the commit button, so it can run at any time, even
// while the fields are being filled.
void WindowTimeArea::check()
{
    const TimeAreaRules::Check verdict = TimeAreaRules::check(fields());
    for (size_t i = 0; i < 3; ++i) {
        _dates.at(i)->showError(verdict.firstBad.at(i));
        _dates.at(i + 3)->showError(verdict.endBad.at(i));
    }
    _commit->setButtonEnabled(verdict.commit);
}

void WindowTimeArea::commit()
{
    // No record means that the input was refused, and check then shows where. A loaded period
    // plays no part here.
    const auto area = TimeAreaRules::commit(fields(), _color, _title->text());
    if (!area)
        return check();
    // A following period may start where this one ends.
    _dates[0]->setText(QString::number(area->end.day));
    _dates[1]->setText(QString::number(area->end.month));
    _dates[2]->setText(QString::number(area->end.year));
    // Judges the form again, now with the new start beside the old end. After a period from
    // 1.1.1900 to 31.12.1910, both rows read 31.12.1910.
    check();
    // Called last, so that a handler which loads or resets the form has the final say over the
    // fields.
    _handlers.onCommit(*area);
}

void WindowTimeArea::change()
{
    if (!_current)
        return;
    // The rules also get the stored record, to compare the input with it.
    const auto area = TimeAreaRules::change(fields(), _current->record(), _color, _title->text());
    if (!area) {
        // Show which fields are wrong; an unchanged period stays as it is.
        const TimeAreaRules::Check verdict = TimeAreaRules::check(fields());
        for (size_t i = 0; i < 3; ++i) {
            // A typed 0 is marked here as well, whatever the verdict says about it. The commit
            // button is left alone, unlike in check.
            _dates.at(i)->showError(verdict.firstBad.at(i) || _dates.at(i)->text().trimmed() == QLatin1String("0"));
            _dates.at(i + 3)->showError(verdict.endBad.at(i) ||
                                        _dates.at(i + 3)->text().trimmed() == QLatin1String("0"));
        }
        return;
    }
    _handlers.onChange(*area);
}

void WindowTimeArea::setCurrentAreaModel(const Ref<TimeAreaModel>& area)
{
    _current = area;
    // The texts stay as they are, so that a new period can be made from them; only reset clears
    // them.
    if (!area) {
        check();
        _change->setButtonEnabled(false);
        _delete->setButtonEnabled(false);
        return;
    }
    const TimeAreaRecord& record = area->record();
    const std::array<long long, 6> values{record.first.day, record.first.month, record.first.year,
                                          record.end.day,   record.end.month,   record.end.year};
    // No loading flag is needed: a check set off by these texts does not write to the model.
    for (size_t i = 0; i < values.size(); ++i)
        _dates.at(i)->setText(QString::number(values.at(i)));
    _title->setText(record.text);
    _color = record.color;
    _picker->setColorTo(record.color);
    _change->setButtonEnabled(true);
    _delete->setButtonEnabled(true);
    // Comes after the texts, since a check between two of them may have marked a mix of old and
    // new values.
    for (const auto& field : _dates)
        field->showError(false);
}

void WindowTimeArea::reset()
{
    _current.reset();
    for (const auto& field : _dates)
        field->setText(QString());
    _title->setText(QString());
    // Comes after the clearing, so that its check judges empty fields. The chosen colour is kept
    // for the next period.
    setCurrentAreaModel({});
}

void WindowTimeArea::destroy()
{
    for (auto& field : _dates)
        destroyAndReset(field);
    destroyAndReset(_title, _colorButton, _change, _commit, _delete, _colorFlyout);
    // The picker goes after the button and flyout that show its swatch and chooser.
    if (_picker)
        _picker->destroy();
    _picker.reset();
    _current.reset();
    _handlers = {};
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::timeline
