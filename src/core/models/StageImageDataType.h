#pragma once

#include "core/constants/FrameStyles.h"
#include "platform/graphics/BitmapData.h"

namespace vistrel {

/// A picture to place on a page: from the media server by `key` or `url`, or else `image`.
struct StageImageDataType {
    static inline const QString JPEG = QStringLiteral("image/jpeg");
    static inline const QString GIF = QStringLiteral("image/gif");
    static inline const QString PNG = QStringLiteral("image/png");

    double x = 0;
    double y = 0;
    /// 0 fits a picture from the server to the page.
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    bool centerOnStage = true;
    bool locked = false;
    QString imageType = JPEG;
    bool transparent = false;
    /// Only travels along: a placed picture starts without a frame.
    QString predefinedStyle = FrameStyles::FRAMEPICTURESIMPLE;
    QString url;
    QString key;
    Ref<BitmapData> image;
    bool loadFromOnline = false;
};

} // namespace vistrel
