#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class GetImageModel;
class IImageBridge;
class IMediaController;

/// One page of a wizard: a title over a picture, which starts loading when the page is made.
class WizardPage final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr QSizeF SIZE{568, 359};

    struct Options {
        /// "title", and one of "swfKey", "imageKey" and "imageUrl", which count in that order.
        QJsonObject data;
        Weak<IImageBridge> images;
        Weak<IMediaController> media;
        Callback<void()> onLoaded;
    };

    explicit WizardPage(const Options& options);

    /// Whether there is a picture that has not arrived, as there stays when its load fails.
    bool waitsForPicture() const { return _waiting; }
    void destroy() override;

private:
    void load();
    void imageLoaded(const Ref<GetImageModel>& answer);
    void showPicture(const Ref<DisplayObject>& picture);

    Options _options;
    QString _heldKey;
    bool _waiting = true;
};

} // namespace vistrel
