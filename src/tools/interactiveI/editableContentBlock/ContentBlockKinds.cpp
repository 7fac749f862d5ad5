/*
 * Implements the kinds of block a card can hold and the factory that picks one from a saved type.
 * The picture, video, link and sound blocks ask the tool bridge for their content, store the key
 * or link from the answer and then redraw through a show method, which ends in changed(). Saved
 * state leads to the same show methods, so both ways give the same view. The bridge is reached
 * through a weak asset pack and tested at each use. Answers can come after a block was destroyed,
 * so the callbacks check _destroyed before they take one.
 */
#include "tools/interactiveI/editableContentBlock/ContentBlockKinds.h"

#include "core/interfaces/media/IMediaController.h"
#include "core/models/SelectMediaModel.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ZdAssetPack.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "widgets/assets/Icons.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"

#include <QRegularExpression>
#include <QUrl>

namespace vistrel {

namespace {

constexpr double TEXT_SIZE = 14;
constexpr double PLACEHOLDER_SIDE = 40;
constexpr double VIDEO_RATIO = 9.0 / 16;
constexpr double ICON_GAP = 5;

TextFormat blockText()
{
    return BaseStyles::uiTextFormatRegular().with({.size = TEXT_SIZE, .color = BaseStyles::colorBlack});
}

Ref<TextField> makeField(const Ref<Sprite>& parent, const TextFormat& format)
{
    auto field = parent->addChild(make<TextField>());
    field->setDefaultTextFormat(format);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

/// The kind's icon in a box, shown while the block has nothing yet.
Ref<Sprite> makePlaceholder(const Ref<Sprite>& parent, const ZdAssetPack& assets, const QString& icon)
{
    auto box = parent->addChild(make<Sprite>());
    box->graphics().fillRect({0, 0, PLACEHOLDER_SIDE, PLACEHOLDER_SIDE}, BaseStyles::colorWhite);
    if (const Ref<IIconsIntFace> icons = assets.icons()) {
        const auto picture = box->addChild(icons->getIcon(icon, BaseStyles::colorBlue));
        // An icon's origin need not be its corner, so its bounds are centred: bounds of 20 by 20
        // from (0, 0) have their centre at (10, 10), which puts the icon at (10, 10) in the box of
        // 40.
        const QRectF bounds = picture->getBounds(box);
        picture->setPosition(QPointF(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE) / 2 - bounds.center());
    }
    return box;
}

Ref<IToolsIntface> bridgeOf(const Weak<ZdAssetPack>& assets)
{
    return assets ? Ref<IToolsIntface>(assets->toolBridge()) : Ref<IToolsIntface>();
}

} // namespace

// The text block.

TextContentBlock::TextContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets)
    : EditableContentBlock(addFlyOut, width, assets, make<Sprite>(), Icons::ICONEDIT)
{
    _field = makeField(userContent(), blockText());
    _field->setName("blockText");
}

QString TextContentBlock::text() const
{
    return _field->text();
}

void TextContentBlock::setSaveState(const QJsonObject& state)
{
    // Entries that this block does not use are kept and come back from saveState(). The type is
    // left out, as type() supplies it, and the text is stored in the form that toText gives, so
    // that saved and shown text agree.
    _state = state;
    _state.remove("type");
    _state["text"] = toText(state["text"]);
    _field->setText(toText(state["text"]));
    changed();
}

void TextContentBlock::resizeContent(double width)
{
    _field->setWidth(std::max(1.0, width));
}

// The picture blocks.

ImageContentBlock::ImageContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets,
                                     QString kind)
    : EditableContentBlock(addFlyOut, width, assets, make<Sprite>(),
                           kind == QLatin1String(ToolsBridgeTypes::ILLUSTRATION) ? Icons::ICONILLUSTRATIONS
                                                                                 : Icons::ICONIMAGES),
      _kind(std::move(kind))
{
    _placeholder = makePlaceholder(userContent(), *assets,
                                   _kind == QLatin1String(ToolsBridgeTypes::ILLUSTRATION) ? Icons::ICONILLUSTRATIONS
                                                                                          : Icons::ICONIMAGES);
}

void ImageContentBlock::openEditMode()
{
    const auto bridge = bridgeOf(_assets);
    const auto assets = _assets;
    if (!bridge || !assets)
        return;
    auto request = make<SelectMediaModel>(assets->document(), _kind);
    request->returnBitmap = true;
    request->onComplete = {this, [this](const Ref<SelectMediaModel>& answer) {
                               if (!_destroyed && !answer->imageKey.isEmpty())
                                   showPicture(answer->imageKey);
                               else
                                   onError(answer);
                           }};
    request->onError = {this, &ImageContentBlock::onError};
    bridge->showMediaBrowser(request);
}

QJsonObject ImageContentBlock::saveState() const
{
    return {{"imageKey", _imageKey}};
}

