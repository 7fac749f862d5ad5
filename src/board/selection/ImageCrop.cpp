/*
 * Lets the user crop a picture by dragging and scaling a block that is laid over it in the frame
 * of a transform tool. `_image` and `_block` are set together in cropSelection() and cleared
 * together in end(), so a set `_image` means that cropping is under way. Accepting turns the
 * block's bounds into the new crop, and the other ways out bring back `_startCrop`.
 */
#include "board/selection/ImageCrop.h"

#include "board/Vistrel.h"
#include "board/logic/LinkManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectBitmap.h"
#include "board/transformTool/CustomControls.h"
#include "platform/display/Bitmap.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

constexpr Rgb BLOCK_COLOR = 0xEEEEEE;
constexpr double BLOCK_ALPHA = 0.3;
constexpr Duration LINK_ICON_DELAY = 500ms;

} // namespace

ImageCrop::ImageCrop(Vistrel& mainApp)
    : _mainApp(mainApp),
      _frame(mainApp.addChild(make<TransformTool>({.moveEnabled = true, .scaleEnabled = true}))),
      _buttons(make<CustomControlPositionController>(mainApp, _frame))
{
    _frame->setCoveredBelow({this, [this] { return _mainApp.getMenuBarHeight(); }});
    _buttons->add({.icon = "mcIconCheck", .onClick = {this, &ImageCrop::acceptCrop}});
    _buttons->add({.icon = "mcIconClose", .warning = true, .onClick = {this, &ImageCrop::ignoreCrop}});
}

void ImageCrop::cropSelection(const Ref<StageObject>& myCropObject)
{
    const auto image = (myCropObject ? myCropObject : _mainApp.mySat->getCurrentTarget()).as<StageObjectBitmap>();
    // Checked before anything is stopped, so a call that is ignored leaves a running crop alone.
    if (!image || !image->bitmap())
        return;
    stopCropping();
    // Must follow stopCropping(), which may itself have just scheduled the link icons to return in
    // the middle of the new crop.
    EventLoop::cancel({this, &ImageCrop::showLinksAgain});
    if (_mainApp.myLinkManager->linkVisibility()) {
        _linksHidden = true;
        _mainApp.myLinkManager->toggleLinkIcon(false);
    }
    _image = image;
    _startCrop = image->crop();
    image->setCrop(std::nullopt);
    image->activateCroppingMode(true);

    _block = _mainApp.currentPage()->addChild(make<Sprite>());
    // Drawn in the picture's own coordinates and then given its matrix, so the block covers it
    // exactly even when it is turned.
    _block->graphics().fillRect(image->bitmap()->getBounds(image), BLOCK_COLOR, BLOCK_ALPHA);
    _block->setMatrix(image->matrix());
    _mainApp.mySat->transformToolSetTarget(nullptr);
    _mainApp.mySat->removeStageMouseDown();
    _frame->setTarget(_block);
}

void ImageCrop::acceptCrop()
{
    if (!_image || !_image->bitmap())
        return ignoreCrop();
    // In the picture's coordinates, a block of 200 x 200 at (300, 200) on a picture of 400 x 300
    // keeps only 100 x 100.
    const QRectF kept = _block->getBounds(_image) & _image->bitmap()->getBounds(_image);
    if (kept.isEmpty())
        return;
    // The kept corner becomes the new position: at (100, 50) with scale 2 and no turn, a corner at
    // (30, 20) gives (160, 90).
    end(kept, _image->matrix().map(kept.topLeft()));
    _mainApp.mySat->setupStageMouseDown();
}

void ImageCrop::ignoreCrop()
{
    if (!_image)
        return;
    stopCropping();
    _mainApp.mySat->setupStageMouseDown();
}

void ImageCrop::stopCropping()
{
    if (_image)
        end(_startCrop, _image->position());
}

void ImageCrop::end(std::optional<QRectF> crop, QPointF position)
{
    _frame->setTarget(nullptr);
    std::exchange(_block, nullptr)->removeFromParent();
    // The picture may have been destroyed during cropping; the block and the link icons are still
    // dealt with.
    if (const auto image = std::exchange(_image, nullptr); !image->destroyed()) {
        image->setPosition(position);
        image->activateCroppingMode(false);
        image->setCrop(crop);
    }
    if (_linksHidden)
        EventLoop::delayedCall(LINK_ICON_DELAY, {this, &ImageCrop::showLinksAgain});
}

void ImageCrop::showLinksAgain()
{
    _linksHidden = false;
    _mainApp.myLinkManager->toggleLinkIcon(true);
}

} // namespace vistrel
