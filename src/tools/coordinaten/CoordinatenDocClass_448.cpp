/*
 * Turns presses on a grid into coloured marks with coordinate labels, and saves and restores them.
 * A press goes through setCoord, which snaps it and hands it to addCoord; a stored state feeds its
 * points through the same addCoord, so both keep to one mark per grid point. A mark is a record in
 * _pos, a clip in the mark layer and a label in the text layer, and adding or removing one changes
 * all three. appInit finds those layers, so it has to run before marks can be added.
 */
#include "tools/coordinaten/CoordinatenDocClass_448.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

// Side of the unseen square that takes presses, twice as wide as the visible mark. With 40 pixels
// to a unit, 16 pixels stay free between the squares of neighbouring points.
constexpr double HIT_SIDE = 24;
constexpr double MARK_SIDE = 12;
constexpr Rgb MARK_OUTLINE = 0xAAAAAA;

// Clears before drawing, so it serves both a new mark and a change of colour. The color must be a
// valid index into eenhedenColors.
void drawColor(MovieClip& marker, int color)
{
    Graphics& graphics = marker.graphics();
    graphics.clear();
    graphics.lineStyle();
    // A fill with zero alpha can be pressed but not seen. Both squares are centred on the origin,
    // so the clip's position is the grid point itself.
    graphics.beginFill(0, 0);
    graphics.drawRect(-HIT_SIDE / 2, -HIT_SIDE / 2, HIT_SIDE, HIT_SIDE);
    graphics.endFill();
    graphics.lineStyle(1, MARK_OUTLINE);
    graphics.beginFill(BaseStyles::eenhedenColors.at(std::size_t(color)));
    graphics.drawRect(-MARK_SIDE / 2, -MARK_SIDE / 2, MARK_SIDE, MARK_SIDE);
    graphics.endFill();
}

} // namespace

void registerCoordinaten()
{
    TabletToolLoader::add<CoordinatenDocClass_448>(448);
}

CoordinatenDocClass_448::CoordinatenDocClass_448()
{
    _languageType = "xml";
}

void CoordinatenDocClass_448::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip("coordinaten_content"));
    _grid = _content->find("grid");
    _coordDropzone = _content->find<Sprite>("coordDropzone");
    _textDropzone = _content->find<Sprite>("textDropzone");
    // Labels lie over the grid and beside the marks, but a press there is meant for the grid.
    _textDropzone->setMouseEnabled(false);
    // The layer's own flag does not reach the labels inside it; this one does.
    _textDropzone->setMouseChildren(false);
    setupToolMenu();
    _grid->addEventListener(MouseEvent::MOUSE_DOWN, {this, &CoordinatenDocClass_448::setCoord});
    _coordDropzone->addEventListener(MouseEvent::MOUSE_DOWN, {this, &CoordinatenDocClass_448::removeMe});
}

void CoordinatenDocClass_448::setupToolMenu()
{
    _myButtonRow = _menu->addChild(make<XRow>(0, 10));
    _opnieuwButton = _myButtonRow->addMC(make<ZdButton>(
        {.label = lang->get("opnieuw"), .width = 100, .onClick = {this, &CoordinatenDocClass_448::opnieuwClicked}}));
    _coordsZichtbaar = _myButtonRow->addMC(
        make<ZdCheckbox>(lang->get("coordsZichtbaar"), Callback<void()>{this, [this] { checkVisibilityCoords(); }}));
    _coordsZichtbaar->setTextWidth(200);
    _coordsZichtbaar->setSelected(true);
    _myButtonRow->positionObjects();
}

// The colour turn moves on even when the press only recolours a mark. With a mark at (120, 120), a
// press at (135, 120) misses its hit square, which ends at 132, but still snaps to 120.
void CoordinatenDocClass_448::setCoord(MouseEvent& event)
{
    event.stopPropagation();
    addCoord(CoordinateMarks::snap(_grid->globalToLocal(event.stagePoint())), colorCount);
    colorCount = CoordinateMarks::nextColor(colorCount);
}

