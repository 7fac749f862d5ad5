#pragma once

#include <QJsonValue>
#include <QString>

namespace vistrel::moment {

/// The balance's saved state as JSON text whose members come in the order that the balance writes them: each piece
/// before the pieces that follow it ("version", "toolbuilder", "settingscontroller", …), and every key of a piece in
/// its own order. Members of no known key follow in the order of their names.
QString savedStateText(const QJsonValue& value);

} // namespace vistrel::moment
