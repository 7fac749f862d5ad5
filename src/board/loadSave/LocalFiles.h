#pragma once

#include "platform/object/Callback.h"

#include <QByteArray>
#include <QString>

namespace vistrel {

class Vistrel;

/// Hands finished files to the user. A name is a QDateTime format, filled in when the save dialog opens.
namespace LocalFiles {

/// Opens the save dialog, and tells the user if the file could not be written.
void offer(Vistrel& mainApp, const QString& nameFormat, const QByteArray& bytes,
           const Callback<void(const QString& path)>& onSaved = {});
/// Asks first whether the file is wanted.
void askAndOffer(Vistrel& mainApp, const QString& question, const QString& nameFormat, const QByteArray& bytes);

} // namespace LocalFiles

} // namespace vistrel
