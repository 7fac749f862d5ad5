#pragma once

#include "core/interfaces/input/IMouseInputPreventDefault.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Bitmap;
class GetImageModel;
class IDocument;
class IIconsIntFace;
class IImageBridge;
class IMediaController;
class ZdButton;
class ZdLoadingIcon;

/// The picture field of a tool: the user picks a picture from the media browser, sees it, and removes it again. While
/// it shows one, it counts as a user of that picture in the media store.
class ZdImageChooser : public Sprite, public virtual IActivateListeners, public IMouseInputPreventDefault {
public:
    struct Options {
        Ref<IImageBridge> toolsBridge;
        Ref<IDocument> document;
        Ref<IIconsIntFace> icons;
        /// The chooser's from now on.
        Ref<ZdLoadingIcon> loaderAnimation;
        double width = 100;
        double height = 100;
        bool showImageButton = true;
        bool showIllustrationButton = true;
    };

    explicit ZdImageChooser(const Options& options);
    ~ZdImageChooser() override;

    /// Shows that picture of the media store, loading it if need be.
    void setImageWithKey(const QString& key);
    /// Also destroys the model.
    void setImageFromLoad(const Ref<GetImageModel>& model);
    void removeImage();
    bool hasImage() const { return bool(_bitmap); }
    const Ref<Bitmap>& bitmap() const { return _bitmap; }
    /// Of a picture that is shown, its present key, which changes when it has been uploaded.
    QString imageKey() const;
    /// Neither loads nor shows anything.
    void setImageKey(const QString& key) { _imageKey = key; }

    void showLoadingAnimation();
    void removeLoadingAnimation();

    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }
    bool prevent() const override { return _prevent; }
    void setPrevent(bool prevent);
    void activateListeners(bool state) override;
    void destroy() override;

    /// The media browser has been opened.
    Callback<void()> onClick;
    Callback<void()> onImageLoadedCallback;
    /// By the user.
    Callback<void()> onImageRemovedCallback;
    /// The browser closed without a choice, or the picture cannot be loaded.
    Callback<void()> onError;

private:
    void addButton(IIconsIntFace& icons, const QString& icon, const QString& mediaType);
    void buttonClicked(const QString& mediaType);
    void openBrowser(const QString& mediaType);
    template <class Request>
    void await(Request& request);
    void showImage();
    void requestFailed();
    void drawPictureGround();
    void showButtons(bool visible);
    QRectF pictureArea() const;

    Weak<IImageBridge> _toolsBridge;
    Weak<IDocument> _document;
    Weak<IMediaController> _store;
    QSizeF _size;
    Ref<ZdLoadingIcon> _loaderAnimation;
    Ref<Sprite> _holder;
    Ref<Bitmap> _bitmap;
    std::vector<Ref<ZdButton>> _buttons;
    QString _imageKey;
    /// The key under which the shown picture was taken from the store.
    QString _usedKey;
    /// Tells the answer that is awaited from those to earlier requests.
    int _request = 0;
    bool _prevent = true;
};

} // namespace vistrel
