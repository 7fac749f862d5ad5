#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/memory/rules/MemoryRules.h"

namespace vistrel {

class AssetLibraryLoader;
class FlipCard;
class LanguageObject;
class MouseEvent;
class MovieClip;
class Timer;

/// A board of face-down cards for two to four teams, who take turns turning two of them up. A found pair flies to the
/// team's corner; when all are found the teams stand in rows of medals.
class memoryBase final : public Sprite, public IDestroyableComponent {
public:
    memoryBase(const Ref<AssetLibraryLoader>& assets, std::vector<MemoryItem> items, const Ref<LanguageObject>& lang,
               int maxTeams = 2, const QString& cardBack = QStringLiteral("memory_memoryCardBack"));

    void setCardCount(int count) { _cardCount = count; }
    void setGameType(int type) { _gameType = type; }
    void setMaxTeams(int teams) { _maxTeams = teams; }
    int cardCount() const { return _cardCount; }
    int gameType() const { return _gameType; }
    int maxTeams() const { return _maxTeams; }

    void restartGame();
    void resetTeamPositions();
    void setActiveTeam();
    void setVisibleTeams();
    void showScore();

    const MemoryGame& game() const { return _game; }
    const std::vector<Ref<FlipCard>>& cards() const { return _memoryCards; }
    const std::vector<MemoryItem>& deal() const { return _deal; }
    const std::vector<Ref<MovieClip>>& teams() const { return _teams; }
    /// A click on card number `card`.
    void clickCard(int card);

    void destroy() override;

private:
    void randomizeColumns();
    void setupCards();
    void clearCards();
    void stopPending();
    void oneShot(std::chrono::milliseconds delay, void (memoryBase::*step)());
    void reset_tiles();
    void remove_tiles();
    void showScores();

    Ref<AssetLibraryLoader> _assets;
    int _cardCount = 4;
    int _gameType = cardType::PLAATJEPLAATJE;
    int _maxTeams;
    MemoryGame _game;
    std::vector<MemoryItem> _items;
    std::vector<MemoryItem> _deal;
    QString _assetCardBack;
    std::vector<Ref<MovieClip>> _teams;
    Ref<Sprite> _cardLayer;
    std::vector<Ref<FlipCard>> _memoryCards;
    Ref<Timer> _pauseTimer;
};

} // namespace vistrel
