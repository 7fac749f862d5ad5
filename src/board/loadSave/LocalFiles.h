#pragma once

#include "platform/object/Callback.h"
#include "platform/system/FileDialog.h"

#include <QByteArray>
#include <QString>

namespace vistrel {

class Vistrel;

/// Hands finished files to the user. A name is a QDateTime format, filled in when the save dialog opens.
namespace LocalFiles {

/// The kinds of file that the board writes, as the save dialog lists them.
inline const FileFilter LESSON{"Vistrel", "*.vistrel"}, PDF{"PDF", "*.pdf"}, IWB{"IWB", "*.iwb; *.IWB"};

/// Opens the save dialog on files of that kind, and tells the user if the file could not be written.
void offer(Vistrel& mainApp, const FileFilter& kind, const QString& nameFormat, const QByteArray& bytes,
           const Callback<void(const QString& path)>& onSaved = {});
/// Asks first whether the file is wanted.
void askAndOffer(Vistrel& mainApp, const QString& question, const FileFilter& kind, const QString& nameFormat,
                 const QByteArray& bytes);

} // namespace LocalFiles

} // namespace vistrel