void ImageContentBlock::setSaveState(const QJsonObject& state)
{
    const QString key = toText(state["imageKey"]);
    const auto bridge = bridgeOf(_assets);
    const auto assets = _assets;
    if (key.isEmpty() || !bridge || !assets)
        return;
    // Stored before the picture arrives, so that saveState() and hasContent() already count it
    // while it loads.
    _imageKey = key;
    auto request = make<GetImageModel>(assets->document());
    request->imageKey = key;
    request->width = 0;
    request->height = 0;
    request->onComplete = {this, [this, key](const Ref<GetImageModel>& answer) {
                               // A slow answer must not replace a newer choice: when "a" was asked
                               // for and "b" has been picked since, _imageKey is "b" and the
                               // answer for "a" is dropped.
                               if (!_destroyed && _imageKey == key)
                                   showPicture(answer->imageKey);
                           }};
    // The key stays, so that the document keeps the picture for a later try.
    request->onError = {this, [](const Ref<GetImageModel>&) {}};
    bridge->loadImage(request);
}

void ImageContentBlock::showPicture(const QString& key)
{
    const auto bridge = bridgeOf(_assets);
    if (!bridge)
        return;
    // Looked up before anything changes, so a key without pixels leaves the old picture and its
    // key in place.
    const auto pixels = bridge->mediaController()->getBitmapData(key);
    if (!pixels)
        return;
    // The former media is released only when the key differs; with the same key this could take
    // away the pixels that are about to be shown.
    if (!_imageKey.isEmpty() && _imageKey != key)
        bridge->mediaController()->disposeMedia(_imageKey);
    _imageKey = key;
    if (!_picture)
        _picture = userContent()->addChild(make<Bitmap>());
    _picture->setBitmapData(pixels);
    _picture->setName("blockPicture");
    _placeholder->setVisible(false);
    fit();
    changed();
}

void ImageContentBlock::fit()
{
    if (!_picture || !_picture->bitmapData())
        return;
    // The bitmap's own width is used, not the scaled one, so repeated calls give the same result:
    // a picture 800 wide in a block of 200 gets 0.25, one 100 wide stays at 1.
    const double natural = _picture->bitmapData()->width();
    // Small pictures keep their own size; larger ones fit the block.
    _picture->setScale(natural > 0 ? std::min(1.0, _contentWidth / natural) : 1);
}

void ImageContentBlock::resizeContent(double width)
{
    _contentWidth = std::max(1.0, width);
    fit();
}

void ImageContentBlock::destroy()
{
    // Runs before the base destroy and only while the block is not yet marked destroyed. Media is
    // released only if a picture was made; without one, a stored key is not disposed.
    if (!_destroyed && !_imageKey.isEmpty()) {
        if (const auto bridge = bridgeOf(_assets); bridge && _picture)
            bridge->mediaController()->disposeMedia(_imageKey);
    }
    EditableContentBlock::destroy();
}

// The video block.

VideoContentBlock::VideoContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets)
    : EditableContentBlock(addFlyOut, width, assets, make<Sprite>(), Icons::ICONVIDEOS)
{
    _placeholder = makePlaceholder(userContent(), *assets, Icons::ICONVIDEOS);
}

void VideoContentBlock::openEditMode()
{
    const auto bridge = bridgeOf(_assets);
    const auto assets = _assets;
    if (!bridge || !assets)
        return;
    auto request = make<SelectMediaModel>(assets->document(), ToolsBridgeTypes::VIDEO);
    request->filter = {QStringLiteral("YouTube")};
    request->onComplete = {this, [this](const Ref<SelectMediaModel>& answer) {
                               if (_destroyed || answer->videoKey.isEmpty())
                                   return onError(answer);
                               _videoKey = answer->videoKey;
                               showVideo();
                           }};
    request->onError = {this, &VideoContentBlock::onError};
    bridge->showMediaBrowser(request);
}

void VideoContentBlock::setSaveState(const QJsonObject& state)
{
    // The key is kept even if the block has no width yet; showVideo() then returns, and
    // resizeContent() calls it again once there is one.
    _videoKey = toText(state["videoKey"]);
    showVideo();
}

void VideoContentBlock::showVideo()
{
    const auto bridge = bridgeOf(_assets);
    if (_videoKey.isEmpty() || !bridge || _contentWidth <= 0)
        return;
    // Layout, restoring and a new choice all end up here, often with nothing new; a player that
    // already has this video and width is left alone.
    if (_player && _player->videoID() == _videoKey && _player->width() == _contentWidth)
        return;
    destroyAndReset(_player);
    // The height follows the width at 9 to 16: 320 wide gives 180 high.
    _player = userContent()->addChild(make<ZdYoutubeLoader>(ZdYoutubeLoader::Options{
        .toolsBridge = bridge, .videoID = _videoKey, .width = _contentWidth, .height = _contentWidth * VIDEO_RATIO}));
    _player->setName("blockVideo");
    _player->activateListeners(true);
    _placeholder->setVisible(false);
    changed();
}

