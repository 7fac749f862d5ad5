#pragma once

#include <QString>

namespace vistrel {

/// The kinds of page objects, as documents name them.
namespace StageObjectTypes {
inline const QString DRAWPATH_OBJECT = QStringLiteral("drawPath");
inline const QString SVGPATH_OBJECT = QStringLiteral("svgPath");
inline const QString TEXTOBJECT_OBJECT = QStringLiteral("textObject");
inline const QString TEXTRECOGNITIONOBJECT_OBJECT = QStringLiteral("textRecognitionObject");
inline const QString MATH_OBJECT = QStringLiteral("mathObject");
inline const QString EXTERNALAPPLICATION_OBJECT = QStringLiteral("externalApplication");
inline const QString VIDEO_OBJECT = QStringLiteral("video");
inline const QString BITMAPIMAGE_OBJECT = QStringLiteral("bitmapImage");
inline const QString GROUP_OBJECT = QStringLiteral("group");
/// Holds a multiple selection for as long as that lasts.
inline const QString TEMPGROUP_OBJECT = QStringLiteral("tempGroup");
inline const QString SWF_OBJECT = QStringLiteral("swfObject");
} // namespace StageObjectTypes

/// The tool that made a stroke.
namespace DrawPathSubTypes {
inline const QString POTLOOD = QStringLiteral("potlood");
inline const QString MARKER = QStringLiteral("marker");
inline const QString PEN = QStringLiteral("pen");
inline const QString PENARROW = QStringLiteral("penarrow");
inline const QString LIJN = QStringLiteral("lijn");
inline const QString LIJNDOTTED = QStringLiteral("lijnDotted");
inline const QString SHAPE = QStringLiteral("shape");
/// Ink for formula and handwriting recognition.
inline const QString MATH = QStringLiteral("math");
inline const QString TEXT = QStringLiteral("text");
} // namespace DrawPathSubTypes

/// The names of what can be pressed without being a page object.
namespace SystemElements {
inline const QString BACKGROUND_OBJECT = QStringLiteral("background");
inline const QString STAGE_OBJECT = QStringLiteral("stage");
inline const QString TRASHCAN_OBJECT = QStringLiteral("trashcanLayer");
} // namespace SystemElements

} // namespace vistrel
