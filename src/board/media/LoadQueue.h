#pragma once

#include "core/interfaces/notifications/INotification.h"

#include <deque>

namespace vistrel {

class Vistrel;

/// What the queues of pictures and of graphics modules share: a limit on the loads in flight, the notification of a
/// load, and the media server's addresses.
class LoadQueue : public virtual Object {
public:
    /// How long the notification of a failed load stays.
    static constexpr int FAILURE_SECONDS = 5;

    /// Where the media server has the medium of that key.
    static QString addressOfKey(const QString& key);

protected:
    LoadQueue(Vistrel& mainApp, int limit) : _mainApp(mainApp), _limit(limit) {}

    /// Starts the load now or when its turn comes. Each must end in one call of loadEnded().
    void enqueue(const Callback<void()>& start);
    void loadEnded();

    Ref<INotificationProgress> showProgress(const Weak<IDocument>& document) const;
    static void showSuccess(const Ref<INotification>& notification);
    static void showFailure(const Ref<INotification>& notification, bool forceOpen);

    /// Has the media server fetch an outside address.
    static QString addressOfUrl(const QString& url);
    /// Asks for the media key of an outside address: empty if the server has none, nothing if it cannot be asked.
    void askForKey(const QString& url, const Callback<void(const std::optional<QString>&)>& onAnswer);

    Vistrel& _mainApp;

private:
    void startWaiting();

    int _limit;
    int _inFlight = 0;
    std::deque<Callback<void()>> _waiting;
};

} // namespace vistrel
