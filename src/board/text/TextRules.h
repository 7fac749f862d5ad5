#pragma once

#include <QString>

/// What the text editor does to the text that is typed.
namespace vistrel::TextRules {

/// Takes every bullet out with the space after it and, with `add`, heads each row that is not empty with one.
QString withBullets(QString text, bool add);
/// The link for a typed address: "http://" goes in front where it names no web scheme. Nothing typed gives no link.
QString linkAddress(const QString& typed);

} // namespace vistrel::TextRules
