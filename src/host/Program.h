#pragma once

#include "host/CommandLine.h"
#include "platform/window/StageWindow.h"

namespace vistrel {

class DesktopHost;
class PreloaderDocClass;
class Vistrel;

/// The whole program on one stage: the start screen and the board, joined as the variant asks.
class Program final : public virtual Object {
public:
    /// The command line names the services. Under the test driver there is no window.
    Program(const Ref<Stage>& stage, const Ref<StageWindow>& window, const CommandLine& commandLine);

    /// Empty until the start screen has asked for it.
    Ref<Vistrel> board() const { return _board; }

    /// The system asks the program to end: the lessons that are not saved are kept, and the loop ends once a save under
    /// way has ended, or after a few seconds.
    void endAsked();
    /// The program ends without another turn: the lessons that are not saved are kept, if that can be done.
    void keepLessons();

private:
    void askToClose(Event& event);

    Ref<DesktopHost> _desktopHost;
    Ref<PreloaderDocClass> _startScreen;
    Ref<Vistrel> _board;
};

} // namespace vistrel
