#pragma once

#include <QString>

namespace vistrel {

/// The picture frames, as documents name them.
namespace FrameStyles {
inline const QString NOBORDER = QStringLiteral("noBorder");
inline const QString FRAMEPICTURESIMPLE = QStringLiteral("FramePictureSimple");
inline const QString FRAMEPICTURECUT = QStringLiteral("FramePictureCut");
inline const QString FRAMEPICTURETAPE = QStringLiteral("FramePictureTape");
inline const QString FRAMEPICTURETHUMBTACK = QStringLiteral("FramePictureThumbTack");
inline const QString FRAMEPICTUREPRO = QStringLiteral("FramePicturePro");
} // namespace FrameStyles

} // namespace vistrel
