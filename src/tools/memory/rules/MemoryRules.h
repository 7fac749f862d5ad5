#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

/// The card types of a memory game, and the two kinds of card.
struct cardType {
    /// Both cards of a pair show the picture.
    static constexpr int PLAATJEPLAATJE = 0;
    /// The first card of a pair shows the picture, the second the word.
    static constexpr int PLAATJEWOORD = 1;
    /// Both cards show the word.
    static constexpr int WOORDWOORD = 2;
    static inline const QString PLAATJE = QStringLiteral("plaatje");
    static inline const QString WOORD = QStringLiteral("woord");
};

/// A motif of the card list, or a card of a deal: then `index` is its pair id and `type` its kind.
struct MemoryItem {
    QString clip;
    QString text;
    QString type = cardType::PLAATJE;
    int index = -1;

    bool operator==(const MemoryItem&) const = default;
};

/// Where the cards of a board of n by n lie, in the tool's area of 850 by 535.
namespace MemoryLayout {
constexpr double gap = 6;
constexpr double boardSide = 430;
constexpr QPointF boardCorner{210, 40};
/// The side of a card: 103 for 4 by 4, 66.67 for 6 by 6, 48.5 for 8 by 8.
double cardSide(int cardCount);
/// The square of card number `card`, row by row.
QRectF cardRect(int cardCount, int card);
/// How far apart the won cards of a team lie: 104 / n².
double wonCardSpacing(int cardCount);
/// The point to which the won cards of each team fly.
const std::array<QPointF, 4>& teamPoints();
} // namespace MemoryLayout

/// A new deal of n by n cards: reshuffles the list in place and returns two cards of each of its first ceil(n² / 2)
/// motifs, in dealing order. A list shorter than that gives as many pairs as it holds.
std::vector<MemoryItem> randomizeColumns(std::vector<MemoryItem>& items, int cardCount, int gameType);

/// The turns, picks and scores of one game of up to four teams.
class MemoryGame {
public:
    enum class Pick {
        /// Nothing changes: both picks are taken, the card is gone, still turning, or already the first pick.
        Ignored,
        First,
        Match,
        Mismatch,
    };

    /// Where the two cards of a found pair fly to.
    struct Flight {
        QPointF first;
        QPointF second;
    };

    explicit MemoryGame(int maxTeams = 2);

    /// A new game over the pair ids of a deal, in dealing order, with team 1 to play.
    void start(const std::vector<int>& pairIds, int cardCount);
    void setMaxTeams(int maxTeams) { _maxTeams = maxTeams; }

    /// A click on a card. A card that is not lying still face down cannot become a pick, so that every pick is face up
    /// before it is compared.
    Pick pick(int card, bool lyingFaceDown);
    /// After a mismatch: the turn passes on and the picks are cleared. The two cards have to be turned down.
    void passTurn();
    /// After a match: the team scores 10 and keeps the turn; returns where the two cards fly to.
    Flight takePair();
    /// The found pair has arrived; the next pick may follow.
    void pairLanded();

    int maxTeams() const { return _maxTeams; }
    int activeTeam() const { return _activeTeam; }
    const std::array<int, 4>& teamScores() const { return _teamScores; }
    int cardsOnStage() const { return _cardsOnStage; }
    bool over() const { return _cardsOnStage <= 0; }
    std::optional<int> firstClicked() const { return _firstClicked; }
    std::optional<int> secondClicked() const { return _secondClicked; }
    bool matched(int card) const { return _matched.at(std::size_t(card)); }

private:
    int _maxTeams;
    int _cardCount = 4;
    int _activeTeam = 0;
    std::array<int, 4> _teamScores{};
    std::array<double, 4> _cardOffsets{};
    int _cardsOnStage = 0;
    std::optional<int> _firstClicked;
    std::optional<int> _secondClicked;
    std::vector<int> _pairIds;
    std::vector<bool> _matched;
};

/// The final ranking: one row per rank, best first, every widget at the same scale.
struct MemoryRanking {
    struct Place {
        int team;
        /// Dense: equal scores share a rank, and the next lower score has the next rank.
        int rank;
        /// The top-left corner of the team's widget.
        QPointF corner;
    };
    double scale;
    int ranks;
    /// In order of score, highest first.
    std::vector<Place> places;
};

/// Ranks the teams in play by their scores, for widgets of that size at scale 1.
MemoryRanking rankTeams(const std::vector<int>& scores, double widgetWidth, double widgetHeight);

} // namespace vistrel
