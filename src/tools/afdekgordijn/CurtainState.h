#pragma once

#include "platform/data/Xml.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

// Where a curtain's handle may go, and how the curtain writes and reads its handle and sheet.
namespace vistrel::CurtainState {

/// The handle's range, in the curtain's coordinates. The sheet reaches 50 beyond the handle each way.
inline constexpr QRectF HANDLE_RANGE{50, 50, 1024, 576};
inline constexpr double HANDLE_TO_CORNER = 50;

struct Curtain {
    std::optional<QPointF> handle;
    std::optional<QSizeF> sheet;
};

QString stateText(QPointF handle, QSizeF sheet);
/// The handle's whole-pixel position and the sheet's size, both held to the range. A value that is no finite number
/// takes the matching one of `drawn`, the curtain as its picture has it.
Curtain read(const Xml& state, const Curtain& drawn);
QPointF clampHandle(QPointF handle);
QSizeF sheetFor(QPointF handle);

} // namespace vistrel::CurtainState
