#pragma once

#include <QString>

namespace vistrel {

/// Where the program's files are.
class Paths {
public:
    /// The program's own data: texts, fonts, libraries. Installed in share/vistrel-program, in a build folder in
    /// share/vistrel.
    static QString dataFolder();
    /// The file that an application path such as "/tablet_assets/…" names in the data folder; empty if it leads out.
    static QString resolve(const QString& applicationPath);

    /// The user's own folders. They exist, and only the user can enter them.
    static QString storageFolder();
    static QString cacheFolder();
    /// Puts both under that folder, in place of the XDG ones.
    static void setUserFolder(const QString& folder);
};

} // namespace vistrel
