#pragma once

#include "preloader/PreloaderSharedConfig.h"
#include "preloader/PreloaderStyle.h"

namespace vistrel::preloader {

/// The news panel: a picture, a title, and a text whose links open documents, tools or web pages.
class NewsHolder final : public Sprite {
public:
    static constexpr QRectF PICTURE_BOX{0, 0, 300, 220};

    explicit NewsHolder(const Ref<PreloaderSharedConfig>& shared);
    /// An item without "image" keeps the picture.
    void update(const QJsonObject& news);

private:
    void showPicture(const Ref<DisplayObject>& picture);
    void linkClicked(TextEvent& event);

    Ref<PreloaderSharedConfig> _shared;
    Ref<TextField> _title = addChild(PreloaderStyle::paragraph(PreloaderStyle::getTextFormatTitle(), 250));
    Ref<TextField> _text = addChild(PreloaderStyle::paragraph(PreloaderStyle::getTextFormatNews(), 250));
    Ref<DisplayObject> _picture;
    QString _pictureAddress;
};

} // namespace vistrel::preloader
