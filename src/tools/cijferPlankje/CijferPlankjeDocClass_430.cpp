/*
 * Lets tiles be dragged from a palette onto a grid of cells and keeps a list of those lying there.
 * A drag that starts at a palette item gets its tile from makeTile(), its text from the "alpha"
 * setting, and ends in dropped(), which either lists and places the tile through snapToGrid() or
 * shrinks it away through letGo(). _tileLayer may also hold tiles that are on their way out,
 * whereas _arrItems holds the placed ones, and saveState() writes only those.
 */
#include "tools/cijferPlankje/CijferPlankjeDocClass_430.h"

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "tools/cijferPlankje/DigitBoard.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

// The zone and the tile layer share this origin, so a tile's own position is already relative to
// the zone, as the cells of DigitBoard expect.
constexpr QPointF ZONE_PLACE(49, 38);
constexpr double PALETTE_SIZE = 0.55;
constexpr double TILE_SIZE = 0.75;
constexpr double GAP = 4;
constexpr int PER_ROW = 10;
constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 27;
constexpr auto LETTER = "cijferPlankje_letter1";

void setText(const Ref<DisplayObjectContainer>& face, const QString& text)
{
    if (const auto field = face->find<TextField>("letterAlpha"))
        field->setText(text);
}

} // namespace

void registerCijferPlankje()
{
    TabletToolLoader::add<CijferPlankjeDocClass_430>(430);
}

CijferPlankjeDocClass_430::CijferPlankjeDocClass_430()
{
    id = 430;
}

void CijferPlankjeDocClass_430::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip("cijferPlankje_content"));
    _content->setName("content");
    _zone = _content->addChild(assetLibrary->instanceClip("cijferPlankje_stippelZone"));
    _zone->setName("stippelZone");
    _zone->setPosition(ZONE_PLACE);
    _tileLayer = _content->addChild(make<Sprite>());
    _tileLayer->setName("tiles");
    _tileLayer->setPosition(ZONE_PLACE);
    _buttonRow = _menu->addChild(make<XRow>());
    _opnieuwButton =
        _buttonRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                           .width = BUTTON_WIDTH,
                                                           .height = BUTTON_HEIGHT,
                                                           .onClick = {this, &CijferPlankjeDocClass_430::clearCounter},
                                                           .multiLine = false}));
    _opnieuwButton->setName("opnieuw");
    // Comes last because each palette item is handed _tileLayer and is added to the "menu" clip
    // inside _content.
    buildPalette();
}

QString CijferPlankjeDocClass_430::textOf(const Ref<DragItem>& tile)
{
    return tile->objectSettings["alpha"].toString();
}

Ref<DragItem> CijferPlankjeDocClass_430::makeTile() const
{
    const auto tile = make<DragItem>();
    tile->addChild(assetLibrary->getClass(LETTER).create());
    return tile;
}

void CijferPlankjeDocClass_430::buildPalette()
{
    const auto holder = _content->find<MovieClip>("menu");
    const QStringList characters =
        DigitBoard::characters(lang->hasProperty("characters") ? std::optional(lang->get("characters")) : std::nullopt);
    for (qsizetype index = 0; index < characters.size(); ++index) {
        const QString& character = characters.at(index);
        const auto item = make<DragCreateObject>(DragCreateObject::Options{
            .objectSettings = {{"alpha", character}},
            .makeItem = {this, [this] { return makeTile(); }},
            .createInMC = _tileLayer,
            .dragShadowOn = true,
            .dropShadowOn = true,
            .processItemFunction = {this, [](const Ref<DragItem>& tile) { setText(tile, textOf(tile)); }},
            .dropFunction = {this, &CijferPlankjeDocClass_430::dropped}});
        item->dragSize = 1;
        item->dropSize = TILE_SIZE;
        item->setName("palette" + QString::number(index));
        const auto face = item->addChild(assetLibrary->instanceClip(LETTER));
        setText(face, character);
        face->setScale(PALETTE_SIZE);
        face->setMouseChildren(false);
        // Measured after scaling and in the item's coordinates, so that the shift puts the visible
        // top left corner of the face at the item's origin, wherever the clip's own origin lies.
        const QRectF bounds = face->getBounds(item);
        face->setPosition(-bounds.left(), -bounds.top());
        // Rows fill from the left, ten to a row: index 13 lands in column 3 of row 1.
        const auto column = index % PER_ROW;
        const auto row = index / PER_ROW;
        item->setPosition(double(column) * (bounds.width() + GAP), double(row) * (bounds.height() + GAP));
        holder->addChild(item);
        _palette.push_back(item);
    }
}

