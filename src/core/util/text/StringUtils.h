#pragma once

#include <QString>

namespace vistrel {

class TextField;

/// Helpers for plain text.
namespace StringUtils {

/// Takes off blanks, tabs and line ends, but not the wide and unbreakable spaces that QString::trimmed() does.
QString trim(const QString& text);
/// Keeps that many characters of a longer text, and adds "...".
QString cutText(const QString& text, int maxLength);
QString str_replace(const QString& replacement, const QString& search, const QString& subject);
/// Puts "0" before any number below 10.
QString leadingZero(double number);
/// Each becomes one blank.
QString removeTabsAndNewLines(QString text);
bool isValidMail(const QString& text);
/// Sets the first occurrence of the needle in that bold face.
void bolden(TextField& field, const QString& needle, const QString& font);
/// Letters and digits. Not for secrets.
QString generateRandomString(int size);
/// Someone else's text, such as a pupil's word, set apart from the text around it: its own embedding, override and
/// isolate controls are taken out and it is wrapped in one isolate, so that it cannot turn its neighbours around.
QString isolate(const QString& text);

} // namespace StringUtils

} // namespace vistrel
