/*
 * Shows a picture or a video in the frame of its base class. A picture starts as its thumbnail and
 * gets its full pixels when the request answers; a video player is made when the frame has grown.
 * setEnlargeItemBitmap() comes first and drops the previous sound, so setSoundObject() has to
 * follow it. The media key taken for a picture is held until the frame has shrunk, the next
 * subject is set or the item is destroyed.
 */
#include "toolFramework/ui/enlarge/ZdEnlargeItemImageVideo.h"

#include "core/events/SoundEvent.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/interfaces/document/IDocument.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/interfaces/media/ISound.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/IImageBridge.h"
#include "toolFramework/ui/enlarge/TextBarOverlay.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"

namespace vistrel {

namespace {

constexpr QSizeF VIDEO_SIZE(924, 477);
constexpr double BUTTON_MARGIN = 10;
constexpr double BUTTON_INSET = BUTTON_MARGIN + ZdButton::DEFAULT_HEIGHT;

} // namespace

// The order of adding is the stacking: the buttons come last and so lie over the film and the
// caption. They stay hidden until the frame has grown and they can be placed in it.
ZdEnlargeItemImageVideo::ZdEnlargeItemImageVideo(const Options& options)
    : _options(options),
      _bitmap(make<Bitmap>()),
      _videoHolder(content()->addChild(make<Sprite>())),
      _textBar(content()->addChild(make<TextBarOverlay>()))
{
    const auto icons = options.videos->getIconInterface();
    _closeButton = content()->addChild(makeCloseButton(&ZdEnlargeContent::close, icons));
    _soundButton =
        content()->addChild(makeIconButton(*icons, Icons::ICONPLAY, {this, &ZdEnlargeItemImageVideo::toggleSound}));
    _closeButton->setVisible(false);
    _soundButton->setVisible(false);
}

void ZdEnlargeItemImageVideo::setEnlargeItemBitmap(const Subject& subject)
{
    if (isOpen())
        return;
    setSoundObject({});
    releaseMedia();
    _subject = subject;
    // The stored copy lets go of the thumbnail on the stage; prepare() gets it from the argument
    // instead.
    _subject.fromTarget.reset();
    // One pixel stands in for a missing thumbnail until imageLoaded() brings the picture and
    // resizes.
    _bitmap->setBitmapData(subject.thumb ? subject.thumb : make<BitmapData>(1, 1));
    prepare(subject.fromTarget, _bitmap, subject.color);
    if (!subject.isVideo && subject.loadHighResBitmap)
        loadFullResolution();
}

void ZdEnlargeItemImageVideo::loadFullResolution()
{
    // A text with :// in it is taken as an address, anything else as a media key.
    _request = make<GetImageModel>(_options.document);
    (_subject.url.contains("://") ? _request->imageUrl : _request->imageKey) = _subject.url;
    _request->width = _request->height = 0;
    _request->onComplete = {this, &ZdEnlargeItemImageVideo::imageLoaded};
    _options.images->loadImage(_request);
}

void ZdEnlargeItemImageVideo::imageLoaded(const Ref<GetImageModel>& answer)
{
    if (!_options.document)
        return;
    _heldKey = answer->imageKey;
    const auto pixels = _options.document->mediaController()->getBitmapData(_heldKey);
    if (!pixels)
        return;
    _bitmap->setBitmapData(pixels);
    layPictureIntoFrame();
    // Without a thumbnail, the picture's proportions were not known until now.
    if (!_subject.thumb && content()->parent())
        resize();
}

void ZdEnlargeItemImageVideo::releaseMedia()
{
    destroyAndReset(_request);
    // Emptying the held key first makes a second call do nothing here, so one picture is not
    // disposed of twice.
    if (const QString key = std::exchange(_heldKey, {}); !key.isEmpty() && _options.document)
        _options.document->mediaController()->disposeMedia(key);
}

QSizeF ZdEnlargeItemImageVideo::enlargedSize(QSizeF area)
{
    // A video ignores the area and keeps its fixed size. The title is set before the bar's height
    // is read, because the text decides it: a bar of 24 makes 924 by 501, so the caption lies
    // below the film. On a picture the bar covers the lower edge instead.
    QSizeF size = _subject.isVideo ? VIDEO_SIZE : FramedEnlargeItem::enlargedSize(area);
    _textBar->setTitle(_subject.text, size.width() + 2 * BORDER, _subject.color);
    if (_subject.isVideo && !_subject.text.isEmpty())
        size.rheight() += _textBar->barHeight();
    return size;
}

Rgb ZdEnlargeItemImageVideo::groundColor() const
{
    return _subject.isVideo ? BaseStyles::colorBlack : _subject.color;
}

void ZdEnlargeItemImageVideo::grown()
{
    const QRectF frame = frameBounds();
    if (!_subject.text.isEmpty())
        _textBar->slideInto(frame);
    if (_subject.isVideo)
        showVideo(frame);
    _soundButton->setPosition(frame.bottomRight() - QPointF(BUTTON_INSET, BUTTON_INSET));
    _soundButton->setVisible(bool(_sound));
}

void ZdEnlargeItemImageVideo::showVideo(const QRectF& frame)
{
    // A repeated call just moves the existing player, so the film is not started anew.
    if (!_video) {
        // The film plays in the frame, and its close closes the view as the frame's own does, back onto the thumbnail.
        _video = _videoHolder->addChild(make<ZdYoutubeLoader>({.toolsBridge = _options.videos,
                                                               .videoID = _subject.url,
                                                               .width = VIDEO_SIZE.width(),
                                                               .height = VIDEO_SIZE.height(),
                                                               .playsInPlace = true,
                                                               .onClosed = &ZdEnlargeContent::close}));
    }
    _video->setPosition(frame.topLeft() + QPointF(BORDER, BORDER));
    _closeButton->setPosition(frame.topRight() + QPointF(-BUTTON_INSET, BUTTON_MARGIN));
    _closeButton->setVisible(true);
}

bool ZdEnlargeItemImageVideo::closesAt(const MouseEvent& press) const
{
    // While a player exists, presses are left to it and the close button; otherwise a press
    // anywhere but on the sound button closes.
    return !_video && press.target != _soundButton;
}

void ZdEnlargeItemImageVideo::setSoundObject(const Ref<ISound>& sound)
{
    // The old sound must be let go before it is replaced, or its events would still reach
    // showSoundState().
    if (_sound)
        _sound->removeEventListeners(this);
    _sound = sound;
    if (sound) {
        sound->addEventListener(SoundEvent::CHANGED, {this, &ZdEnlargeItemImageVideo::showSoundState});
        showSoundState();
    }
}

void ZdEnlargeItemImageVideo::toggleSound()
{
    if (_sound)
        _sound->playing() ? _sound->stop() : _sound->play();
}

void ZdEnlargeItemImageVideo::showSoundState()
{
    _soundButton->addIcon(
        _options.videos->getIconInterface()->getIcon(_sound->playing() ? Icons::ICONSTOP : Icons::ICONPLAY));
}

// Stops the sound without dropping it, and leaves the picture's media to shrunk(), since the frame
// still shows the picture on its way back.
void ZdEnlargeItemImageVideo::closeItem()
{
    if (_sound)
        _sound->stop();
    if (_video)
        _video->stopPlaying();
    destroyAndReset(_video);
    _videoHolder->removeChildren();
    _closeButton->setVisible(false);
    _soundButton->setVisible(false);
    _textBar->setVisible(false);
    FramedEnlargeItem::closeItem();
}

void ZdEnlargeItemImageVideo::destroy()
{
    closeItem();
    setSoundObject({});
    releaseMedia();
    FramedEnlargeItem::destroy();
}

} // namespace vistrel