void CijferPlankjeDocClass_430::dropped(const Ref<DragItem>& tile)
{
    const auto onStage = stage();
    // The pointer decides, not the tile's own outline, and both sides of the test are in stage
    // coordinates. Without a stage the tile is let go.
    if (onStage && _zone->getBounds(onStage).contains(onStage->mousePosition())) {
        snapToGrid(tile, tile->position());
        return;
    }
    // Unlisted before the shrinking starts, so that a save in the meantime leaves it out. For a
    // tile that was never placed this does nothing.
    std::erase(_arrItems, tile);
    letGo(tile);
}

void CijferPlankjeDocClass_430::snapToGrid(const Ref<DragItem>& tile, QPointF position)
{
    // A tile moved from one cell to another is listed already; it keeps its place in the order and
    // is not saved twice.
    if (std::find(_arrItems.begin(), _arrItems.end(), tile) == _arrItems.end())
        _arrItems.push_back(tile);
    // A position of (80, 50) becomes (112, 38), and snapping that again changes nothing, so loaded
    // positions can pass through here as well.
    tile->setPosition(DigitBoard::snap(position));
}

void CijferPlankjeDocClass_430::letGo(const Ref<DragItem>& tile)
{
    // The callback captures its own Ref, which keeps the tile alive after the caller's list has
    // dropped it.
    shrinkAway(tile, {this, [tile] { tile->destroy(); }});
}

void CijferPlankjeDocClass_430::clearCounter()
{
    // Emptied first, so that a save during the shrinking already writes an empty board. The loop
    // then goes over the layer, which also reaches tiles that are not listed.
    _arrItems.clear();
    for (const auto& child : _tileLayer->children()) {
        if (const auto tile = child.as<DragItem>())
            letGo(tile);
    }
}

QString CijferPlankjeDocClass_430::saveState()
{
    std::vector<DigitBoard::Tile> tiles;
    tiles.reserve(_arrItems.size());
    for (const auto& tile : _arrItems)
        tiles.push_back({tile->position(), textOf(tile)});
    return DigitBoard::write(tiles);
}

void CijferPlankjeDocClass_430::setLoadedData(const Xml& state)
{
    if (_palette.empty())
        return;
    // One palette item makes every loaded tile, since the saved text is passed along in place of
    // that item's own character.
    const auto& last = _palette.back();
    for (const auto& [position, text] : DigitBoard::read(state)) {
        const auto tile = last->createItem(position, QJsonObject{{"alpha", text}});
        tile->setScale(TILE_SIZE);
        snapToGrid(tile, position);
    }
}

void CijferPlankjeDocClass_430::destroy()
{
    for (const auto& item : std::exchange(_palette, {}))
        item->destroy();
    _arrItems.clear();
    if (_tileLayer) {
        for (const auto& child : _tileLayer->children()) {
            // A tile may still be shrinking; its tween has to stop before the tile is destroyed
            // under it.
            Tween::killTweensOf(child);
            child->destroy();
        }
        _tileLayer->removeChildren();
    }
    destroyAndReset(_opnieuwButton, _buttonRow, _tileLayer, _zone);
    _content.reset();
    ToolAppBase::destroy();
}

} // namespace vistrel
