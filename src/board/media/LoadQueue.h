#pragma once

#include "core/interfaces/notifications/INotification.h"

#include <deque>
#include <vector>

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
    /// Has the media server fetch an outside address.
    static QString addressOfUrl(const QString& url);

protected:
    LoadQueue(Vistrel& mainApp, int limit) : _mainApp(mainApp), _limit(limit) {}

    /// Starts the load now or when its turn comes. Each must end in one call of loadEnded().
    void enqueue(const Callback<void()>& start);
    void loadEnded();

    /// Loads of one document that overlap share one notification, which ends when the last of them ends: a lesson
    /// or a tool that asks for fifty pictures at once shows one notice, not fifty.
    Ref<INotificationProgress> showProgress(const Weak<IDocument>& document);
    /// The load's own progress, shown while its notification serves it alone.
    void showLoadProgress(const Ref<INotificationProgress>& notification, double progress) const;
    void showSuccess(const Ref<INotificationProgress>& notification);
    void showFailure(const Ref<INotificationProgress>& notification, bool forceOpen);

    /// Asks for the media key of an outside address: empty if the server has none, nothing if it cannot be asked.
    void askForKey(const QString& url, const Callback<void(const std::optional<QString>&)>& onAnswer);

    Vistrel& _mainApp;

private:
    struct SharedNotice {
        Weak<IDocument> document;
        Ref<INotificationProgress> notification;
        int open = 0;
        int ended = 0;
        bool failed = false;
        bool forceOpen = false;
    };

    void startWaiting();
    /// Counts one load of the notification as ended, and tells whether it was the last.
    bool lastOf(const Ref<INotificationProgress>& notification, bool failed, bool forceOpen);
    std::vector<SharedNotice>::iterator noticeOf(const Ref<INotificationProgress>& notification);

    int _limit;
    int _inFlight = 0;
    std::deque<Callback<void()>> _waiting;
    std::vector<SharedNotice> _notices;
};

} // namespace vistrel
