/*
 * Sets the shared configuration for the chosen variant, then builds the start screen and joins the
 * board to it. The constructor's order matters: the start screen receives page parameters and a
 * host that are prepared before it. Afterwards the end can come in three ways: a closing window
 * goes through the start screen, while the system's request and a sudden end go to the board, if
 * there is one yet.
 */
#include "host/Program.h"

#include "board/Vistrel.h"
#include "host/DesktopHost.h"
#include "modules/Modules.h"
#include "platform/net/PageSockets.h"
#include "platform/net/Secrets.h"
#include "platform/system/HostingPage.h"
#include "platform/system/SessionEnd.h"
#include "platform/time/EventLoop.h"
#include "preloader/PreloaderDocClass.h"

namespace vistrel {

Program::Program(const Ref<Stage>& stage, const Ref<StageWindow>& window, const CommandLine& commandLine)
{
    Config::useVariant(commandLine.variant);
    // Keeps what stands before the first "preloader/": "a/preloader/b" leaves "a/". Without that
    // part the whole address stays.
    Config::PRELOADERCONFIGURL = commandLine.services.section("preloader/", 0, 0);
    Secrets::trustOnly(QUrl(commandLine.services));
    registerModules();
    if (commandLine.variant == Variant::Desktop)
        _desktopHost = make<DesktopHost>(stage, window, commandLine.services);
    else if (commandLine.variant == Variant::Web) {
        HostingPage::attach(stage);
        PageSockets::define();
    }
    stage->addEventListener(Event::CLOSING, {this, &Program::askToClose});

    QJsonObject parameters = commandLine.pageParameters;
    if (commandLine.variant == Variant::Web) {
        // Set after the copy, so these two replace parameters of the same name from the command
        // line.
        parameters["webMode"] = "1";
        parameters["urlPreloaderConfig"] = Config::PRELOADERCONFIGURL + "preloader/web/";
    }
    // The function stores the board as well as returning it, so `endAsked` and `keepLessons` find
    // it from then on.
    _startScreen = make<PreloaderDocClass>(
        stage, parameters, preloader::MainModule::Factory(this, [this] { return _board = make<Vistrel>(); }));
    if (_desktopHost) {
        _startScreen->hostInit(_desktopHost);
    } else if (commandLine.variant == Variant::Tablet) {
        _board = make<Vistrel>(_startScreen);
        _startScreen->tabletInit(Config::PRELOADERCONFIGURL, _board, Devices::ANDROID);
    }
}

void Program::askToClose(Event& event)
{
    // At the session's end the window closes without a question, which nobody would be there to answer.
    if (SessionEnd::asked())
        return;
    // Holds the window open; the start screen gets the quitting as a callback instead.
    event.preventDefault();
    _startScreen->requestClose(&EventLoop::quit);
}

void Program::endAsked()
{
    // Without a board there is no lesson to wait for.
    if (!_board)
        return EventLoop::quit();
    _board->endOnceSaved(&EventLoop::quit);
}

void Program::keepLessons()
{
    if (_board)
        _board->keepUnsavedLessons();
}

} // namespace vistrel