void CoordinatenDocClass_448::addCoord(QPoint pixel, int color)
{
    // A point that is already marked keeps its clip, label and place in _pos and only changes
    // colour. If a stored state names a point twice, the later colour wins.
    if (const auto marked = std::ranges::find(_pos, pixel, &Marker::pixel); marked != _pos.end()) {
        marked->color = color;
        drawColor(*marked->clip, color);
        return;
    }
    Marker marker{.clip = assetLibrary->instanceClip("coordinaten_coord"),
                  .textReference = assetLibrary->instanceClip("coordinaten_coordText"),
                  .color = color,
                  .pixel = pixel};
    marker.clip->setPosition(pixel);
    drawColor(*marker.clip, color);
    const auto text = marker.textReference->find<TextField>("deTekst");
    text->setText(CoordinateMarks::label(pixel));
    // Right of its point, clear of the labels of the columns beside it; the picture leaves room for the last column's.
    marker.textReference->setPosition(pixel);
    marker.textReference->setMouseChildren(false);
    _coordDropzone->addChild(marker.clip);
    _textDropzone->addChild(marker.textReference);
    // The record goes in last, because marker must not be read after the move.
    _pos.push_back(std::move(marker));
}

void CoordinatenDocClass_448::removeMe(MouseEvent& event)
{
    // The target can be the clip or something drawn inside it, so both are matched.
    const auto pressed = std::ranges::find_if(_pos, [&](const Marker& marker) {
        return event.target == marker.clip || marker.clip->contains(event.targetAs<DisplayObject>());
    });
    if (pressed == _pos.end())
        return;
    // If the same press also reached setCoord, it would put a mark back on the point being
    // cleared.
    event.stopImmediatePropagation();
    _coordDropzone->removeChild(pressed->clip);
    _textDropzone->removeChild(pressed->textReference);
    // Comes after the two removals, since erasing ends the life of the record whose clips they
    // use.
    _pos.erase(pressed);
}

// Hides the layer as a whole, so a label added while the box is clear stays hidden until it is
// ticked again.
void CoordinatenDocClass_448::checkVisibilityCoords()
{
    _textDropzone->setVisible(_coordsZichtbaar->selected());
}

// Leaves colorCount alone, so the next point carries on with the colour turn.
void CoordinatenDocClass_448::opnieuwClicked()
{
    _pos.clear();
    _coordDropzone->removeChildren();
    _textDropzone->removeChildren();
}

void CoordinatenDocClass_448::setLoadedData(const Xml& state)
{
    // A later state only becomes the record into which the next save writes.
    _loadedStatsData = XMLtoJsonObject(state);
    if (_stateLoadedDataApplied)
        return;
    // The points and the colour of the next one stand apart: a state that lost either key still brings back the
    // other, where dropping the points would have the next save write an empty grid over them.
    if (!_loadedStatsData.contains("color") && !_loadedStatsData.contains("coords"))
        return;
    // Set only once a known key is found, so a state with neither key does not use up the single
    // chance to show one.
    _stateLoadedDataApplied = true;
    if (_loadedStatsData.contains("color"))
        colorCount = CoordinateMarks::boundedColor(toNumber(_loadedStatsData["color"]));
    // Without a usable "coords" value toArray gives an empty array and no marks are added.
    for (const auto& [pixel, color] : CoordinateMarks::readMarks(_loadedStatsData["coords"].toArray()))
        addCoord(pixel, color);
}

QString CoordinatenDocClass_448::saveState()
{
    // Only pixel and colour are stored; addCoord builds the clips and labels again on loading.
    std::vector<CoordinateMarks::Mark> marks;
    marks.reserve(_pos.size());
    for (const Marker& marker : _pos)
        marks.push_back({marker.pixel, marker.color});
    _loadedStatsData["coords"] = CoordinateMarks::writeMarks(marks);
    _loadedStatsData["color"] = colorCount;
    return jsonObjectToXMLstring(_loadedStatsData);
}

void CoordinatenDocClass_448::destroy()
{
    // Before appInit there is no content, and the layers used below are still null.
    if (_content) {
        opnieuwClicked();
        _grid->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &CoordinatenDocClass_448::setCoord});
        _coordDropzone->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &CoordinatenDocClass_448::removeMe});
    }
    destroyAndReset(_myButtonRow);
    ToolAppBase::destroy();
}

} // namespace vistrel
