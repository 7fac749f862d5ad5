/*
 * Runs queued loads up to a limit and sums up overlapping loads of one document in one
 * notification. enqueue and loadEnded both lead to startWaiting, which fills free slots in order
 * of arrival. showProgress counts a load as open, and showSuccess or showFailure counts it as
 * ended through lastOf, so a load that called showProgress must reach one of the two. The
 * remaining functions build addresses of the media server and ask it for keys.
 */
#include "board/media/LoadQueue.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

void LoadQueue::enqueue(const Callback<void()>& start)
{
    _waiting.push_back(start);
    startWaiting();
}

void LoadQueue::loadEnded()
{
    // A second call for the same load would lower the count too far and let more loads run than
    // the limit allows.
    --_inFlight;
    startWaiting();
}

void LoadQueue::startWaiting()
{
    while (_inFlight < _limit && !_waiting.empty()) {
        // The entry is copied, removed and counted before it runs, because start may end its load
        // at once and come back here through loadEnded.
        const Callback<void()> start = _waiting.front();
        _waiting.pop_front();
        ++_inFlight;
        start();
    }
}

Ref<INotificationProgress> LoadQueue::showProgress(const Weak<IDocument>& document)
{
    // A removed notification is not joined; its entry stays until its own loads have ended.
    const auto shared = std::ranges::find_if(_notices, [&](const SharedNotice& notice) {
        return notice.document == document && !notice.notification->removed();
    });
    if (shared != _notices.end()) {
        ++shared->open;
        // The share of ended loads can fall when one joins: two ended and one open stand at 2/3,
        // and a fourth load makes it 2/4.
        shared->notification->setProgress(double(shared->ended) / double(shared->ended + shared->open));
        return shared->notification;
    }
    const auto notification =
        _mainApp.notificationController->showProgressNotification({.title = Config::text("not_title_load_image"),
                                                                   .document = document,
                                                                   .priority = 3,
                                                                   .icon = Icons::ICONFILEIMAGE});
    _notices.push_back({.document = document, .notification = notification, .open = 1});
    return notification;
}

std::vector<LoadQueue::SharedNotice>::iterator LoadQueue::noticeOf(const Ref<INotificationProgress>& notification)
{
    return std::ranges::find_if(_notices,
                                [&](const SharedNotice& notice) { return notice.notification == notification; });
}

void LoadQueue::showLoadProgress(const Ref<INotificationProgress>& notification, double progress) const
{
    const auto shared =
        std::ranges::find_if(_notices, [&](const SharedNotice& notice) { return notice.notification == notification; });
    // With more than one load the bar counts ended loads instead, and a single load's progress
    // would overwrite that.
    if (shared != _notices.end() && shared->open == 1 && shared->ended == 0)
        notification->setProgress(progress);
}

// True tells the caller to show its own outcome. If the last load succeeds after an earlier one
// failed, the result is false, and the failure is shown from here instead.
bool LoadQueue::lastOf(const Ref<INotificationProgress>& notification, bool failed, bool forceOpen)
{
    const auto shared = noticeOf(notification);
    // The showFailure call below passes through here again after the entry is gone, and must then
    // be told to go ahead.
    if (shared == _notices.end())
        return true;
    --shared->open;
    ++shared->ended;
    shared->failed = shared->failed || failed;
    shared->forceOpen = shared->forceOpen || forceOpen;
    if (shared->open > 0) {
        notification->setProgress(double(shared->ended) / double(shared->ended + shared->open));
        return false;
    }
    // Copied first, as erase invalidates the iterator.
    const bool anyFailed = shared->failed;
    const bool open = shared->forceOpen;
    _notices.erase(shared);
    if (anyFailed && !failed)
        showFailure(notification, open);
    return !anyFailed || failed;
}

void LoadQueue::showSuccess(const Ref<INotificationProgress>& notification)
{
    if (!notification || !lastOf(notification, false, false))
        return;
    notification->changeTo({.title = Config::text("not_title_load_image"),
                            .text = Config::text("not_sub_load_image_complete"),
                            .style = NotificationStyle::Complete,
                            .autoHide = 1,
                            .closeEnabled = true,
                            .icon = Icons::ICONFILEIMAGE,
                            .iconColor = BaseStyles::defaultColorBlue});
}

void LoadQueue::showFailure(const Ref<INotificationProgress>& notification, bool forceOpen)
{
    if (!notification || !lastOf(notification, true, forceOpen))
        return;
    notification->changeTo({.title = Config::text("not_title_load_image"),
                            .text = Config::text("not_sub_load_image_failed"),
                            .style = NotificationStyle::Error,
                            .autoHide = FAILURE_SECONDS,
                            .closeEnabled = true,
                            .forceOpen = forceOpen});
}

QString LoadQueue::addressOfKey(const QString& key)
{
    return Config::setting("ITEMS", "IMAGEBYKEY") + encodeURIComponent(key);
}

QString LoadQueue::addressOfUrl(const QString& url)
{
    // Encoding keeps the outside address in one parameter: a?b=1&c=2 becomes a%3Fb%3D1%26c%3D2.
    return Config::setting("ITEMS", "IMAGE") + "url=" + encodeURIComponent(url);
}

void LoadQueue::askForKey(const QString& url, const Callback<void(const std::optional<QString>&)>& onAnswer)
{
    const auto answered = [onAnswer](const QJsonValue& reply) {
        // A refusal gives an empty QString inside the optional, distinct from the nullopt of a
        // failed request.
        onAnswer(toBool(reply["success"]) ? toText(reply["result"]["key"]) : QString());
    };
    LoaderPool::getInstance()->loadData(Config::setting("ITEMS", "IMAGE") + "urlkey=" + encodeURIComponent(url),
                                        LoaderPool::JSON, {this, answered},
                                        {this, [onAnswer] { onAnswer(std::nullopt); }});
}

} // namespace vistrel
