#pragma once

#include "platform/events/EventDispatcher.h"

#include <QStringList>

#include <deque>

namespace vistrel {

class LocalConnection;

/// The program was started, or started again while it runs.
class InvokeEvent : public Event {
public:
    static constexpr EventType<InvokeEvent> INVOKE{"invoke"};

    InvokeEvent(QStringList arguments, QString currentDirectory)
        : Event(INVOKE), arguments(std::move(arguments)), currentDirectory(std::move(currentDirectory))
    {}

    QStringList arguments;
    /// What a path among the arguments is relative to.
    QString currentDirectory;
};

/// The program as the system sees it. It dispatches InvokeEvent::INVOKE, NETWORK_CHANGE, and Event::ACTIVATE and
/// Event::DEACTIVATE when the program as a whole gains and loses the focus.
class Application final : public EventDispatcher {
public:
    /// A network came, went or changed its address.
    static constexpr EventType<Event> NETWORK_CHANGE{"networkChange"};

    enum class Launch { First, HandedOver };

    static Ref<Application> getInstance();
    Application();
    ~Application() override;

    /// For main(), once. If a copy already runs on the same storage folder, that one is invoked with the arguments and
    /// this one should end. Otherwise this one is invoked, and from now on hears of the system and of later launches.
    Launch launch(const QStringList& arguments);
    /// Dispatches INVOKE in a later frame. Launches wait, in their order, for as long as nothing listens.
    void invoke(const QStringList& arguments, const QString& currentDirectory);

private:
    void onLaterLaunch(const QString& operation, const QStringList& folderAndArguments);
    void deliverLaunches();
    void watchActivation();
    void watchNetwork();
    void announceNetworkChange();

    Ref<LocalConnection> _laterLaunches;
    std::deque<InvokeEvent> _waitingLaunches;
};

} // namespace vistrel
