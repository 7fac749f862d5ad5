#pragma once

#include "board/Vistrel.h"
#include "platform/time/Clock.h"

namespace vistrel {

class INotificationProgress;
class LoadChain;

/// Takes the board through a run: the first load and building, logout, the reload for the next user, and closing.
class Session final : public virtual Object {
public:
    Session(Vistrel& mainApp, const Ref<Screen>& screen, const Ref<Launcher>& launcher)
        : _mainApp(mainApp), _screen(screen), _launcher(launcher)
    {}

    void start(const QString& device, const QJsonObject& startupConfig, const Ref<IVistrelHostBridge>& hostBridge);
    /// Loads for the signed-in user. After a first load that failed, this is also the next try.
    void reload();
    void logout();
    void requestClose(const Callback<void()>& onAgreed);
    /// The system asks the program to end: the unsaved lessons are kept, a save under way is given a few seconds to
    /// end, and then `then` is called.
    void endOnceSaved(const Callback<void()>& then);
    /// How long the end waits for a save: well within the time that the system gives the program.
    static constexpr Duration SAVE_WAIT_AT_END = 8s;

private:
    void loadIcons();
    void loaded();
    void failed();
    void loadPlugins(const Callback<void()>& onComplete);
    void build();
    void renew();
    void documentChanged();
    void selectArrow();
    /// Keeps a recovery copy of each unsaved lesson, then closes.
    void close(const Callback<void()>& onAgreed);
    void offerCopiesWhenShown();
    bool saveUnderWay() const;
    void askToCloseWhileSaving(const Callback<void()>& onAgreed);
    void closeWhenSaved(const Callback<void()>& onAgreed);
    void checkSaves();
    void stopWaitingForSaves();
    void checkSavesAtEnd();

    Vistrel& _mainApp;
    Ref<Screen> _screen;
    Ref<Launcher> _launcher;
    Ref<IVistrelHostBridge> _hostBridge;
    Ref<LoadChain> _chain;
    bool _askingToClose = false;
    /// While the program waits for a save before it closes.
    Callback<void()> _closeWhenSaved;
    std::int64_t _waitingSince = 0;
    Ref<INotificationProgress> _waitingNotice;
    Callback<void()> _endOnceSaved;
    std::int64_t _endWaitSince = 0;
};

} // namespace vistrel
