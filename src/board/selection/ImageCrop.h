#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class CustomControlPositionController;
class StageObject;
class StageObjectBitmap;
class TransformTool;
class Vistrel;

/// Crops a picture to the part under a see-through block, which the user shrinks and drags. It is no undo step.
class ImageCrop final : public virtual Object {
public:
    explicit ImageCrop(Vistrel& mainApp);

    /// Starts from the whole picture. Without an object the selection is meant; anything but a picture is ignored.
    void cropSelection(const Ref<StageObject>& myCropObject = {});
    /// The kept part stays where it is. Does nothing while the block lies off the picture.
    void acceptCrop();
    /// Both give the picture back as it was. After the second, presses still select nothing.
    void ignoreCrop();
    void stopCropping();

private:
    void end(std::optional<QRectF> crop, QPointF position);
    void showLinksAgain();

    Vistrel& _mainApp;
    Ref<TransformTool> _frame;
    Ref<CustomControlPositionController> _buttons;
    Ref<StageObjectBitmap> _image;
    Ref<Sprite> _block;
    std::optional<QRectF> _startCrop;
    bool _linksHidden = false;
};

} // namespace vistrel
