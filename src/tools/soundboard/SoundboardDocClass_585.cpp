/*
 * Runs a board of letter tiles from the config. appInit() makes the tiles and, when sound is on,
 * loads their samples behind a progress dialog; progress() then calls buildBoard(), which lays out
 * the grid, the veil and the hidden view. A release on a tile goes through openTile(), which grows
 * the view out of that tile, and closing shrinks it back to the same spot. A loaded state waits in
 * _state until both it and the board are there, whichever comes first, and applyState() shows it.
 */
#include "tools/soundboard/SoundboardDocClass_585.h"

#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/soundboard/SoundboardTile.h"
#include "tools/soundboard/SoundboardTileView.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/progress/ZdProgressBar.h"

#include <QJsonArray>

#include <cmath>

namespace vistrel {

namespace {

using Self = SoundboardDocClass_585;

constexpr QSizeF BOARD{850, 500};
constexpr QRectF FRAME{4, 50, 842, 446};
constexpr double TITLE_SIZE = 30, TITLE_Y = 6;
/// A tile with its outline, and the room to its right and below it.
constexpr QSizeF CELL{SoundboardTile::SIZE.width() + 1, SoundboardTile::SIZE.height() + 1};
constexpr double BUTTON_WIDTH = 100;
constexpr Duration ANIMATION = 0.3s;
constexpr const char* WORDS_VISIBLE = "wordsVisible";
constexpr const char* SELECTED_TILE = "selectedTileId";

// Tiles in one row: 850 / (88 + 5) is 9.1, so nine. The tiny addition keeps a width that fits
// exactly from being rounded down by one.
int columns()
{
    return int((Self::GRID_WIDTH + 1e-9) / (CELL.width() + Self::TILE_MARGIN));
}

} // namespace

void registerSoundboard()
{
    TabletToolLoader::add<SoundboardDocClass_585>(585);
}

SoundboardDocClass_585::SoundboardDocClass_585() = default;

// Works the place out from the index with the same cell and margin as the grid in buildBoard(), so
// the two must change together. Index 12 is row 1, column 3: x is 9 + 3 * 93 = 288 and y is 58 +
// 89 = 147. A view 274 wide is then centred on 425, half the board.
QPointF Self::tilePosition(int index)
{
    const int perRow = columns();
    const int row = index / perRow;
    return GRID_POSITION +
           QPointF((index % perRow) * (CELL.width() + TILE_MARGIN), row * (CELL.height() + TILE_MARGIN));
}

void Self::appInit()
{
    if (std::exchange(_initialized, true))
        return;
    _sounds = make<SamplePlayer>();
    const QJsonArray entries = config["tiles"].toArray();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const QJsonObject entry = entries.at(index).toObject();
        const auto tile =
            make<SoundboardTile>(entry["letter"].toString(), entry["word"].toString(), entry["soundName"].toString());
        tile->setName(QString::number(index));
        _tiles.push_back(tile);
    }
    // With nothing to load there is no dialog, and the board stands at once.
    if (!config["soundEnabled"].toBool() || _tiles.empty())
        return buildBoard();
    const QString folder = onlineLocationAssets() + "assets/" + config["country"].toString() + "/";
    const QString ending = config["format"].toString();
    for (const auto& tile : _tiles)
        if (!tile->soundName.isEmpty())
            _sounds->addSound(tile->soundName, {}, folder + tile->soundName + ending);
    _loading = _app->addChild(make<ZdInfoDialog>(
        {.heading = lang->get("title"), .message = lang->get("loadingMessage"), .width = 450, .height = 120}));
    _loading->setPosition((BOARD.width() - 450) / 2, (BOARD.height() - 120) / 2);
    _progressBar = make<ZdProgressBar>(0, 420, 15);
    _loading->addMC(_progressBar, 10);
    // Starts last, so that progress() finds the dialog and the bar it has to fill and take away.
    _sounds->preloadSamples({this, &Self::progress});
}

