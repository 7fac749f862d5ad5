#pragma once

#include "core/interfaces/notifications/INotification.h"

namespace vistrel {

class DisplayObject;

/// The request for a graphics module, and its answer in `data`.
class GetGraphicModel final : public virtual Object {
public:
    explicit GetGraphicModel(const Weak<IDocument>& document = {}) : document(document) {}

    void onLoaded() { onComplete(this); }
    void onLoadedError() { onError(this); }
    /// Nobody hears of the outcome any more.
    void destroy() override { onComplete = onError = nullptr; }

    const Weak<IDocument> document;
    QString swfKey;
    QString swfURL;
    /// Has the server name a key for the address.
    bool retrieveKey = false;
    /// Fetches `swfURL` as it is, without the server and without a notification.
    bool loadDirect = false;
    Callback<void(const Ref<GetGraphicModel>&)> onComplete;
    Callback<void(const Ref<GetGraphicModel>&)> onError;

    // Set by the loader.
    Ref<DisplayObject> data;
    Ref<INotificationProgress> notification;
};

} // namespace vistrel
