/*
 * Runs a tray of letter sources and the zone in which the tiles made from them lie. The
 * configuration gives the letters and the look; appInit then builds the menu and the tray. Sources
 * and checkboxes are kept in two maps under the same letter, which is how a box finds the source
 * it shows or hides. A dropped tile snaps to the grid and is taken away if the pointer is outside
 * the zone. The laid tiles have no list of their own: tiles() reads them from the children of
 * _dropzone for saving, clearing and destroying.
 */
#include "tools/letters/LettersLeggenDocClass_431.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"

#include <QJsonArray>

namespace vistrel {

namespace {

// The dotted clip and the layer of tiles both stand here, so a tile's position, also in saved
// data, counts from the corner of the zone.
constexpr QPointF ZONE_AT{75, 55};
constexpr QRectF LAY_BOX{15, 15, 820, 300};
constexpr QRectF TRAY_BOX{15, 332, 820, 150};
constexpr QPointF TRAY_AT{42, 364};
constexpr double DROP_SIZE = 1;
constexpr double DRAG_SIZE = 1.2;
constexpr int BOXES_A_ROW = 6;
constexpr double BOX_STEP_X = 49;
constexpr double BOX_STEP_Y = 31;
constexpr double ALL_BUTTON_WIDTH = 140;
constexpr double PANEL_MARGIN = 8;
/// Where a saved tile may lie in the lay zone: a few cells round the zone, where a drop inside its box can put one.
constexpr QRectF SAVED_TILES{-200, -200, 1200, 700};
// Saved texts are cut to this many characters before a tile is made of them.
constexpr int LONGEST_LETTER = 4;

} // namespace

void registerLetters()
{
    // The three tools share one class and differ in what their configuration says.
    for (const int id : {431, 516, 441})
        TabletToolLoader::add<LettersLeggenDocClass_431>(id);
}

LettersLeggenDocClass_431::LettersLeggenDocClass_431()
{
    _languageType = QStringLiteral("xml");
}

QPointF LettersLeggenDocClass_431::snapToGrid(QPointF position)
{
    // Rounding down, not towards zero, keeps the cells left of and above the origin as large as
    // the others. For example (230, 130) lies in column 2, row 1 and becomes (250, 170), while x =
    // -30 lies in column -1 and becomes -50. The offset is smaller than a cell in both directions,
    // so a position that has been snapped stays where it is when snapped again.
    return {std::floor(position.x() / CELL_WIDTH) * CELL_WIDTH + CELL_OFFSET,
            std::floor(position.y() / CELL_HEIGHT) * CELL_HEIGHT + CELL_OFFSET};
}

void LettersLeggenDocClass_431::appInit()
{
    // _dropzone doubles as the sign that the tool has been built; destroy() clears it again.
    if (_dropzone)
        return;
    _keepsState = config["keepsState"].toBool(true);
    const QString fixed = toText(config["fixedLetters"]);
    // A list in the configuration goes before the characters of the language; both are separated
    // by commas.
    itemArray = (fixed.isEmpty() ? lang->get("characters") : fixed).split(QLatin1Char(','));
    const QString contentClass = toText(config["contentClass"]);
    Ref<Sprite> holder = _app;
    // With a backdrop clip, the zone and the tiles become its children; without one, two plain
    // boxes are drawn and the zone goes straight into the application.
    if (!contentClass.isEmpty()) {
        _content = _app->addChild(assetLibrary->instanceClip(contentClass));
        holder = _content;
    } else {
        const auto boxes = _app->addChild(make<Sprite>());
        const DrawRoundedBox::Content look{.rounding = 14, .borderWidth = 3};
        DrawRoundedBox::drawContentBox(boxes->graphics(), LAY_BOX, look);
        DrawRoundedBox::drawContentBox(boxes->graphics(), TRAY_BOX, look);
    }
    _dropzoneHit = holder->addChild(assetLibrary->instanceClip(toText(config["zoneClass"])));
    _dropzoneHit->setName("stippelZone");
    _dropzoneHit->setPosition(ZONE_AT);
    // The layer must exist before setupDragableItems, which hands it to the sources as the place
    // to create their tiles in. It joins the display list last, so that the tiles are drawn over
    // the zone and the tray.
    _dropzone = make<Sprite>();
    _dropzone->setName("layer");
    _dropzone->setPosition(ZONE_AT);
    setupToolMenu();
    setupDragableItems();
    holder->addChild(_dropzone);
}

// Makes the picture in the tray as well as the tiles dragged from it. Without a tile class in the
// configuration, the letter itself names the clip to use, and such a clip need not have a text
// field to write the letter in.
Ref<DragItem> LettersLeggenDocClass_431::makeTile(const QString& letter) const
{
    const QString tileClass = toText(config["tileClass"]);
    const auto tile = make<DragItem>();
    tile->addChild(assetLibrary->instanceClip(tileClass.isEmpty() ? letter : tileClass));
    tile->setMouseChildren(false);
    if (const auto text = tile->find<TextField>("letterAlpha"))
        text->setText(letter);
    return tile;
}

void LettersLeggenDocClass_431::setupDragableItems()
{
    Ref<DisplayObjectContainer> trayParent = _app;
    QPointF at = TRAY_AT;
    // A backdrop may bring its own place for the tray, a clip named "menu"; the tray then starts
    // at the origin of that clip instead of at TRAY_AT.
    if (_content)
        if (const auto menu = _content->find<MovieClip>("menu")) {
            trayParent = menu;
            at = {};
        }
    _menuRow = trayParent->addChild(make<Sprite>());
    _menuRow->setName("tray");
    _menuRow->setPosition(at);
    const double scale = std::clamp(toNumber(config["trayScale"]), 0.1, 1.0);
    // The three numbers are the gap between pictures, the gap between rows and the top of the
    // first row.
    const QJsonArray steps = config["traySteps"].toArray();
    const double stepX = toNumber(steps.at(0)), stepY = toNumber(steps.at(1));
    double x = 0, y = toNumber(steps.at(2));
    for (int index = 0; index < itemArray.size(); ++index) {
        const QString letter = itemArray.at(index);
        // The callback holds its own copy of the letter, as it runs long after this round of the
        // loop. The "alpha" setting travels with the tile, and saveState falls back on it for
        // tiles without a text field.
        const auto source = make<DragCreateObject>(
            DragCreateObject::Options{.objectSettings = {{"value", 1}, {"alpha", letter}},
                                      .makeItem = {this, [this, letter] { return makeTile(letter); }},
                                      .createInMC = _dropzone,
                                      .dragShadowOn = true,
                                      .dropShadowOn = true,
                                      .dropFunction = {this, &LettersLeggenDocClass_431::dropMe}});
        source->dragSize = DRAG_SIZE;
        source->dropSize = DROP_SIZE;
        source->setName(QStringLiteral("creator_%1").arg(letter));
        const auto picture = source->addChild(makeTile(letter));
        picture->setScale(scale);
        const QRectF bounds = picture->getBounds(source);
        // Moves the picture so that its visible corner lies at the origin of the source. A clip
        // drawn around its centre with a left edge at -20 is shifted 20 to the right, after which
        // widths alone are enough to place the sources in a row.
        picture->setPosition(-bounds.left(), -bounds.top());
        // A new row starts at index 18, 36 and so on. Index 0 must be left out, because it also
        // divides evenly and would push the first row down.
        if (index > 0 && index % TRAY_ROW == 0) {
            x = 0;
            y += bounds.height() + stepY;
        }
        source->setPosition(x, y);
        x += bounds.width() + stepX;
        _menuRow->addChild(source);
        itemCreators[letter] = source;
    }
}

void LettersLeggenDocClass_431::setupToolMenu()
{
    // The menu is built before the sources exist. That works because the callbacks below look up
    // itemCreators when they are clicked, not while they are made.
    _buttonRow = _menu->addChild(make<XRow>());
    const auto again = _buttonRow->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("opnieuw"), .width = 100, .onClick = {this, &LettersLeggenDocClass_431::clearCounter}}));
    again->setName("opnieuw");
    _lettersButton = _buttonRow->addMC(
        make<ZdButton>(ZdButton::Options{.label = lang->get("lettersZichtbaar"),
                                         .width = 150,
                                         .onClick = {this, &LettersLeggenDocClass_431::toggleFlyout}}));
    _lettersButton->setName("lettersZichtbaar");
    _buttonRow->positionObjects();

    // The themed variant names its own, Dutch, flyout texts.
    const QString title = toText(config["flyoutTitle"]);
    const bool themed = !title.isEmpty();
    const auto content = make<Sprite>();
    // The plain tools show their boxes on a white panel; the themed one has none.
    const double margin = themed ? 0 : PANEL_MARGIN;
    const auto boxes = content->addChild(make<Sprite>());
    boxes->setPosition(margin, margin);
    for (int index = 0; index < itemArray.size(); ++index) {
        const QString letter = itemArray.at(index);
        const auto box = boxes->addChild(
            make<ZdCheckbox>(letter, Callback<void()>{this, [this, letter] {
                                                          // The box is looked up by its letter because it is
                                                          // still being constructed when this callback is
                                                          // made.
                                                          const auto shown = itemCreatorsButtons.at(letter);
                                                          itemCreators.at(letter)->setVisible(shown->selected());
                                                      }}));
        box->setTextWidth(30);
        box->setSelected(true);
        // Six boxes fill a row: index 8 lands in row 1, column 2, at (98, 31).
        const int row = index / BOXES_A_ROW;
        box->setPosition(BOX_STEP_X * (index % BOXES_A_ROW), BOX_STEP_Y * row);
        itemCreatorsButtons[letter] = box;
    }
    // Rounds up, so that a partly filled row counts too: 26 letters take 5 rows and 24 take 4.
    // With 5 rows the buttons start at 159.
    const int rows = (int(itemArray.size()) + BOXES_A_ROW - 1) / BOXES_A_ROW;
    const double buttonsY = BOX_STEP_Y * rows + 4;
    const auto all = content->addChild(
        make<ZdButton>(ZdButton::Options{.label = themed ? QStringLiteral("Alles aan") : lang->get("allesAan"),
                                         .width = ALL_BUTTON_WIDTH,
                                         .onClick = {this, [this] { setAllLetterVisibility(true); }}}));
    all->setPosition(margin, margin + buttonsY);
    const auto none = content->addChild(
        make<ZdButton>(ZdButton::Options{.label = themed ? QStringLiteral("Alles uit") : lang->get("allesUit"),
                                         .width = ALL_BUTTON_WIDTH,
                                         .onClick = {this, [this] { setAllLetterVisibility(false); }}}));
    none->setPosition(margin + ALL_BUTTON_WIDTH + 10, margin + buttonsY);
    if (!themed) {
        // The panel is as wide as the wider of its two parts, the boxes (294) or the two buttons
        // with their gap (290), plus a margin on both sides, which makes 310. It is drawn on
        // content itself and so lies behind the boxes and buttons, which are its children.
        const double width = std::max(BOX_STEP_X * BOXES_A_ROW, 2 * ALL_BUTTON_WIDTH + 10) + 2 * margin;
        content->graphics().beginFill(0xFFFFFF);
        content->graphics().drawRoundRect(0, 0, width, buttonsY + ZdButton::DEFAULT_HEIGHT + 2 * margin, 8);
        content->graphics().endFill();
    }
    _flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = content,
                                                                       .direction = ZdFlyoutArea::Direction::Up,
                                                                       .titleBar = true,
                                                                       .title = title,
                                                                       .closeButton = !themed,
                                                                       .closeOnClickOutside = !themed}));
    _flyout->setName("lettersFlyout");
}