void Self::progress(double share)
{
    if (_progressBar)
        _progressBar->setProgress(share);
    // Builds once, however often a full share is reported, and not at all without _app.
    if (share < 1 || _built || !_app)
        return;
    // The dialog and the bar are let go here, so destroy() later finds nothing left of them to
    // destroy again.
    if (_loading) {
        _loading->removeFromParent();
        _loading->destroy();
        _loading = {};
    }
    if (_progressBar)
        std::exchange(_progressBar, {})->destroy();
    buildBoard();
}

void Self::buildBoard()
{
    DrawRoundedBox::doDraw(_app->graphics(), {0, 0, BOARD.width(), BOARD.height()},
                           {.borderWidth = 0, .fillColor = BaseStyles::colorWhite});
    DrawRoundedBox::doDraw(_app->graphics(), FRAME, {.color = SoundboardTile::OUTLINE, .borderWidth = 2});
    _title = _app->addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = lang->get("title"), .size = TITLE_SIZE, .width = BOARD.width()}));
    _title->setPosition(std::round((BOARD.width() - _title->width()) / 2), TITLE_Y);

    _wordsButton = _menu->addChild(make<ZdButton>({.label = lang->get("hideWords"),
                                                   .width = BUTTON_WIDTH,
                                                   .onClick = {this, &Self::toggleWords},
                                                   .multiLine = false}));
    _wordsButton->setName("wordsButton");

    _grid = _app->addChild(make<ZdGridLayout>(ZdGridLayout::Options{
        .size = GRID_WIDTH, .snapToPixel = true, .forceWidth = CELL.width(), .forceHeight = CELL.height()}));
    _grid->setMargin(0, TILE_MARGIN, TILE_MARGIN, 0);
    _grid->setPosition(GRID_POSITION);
    for (const auto& tile : _tiles) {
        _grid->addChild(tile);
        // The listeners hold a plain pointer, as a counted one kept by the tile's own listener
        // would keep the tile alive.
        tile->addEventListener(MouseEvent::ROLL_OVER, {this, [tile = tile.get()](MouseEvent&) {
                                                           tile->setBackgroundColor(SoundboardTile::HOVER_FILL);
                                                       }});
        tile->addEventListener(MouseEvent::ROLL_OUT, {this, [tile = tile.get()](MouseEvent&) {
                                                          tile->setBackgroundColor(SoundboardTile::FILL);
                                                      }});
        tile->addEventListener(MouseEvent::MOUSE_UP,
                               {this, [this, tile = tile.get()](MouseEvent&) { tileReleased(tile); }});
    }
    _grid->positionItems();

    // Added after the grid and before the view, so it lies between them: it whitens the tiles, and
    // a release on it closes the view.
    _veil = _app->addChild(make<Sprite>());
    _veil->setName("veil");
    _veil->graphics().fillRect(FRAME, BaseStyles::colorWhite);
    _veil->setAlpha(0);
    _veil->setVisible(false);
    _veil->addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent&) { closeSoundboardTileView(); }});

    _view = _app->addChild(make<SoundboardTileView>(*this));
    _view->setName("tileView");
    _view->setVisible(false);
    // Set before applyState(), which does nothing until the board is built.
    _built = true;
    applyState();
}

void Self::tileReleased(const Ref<SoundboardTile>& tile)
{
    // The view stays visible until shrunk(), so a tile cannot be opened by hand while another is
    // still closing.
    if (_view->visible())
        return;
    const auto found = std::ranges::find(_tiles, tile);
    if (found != _tiles.end())
        openTile(int(found - _tiles.begin()));
}

void Self::openTile(int index)
{
    if (!_built || index < 0 || index >= int(_tiles.size()))
        return;
    const auto& tile = _tiles.at(std::size_t(index));
    // Stops a closing still under way; its shrunk() would otherwise hide the view that opens here
    // and clear the selection.
    Tween::killTweensOf(_view);
    Tween::killTweensOf(_veil);
    _closing = false;
    _selectedTileId = index;
    // The tile's middle, taken through global coordinates because the tile lies in the grid and
    // the view in _app. closeSoundboardTileView() shrinks back to it.
    _selectedCentre =
        _app->globalToLocal(tile->localToGlobal({SoundboardTile::SIZE.width() / 2, SoundboardTile::SIZE.height() / 2}));
    _veil->setVisible(true);
    Tween::to(_veil, ANIMATION, {.alpha = VEIL_ALPHA});
    _view->selectTile(tile, _wordsVisible);
    _view->setPosition(_selectedCentre);
    _view->setScale(0);
    _view->setVisible(true);
    const QPointF rest = tilePosition(VIEW_PLACE);
    Tween::to(_view, ANIMATION, {.x = rest.x(), .y = rest.y(), .scale = 1, .onComplete = {this, &Self::grown}});
}

