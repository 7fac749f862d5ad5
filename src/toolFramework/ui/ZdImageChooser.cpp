/*
 * Draws a picture field with a placeholder, a holder for the picture and up to two buttons that
 * open the media browser. A picture comes either from the browser or by key; both paths end in
 * showImage(), which takes the pixels from the media store, and removeImage() gives them back.
 * Requests answer later, so a running number, raised by showImage() and removeImage(), separates
 * the awaited answer from stale ones. _imageKey is the wanted key, _usedKey the one to release.
 */
#include "toolFramework/ui/ZdImageChooser.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/interfaces/document/IDocument.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/models/SelectMediaModel.h"
#include "core/util/display/DestroyUtil.h"
#include "core/util/display/DisplayUtil.h"
#include "platform/display/Bitmap.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/IImageBridge.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

namespace vistrel {

namespace {

constexpr double MARGIN = 2, PLACEHOLDER_MARGIN = 3;
constexpr double BUTTON = ZdButton::DEFAULT_HEIGHT, BUTTON_GAP = 3, BUTTON_MARGIN = 4;
constexpr double WANTED_WIDTH = 300;

// Rounds down to whole pixels: an object 31 wide in an area 96 wide goes to 32, not 32.5.
void centre(DisplayObject& object, QSizeF area)
{
    object.setPosition(std::floor((area.width() - object.width()) / 2),
                       std::floor((area.height() - object.height()) / 2));
}

} // namespace

ZdImageChooser::ZdImageChooser(const Options& options)
    : _toolsBridge(options.toolsBridge),
      _document(options.document),
      _store(options.document ? options.document->mediaController() : nullptr),
      _size(options.width, options.height),
      _loaderAnimation(options.loaderAnimation)
{
    setMouseEnabled(false);
    DrawRoundedBox::drawContentBox(graphics(), {{}, _size}, {.color = BaseStyles::colorBlueMenuTools});

    const auto placeholder = addChild(options.icons->getIcon(Icons::ICONIMAGEILLUSTRATION));
    // Shrinks in steps of a tenth until the icon fits between the side margins, stopping at 0.1 at
    // the latest. In a field 100 wide the limit is 94, so an icon 120 wide passes 108 and 96 and
    // stays at 0.7 with 84. The height is not checked.
    for (int tenths = 9; tenths > 0 && placeholder->width() > _size.width() - 2 * PLACEHOLDER_MARGIN; --tenths)
        placeholder->setScale(tenths / 10.0);
    centre(*placeholder, _size);

    _holder = addChild(make<Sprite>());
    _holder->setPosition(MARGIN, MARGIN);
    for (const auto& deaf : {placeholder, _holder}) {
        deaf->setMouseEnabled(false);
        deaf->setMouseChildren(false);
    }
    // The loader is centred in the picture area, not in the whole field, because it is later added
    // to the holder, which is already shifted by the margin.
    centre(*_loaderAnimation, pictureArea().size());

    // From right to left.
    if (options.showIllustrationButton)
        addButton(*options.icons, Icons::ICONILLUSTRATIONS, "illustration");
    if (options.showImageButton)
        addButton(*options.icons, Icons::ICONIMAGES, "image");
}

ZdImageChooser::~ZdImageChooser() = default;

QRectF ZdImageChooser::pictureArea() const
{
    return {{}, _size - QSizeF(2 * MARGIN, 2 * MARGIN)};
}

void ZdImageChooser::addButton(IIconsIntFace& icons, const QString& icon, const QString& mediaType)
{
    const auto button =
        addChild(make<ZdButton>({.width = BUTTON, .icon = icons.getIcon(icon), .onClick = {this, [this, mediaType] {
                                                                                               buttonClicked(mediaType);
                                                                                           }}}));
    button->setName(icon);
    // The buttons made so far give the offset: the first ends 4 from the right edge, the second
    // stands one button width and 3 further left. The button must join the list after this line,
    // or it would count itself.
    button->setPosition(_size.width() - BUTTON_MARGIN - BUTTON - double(_buttons.size()) * (BUTTON + BUTTON_GAP),
                        _size.height() - BUTTON_MARGIN - BUTTON);
    _buttons.push_back(button);
}

// While a picture is shown, either button removes it, whatever its media type. The removal
// callback is called here and not in removeImage(), which also runs when code replaces a picture.
void ZdImageChooser::buttonClicked(const QString& mediaType)
{
    if (!hasImage())
        return openBrowser(mediaType);
    removeImage();
    onImageRemovedCallback();
}

/// Shows the loading state until that request answers, unless something else has happened by then.
template <class Request>
void ZdImageChooser::await(Request& request)
{
    // Both callers run removeImage() first, which gives this request a fresh number. If that
    // number is 1, a removal makes it 2, and an answer that captured 1 is dropped; showImage()
    // raises it too, so a second answer is ignored.
    showLoadingAnimation();
    request.onComplete = {this, [this, number = _request](const Ref<Request>& answer) {
                              if (number != _request)
                                  return;
                              _imageKey = answer->imageKey;
                              showImage();
                          }};
    request.onError = {this, [this, number = _request] {
                           if (number == _request)
                               requestFailed();
                       }};
}

void ZdImageChooser::openBrowser(const QString& mediaType)
{
    removeImage();
    const auto request = make<SelectMediaModel>(_document, mediaType);
    request->width = WANTED_WIDTH;
    request->returnBitmap = true;
    await(*request);
    _toolsBridge->showMediaBrowser(request);
    onClick();
}

void ZdImageChooser::setImageWithKey(const QString& key)
{
    if (key == imageKey())
        return onImageLoadedCallback();
    removeImage();
    _imageKey = key;
    if (key.isEmpty() || !_store)
        return;
    if (!_store->hasMedia(key).isEmpty())
        return showImage();
    if (key.size() == 1)
        return;
    const auto request = make<GetImageModel>(_document);
    request->imageKey = key;
    request->width = request->height = 0;
    await(*request);
    _toolsBridge->loadImage(request);
}

void ZdImageChooser::setImageFromLoad(const Ref<GetImageModel>& model)
{
    setImageWithKey(model->imageKey);
    model->destroy();
}

void ZdImageChooser::showImage()
{
    ++_request;
    const auto pixels = _imageKey.isEmpty() ? nullptr : _store->getBitmapData(_imageKey);
    if (!pixels)
        return requestFailed();
    // Kept apart from _imageKey because the disposal has to name the key used here, even if the
    // picture's key has changed since.
    _usedKey = _imageKey;
    removeLoadingAnimation();
    drawPictureGround();
    _bitmap = _holder->addChild(make<Bitmap>(pixels));
    DisplayUtil::fitToRectangle(_bitmap, pictureArea());
    showButtons(true);
    onImageLoadedCallback();
}

void ZdImageChooser::requestFailed()
{
    removeImage();
    onError();
}

void ZdImageChooser::removeImage()
{
    ++_request;
    if (hasImage() && _store) {
        _store->disposeMedia(_usedKey);
        _imageKey.clear();
    }
    _bitmap.reset();
    removeLoadingAnimation();
    _holder->removeChildren();
    _holder->graphics().clear();
    // Comes after the bitmap is dropped, since showButtons() takes the checked state from
    // hasImage().
    showButtons(true);
}

QString ZdImageChooser::imageKey() const
{
    return hasImage() && _store ? _store->getKey(_imageKey) : _imageKey;
}

void ZdImageChooser::drawPictureGround()
{
    _holder->graphics().clear();
    DrawRoundedBox::drawContentBox(_holder->graphics(), pictureArea(),
                                   {.outlineColor = BaseStyles::colorWhite, .borderWidth = 0});
}

void ZdImageChooser::showButtons(bool visible)
{
    for (const auto& button : _buttons) {
        button->setVisible(visible);
        button->setChecked(hasImage());
    }
}

void ZdImageChooser::showLoadingAnimation()
{
    drawPictureGround();
    _holder->addChild(_loaderAnimation)->animate(true);
    showButtons(false);
}

void ZdImageChooser::removeLoadingAnimation()
{
    _loaderAnimation->animate(false);
    _loaderAnimation->removeFromParent();
}

void ZdImageChooser::setPrevent(bool prevent)
{
    _prevent = prevent;
    for (const auto& button : _buttons)
        button->setPrevent(prevent);
}

void ZdImageChooser::activateListeners(bool state)
{
    for (const auto& button : _buttons)
        button->activateListeners(state);
}

void ZdImageChooser::destroy()
{
    // Needs the store, so it runs before the references are dropped; it also outdates a pending
    // request, whose answer then does nothing.
    removeImage();
    _imageKey.clear();
    _store.reset();
    _document.reset();
    _buttons.clear();
    _loaderAnimation->destroy();
    onClick = onImageLoadedCallback = onImageRemovedCallback = onError = nullptr;
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
