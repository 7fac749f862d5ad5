/*
 * Records what the program asks of the desktop and reports success without opening anything.
 */
#include "support/TestDesktop.h"

#include "platform/time/EventLoop.h"

namespace vistrel {

void TestDesktop::chooseFile(Purpose, const FileDialog::Options& options, const Callback<void(const QString&)>& onDone)
{
    dialogs.push_back(options);
    // Posted, so the callback runs after this call has returned, and chosenFile is read at that
    // later moment.
    EventLoop::post({unowned, [this, onDone] { onDone(chosenFile); }});
}

bool TestDesktop::openAddress(const QUrl& address)
{
    openedAddresses.append(address.toString(QUrl::FullyEncoded));
    return true;
}

bool TestDesktop::startProgram(const QString& program, const QStringList& arguments, const QString&)
{
    startedPrograms.push_back(QStringList(program) + arguments);
    return true;
}

TestDesktop& testDesktop()
{
    static TestDesktop desktop;
    return desktop;
}

} // namespace vistrel
