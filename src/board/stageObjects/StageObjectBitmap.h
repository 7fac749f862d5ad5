#pragma once

#include "board/stageObjects/StageObjectExtended.h"
#include "core/models/StageImageDataType.h"
#include "platform/object/Callback.h"

namespace vistrel {

class Bitmap;
class GetImageModel;

/// A picture on a page. Its pixels lie in the media store, shared with every other object that shows them.
class StageObjectBitmap final : public StageObjectExtended, public IReplicateable, public ICropable {
public:
    /// Puts itself on the layer. Without a record it waits for loadXML(). `onLoaded` is called once, whatever happens.
    StageObjectBitmap(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer,
                      const std::optional<StageImageDataType>& record = {}, const Callback<void()>& onLoaded = {},
                      int buildingBlockID = 0, const BuildingBlockSettingsModel& settings = {});

    /// Empty until the picture is there.
    Ref<Bitmap> bitmap() const { return _bitmap; }
    /// The picture as it came inside its element, if it did.
    const QString& bitmapBase64() const { return _base64; }
    const QString& imageType() const { return _imageType; }
    bool transparent() const { return _transparent; }

    std::optional<QRectF> crop() const override { return _holder->scrollRect(); }
    void setCrop(std::optional<QRectF> crop) override;
    void activateCroppingMode(bool on) override { showDecorations(!on); }

    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    void destroy() override;

private:
    Ref<DisplayObject> content() const override { return _holder; }
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;
    void request(const QString& url = {});
    void requestCompleted(const Ref<GetImageModel>& request);
    void requestFailed();
    void decodeInlinePicture();
    void storeAndRender(const Ref<BitmapData>& picture);
    void fitToPage();
    void render();
    void reportLoaded();

    Ref<Sprite> _holder = addChild(make<Sprite>());
    Ref<Bitmap> _bitmap;
    /// The key that was asked for; once the picture is shown, its id in the media store.
    QString _imageKey;
    QString _base64;
    QString _imageType = StageImageDataType::JPEG;
    /// Only read and written back.
    QSizeF _storedSize{0, 0};
    bool _resized = false;
    bool _transparent = false;
    bool _centerOnStage = true;
    /// False for a picture that was read from an element.
    bool _isNew = true;
    Callback<void()> _onLoaded;
};

} // namespace vistrel
