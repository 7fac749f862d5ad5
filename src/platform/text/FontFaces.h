#pragma once

#include <QStringList>

/// The faces that ship with the program: the files of its fonts folder, each under the file's name. A face is read
/// when text first asks for it. Any other name is drawn with "LiberationSans".
namespace vistrel::FontFaces {

QStringList names();
bool has(const QString& face);

} // namespace vistrel::FontFaces
