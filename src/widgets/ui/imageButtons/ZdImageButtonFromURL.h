#pragma once

#include "widgets/ui/imageButtons/ZdMouseOverArea.h"

namespace vistrel {

/// A button whose picture is fetched. It is hidden until the picture is in, and for good if that fails.
class ZdImageButtonFromURL final : public Sprite, public virtual IDestroyableComponent {
public:
    struct Options {
        QString url;
        Callback<void()> onClick;
        /// When the picture is in.
        Callback<void()> onComplete;
        QSizeF backSize{110, 110};
        /// Stretches the picture to `imageSize`.
        bool fitImage = false;
        QSizeF imageSize{90, 90};
    };

    explicit ZdImageButtonFromURL(const Options& options);

    bool checked() const { return _area->checked(); }
    void setChecked(bool checked) { _area->setChecked(checked); }

    void destroy() override;

private:
    void showPicture(const Ref<DisplayObject>& picture);

    Options _options;
    Ref<ZdMouseOverArea> _area;
    bool _destroyed = false;
};

} // namespace vistrel
