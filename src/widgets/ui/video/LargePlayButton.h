#pragma once

#include "platform/object/Callback.h"

#include <QSizeF>

namespace vistrel {

class IIconsIntFace;
class ZdButton;

/// The round play button of a poster, centred on that area. Without a callback it is only a picture.
Ref<ZdButton> createLargePlayButton(IIconsIntFace& icons, QSizeF area, const Callback<void()>& onClick = {});

} // namespace vistrel
