#pragma once

#include "platform/system/DesktopBackend.h"

namespace vistrel {

/// Stands in for the user's desktop in every test: it notes what would have been opened, and answers file dialogs.
class TestDesktop final : public DesktopBackend {
public:
    /// What the user picks in a file dialog; empty cancels.
    QString chosenFile;

    std::vector<FileDialog::Options> dialogs;
    QStringList openedAddresses;
    /// Each program, followed by its arguments.
    std::vector<QStringList> startedPrograms;
    /// The schemes for which the desktop has an application.
    QStringList handledSchemes{"http", "https", "appstream"};

private:
    void chooseFile(Purpose, const FileDialog::Options& options, const Callback<void(const QString&)>& onDone) override;
    bool openAddress(const QUrl& address) override;
    bool hasSchemeHandler(const QString& scheme) override { return handledSchemes.contains(scheme); }
    bool startProgram(const QString& program, const QStringList& arguments, const QString&) override;
};

TestDesktop& testDesktop();

} // namespace vistrel
