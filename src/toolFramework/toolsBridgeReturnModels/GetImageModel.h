#pragma once

#include "core/interfaces/notifications/INotification.h"

namespace vistrel {

/// The request for a picture, and its answer: `imageKey` then names the picture in the media store.
class GetImageModel final : public virtual Object {
public:
    explicit GetImageModel(const Weak<IDocument>& document = {}) : document(document) {}

    void onLoaded() { onComplete(this); }
    void onLoadedError() { onError(this); }
    /// Nobody hears of the outcome any more.
    void destroy() override { onComplete = onError = nullptr; }

    const Weak<IDocument> document;
    /// A media key; with `getImageKey`, a web address.
    QString imageKey;
    QString imageUrl;
    /// The picture comes from a web address, for which the server is to name a key.
    bool getImageKey = false;
    /// Fetches `imageUrl` as it is, without the server and without a notification.
    bool loadDirect = false;
    /// Bound the picture's size. 0 by 0 insists on the full size; unset, a stored thumbnail will do.
    std::optional<double> width;
    std::optional<double> height;
    Callback<void(const Ref<GetImageModel>&)> onComplete;
    Callback<void(const Ref<GetImageModel>&)> onError;

    // Set by the loader.
    bool isThumbnail = false;
    Ref<INotificationProgress> notification;
};

} // namespace vistrel
