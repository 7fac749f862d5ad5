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
    --_inFlight;
    startWaiting();
}

void LoadQueue::startWaiting()
{
    while (_inFlight < _limit && !_waiting.empty()) {
        const Callback<void()> start = _waiting.front();
        _waiting.pop_front();
        ++_inFlight;
        start();
    }
}

Ref<INotificationProgress> LoadQueue::showProgress(const Weak<IDocument>& document) const
{
    return _mainApp.notificationController->showProgressNotification({.title = Config::text("not_title_load_image"),
                                                                      .document = document,
                                                                      .priority = 3,
                                                                      .icon = Icons::ICONFILEIMAGE});
}

void LoadQueue::showSuccess(const Ref<INotification>& notification)
{
    if (!notification)
        return;
    notification->changeTo({.title = Config::text("not_title_load_image"),
                            .text = Config::text("not_sub_load_image_complete"),
                            .style = NotificationStyle::Complete,
                            .autoHide = 1,
                            .closeEnabled = true,
                            .icon = Icons::ICONFILEIMAGE,
                            .iconColor = BaseStyles::defaultColorBlue});
}

void LoadQueue::showFailure(const Ref<INotification>& notification, bool forceOpen)
{
    if (!notification)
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
    return Config::setting("ITEMS", "IMAGE") + "url=" + encodeURIComponent(url);
}

void LoadQueue::askForKey(const QString& url, const Callback<void(const std::optional<QString>&)>& onAnswer)
{
    const auto answered = [onAnswer](const QJsonValue& reply) {
        onAnswer(toBool(reply["success"]) ? toText(reply["result"]["key"]) : QString());
    };
    LoaderPool::getInstance()->loadData(Config::setting("ITEMS", "IMAGE") + "urlkey=" + encodeURIComponent(url),
                                        LoaderPool::JSON, {this, answered},
                                        {this, [onAnswer] { onAnswer(std::nullopt); }});
}

} // namespace vistrel
