#pragma once

#include <QStringList>

/// The faces that ship with the program: the files of its fonts folder, each under the file's name. A face is read
/// when text first asks for it. Any other name is drawn with "LiberationSans".
namespace vistrel::FontFaces {

QStringList names();
bool has(const QString& face);
/// The face that draws text of `face` in bold or italic: the face of that name with "_Bold", "_Italic" or
/// "_BoldItalic" after it where one ships, so a family's regular face finds its cuts; otherwise `face` itself, so a
/// cut named as such ("Ubuntu_Bold", "Ubuntu_Medium") and a family without cuts draw as they are.
QString styled(const QString& face, bool bold, bool italic);

} // namespace vistrel::FontFaces
