/*
 * Draws scattered places for pieces, cuts pictures square and checks saved puzzle states before
 * they are applied. scatter gets its numbers through randomRange, and readState tests the
 * picture's key with isMediaKey. The functions keep no puzzle state between calls.
 */
#include "tools/puzzle/models/PuzzleRules.h"

#include "platform/data/Values.h"
#include "tools/puzzle/models/PuzzleEnum.h"

#include <QPointF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vistrel::PuzzleRules {

double randomRange(double min, double max, double u)
{
    // For 1 to 4, u = 0.5 gives 1 + 2 = 3. When max lies well below min, the result steps down
    // from min instead.
    return min + std::trunc(u * (max - min + 1));
}

QPointF scatter(const ScatterArea& area, const std::function<double()>& random)
{
    const double W = area.field.width();
    const double H = area.field.height();
    const double w = area.piece.width();
    const double h = area.piece.height();
    const double mx = area.classic ? 0.3 * w : 0;
    const double my = area.classic ? 0.3 * h : 0;
    const double mw = area.miniMap.width();
    const double mh = area.miniMap.height();
    const double a = (W - 0.7 * W) / 2;
    const double b = (H - 0.7 * H) / 2;
    const auto range = [&](double min, double max) { return randomRange(min, max, random()); };
    double x = 0;
    double y = 0;
    // The first draw picks the band: left, right, top or bottom. The next two give x and then y,
    // so a fixed number sequence must follow that order.
    switch (int(range(1, 4))) {
    case 1:
        x = range(mx, a - 2 * w);
        y = range(my, H - h);
        break;
    case 2:
        x = range(W - a + w - mx, W - w - 2);
        y = range(my + mh, H - h);
        break;
    case 3:
        x = range(mx, W - w - mw);
        y = range(0, b - h);
        break;
    default:
        x = range(mx, W - w);
        y = range(H - b - h, H - h);
        break;
    }
    // Narrow bands can give places outside the field, which are pulled back here. The lower limits
    // come last, so a piece too large for the field starts at the margin.
    if (x > W - w - mx)
        x = W - w - mx - 2;
    if (x < mx)
        x = mx;
    if (y > H - h - my)
        y = H - h - my;
    if (y < my)
        y = my;
    return {x, y};
}

QRect squareCut(QSize picture)
{
    const int side = std::min(picture.width(), picture.height());
    if (picture.width() > picture.height())
        return {picture.width() / 2 - side / 2, 0, side, side};
    return {0, picture.height() / 2 - side / 2, side, side};
}

bool isMediaKey(const QString& key)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,199}$"));
    // The pattern allows single dots, so "a.b" passes and "a..b" is refused here.
    return form.match(key).hasMatch() && !key.contains(QStringLiteral(".."));
}

std::optional<SavedPuzzle> readState(const QJsonObject& state)
{
    for (const char* key : {"imageKey", "version", "puzzle", "puzzlePieceAmount", "puzzleShape"})
        if (!state.contains(key))
            return std::nullopt;
    const double version = toNumber(state.value("version"));
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(version <= STATE_VERSION))
        return std::nullopt;
    SavedPuzzle saved{.imageKey = toText(state.value("imageKey")), .puzzle = state.value("puzzle").toObject()};
    if (!saved.imageKey.isEmpty() && !isMediaKey(saved.imageKey))
        return std::nullopt;
    const double amount = toNumber(state.value("puzzlePieceAmount"));
    // An odd amount or shape becomes 0 instead of refusing the whole state: 9.5 is cut to 9,
    // differs from it, and gives 0.
    saved.amount = PuzzleEnum::gridFor(int(amount)) && amount == std::trunc(amount) ? int(amount) : 0;
    const double type = toNumber(state.value("puzzleShape"));
    saved.type =
        type >= PuzzleEnum::SQUARE && type <= PuzzleEnum::CURVE && type == std::trunc(type) ? unsigned(type) : 0;
    return saved;
}

} // namespace vistrel::PuzzleRules
