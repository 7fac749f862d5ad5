#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace vistrel {

class AssetLibraryLoader;
class ZdLabelSizeColor;

/// The winners of a game of several players: a cup grows in the middle for each, under the winner's name, and flies
/// to that player's corner; after the last one a cheering figure fades in.
class SimonFinishView final : public Sprite {
public:
    /// Where the cup of each player comes to rest.
    static constexpr std::array<QPointF, 4> WINNER_POSITIONS{{{162, 180}, {688, 180}, {162, 351}, {688, 351}}};

    explicit SimonFinishView(const Ref<AssetLibraryLoader>& assets);

    /// Shows the players, in the order given, under their names. False, and nothing changes, for no player.
    bool showWinners(const std::vector<int>& players, const QStringList& names);

    const std::vector<Ref<Sprite>>& cups() const { return _cups; }
    const Ref<ZdLabelSizeColor>& label() const { return _label; }
    const Ref<Sprite>& finishGuy() const { return _finishGuy; }

    void destroy() override;

private:
    void nextWinner();
    void showGuy();

    Ref<AssetLibraryLoader> _assets;
    std::vector<int> _winners;
    QStringList _names;
    Ref<ZdLabelSizeColor> _label;
    std::vector<Ref<Sprite>> _cups;
    Ref<Sprite> _finishGuy;
};

} // namespace vistrel
