#pragma once

#include <QJsonObject>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel::PuzzleRules {

/// The version of the saved state that this tool writes and reads.
inline constexpr int STATE_VERSION = 1;
inline constexpr int DEFAULT_AMOUNT = 9;
inline constexpr unsigned DEFAULT_TYPE = 2;

/// min plus the whole part, cut toward zero, of u·(max − min + 1), for u uniform in [0, 1).
double randomRange(double min, double max, double u);

struct ScatterArea {
    QSizeF field;
    QSizeF piece;
    /// Room for the tabs of classic pieces.
    bool classic = false;
    /// The open mini map in the field's top right corner; empty while there is none.
    QSizeF miniMap;
};

/// A place in one of the bands around the free middle 70 % of the field, never under the mini map. `random` gives
/// uniform numbers in [0, 1).
QPointF scatter(const ScatterArea& area, const std::function<double()>& random);

/// The largest centred square of a picture.
QRect squareCut(QSize picture);

/// A key of the media store: letters, digits, dots, dashes and underscores, as the store makes them. Never an
/// address or a path.
bool isMediaKey(const QString& key);

/// A saved state that may be applied.
struct SavedPuzzle {
    QString imageKey;
    int amount = 0;
    /// 1 square, 2 classic or the hidden 3 curved, which marks its choice but builds nothing; any other saved type is
    /// 0, which marks no choice and builds nothing either.
    unsigned type = DEFAULT_TYPE;
    /// The board's own part, with "piecePositions".
    QJsonObject puzzle;
};

/// Nothing when a key is missing, the version is above ours, or the picture's key is neither empty nor a media key.
std::optional<SavedPuzzle> readState(const QJsonObject& state);

} // namespace vistrel::PuzzleRules
