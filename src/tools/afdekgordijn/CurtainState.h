#pragma once

#include "platform/data/Xml.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Where a curtain's handle may go, and how the curtain writes and reads its handle and sheet.
namespace vistrel::CurtainState {

inline constexpr double HANDLE_TO_CORNER = 50;
/// The page of a wide canvas, which the curtain reaches over where it knows no other.
inline constexpr QSizeF WIDE_PAGE{1024, 576};

/// The handle's range, in the curtain's coordinates, on a page of that size, and never less than on a wide page. The
/// sheet reaches 50 beyond the handle each way, so at its largest it covers the page, 4:3 or wide, with a border to
/// spare.
QRectF handleRange(QSizeF page);

struct Curtain {
    std::optional<QPointF> handle;
    std::optional<QSizeF> sheet;
};

QString stateText(QPointF handle, QSizeF sheet);
/// The handle's whole-pixel position and the sheet's size, both held to the range. A value that is no finite number
/// takes the matching one of `drawn`, the curtain as its picture has it.
Curtain read(const Xml& state, const Curtain& drawn, const QRectF& range);
QPointF clampHandle(QPointF handle, const QRectF& range);
QSizeF sheetFor(QPointF handle);

} // namespace vistrel::CurtainState
