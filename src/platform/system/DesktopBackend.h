#pragma once

#include "platform/system/FileDialog.h"

#include <QStringList>
#include <QUrl>

namespace vistrel {

/// The few calls by which FileDialog and Desktop leave the program, after their checks. Tests put their own in place.
class DesktopBackend {
public:
    enum class Purpose { Open, Save };

    virtual ~DesktopBackend() = default;

    /// Answers on a later turn, with an empty path when the user cancels.
    virtual void chooseFile(Purpose purpose, const FileDialog::Options& options,
                            const Callback<void(const QString& path)>& onDone);
    virtual bool openAddress(const QUrl& address);
    /// Whether an installed application says it opens addresses of this scheme. The desktop starts its opener for
    /// any address and tells nothing when that opener finds no application.
    virtual bool hasSchemeHandler(const QString& scheme);
    virtual bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder);

    static DesktopBackend& current();
    static void use(DesktopBackend& replacement);
};

} // namespace vistrel
