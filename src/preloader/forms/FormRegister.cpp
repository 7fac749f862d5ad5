/*
 * Collects the data of a new account in two columns, checks it, posts it and shows either the
 * faulty entries or a success message. send() stops at faultyEntries() or posts, and answered()
 * handles the reply. Both report through showError(), which with empty arguments also clears all
 * marks. It ends in layOut(), which picks the heading from _done and _errorKey and places
 * everything.
 */
#include "preloader/forms/FormRegister.h"

#include "preloader/view/PreloaderWebBrowser.h"

namespace vistrel::preloader {

using PreloaderStyle::spacing;

namespace {

// The columns are 250 wide with 30 between them: 250 + 30 = 280, and 280 + 250 = 530.
constexpr double COLUMN = 250, SECOND_COLUMN = 280, WIDTH = 530;

} // namespace

FormRegister::FormRegister(const Ref<PreloaderSharedConfig>& shared, const Ref<PreloaderWebBrowser>& browser)
    : BaseSplashScreenForm(shared, WIDTH), _browser(browser)
{
    for (const auto& field : {_day, _month, _year}) {
        field->setRestrict("0-9");
        field->setMaxChars(field == _year ? 4 : 2);
    }
    for (const auto& field : {_password, _repeat}) {
        field->setDisplayAsPassword(true);
        // The callback belongs to the field, so it holds a raw pointer rather than a Ref to its
        // own owner.
        field->setOnFocusCallback({this, [this, focused = field.get()] { showPasswordHint(focused); }});
        field->setOnFocusLostCallback({this, [this] { showPasswordHint(nullptr); }});
    }
    _terms->setName("terms");
    _termsText->setStyleSheet(
        StyleSheet("a:link { text-decoration: underline } a:hover { color: #2266AF; text-decoration: underline }"));
}

Ref<ZdInputField> FormRegister::addInput(const QString& placeholderKey, double width)
{
    // Keeps the field with its key, so that updateLang() can translate the placeholder again.
    return _placeholderKeys
        .emplace_back(_entry->addChild(make<ZdInputField>(QString(), text(placeholderKey), width)), placeholderKey)
        .first;
}

void FormRegister::showPasswordHint(const Ref<ZdInputField>& field)
{
    // The old hint goes first, so moving from one password field to the other never leaves two.
    destroyAndReset(_passwordHint);
    if (!field)
        return;
    _passwordHint =
        _entry->addChild(make<ZdSimpleMessage>({.text = text("passwordPopup"), .multiline = true, .maxWidth = 170}));
    // Stands 7 to the right of the field and is centred on its height. A field at x = 280 that is
    // 250 wide puts the hint at 537.
    _passwordHint->setPosition(field->x() + field->width() + 7,
                               field->y() + (field->height() - _passwordHint->height()) / 2);
}

void FormRegister::reset()
{
    _done = false;
    // Empty arguments clear the message and marks, enable the button and lay the form out again.
    showError({}, {});
}

void FormRegister::updateLang()
{
    for (const auto& [field, key] : _placeholderKeys)
        field->setTempText(text(key));
    _dateLabel->setText(text("txtDateOfBirth"));
    _browser->showLinksOf(*_termsText, text("checkConditions"));
    _newsletter->setLabel(text("checkMailing"));
    _continue->setText(text("btnContinue"));
    std::vector<TargetTypeModel> types;
    for (const QJsonValue entry : _shared->lang()["userTypes"].toArray())
        types.push_back(TargetTypeModel::fromJson(entry.toObject()));
    _userType->fill(types, text("inputUsertype"));
    // Comes last, since the positions depend on the size of the translated texts.
    layOut();
}

void FormRegister::layOut()
{
    for (const auto& line : {_title, _subTitle}) {
        // After success the heading shrinks to one column in the middle, at x = (530 - 250) / 2 =
        // 140.
        line->setWidth(_done ? COLUMN : WIDTH);
        line->setX(_done ? (WIDTH - COLUMN) / 2 : 0);
    }
    if (_done)
        setHeading(text("titleRegisterSuccess"), text("subTitleRegisterSuccess"));
    else
        setHeading(text("titleRegister"), text(_errorKey.isEmpty() ? "subTitleRegister" : _errorKey),
                   !_errorKey.isEmpty());
    _entry->setVisible(!_done);
    _entry->setY(belowHeading());

    // A missing format counts as DMY. Any other value puts the month before the day.
    const bool dayFirst = _shared->lang()["dateFormat"].toString("DMY") == "DMY";
    const auto first = dayFirst ? _day : _month, second = dayFirst ? _month : _day;
    // Only the first date field is stacked; the label and the other two date fields take their
    // height from it below.
    stack({_firstName, _insertion, _lastName, first, _terms});
    _dateLabel->setY(first->y() + (first->height() - _dateLabel->height()) / 2);
    first->setX(std::ceil(_dateLabel->width()) + spacing);
    second->setPosition(first->x() + 40 + spacing, first->y());
    _year->setPosition(second->x() + 40 + spacing, first->y());
    // The year fills what the label, day and month leave of the first column.
    _year->setInputWidth(COLUMN - _year->x());
    _termsText->setPosition(25, _terms->y());
    // The terms text can be taller than its checkbox, so the lower of the two bottoms counts.
    _newsletter->setY(std::round(std::max(bottomOf(_terms), bottomOf(_termsText)) + spacing));

    _userType->setX(SECOND_COLUMN);
    _email->setPosition(SECOND_COLUMN, _insertion->y());
    _password->setPosition(SECOND_COLUMN, _lastName->y());
    _repeat->setPosition(SECOND_COLUMN, first->y());
    // Aligned with the right edge and with the bottom of the newsletter box, but never higher than
    // the end of the terms text.
    _continue->setPosition(WIDTH - _continue->buttonWidth(),
                           std::max(bottomOf(_newsletter) - _continue->buttonHeight(), bottomOf(_termsText)));
    // Tabbing follows the order on screen: with the month first, the month gets index 3 and the
    // day 4.
    for (int index = 0;
         const auto& field : {_firstName, _insertion, _lastName, first, second, _year, _email, _password, _repeat})
        field->textField()->setTabIndex(index++);
}

QStringList FormRegister::faultyEntries() const
{
    // Each part is checked alone, so day 31 with month 2 passes here and is left to the service.
    const auto within = [](const Ref<ZdInputField>& field, int most) {
        return toInt(field->text()) >= 1 && toInt(field->text()) <= most;
    };
    // The names have to match those that showError() looks for. The password rule covers both
    // password fields.
    const std::pair<const char*, bool> rules[] = {
        {"firstname", !_firstName->text().isEmpty()},
        {"lastname", !_lastName->text().isEmpty()},
        {"day", within(_day, 31)},
        {"month", within(_month, 12)},
        {"year", within(_year, 9999)},
        {"email", _email->text().contains('@')},
        {"password", _password->text().size() >= 2 && _password->text() == _repeat->text()},
        {"accept_tc", _terms->selected()},
        {"targettype_id", bool(_userType->selectedItem())}};
    QStringList faulty;
    for (const auto& [name, holds] : rules) {
        if (!holds)
            faulty.append(name);
    }
    return faulty;
}

void FormRegister::showError(const QString& key, const QStringList& entries)
{
    _errorKey = key;
    // The service can reject the date as a whole, which marks all three fields. The check made
    // here names the single part.
    const bool date = entries.contains("birthdate");
    _firstName->showError(entries.contains("firstname"));
    _lastName->showError(entries.contains("lastname"));
    _day->showError(date || entries.contains("day"));
    _month->showError(date || entries.contains("month"));
    _year->showError(date || entries.contains("year"));
    _email->showError(entries.contains("email"));
    _password->showError(entries.contains("password"));
    _repeat->showError(entries.contains("password"));
    _terms->showError(entries.contains("accept_tc"));
    _userType->showError(entries.contains("targettype_id"));
    _continue->setButtonEnabled(true);
    layOut();
}

void FormRegister::send()
{
    // This check also guarantees that a user type is selected, which the request below relies on.
    if (const QStringList faulty = faultyEntries(); !faulty.isEmpty())
        return showError("registerError", faulty);
    _continue->setButtonEnabled(false);
    // Day 7, month 3 and year 2012 become 2012-03-07. The year is not padded.
    const QString birthdate =
        _year->text() + '-' + _month->text().rightJustified(2, '0') + '-' + _day->text().rightJustified(2, '0');
    post(_shared->registerCall,
         {{"email", _email->text()},
          {"firstname", _firstName->text()},
          {"insertion", _insertion->text().isEmpty() ? QJsonValue() : _insertion->text()},
          {"lastname", _lastName->text()},
          {"birthdate", birthdate},
          {"targettype_id", _userType->selectedItem()->id()},
          {"password", _password->text()},
          {"newsletter", _newsletter->selected()},
          {"accept_tc", _terms->selected()}},
         {this, &FormRegister::answered});
}

void FormRegister::answered(const std::optional<QJsonObject>& reply)
{
    constexpr int ADDRESS_TAKEN = 409;
    // Without a reply no message is shown; the entries stay and can be sent again.
    if (!reply)
        return _continue->setButtonEnabled(true);
    const QJsonValue errors = reply->value("result")["errors"];
    // Tested before the general failure, so that a taken address gets its own message.
    if (toInt(reply->value("status")) == ADDRESS_TAKEN)
        return showError("emailExists", {"email"});
    // Errors count as a refusal even beside a success flag. Their keys are the names of the
    // entries to mark; without any, only the message is shown.
    if (!toBool(reply->value("success")) || !errors.isUndefined())
        return showError("registerError", errors.toObject().keys());
    // The next person at this board is not to find the password.
    _password->setText({});
    _repeat->setText({});
    releaseFocus();
    // Set before showError(), whose layOut() reads it to hide the entries and show the success
    // heading.
    _done = true;
    showError({}, {});
}

} // namespace vistrel::preloader
