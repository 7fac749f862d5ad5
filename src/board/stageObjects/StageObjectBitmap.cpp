/*
 * Shows one picture, which comes by key or address through the loader, as Base64 inside the
 * element, or ready-made in the record. The three ways meet in render(), which puts the bitmap
 * into the holder, fits the decorations around it and reports that loading is over. Loading and
 * decoding end later than the call that starts them, so their callbacks first check destroyed().
 * Until render() has run, saving falls back on the key or the Base64 text that was read.
 */
#include "board/stageObjects/StageObjectBitmap.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/media/BitmapContentLoader.h"
#include "board/media/ImageFromGeneric.h"
#include "board/media/MediaController.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "board/stageObjects/support/Selecting.h"
#include "core/log/Logger.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/Images.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

// The text is x, y, width and height: "10,20,300,200" shows 300 by 200 units from the point (10,
// 20). With fewer than four parts there is no crop, and parts after the fourth are ignored.
std::optional<QRectF> readCrop(const QString& mask)
{
    const QStringList parts = mask.split(',');
    if (parts.size() < 4)
        return {};
    return QRectF(toNumber(parts[0]), toNumber(parts[1]), toNumber(parts[2]), toNumber(parts[3]));
}

QString cropText(const QRectF& crop)
{
    return QStringList{numberText(crop.x()), numberText(crop.y()), numberText(crop.width()), numberText(crop.height())}
        .join(',');
}

/// Base64 stays as it is. Anything else that a file put there is encoded, and reads back the same.
QString inlineText(const QString& text)
{
    static const QRegularExpression foreign("[^A-Za-z0-9+/=\\n ]");
    return text.contains(foreign) ? escape(text) : text;
}

} // namespace

StageObjectBitmap::StageObjectBitmap(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer,
                                     const std::optional<StageImageDataType>& record, const Callback<void()>& onLoaded,
                                     int buildingBlockID, const BuildingBlockSettingsModel& settings)
    : StageObjectExtended(mainApp, layer, StageObjectTypes::BITMAPIMAGE_OBJECT, buildingBlockID, settings),
      _onLoaded(onLoaded)
{
    setMouseChildren(false);
    addToLayer();
    if (!record)
        return;
    _imageType = record->imageType;
    _transparent = record->transparent;
    _centerOnStage = record->centerOnStage;
    _imageKey = record->key;
    setLocked(record->locked);
    setPosition(record->x, record->y);
    setScaleX(record->scaleX);
    setScaleY(record->scaleY);
    setRotation(record->rotation);
    if (record->loadFromOnline)
        request(record->url);
    else if (record->image)
        storeAndRender(record->image);
}

void StageObjectBitmap::request(const QString& url)
{
    const auto request = make<GetImageModel>(document());
    request->width = request->height = 0;
    request->imageKey = _imageKey;
    // The address is used just when there is no key, and a key is then asked for along with the
    // picture.
    if (_imageKey.isEmpty()) {
        request->imageUrl = url;
        request->getImageKey = true;
    }
    request->onComplete = {this, &StageObjectBitmap::requestCompleted};
    request->onError = {this, &StageObjectBitmap::requestFailed};
    mainApp.myBitmapLoader->load(request);
}

void StageObjectBitmap::requestCompleted(const Ref<GetImageModel>& request)
{
    // The answer can arrive after destroy(), which has already emptied the holder and reported.
    if (destroyed())
        return;
    // From here on the field holds what the store returned for the key; fitToPage() and render()
    // look the pixels up with it.
    _imageKey = mainApp.myMediaController->hasMedia(request->imageKey);
    // With a scale of 0 on either axis the picture could not be seen, so a fitting scale replaces
    // both and the picture is centred.
    if (scaleX() == 0 || scaleY() == 0)
        fitToPage();
    render();
}

void StageObjectBitmap::requestFailed()
{
    if (destroyed())
        return;
    Logger::logError(Logger::LOADIMAGEERROR, "Could not load image", "StageObjectBitmap::requestFailed");
    // The server may be out of reach only for now: a picture of a document stays, unseen, and is saved again.
    if (_isNew)
        destroy();
    else
        reportLoaded();
}

void StageObjectBitmap::fitToPage()
{
    const auto stored = mainApp.myMediaController->getBitmapData(_imageKey, false);
    const StageImageDataType fitted = BitmapToStageImageData::convert(stored, StageImageDataType::PNG);
    // The conversion may hand back the same bitmap. Another one is written to the store under the
    // same key, so that render() shows the converted pixels.
    if (fitted.image != stored)
        mainApp.myMediaController->updateMedia(_imageKey, {}, {.image = fitted.image});
    setScale(fitted.scaleX);
    _centerOnStage = true;
}

