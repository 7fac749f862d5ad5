#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// What an ordering exercise is made of and how it is judged: the row of holders, the pictures that the cards show,
// the verdict over the holders, and the saved state with the bounds that a document must keep.
namespace vistrel::OrderingRules {

/// The holders and cards that the content offers; the largest card count.
inline constexpr int CARD_MAX = 5;
inline constexpr int CARD_MIN = 3;
inline constexpr double CARD_WIDTH = 140;
inline constexpr double CARD_GAP = 20;
inline constexpr double CONTENT_WIDTH = 850;
inline constexpr double CONTENT_HEIGHT = 535;
/// Where cards appear, where they settle, and where a card that came from the holder row goes back to.
inline constexpr double START_Y = 440;
inline constexpr double REST_Y = 395;
inline constexpr double BACK_FROM_ROW_Y = 360;
/// A lifted y above this line was on the holder row.
inline constexpr double ROW_LINE_Y = 240;
/// The width of the range of tilts of a loose card, about 0.
inline constexpr double MAX_ROTATION = 40;

using Series = QStringList;

enum class Verdict { NotComplete, Right, Wrong };

/// The centre x of holder `index` in a row of `count`.
double holderX(int count, int index);
/// A uniform random number in [-range / 2, range / 2).
double offset(double range);
/// A series index, each with the same chance.
int drawSeries(int seriesCount);
/// At most CARD_MAX names of the series, chosen at random and kept in series order.
QStringList pickNames(const Series& series);
/// The picture of card `card`: the first `count` names, reversed in the negative direction.
QString cardName(const QStringList& names, int count, int card, int direction);
/// Holder h names card holders[h]; card c lies on holder cards[c] (-1: none). Card i belongs on holder i.
Verdict judge(const std::array<int, CARD_MAX>& holders, const std::array<int, CARD_MAX>& cards, int count);
/// Whether a holder that names `taken` takes card `card`: when free, when it already names the card, or when the
/// card that it names has left it (`takenLiesOn` is where that card lies).
bool accepts(int taken, int card, int takenLiesOn, int holder);
/// Where a card refused by a holder goes back to.
QPointF backFromRefusal(QPointF lifted);
/// Where a card let go beside the holders comes to rest: whole inside the tool, where a saved state keeps it. `card`
/// is the card's extent round its place, as it lies turned.
QPointF restingPlace(QPointF dropped, const QRectF& card);

struct Card {
    double x = 0;
    double y = 0;
    double rotation = 0;
    int onCardID = -1;
};

/// One exercise as it is saved.
struct Exercise {
    int direction = 1;
    QStringList names;
    std::array<int, CARD_MAX> holders{-1, -1, -1, -1, -1};
    std::array<Card, CARD_MAX> cards{};
    std::vector<Series> series;
    int serie = 0;
    int count = CARD_MAX;
};

QJsonObject write(const Exercise& exercise);
/// The exercise of a state, or nothing when the state does not fit: another version, a key missing, a count outside 3
/// to 5, a name outside the tool's own series, too few names, a holder or card list that is not five long. A holder
/// or card that names no place of the row, or whose pair does not name it back, is read as free. Positions are kept on
/// the content; a missing series list is the tool's own. With `known`, a name counts when it says so rather than when
/// it is in the tool's own series.
std::optional<Exercise> read(const QJsonObject& state, const std::vector<Series>& ownSeries,
                             const std::function<bool(const QString&)>& known = {});

} // namespace vistrel::OrderingRules
