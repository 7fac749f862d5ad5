#pragma once

#include "platform/graphics/Color.h"

#include <QJsonObject>
#include <QRectF>

#include <array>
#include <optional>
#include <vector>

/// The rules of the snap cubes that need no stage: the tray's colours, which end a cube joins, keeping stacks inside
/// the work area, and the stored form.
namespace vistrel::snapCubes {

/// The tray, left to right.
inline constexpr std::array<Rgb, 10> COLORS{0x81E6D9, 0x9B77AF, 0x2994FF, 0x2DC12D, 0xFE9AE1,
                                            0xE64545, 0xFFE732, 0xFF9433, 0x484DDE, 0x68F268};
/// From one cube's origin to the next in a stack.
constexpr double CUBE_STEP = 45;
/// More is not restored: enough to fill the work area several times over.
constexpr int MAX_RESTORED_CUBES = 500;

/// Whether what comes in joins the right end: when the stack's middle lies left of its middle, or on it.
inline bool joinsRightEnd(double stackCentre, double incomingCentre)
{
    return stackCentre <= incomingCentre;
}

/// Where a stack goes so that it lies inside the area, where it can: none when it may stay. A stack at least as wide
/// or as high as the area is not moved along that axis.
std::optional<QPointF> keptInside(QPointF position, const QRectF& bounds, const QRectF& area);

struct SavedStack {
    double x = 0;
    double y = 0;
    /// Indices into COLORS.
    std::vector<int> cubes;
};

struct Saved {
    std::vector<SavedStack> containers;
    bool revealAnswer = false;
    bool showValues = false;
    bool showSplit = false;
};

/// Colours that are not in the tray are left out, and with them stacks that keep none. Each stack keeps at least a
/// cube's width inside the work area.
Saved readState(const QJsonObject& state);
QJsonObject writeState(const Saved& saved);

} // namespace vistrel::snapCubes