// The sound waits until the view has reached its full size; closing it earlier kills the tween,
// and nothing is heard.
void Self::grown()
{
    if (const auto& tile = _view->selectedTile())
        playSound(tile->soundName);
}

void Self::playSound(const QString& name)
{
    if (_sounds && config["soundEnabled"].toBool())
        _sounds->play(name);
}

void Self::closeSoundboardTileView()
{
    if (_closing || !_view || !_view->visible())
        return;
    _closing = true;
    Tween::killTweensOf(_view);
    Tween::to(_veil, ANIMATION, {.alpha = 0});
    Tween::to(_view, ANIMATION,
              {.x = _selectedCentre.x(), .y = _selectedCentre.y(), .scale = 0, .onComplete = {this, &Self::shrunk}});
}

void Self::shrunk()
{
    _veil->setVisible(false);
    _view->setVisible(false);
    _selectedTileId = -1;
    _closing = false;
}

void Self::toggleWords()
{
    _wordsVisible = !_wordsVisible;
    if (_wordsButton)
        _wordsButton->setLabelText(lang->get(_wordsVisible ? "hideWords" : "showWords"));
    for (const auto& tile : _tiles)
        tile->toggleWord(_wordsVisible);
    if (_view)
        _view->toggleWord(_wordsVisible);
}

QString Self::saveState()
{
    // Asked before the board is built, a loaded state has not been shown yet: it is still the truth, and is kept
    // as it came in, to be applied once the board stands.
    if (_stateLoaded)
        return jsonObjectToXMLstring(_state);
    // Starts from what was loaded, so keys this tool does not use are written back unchanged.
    QJsonObject state = _state;
    state[WORDS_VISIBLE] = _wordsVisible;
    state[SELECTED_TILE] = _selectedTileId;
    return jsonObjectToXMLstring(state);
}

void Self::setLoadedData(const Xml& state)
{
    _state = XMLtoJsonObject(state);
    _stateLoaded = true;
    applyState();
}

void Self::applyState()
{
    if (!_built || !_stateLoaded)
        return;
    // From here on the live fields are what saveState() writes.
    _stateLoaded = false;
    if (!_state.contains(WORDS_VISIBLE) || !_state.contains(SELECTED_TILE))
        return;
    // A fresh board shows the words, so one toggle hides them.
    if (!_state[WORDS_VISIBLE].toBool(true))
        toggleWords();
    // Accepts a whole number within the list: with 20 tiles, 0 to 19. The -1 of no selection, 20
    // and 2.5 open nothing.
    const double saved = _state[SELECTED_TILE].toDouble(-1);
    if (saved >= 0 && saved < double(_tiles.size()) && saved == std::floor(saved))
        openTile(int(saved));
}

void Self::destroy()
{
    if (_wordsButton) {
        _wordsButton->removeFromParent();
        std::exchange(_wordsButton, {})->destroy();
    }
    for (const Ref<Object>& part :
         std::initializer_list<Ref<Object>>{_sounds, _loading, _progressBar, _title, _grid, _view})
        if (part)
            part->destroy();
    for (const Ref<DisplayObject>& shown :
         std::initializer_list<Ref<DisplayObject>>{_loading, _title, _grid, _veil, _view})
        if (shown)
            shown->removeFromParent();
    // With the references empty, closeSoundboardTileView() and playSound() do nothing when called
    // after this.
    _sounds = {};
    _loading = {};
    _progressBar = {};
    _title = {};
    _grid = {};
    _veil = {};
    _view = {};
    _tiles.clear();
    _state = {};
    if (_app)
        _app->graphics().clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
