#pragma once

#include <QStringList>

namespace vistrel::letterPlaatje {

/// Cuts a word into the letter groups that take one box each, from left to right: three characters that form a
/// group, else two, else one. Groups are compared exactly, so "Sch" is not "sch".
QStringList splitWord(const QString& word, const QStringList& doubles);

} // namespace vistrel::letterPlaatje
