#pragma once

#include "boardSupport/BoardTest.h"
#include "host/Program.h"

namespace vistrel {

/// The whole program, from its start screen on, as main() puts it together.
class ProgramTest : public testing::Test, public BoardDriver {
protected:
    /// Starts the services if the test has not, and the program on them.
    void launch(CommandLine commandLine = {});
    /// Waits until the text shows, and throws if it never does.
    Ref<DisplayObject> awaitText(const QString& text);
    void clickText(const QString& text) { click(awaitText(text)); }
    /// Waits until an object of that name shows, and throws if it never does.
    Ref<DisplayObject> awaitName(const QString& name);
    /// Types into the empty field that shows the placeholder.
    void fillIn(const QString& placeholder, const QString& text);
    /// Through the login form, up to the start button.
    void signInAs(const QString& name);
    /// Lets replies come in and animations end.
    void rest();
    void choose(const Ref<DisplayObject>& object);
    /// The button of the file browser with this text.
    void chooseInBrowser(const QString& key);
    /// Through the menu into the save form, which it fills.
    void fillInSaveAs(const QString& title);
    /// Through the login form and the start button, to the board.
    void startAs(const QString& name);
    /// Saves the lesson in the first folder of the file browser.
    void saveAs(const QString& title);
    /// Opens the lesson of that title from the file browser.
    void open(const QString& title);

    Ref<Program> program;
};

} // namespace vistrel
