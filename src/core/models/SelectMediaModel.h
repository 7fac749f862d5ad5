#pragma once

#include "core/interfaces/notifications/INotification.h"

#include <QStringList>

namespace vistrel {

/// The request for a medium of the user's choice, and its answer.
class SelectMediaModel final : public virtual Object {
public:
    /// An empty media type asks for any.
    explicit SelectMediaModel(const Weak<IDocument>& document, QString mediaType = {})
        : document(document), mediaType(std::move(mediaType))
    {}

    void onSelected() { onComplete(this); }
    void onSelectError() { onError(this); }
    void destroy() override
    {
        onComplete = onError = nullptr;
        destroyAndReset(notification);
    }

    Weak<IDocument> document;
    const QString mediaType;
    /// The wanted size; 0 for any.
    double width = 0;
    double height = 0;
    /// The requester wants the picture itself rather than a key.
    bool returnBitmap = false;
    /// The categories to offer.
    QStringList filter;
    Callback<void(const Ref<SelectMediaModel>&)> onComplete;
    Callback<void(const Ref<SelectMediaModel>&)> onError;
    Ref<INotification> notification;

    QString searchValue;
    QString title;
    QString description;
    bool audioWithIllustrationChecked = false;
    QString swfKey, imageKey, audioKey, videoKey, svgKey;
    QString url;
};

} // namespace vistrel