void VideoContentBlock::resizeContent(double width)
{
    // Whole numbers keep small changes from rebuilding the player: 320.2 and 320.7 both give 320,
    // and the second call returns below.
    const double rounded = std::floor(std::max(1.0, width));
    if (rounded == _contentWidth)
        return;
    // Set before the posted call, which reads the width when it runs. After several resizes in a
    // row, the first posted call builds the player at the last width and the others find nothing
    // to do.
    _contentWidth = rounded;
    // A new size needs a new player; that waits until the layout that asked for it is done.
    if (_player)
        EventLoop::post({this, [this] { showVideo(); }});
    else
        showVideo();
}

void VideoContentBlock::shush()
{
    if (_player)
        _player->stopPlaying();
}

void VideoContentBlock::destroy()
{
    destroyAndReset(_player);
    EditableContentBlock::destroy();
}

// The link block.

LinkContentBlock::LinkContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets)
    : EditableContentBlock(addFlyOut, width, assets, make<Sprite>(), Icons::ICONLINK)
{
    const auto icons = assets->icons();
    if (icons)
        userContent()->addChild(icons->getIcon(Icons::ICONLINK, BaseStyles::colorBlue))->setPosition(0, 2);
    _label = makeField(userContent(), blockText().with({.color = BaseStyles::colorBlue, .underline = true}));
    _label->setName("blockLink");
    _label->setX(BUTTON_SIDE + ICON_GAP);
    userContent()->setButtonMode(true);
    // The children take no presses, so the icon and the label act as one button and the click
    // handler sits on the whole content.
    userContent()->setMouseChildren(false);
    userContent()->addEventListener(MouseEvent::CLICK, {this, [this](MouseEvent&) { follow(); }});
    showLink();
}

void LinkContentBlock::openEditMode()
{
    const auto bridge = bridgeOf(_assets);
    if (!bridge)
        return;
    bridge->getLink(_link,
                    {this,
                     [this](const GetLinkReturnModel& answer) {
                         if (_destroyed)
                             return;
                         if (answer.remove || answer.link.isEmpty()) {
                             onError({});
                             return;
                         }
                         _link = answer.link;
                         showLink();
                     }},
                    {this, [this] { onError({}); }}, userContent());
}

void LinkContentBlock::setSaveState(const QJsonObject& state)
{
    _link = toText(state["link"]);
    showLink();
}

void LinkContentBlock::showLink()
{
    const auto assets = _assets;
    const auto lang = assets ? assets->lang() : Weak<LanguageObject>();
    QString shown = _link;
    static const QRegularExpression page(QStringLiteral("^goto:(\\d+)"));
    // The page number goes into the language text: "goto:12" and "goto:12,3" both put 12 for %1.
    // Any other link is shown as it is, and an empty one gets the general label. Without a
    // language object the raw link is shown.
    if (const auto match = page.match(_link); match.hasMatch() && lang)
        shown = lang->get("linkPage").replace("%1", match.captured(1));
    else if (_link.isEmpty() && lang)
        shown = lang->get("link");
    _label->setText(shown);
    changed();
}

void LinkContentBlock::follow()
{
    const auto bridge = bridgeOf(_assets);
    // Checked on each press rather than when stored, so a link of another kind is kept and shown,
    // but pressing it does nothing.
    if (bridge && ContentBlockKinds::isFollowable(_link))
        bridge->goToLink(_link);
}

void LinkContentBlock::resizeContent(double width)
{
    // The label starts at BUTTON_SIDE + ICON_GAP, so taking both off the width makes its right
    // edge meet the content's.
    _label->setWidth(std::max(1.0, width - BUTTON_SIDE - ICON_GAP));
}

// The sound block.

SoundContentBlock::SoundContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets)
    : EditableContentBlock(addFlyOut, width, assets, make<Sprite>(), Icons::ICONSOUNDON)
{
    _playButton = userContent()->addChild(make<ZdButton>(ZdButton::Options{
        .width = BUTTON_SIDE, .height = BUTTON_SIDE, .onClick = {this, &SoundContentBlock::togglePlay}}));
    _playButton->setName("blockPlay");
    _label = makeField(userContent(), blockText());
    _label->setX(BUTTON_SIDE + ICON_GAP);
    _label->setY(4);
    showSound();
}

