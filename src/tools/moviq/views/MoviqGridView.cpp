/*
 * Builds the level on the screen and looks after its tiles, marks and characters. Setting a level
 * clears the old one, works out the tile size, makes the tiles, draws the lines over them and then
 * fits and places the character. Tiles and items lie in two holders inside the grid holder, whose
 * coordinates are used for finding tiles by point and for placing feet. Loading a state destroys
 * the characters, starts a level through the document, and only then lays marks and adds the saved
 * character, as both need the tiles.
 */
#include "tools/moviq/views/MoviqGridView.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "tools/moviq/MoviqDocClass_601.h"
#include "tools/moviq/logic/MoviqActionController.h"
#include "tools/moviq/logic/MoviqCharacter.h"
#include "tools/moviq/models/MoviqGridModel.h"
#include "tools/moviq/views/MoviqCaseView.h"
#include "tools/moviq/views/MoviqGridTile.h"
#include "tools/moviq/views/MoviqViewController.h"
#include "tools/moviq/views/tiles/MoviqTileViewBase.h"
#include "widgets/draw/DrawRoundedBox.h"

#include <QJsonArray>

#include <cmath>

namespace vistrel {

MoviqGridView::MoviqGridView(const Weak<MoviqViewController>& controller, double width, double height)
    : _controller(controller), _width(width), _height(height)
{
    drawPanel(0);
    // The grid starts one pixel in, and both holders are clipped to two pixels less than the
    // panel, so the outline stays visible on all sides.
    _gridHolder->setPosition(1, 1);
    _tilesHolder->setScrollRect(QRectF(0, 0, width - 2, height - 2));
    _itemsHolder->setScrollRect(QRectF(0, 0, width - 2, height - 2));
}

// Colour 0 counts as no colour and paints the panel white.
void MoviqGridView::drawPanel(Rgb color)
{
    _panel->graphics().clear();
    DrawRoundedBox::drawContentBox(_panel->graphics(), {0, 0, _width, _height},
                                   {.color = color != 0 ? color : BaseStyles::colorWhite,
                                    .outlineColor = BaseStyles::defaultColorBlue,
                                    .rounding = 2});
}

void MoviqGridView::clearLevel()
{
    _panel->graphics().clear();
    for (const auto& column : _tiles)
        for (const auto& tile : column) {
            tile->destroy();
            tile->removeFromParent();
        }
    _tiles.clear();
    // The loop walks a copy, so it stays valid even if destroying an item takes it out of the
    // list.
    for (const auto& item : std::vector(_gridItems)) {
        item->destroy();
        item->removeFromParent();
    }
    _gridItems.clear();
    // If this tile were kept, startCell() would go on answering with the last level's start.
    _startTile.reset();
    for (const Ref<DisplayObject>& shown : {_background, Ref<DisplayObject>(_lines)})
        if (shown)
            shown->removeFromParent();
    _background.reset();
    _lines.reset();
}

void MoviqGridView::setLevel(const Ref<MoviqGridModel>& model, bool resetCharacter)
{
    clearLevel();
    // Setting the same model again must not destroy it, since that would empty the grid about to
    // be read.
    if (_model && _model != model)
        _model->destroy();
    _model = model;
    _tilesX = model->columns();
    _tilesY = model->rows();
    // The model needs at least one column and one row here. A view 302 wide with 6 columns gives
    // tiles of 50.
    _tileWidth = (_width - 2) / _tilesX;
    _tileHeight = (_height - 2) / _tilesY;
    drawPanel(model->backgroundColor());
    const Ref<MoviqViewController> controller = _controller;
    // Index 0 puts the picture below the tiles. A name that the library does not have leaves just
    // the panel's colour.
    if (const QString name = model->backgroundSpriteName();
        !name.isEmpty() && controller->doc()->assetLibrary->hasDefinition(name))
        _background = _tilesHolder->addChildAt(controller->doc()->assetLibrary->instanceSprite(name), 0);
    // Tiles are stored by column and then row, the other way round from the model's grid. Saved
    // grids follow this order too.
    for (int column = 0; column < _tilesX; ++column) {
        std::vector<Ref<MoviqGridTile>> tiles;
        for (int row = 0; row < _tilesY; ++row) {
            const auto tile = make<MoviqGridTile>(Weak<MoviqGridView>(this), _tileWidth, _tileHeight,
                                                  model->kind({column, row}), QPoint(column, row));
            tile->setPosition(column * _tileWidth, row * _tileHeight);
            _tilesHolder->addChild(tile);
            tiles.push_back(tile);
        }
        _tiles.push_back(std::move(tiles));
    }
    _lines = _tilesHolder->addChild(make<Shape>());
    Graphics& lines = _lines->graphics();
    lines.beginFill(BaseStyles::colorWhite, 0.5);
    // Starting at 1 draws lines only between tiles: 6 columns get 5 lines, and the outer edge gets
    // none.
    for (int column = 1; column < _tilesX; ++column)
        lines.drawRect(column * _tileWidth, 0, 1, _height - 2);
    for (int row = 1; row < _tilesY; ++row)
        lines.drawRect(0, row * _tileHeight, _width - 2, 1);
    lines.endFill();
    // Characters outlive a change of level, so they have to be fitted to the new tile size before
    // they are placed.
    for (const auto& character : _characters)
        character->fitTo(_tileWidth, _tileHeight);
    if (resetCharacter) {
        if (_characters.empty())
            addCharacter(0);
        _currentCharacter->reset(startCell());
    } else if (_currentCharacter) {
        _currentCharacter->setToTile(startCell());
    }
    controller->actionSequenceFinished();
}

QPoint MoviqGridView::startCell() const
{
    // The start tile wins, then the model's own answer, and (0, 1) serves while there is no level.
    return _startTile ? _startTile->gridLocation() : _model ? _model->start() : QPoint(0, 1);
}

Ref<MoviqCharacter> MoviqGridView::addCharacter(int skinId)
{
    // The skin number becomes part of the clip's name, so it is held in range first: -3 becomes 0.
    const int skin = std::clamp(skinId, 0, MoviqCharacter::SKINS - 1);
    const Ref<MoviqViewController> controller = _controller;
    const auto character =
        make<MoviqCharacter>(Weak<MoviqGridView>(this), skin,
                             controller->doc()->assetLibrary->instanceClip(QString("MoviqCharacter%1").arg(skin)));
    _characters.push_back(character);
    _currentCharacter = character;
    // Before the first level the tile size is 0, so 60 is used; setLevel() fits the character
    // again later.
    character->fitTo(_tileWidth > 0 ? _tileWidth : 60, _tileHeight > 0 ? _tileHeight : 60);
    character->setToTile(startCell());
    character->saveCurrentStateInHistory();
    // Set after the character is placed and its state recorded, so that this setup does not reach
    // programChanged() through the callback.
    character->setOnChanged({this, [this] {
                                 if (const Ref<MoviqViewController> view = _controller)
                                     view->programChanged();
                             }});
    _gridHolder->addChild(character->holder());
    return character;
}

void MoviqGridView::destroyCharacters()
{
    for (const auto& character : _characters)
        character->destroy();
    _characters.clear();
    _currentCharacter.reset();
}

Ref<MoviqGridTile> MoviqGridView::getGridTile(std::optional<QPoint> cell) const
{
    if (!cell || cell->x() < 0 || cell->y() < 0 || cell->x() >= _tilesX || cell->y() >= _tilesY)
        return {};
    return _tiles.at(std::size_t(cell->x())).at(std::size_t(cell->y()));
}

Ref<MoviqGridTile> MoviqGridView::getGridTileWithCoords(QPointF point) const
{
    // The sizes are checked before the division, as they are 0 until a level is set. With tiles of
    // 50, x = 125 gives column 2; points past the far edge are turned away by getGridTile().
    if (point.x() < 0 || point.y() < 0 || _tileWidth <= 0 || _tileHeight <= 0)
        return {};
    return getGridTile(QPoint(int(std::floor(point.x() / _tileWidth)), int(std::floor(point.y() / _tileHeight))));
}

QPointF MoviqGridView::footOf(QPoint cell) const
{
    // The middle of the tile across and 92% of the way down: with tiles of 50, cell (2, 1) gives
    // (125, 96).
    return {(cell.x() + 0.5) * _tileWidth, (cell.y() + 0.92) * _tileHeight};
}

void MoviqGridView::showStars(bool shown)
{
    for (const auto& column : _tiles)
        for (const auto& tile : column)
            tile->showStar(shown);
}

// The count goes up whether or not the tile still showed a star, so the caller must call this once
// for each star reached.
void MoviqGridView::takeStar(QPoint cell)
{
    if (const auto tile = getGridTile(cell))
        tile->showStar(false);
    if (const Ref<MoviqViewController> view = _controller)
        view->caseView()->starTaken();
}

void MoviqGridView::addGridItem(const Ref<MoviqTileViewBase>& item)
{
    _gridItems.push_back(item);
    _itemsHolder->addChild(item);
    // An item added while listening is off has to start switched off like the others.
    item->activateListeners(_listening);
}

void MoviqGridView::removeGridItem(const Ref<MoviqTileViewBase>& item)
{
    // This only takes the item off the list and the screen; destroying it is left to the caller.
    // An item that is not listed does no harm.
    std::erase(_gridItems, item);
    item->removeFromParent();
}

QJsonObject MoviqGridView::saveState() const
{
    QJsonArray characters;
    for (const auto& character : _characters)
        characters.append(character->saveState());
    // Level 0 is written when there is no model. The current character is written as 0, and
    // loading takes the first character.
    return {{"currentLevel", _model ? _model->id() : 0},
            {"gridTiles", saveGridTiles()},
            {"characters", characters},
            {"currentCharacter", 0}};
}

QJsonObject MoviqGridView::saveGridTiles() const
{
    QJsonArray columns;
    for (const auto& column : _tiles) {
        QJsonArray rows;
        for (const auto& tile : column)
            rows.append(tile->saveState());
        columns.append(rows);
    }
    // The columns sit under a second "gridTiles" key inside the one that saveState() writes, so
    // loading unwraps the same name twice.
    return {{"gridTiles", columns}};
}

void MoviqGridView::loadState(const QJsonObject& grid)
{
    destroyCharacters();
    const Ref<MoviqViewController> controller = _controller;
    const auto doc = controller->doc();
    const QJsonValue level = grid.value("currentLevel");
    const double saved = level.toDouble(-1);
    // A missing level reads as -1, and a fraction such as 2.5 is refused before the cast could cut
    // it to 2. Either a refused number or a failed start leads to the first level.
    if (saved != std::floor(saved) || !doc->startLevel(int(saved), false))
        doc->startLevel(doc->firstLevel(), false);
    if (!_model)
        return;
    // Only a saved grid of the level's size holds what was laid on these tiles.
    const QJsonArray columns = grid.value("gridTiles").toObject().value("gridTiles").toArray();
    // Every column is checked before a tile is touched, so a grid of another shape is skipped
    // whole and not laid in part.
    if (columns.size() == _tilesX &&
        std::ranges::all_of(columns, [this](const QJsonValue& column) { return column.toArray().size() == _tilesY; }))
        loadGridTiles(grid.value("gridTiles").toObject());
    // The game has one character at a time.
    const QJsonObject first = grid.value("characters").toArray().at(0).toObject();
    const QJsonValue skin = first.value("skinId");
    const double skinId = skin.toDouble(0);
    // The range is tested on the double, because casting a number too large for an int is
    // undefined. Skins such as 1.5 or -1 become 0.
    const auto character =
        addCharacter(skinId == std::floor(skinId) && skinId >= 0 && skinId < MoviqCharacter::SKINS ? int(skinId) : 0);
    character->loadState(first);
    controller->actionSequenceFinished();
}

void MoviqGridView::loadGridTiles(const QJsonObject& tiles)
{
    const QJsonArray columns = tiles.value("gridTiles").toArray();
    // Both limits matter, since this can also be called without the size check in loadState():
    // extra saved tiles are ignored, and tiles without saved data keep their marks.
    for (int column = 0; column < std::min(int(columns.size()), _tilesX); ++column) {
        const QJsonArray rows = columns.at(column).toArray();
        for (int row = 0; row < std::min(int(rows.size()), _tilesY); ++row)
            _tiles.at(std::size_t(column)).at(std::size_t(row))->loadState(rows.at(row).toObject());
    }
}

void MoviqGridView::activateListeners(bool state)
{
    _listening = state;
    for (const auto& item : _gridItems)
        item->activateListeners(state);
}

void MoviqGridView::destroy()
{
    // The view ends the model's life, here and when another level replaces it.
    clearLevel();
    if (_model)
        _model->destroy();
    _model.reset();
    destroyCharacters();
    removeChildren();
}

} // namespace vistrel