void StageObjectBitmap::decodeInlinePicture()
{
    const auto decoded = [this](const QImage& picture) {
        if (!picture.isNull() && !destroyed())
            storeAndRender(make<BitmapData>(picture));
        // Needed for a picture that could not be decoded. After a success render() has already
        // reported, and this second call finds the callback emptied.
        reportLoaded();
    };
    Images::decodeInBackground(fromBase64(_base64), {this, decoded});
}

void StageObjectBitmap::storeAndRender(const Ref<BitmapData>& picture)
{
    _imageKey = mainApp.myMediaController->addMedia({}, {}, {.image = picture});
    // The store has the pixels now, and saving takes them from there or from the bitmap, so the
    // text need not be kept.
    _base64.clear();
    render();
}

void StageObjectBitmap::render()
{
    _bitmap = _holder->addChild(make<Bitmap>(mainApp.myMediaController->getBitmapData(_imageKey)));
    if (_centerOnStage)
        mainApp.centerObjectOnStage(this);
    // The content box was empty until the bitmap was added. A style or block that is already there
    // is fitted to the new size first, then those still pending are attached.
    refitDecorations();
    attachDecorations();
    // A selection made before the picture arrived was made around an empty box, so it is made
    // again.
    if (Selecting::isToolActive(mainApp, ToolManager::TOOLTRANSFORM) && Selecting::currentTarget(mainApp) == this)
        Selecting::select(mainApp, this);
    communicateThatImChanged();
    reportLoaded();
}

void StageObjectBitmap::reportLoaded()
{
    // The callback is taken out of the field before it is called. If it destroys this object, the
    // report from destroy() does not reach it a second time.
    std::exchange(_onLoaded, {})();
}

void StageObjectBitmap::setCrop(std::optional<QRectF> crop)
{
    _holder->setScrollRect(crop);
    refitDecorations();
    communicateThatImChanged();
}

Ref<StageObject> StageObjectBitmap::loadXML(const Xml& element, bool doRender)
{
    // Both flags guard what the document says: a failed request does not remove the object, and
    // render() does not move it away from the position read below.
    _isNew = false;
    _centerOnStage = false;
    readDecorations(element, FrameStyles::FRAMEPICTURESIMPLE);
    readPlacement(element);
    _transparent = element.attribute("transparent") == "true";
    _resized = element.attribute("resized") == "true";
    _storedSize = {element.number("width"), element.number("height")};
    _imageKey = unescape(element.attribute("key"));
    // Inline text matters only without a key. It is taken from the imgData child if there is one,
    // otherwise from the element's own text.
    if (const Xml fromBin = element.child("imgData"); _imageKey.isEmpty())
        _base64 = unescape((fromBin ? fromBin : element).text());
    setCrop(readCrop(element.attribute("mask")));

    // Without rendering nothing is fetched or decoded, but key and text stay in their fields, so
    // the object can still be saved.
    if (doRender && !_imageKey.isEmpty())
        request();
    else if (doRender && !_base64.isEmpty())
        decodeInlinePicture();
    else
        reportLoaded();
    return this;
}

QString StageObjectBitmap::getSaveXMLInternal(int zOrder, int mediaReference, bool)
{
    QString key = mainApp.myMediaController->getKey(_imageKey);
    // A picture that is still on its way is not in the store yet.
    if (key.isEmpty() && !_bitmap)
        key = _imageKey;

    ElementWriter element = startElement(mediaReference);
    element.add("transparent", _transparent).addPlacement(*this).add("currentFrame", 0).add("order", zOrder);
    element.add("resized", _resized).add("alpha", Alpha()).add("buildingBlock", buildingBlockID());
    element.add("replicate", replicate()).add("key", key);
    element.add("width", _storedSize.width()).add("height", _storedSize.height());
    if (crop())
        element.add("mask", cropText(*crop())); // NOLINT(bugprone-unchecked-optional-access): checked above

    QString content;
    // The picture is written into the element only if neither a key nor a media reference leads to
    // it: a shown bitmap as JPEG, otherwise the text that was read.
    if (key.isEmpty() && mediaReference == NO_MEDIA_REFERENCE) {
        content = ElementWriter::characterData(_bitmap ? toBase64(Images::encodeJpeg(_bitmap->bitmapData()->image()))
                                                       : inlineText(_base64));
    }
    return element.finish(content + buildingBlockSettingsElement());
}

void StageObjectBitmap::destroy()
{
    // The store is told only if a bitmap was shown; before that, the field is just the key that
    // was asked for. Emptying _bitmap keeps a second destroy() from disposing the media again.
    if (std::exchange(_bitmap, {}))
        mainApp.myMediaController->disposeMedia(_imageKey);
    _base64.clear();
    _holder->removeChildren();
    StageObjectExtended::destroy();
    // Comes last, so that the callback already finds the object destroyed. It also covers a
    // request that is still on its way.
    reportLoaded();
}

} // namespace vistrel