void LettersLeggenDocClass_431::toggleFlyout()
{
    _flyout->getRectangleFrom(_lettersButton);
    _flyout->toggleVisibility(true);
}

void LettersLeggenDocClass_431::setAllLetterVisibility(bool on)
{
    // The box and the source are both set here, so the tray does not depend on a box reporting a
    // change made by code. The lookup with at() relies on both maps having the same letters.
    for (const auto& [letter, box] : itemCreatorsButtons) {
        box->setSelected(on);
        itemCreators.at(letter)->setVisible(on);
    }
}

Ref<DragCreateObject> LettersLeggenDocClass_431::creator(const QString& letter) const
{
    // An unknown letter gives an empty reference; looking it up with [] would add an empty entry
    // to the map.
    const auto found = itemCreators.find(letter);
    return found == itemCreators.end() ? Ref<DragCreateObject>() : found->second;
}

Ref<ZdCheckbox> LettersLeggenDocClass_431::letterBox(const QString& letter) const
{
    const auto found = itemCreatorsButtons.find(letter);
    return found == itemCreatorsButtons.end() ? Ref<ZdCheckbox>() : found->second;
}

std::vector<Ref<DragItem>> LettersLeggenDocClass_431::tiles() const
{
    // The result is a separate list that holds its own references, so callers can destroy tiles
    // while they walk through it. Before the tool is built and after it is destroyed the list is
    // empty.
    std::vector<Ref<DragItem>> found;
    if (_dropzone)
        for (const auto& child : _dropzone->children())
            if (auto tile = child.as<DragItem>())
                found.push_back(std::move(tile));
    return found;
}

