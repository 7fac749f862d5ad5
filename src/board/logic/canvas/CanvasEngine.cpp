/*
 * Holds the size that all nine sectors share and puts backgrounds on pages. Each change to a
 * background is first written into the page's layer and then goes through render, which requests
 * the image and draws it when the answer comes. Because answers arrive later, the layer's settings
 * decide whether an image is still wanted. Failures of built-in backgrounds are remembered per
 * lesson, so that a notification is not repeated.
 */
#include "board/logic/canvas/CanvasEngine.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/media/BitmapContentLoader.h"
#include "board/media/MediaController.h"
#include "board/view/MainSystemHolder.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/data/Values.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"

namespace vistrel {

namespace {

constexpr QSize WIDE{1024, 576}, NARROW{1024, 768};
constexpr int SIDE_LINE_OFFSET = 90;
constexpr double SCALE_STEP = 0.1, MIN_SCALE = 0.1;

/// What tells one background image from another.
auto sourceOf(const BackgroundLayer& layer)
{
    // The tuple holds copies, so it still describes the requested image after the layer has
    // changed. Scale, side line and writing direction are left out: changing them does not make a
    // pending image the wrong one.
    return std::tuple(layer.id, layer.keySmall, layer.keyLarge);
}

double scaleOrOne(double scale)
{
    // A scale of zero or less counts as not set.
    return scale > 0 ? scale : 1;
}

} // namespace

QRectF CanvasEngine::sectorRectangle(int index, QSize sectorSize)
{
    // With sectors of 1024 by 576, index 5 is column 2 of row 1 and starts at 1024, 0; index 0
    // starts at -1024, -576.
    const int column = index % 3, row = index / 3;
    return {QPointF((column - 1.0) * sectorSize.width(), (row - 1.0) * sectorSize.height()), sectorSize};
}

void CanvasEngine::setCanvasSize(const QString& whichSize, double customWidth, double customHeight)
{
    const QSize custom(toInt(customWidth), toInt(customHeight));
    // The custom size is taken only if both sides are above zero after conversion to whole
    // numbers.
    if (whichSize == SIZE169)
        _size = WIDE;
    else if (whichSize == SIZE43)
        _size = NARROW;
    else if (whichSize == SIZECUSTOM && !custom.isEmpty())
        _size = custom;

    // Everything from here on runs even if the size stayed the same, so a call also brings the
    // document and the guides in line with the size in use.
    EventCentral::dispatchEvent(CanvasChangedEvent(_size.width(), _size.height()));
    if (const auto document = _mainApp.myDocumentManager ? _mainApp.myDocumentManager->currentDocument() : nullptr) {
        document->setSectorWidth(_size.width());
        document->setSectorHeight(_size.height());
    }
    _mainApp.mainSystemHolder->drawWorkAreaGuides(_size.width(), _size.height());
}

QString CanvasEngine::getCanvasSize() const
{
    // Goes by the measures, not by the name that was set: a custom size of 1024 by 768 is reported
    // as SIZE43.
    return _size == WIDE ? SIZE169 : _size == NARROW ? SIZE43 : SIZECUSTOM;
}

void CanvasEngine::changeCanvasToBackground(const PageBackground& background, const Ref<Page>& page)
{
    const Ref<BackgroundLayer> layer = (page ? page : _mainApp.currentPage())->backgroundLayer();
    // All settings are in place before render, which takes its request and the mark of the wanted
    // image from the layer.
    layer->id = background.id;
    layer->keySmall = background.keySmall;
    layer->keyLarge = background.keyLarge;
    layer->scale = background.scale;
    layer->sideLine = background.sideLine;
    layer->writingDirection = background.writingDirection;
    render(layer);
}

Ref<BackgroundLayer> CanvasEngine::currentBackground() const
{
    const Ref<BackgroundLayer> layer = _mainApp.currentPage()->backgroundLayer();
    // Null stands for no background: neither a built-in number nor a stored small image.
    return layer->id != 0 || !layer->keySmall.isEmpty() ? layer : nullptr;
}

void CanvasEngine::scaleBackgroundUp()
{
    scaleBackground(SCALE_STEP);
}

void CanvasEngine::scaleBackgroundDown()
{
    scaleBackground(-SCALE_STEP);
}

void CanvasEngine::scaleBackground(double step)
{
    if (const auto layer = currentBackground()) {
        // An unset scale counts as 1, so the first step up gives 1.1. A step that would end at 0.1
        // or below is refused and the old scale stays: 0.2 cannot go down to 0.1.
        if (const double scale = scaleOrOne(layer->scale) + step; scale > MIN_SCALE)
            layer->scale = scale;
        render(layer);
    }
}

void CanvasEngine::setWritingDirection(const QString& direction)
{
    if (const auto layer = currentBackground())
        setWritingDirectionBorderLine(direction, layer->sideLine);
}

void CanvasEngine::setBorderLineVisible(bool visible)
{
    if (const auto layer = currentBackground())
        setWritingDirectionBorderLine(layer->writingDirection, visible);
}

void CanvasEngine::setWritingDirectionBorderLine(const QString& direction, bool borderLine)
{
    if (const auto layer = currentBackground()) {
        // Writes 1 into a layer whose scale was not set, so that the drawing has a usable one.
        layer->scale = scaleOrOne(layer->scale);
        layer->writingDirection = direction;
        layer->sideLine = borderLine;
        render(layer);
    }
}

void CanvasEngine::clearBackground()
{
    _mainApp.currentPage()->backgroundLayer()->clear();
}

void CanvasEngine::render(const Ref<BackgroundLayer>& layer)
{
    const auto request = make<GetImageModel>(layer->page()->document());
    // Stored images come first and need both keys; otherwise the number names a built-in image,
    // whose file ending depends on the 4K mode. With neither, the layer is cleared and nothing is
    // loaded.
    if (!layer->keySmall.isEmpty() && !layer->keyLarge.isEmpty()) {
        request->imageKey = layer->keyInUse();
    } else if (layer->id != 0) {
        request->imageUrl = Config::setting("ITEMS", "BACKGROUNDS") + QString::number(layer->id) +
                            Config::setting("CONSTANTS", Config::is4kMode() ? "JPGUHDFILEEND" : "JPGSDHDFILEEND");
        request->loadDirect = true;
    } else {
        return layer->clear();
    }
    layer->sideLineOffset = SIDE_LINE_OFFSET;

    // Holds the layer weakly, so that a pending request does not keep a deleted page's background
    // alive.
    const auto draw = [this, layer = Weak<BackgroundLayer>(layer),
                       source = sourceOf(*layer)](const Ref<GetImageModel>& answer) {
        // The page may have gone, or have got another background or none, while the image was on its way.
        if (!layer || !layer->page() || layer->page()->destroyed() || sourceOf(*layer) != source)
            return;
        IMediaController& store = *_mainApp.myMediaController;
        // The first lookup serves only to compare with the bitmap that the layer shows; the second
        // passes true only if the two differ, so redrawing after a change of scale passes false.
        const bool isNew = store.getBitmapData(answer->imageKey, false) != layer->bmpData();
        layer->drawBackground(store.getBitmapData(answer->imageKey, isNew));
    };
    request->onComplete = {this, draw};
    // Loaded directly, a built-in background brings no notification of its own; a lesson whose pages share one
    // tells of it once.
    if (request->loadDirect)
        request->onError = {this, [this, id = layer->id, document = request->document](const Ref<GetImageModel>&) {
                                tellFailure(id, document);
                            }};
    _mainApp.myBitmapLoader->load(request);
}

void CanvasEngine::tellFailure(int id, const Weak<IDocument>& document)
{
    // Entries whose lesson has gone are dropped first, which keeps the list from growing over many
    // lessons.
    std::erase_if(_told, [](const auto& told) { return !told.second; });
    // Number and lesson count together: background 12 failing on three pages of one lesson is told
    // once, and once more in another lesson.
    if (!document || std::ranges::count(_told, std::pair(id, document)) > 0)
        return;
    _told.emplace_back(id, document);
    _mainApp.notificationController->showError({.title = Config::text("not_title_background_failed"),
                                                .text = Config::text("not_sub_background_failed"),
                                                .document = document,
                                                .autoHide = LoadQueue::FAILURE_SECONDS,
                                                .forceOpen = true});
}

} // namespace vistrel
