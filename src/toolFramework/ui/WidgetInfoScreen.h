#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class IIconsIntFace;
class TextField;
class ZdButton;
class ZdLabelSizeColor;
class ZdThrowScroll;

/// The start page of a media source: its logo, a hint, and examples that can be picked at once. An information button
/// swaps the examples for the source's about text, if it has one.
class WidgetInfoScreen final : public Sprite, public virtual IActivateListeners {
public:
    struct Example {
        QString url;
        QString thumbnail;
        /// Of a video.
        QString id;
        /// The whole entry.
        QJsonObject data;
    };

    struct Options {
        QSizeF size;
        Ref<IIconsIntFace> icons;
        QString title;
        Callback<void(const Example&)> callback;
        Ref<DisplayObject> logo;
        /// With "about", "aboutDescription", and "VIDEOS" or "IMAGES". Without it the screen stays empty.
        QJsonObject info;
        bool largeThumbnails = false;
        /// The server configuration's "CONSTANTS".
        QJsonObject constants;
    };

    explicit WidgetInfoScreen(const Options& options);

    void updateSize(QSizeF size);
    /// Returns to the examples, whatever the state. Switched on, it asks again for example pictures that did not come.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void addExample(const QJsonObject& entry, const Options& options);
    void buildAbout(const QJsonObject& info);
    void showAbout(bool shown);

    Ref<DisplayObject> _logo;
    Ref<ZdButton> _infoButton;
    Ref<ZdLabelSizeColor> _hint;
    Ref<Sprite> _examples = addChild(make<Sprite>());
    Ref<Sprite> _about = addChild(make<Sprite>());
    Ref<ZdThrowScroll> _aboutScroll;
    Ref<TextField> _aboutText;
    /// Positions among the examples of those whose picture failed to load.
    std::vector<int> _failedExamples;
};

} // namespace vistrel