void LettersLeggenDocClass_431::dropMe(const Ref<DragItem>& item)
{
    // The tile is snapped first, but whether it stays depends on the pointer, compared with the
    // bounds of the zone in stage coordinates. A tile let go just inside the edge therefore stays,
    // even if its cell reaches outside. Without a stage there is no pointer to compare, and the
    // tile goes.
    item->setPosition(snapToGrid(item->position()));
    const auto onStage = stage();
    if (!onStage || !_dropzoneHit->getBounds(onStage).contains(onStage->mousePosition()))
        shrinkAway(item, {item, [item] { item->destroy(); }});
}

void LettersLeggenDocClass_431::clearCounter()
{
    for (const auto& tile : tiles())
        shrinkAway(tile, {tile, [tile] { tile->destroy(); }});
}

// Needs at least one source, since an unknown letter borrows the first one; setLoadedData checks
// this before it calls.
Ref<DragItem> LettersLeggenDocClass_431::layTile(const QString& letter, QPointF position)
{
    // A letter that the list no longer holds is laid all the same, by the first creator.
    const auto source = creator(letter) ? creator(letter) : itemCreators.begin()->second;
    const auto tile = source->createItem(position, QJsonObject{{"value", 1}, {"alpha", letter}});
    // The source writes its own letter on the tile it makes. For a borrowed source that is the
    // wrong one, so the text is set again here.
    if (const auto text = tile->find<TextField>("letterAlpha"))
        text->setText(letter);
    return tile;
}