void SoundContentBlock::openEditMode()
{
    const auto bridge = bridgeOf(_assets);
    const auto assets = _assets;
    if (!bridge || !assets)
        return;
    auto request = make<SelectMediaModel>(assets->document(), ToolsBridgeTypes::AUDIO);
    request->returnBitmap = true;
    request->onComplete = {this, [this](const Ref<SelectMediaModel>& answer) {
                               if (_destroyed || answer->audioKey.isEmpty())
                                   return onError(answer);
                               // The sound object belongs to the old key. Dropping it lets
                               // togglePlay() make one for the new key; otherwise the button would
                               // go on playing the old sound.
                               shush();
                               destroyAndReset(_sound);
                               _audioKey = answer->audioKey;
                               _title = answer->title;
                               showSound();
                           }};
    request->onError = {this, &SoundContentBlock::onError};
    bridge->showMediaBrowser(request);
}

void SoundContentBlock::setSaveState(const QJsonObject& state)
{
    _audioKey = toText(state["audioKey"]);
    _title = toText(state["title"]);
    showSound();
}

void SoundContentBlock::showSound()
{
    const auto assets = _assets;
    const auto lang = assets ? assets->lang() : Weak<LanguageObject>();
    _label->setText(!_title.isEmpty() ? _title : lang ? lang->get("sound") : QString());
    _playButton->setButtonEnabled(!_audioKey.isEmpty());
    soundChanged();
    changed();
}

bool SoundContentBlock::playing() const
{
    return _sound && _sound->playing();
}

void SoundContentBlock::togglePlay()
{
    const auto bridge = bridgeOf(_assets);
    const auto assets = _assets;
    if (_audioKey.isEmpty() || !bridge || !assets)
        return;
    // The sound object is made on the first press, so a block that is never played holds none.
    if (!_sound) {
        _sound = make<SoundObject>(_audioKey, bridge->soundController(), ContentBlockKinds::soundGroup(*assets), 1);
        _sound->addEventListener(SoundEvent::CHANGED, {this, [this](SoundEvent&) { soundChanged(); }});
    }
    if (_sound->playing())
        _sound->stop();
    else
        _sound->play();
    soundChanged();
}

void SoundContentBlock::soundChanged()
{
    const auto assets = _assets;
    const auto icons = assets ? assets->icons() : Weak<IIconsIntFace>();
    // Late sound events are ignored once the block is destroyed. The icon shows what a press will
    // do: stop while playing, play otherwise.
    if (icons && !_destroyed)
        _playButton->addIcon(icons->getIcon(playing() ? Icons::ICONSTOP : Icons::ICONPLAY));
}

void SoundContentBlock::shush()
{
    if (_sound && _sound->playing())
        _sound->stop();
    soundChanged();
}

void SoundContentBlock::resizeContent(double width)
{
    _label->setWidth(std::max(1.0, width - BUTTON_SIDE - ICON_GAP));
}

void SoundContentBlock::destroy()
{
    destroyAndReset(_sound);
    EditableContentBlock::destroy();
}

// The kinds by name.

namespace ContentBlockKinds {

// The strings compared here have to match what type() returns, because the list saves that value
// and passes it back on restoring. The two picture kinds share one class and hand their type on,
// so that an illustration is saved as one again.
Ref<EditableContentBlock> create(const QString& type, const Weak<AddFlyOut>& addFlyOut, double width,
                                 const Ref<ZdAssetPack>& assets)
{
    if (type == QLatin1String("text"))
        return make<TextContentBlock>(addFlyOut, width, assets);
    if (type == QLatin1String(ToolsBridgeTypes::IMAGE) || type == QLatin1String(ToolsBridgeTypes::ILLUSTRATION))
        return make<ImageContentBlock>(addFlyOut, width, assets, type);
    if (type == QLatin1String(ToolsBridgeTypes::VIDEO))
        return make<VideoContentBlock>(addFlyOut, width, assets);
    if (type == QLatin1String("link"))
        return make<LinkContentBlock>(addFlyOut, width, assets);
    if (type == QLatin1String("sound"))
        return make<SoundContentBlock>(addFlyOut, width, assets);
    return {};
}

// Sound blocks with the same stage object id share a group; an id of 7 gives a name that ends in
// ".7".
QString soundGroup(const ZdAssetPack& assets)
{
    return QStringLiteral("com.zendrik.tools.interactiveI.") + QString::number(assets.stageObjectID());
}

bool isFollowable(const QString& link)
{
    // Unlike the pattern in showLink(), this one has to fit the whole link: "goto:12" and
    // "goto:12,3" pass, while "goto:12x" is labelled as page 12 but not followed.
    static const QRegularExpression page(QStringLiteral("^goto:\\d+(,\\d+)?$"));
    if (page.match(link).hasMatch())
        return true;
    const QUrl url(link, QUrl::StrictMode);
    // The scheme test shuts out everything but web addresses, such as local files and mail links,
    // and a host name without a scheme fails as well. QUrl gives the scheme in lower case, so
    // "HTTP" passes too.
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace ContentBlockKinds

} // namespace vistrel
