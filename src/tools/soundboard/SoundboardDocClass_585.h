#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class SamplePlayer;
class SoundboardTile;
class SoundboardTileView;
class ZdButton;
class ZdGridLayout;
class ZdInfoDialog;
class ZdLabelSizeColor;
class ZdProgressBar;

/// A board of letter tiles. A tap on a tile shows it large over the board and speaks it; the words can be hidden on
/// every tile at once, so that the children name them.
class SoundboardDocClass_585 final : public ToolAppBase {
public:
    static constexpr QPointF GRID_POSITION{9, 58};
    static constexpr double GRID_WIDTH = 850, TILE_MARGIN = 5;
    /// The view comes to rest where the thirteenth tile stands, over the middle of the board.
    static constexpr int VIEW_PLACE = 12;
    static constexpr double VEIL_ALPHA = 0.9;

    SoundboardDocClass_585();

    QString saveState() override;
    void destroy() override;

    /// Plays the sound of that name at once.
    void playSound(const QString& name);
    void closeSoundboardTileView();
    void toggleWords();
    /// Opens the view of the tile at that index, as a release on it does.
    void openTile(int index);

    bool built() const { return _built; }
    bool wordsVisible() const { return _wordsVisible; }
    int selectedTileId() const { return _selectedTileId; }
    bool closing() const { return _closing; }
    const std::vector<Ref<SoundboardTile>>& tiles() const { return _tiles; }
    const Ref<SoundboardTileView>& view() const { return _view; }
    const Ref<Sprite>& veil() const { return _veil; }
    const Ref<ZdButton>& wordsButton() const { return _wordsButton; }
    /// Where the top left of the tile at that index stands in the tool, whether or not there is such a tile.
    static QPointF tilePosition(int index);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void progress(double share);
    void buildBoard();
    void applyState();
    void tileReleased(const Ref<SoundboardTile>& tile);
    void grown();
    void shrunk();

    bool _initialized = false;
    bool _built = false;
    bool _stateLoaded = false;
    bool _wordsVisible = true;
    int _selectedTileId = -1;
    QPointF _selectedCentre;
    bool _closing = false;
    QJsonObject _state;

    Ref<SamplePlayer> _sounds;
    std::vector<Ref<SoundboardTile>> _tiles;
    Ref<ZdInfoDialog> _loading;
    Ref<ZdProgressBar> _progressBar;
    Ref<ZdLabelSizeColor> _title;
    Ref<ZdGridLayout> _grid;
    Ref<Sprite> _veil;
    Ref<SoundboardTileView> _view;
    Ref<ZdButton> _wordsButton;
};

} // namespace vistrel