void LettersLeggenDocClass_431::setLoadedData(const Xml& state)
{
    if (!_keepsState)
        return;
    try {
        // If the state cannot be read, the assignment does not take place and the zone stays as it
        // was.
        _loadedStatsData = XMLtoJsonObject(state);
    } catch (const std::exception&) {
        return;
    }
    if (itemCreators.empty())
        return;
    int laid = 0;
    for (const auto& entry : _loadedStatsData["letters"].toArray()) {
        // Entries are counted before they are looked at, so empty ones use up the limit as well;
        // reading stops at entry 401.
        if (++laid > MOST_TILES)
            break;
        const QJsonObject data = entry.toObject();
        const QString letter = toText(data["text"]).left(LONGEST_LETTER);
        if (letter.isEmpty())
            continue;
        // Positions are limited but not snapped again: an x of 5000 becomes 1000, the right edge
        // of SAVED_TILES, and a y of 5000 becomes 500.
        layTile(letter, {std::clamp(toNumber(data["x"]), SAVED_TILES.left(), SAVED_TILES.right()),
                         std::clamp(toNumber(data["y"]), SAVED_TILES.top(), SAVED_TILES.bottom())});
    }
}

QString LettersLeggenDocClass_431::saveState()
{
    if (!_keepsState)
        return ToolAppBase::saveState();
    QJsonArray letters;
    for (const auto& tile : tiles()) {
        const auto text = tile->find<TextField>("letterAlpha");
        letters.append(QJsonObject{
            {"text", text ? text->text() : toText(tile->objectSettings["alpha"])}, {"x", tile->x()}, {"y", tile->y()}});
    }
    // Replaces just the letters, so other values that came with the loaded state are written back
    // with them.
    _loadedStatsData["letters"] = letters;
    return jsonObjectToXMLstring(_loadedStatsData);
}

void LettersLeggenDocClass_431::destroy()
{
    for (auto& [letter, source] : itemCreators)
        source->destroy();
    itemCreators.clear();
    itemCreatorsButtons.clear();
    // The tiles have to be collected while _dropzone is still set. Their tweens are stopped first,
    // because a tile that is still shrinking has a callback waiting that would destroy it a second
    // time.
    for (const auto& tile : tiles()) {
        Tween::killTweensOf(tile);
        tile->destroy();
    }
    destroyAndReset(_flyout, _buttonRow);
    if (_dropzone)
        _dropzone->removeChildren();
    _dropzone = {};
    _dropzoneHit = {};
    _content = {};
    _menuRow = {};
    itemArray.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
