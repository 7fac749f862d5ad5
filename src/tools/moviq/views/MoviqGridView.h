#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MoviqCharacter;
class MoviqGridModel;
class MoviqGridTile;
class MoviqTileViewBase;
class MoviqViewController;

/// The level on the screen: its tiles over the level's colour or picture, the grid lines, the items on the tiles and
/// the character. It finds tiles by grid position or by point, and keeps the grid part of the saved state.
class MoviqGridView final : public Sprite {
public:
    MoviqGridView(const Weak<MoviqViewController>& controller, double width, double height);

    /// Builds the level's tiles in place of the last level's. With `resetCharacter` the character, made if there is
    /// none, goes to the start with an empty program.
    void setLevel(const Ref<MoviqGridModel>& model, bool resetCharacter);
    Ref<MoviqCharacter> addCharacter(int skinId);
    void destroyCharacters();

    Ref<MoviqGridTile> getGridTile(std::optional<QPoint> cell) const;
    /// The tile under a point of the grid holder.
    Ref<MoviqGridTile> getGridTileWithCoords(QPointF point) const;
    /// Where a character on that cell stands, in the grid holder.
    QPointF footOf(QPoint cell) const;
    /// The stars of the level come back for a run, and one is taken when the character reaches it.
    void showStars(bool shown);
    void takeStar(QPoint cell);

    Ref<MoviqViewController> viewController() const { return _controller; }
    const Ref<MoviqCharacter>& currentCharacter() const { return _currentCharacter; }
    const std::vector<Ref<MoviqCharacter>>& characters() const { return _characters; }
    const Ref<MoviqGridModel>& gridModel() const { return _model; }
    double tileWidth() const { return _tileWidth; }
    double tileHeight() const { return _tileHeight; }
    const Ref<Sprite>& gridHolder() const { return _gridHolder; }
    const std::vector<Ref<MoviqTileViewBase>>& gridItems() const { return _gridItems; }
    void addGridItem(const Ref<MoviqTileViewBase>& item);
    void removeGridItem(const Ref<MoviqTileViewBase>& item);
    void setCharacterStartTile(const Ref<MoviqGridTile>& tile) { _startTile = tile; }

    QJsonObject saveState() const;
    QJsonObject saveGridTiles() const;
    /// Starts the saved level, or the first when the configuration lacks it, gives the tiles their saved objects when
    /// the saved grid has the level's size, and restores the first saved character.
    void loadState(const QJsonObject& grid);
    void loadGridTiles(const QJsonObject& tiles);
    void activateListeners(bool state);
    void destroy() override;

private:
    void clearLevel();
    void drawPanel(Rgb color);
    QPoint startCell() const;

    Weak<MoviqViewController> _controller;
    double _width;
    double _height;
    int _tilesX = 0;
    int _tilesY = 0;
    double _tileWidth = 0;
    double _tileHeight = 0;
    Ref<MoviqGridModel> _model;
    Ref<Shape> _panel = addChild(make<Shape>());
    Ref<Sprite> _gridHolder = addChild(make<Sprite>());
    Ref<Sprite> _tilesHolder = _gridHolder->addChild(make<Sprite>());
    Ref<Sprite> _itemsHolder = _gridHolder->addChild(make<Sprite>());
    Ref<DisplayObject> _background;
    Ref<Shape> _lines;
    std::vector<std::vector<Ref<MoviqGridTile>>> _tiles;
    std::vector<Ref<MoviqTileViewBase>> _gridItems;
    Ref<MoviqGridTile> _startTile;
    std::vector<Ref<MoviqCharacter>> _characters;
    Ref<MoviqCharacter> _currentCharacter;
    bool _listening = true;
};

} // namespace vistrel
