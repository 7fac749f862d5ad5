#include "host/Program.h"

#include "board/Vistrel.h"
#include "host/DesktopHost.h"
#include "modules/Modules.h"
#include "platform/system/HostingPage.h"

namespace vistrel {

Program::Program(const Ref<Stage>& stage, const Ref<StageWindow>& window, const CommandLine& commandLine)
{
    Config::useVariant(commandLine.variant);
    Config::PRELOADERCONFIGURL = commandLine.services.section("preloader/", 0, 0);
    registerModules();
    if (commandLine.variant == Variant::Desktop)
        _desktopHost = make<DesktopHost>(stage, window, commandLine.services);
    else if (commandLine.variant == Variant::Web)
        HostingPage::attach(stage);
    stage->addEventListener(Event::CLOSING, {this, &Program::askToClose});

    // UNWIRED: the start screen, with commandLine.pageParameters and a callback that makes _board (the preloader does
    // not link the board): hostInit(_desktopHost) on desktops; web mode with the prefix ".../preloader/web/"; on
    // tablets _board = make<Vistrel>(startScreen) comes first and tabletInit is called
}

void Program::askToClose(Event& event)
{
    // UNWIRED: event.preventDefault(), and the start screen's requestClose(&EventLoop::quit)
}

} // namespace vistrel
