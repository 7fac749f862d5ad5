#pragma once

#include "platform/graphics/Color.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel::ntr {

/// The school-TV passage below the data service's base address.
inline const QString PASSAGE = QStringLiteral("toolschooltv/");

QString initAddress(const QString& base);
/// All ages for group 0.
QString ageGroupAddress(const QString& base, int ageGroup);
QString searchAddress(const QString& base, const QString& text);
QString pageAddress(const QString& base, int ageGroup, const QString& text, int page);

/// The name of an age group counted from 1, or nothing past the names.
QString ageName(const QStringList& names, int ageGroup);
/// Its colour; grey for a group past the six colours.
Rgb ageColour(int ageGroup);
/// The age groups that a programme's card shows: of its first two, those above 0.
std::vector<int> shownAgeGroups(const QJsonArray& ageGroups);

/// The age groups of the init reply, at most ten, or none when it did not succeed: each is a button with a picture and
/// a row of the category menu.
QJsonArray ageGroupsOf(const QJsonValue& initReply);
/// The programmes of a reply, at most a hundred: a page of the service holds a few, and each card fetches its picture.
QJsonArray resultItems(const QJsonValue& reply);

bool backEnabled(int page);
bool nextEnabled(int page, int totalPages);

/// The page object of the school-TV player, with the whole item as its saved data.
QString playerElement(const QJsonObject& item);

} // namespace vistrel::ntr
