/*
 * Builds the sorting game, its menu and its reward, and runs them from mouse and timer events.
 * appInit creates the menu, then the field, and newGame deals the first items. Picking up an item
 * moves it from the tray or a column to the field layer; dropping it hands it to a column or back
 * to the tray. In practice an accepted drop advances the bar, and a full bar starts the balloons.
 * Menu callbacks that change the criterion, shapes, colours or game size end in newGame, which
 * sets up the columns and tray again from those settings.
 */
#include "tools/vormenKleurenSorteren/VormenKleurenSorterenDocClass_527.h"

#include "platform/events/InputEvents.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/rewards/Balon.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"
#include "tools/vormenKleurenSorteren/SortingContainers.h"
#include "widgets/audio/Mp3Player.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdList.h"
#include "widgets/ui/practice/ZdProgressPractice.h"

namespace vistrel {

namespace {

using namespace SortingRules;

constexpr double BUTTON_HEIGHT = 27;
constexpr std::array<double, COLUMN_COUNT> COLUMN_X{0, 150, 300, 450};
constexpr double COLUMN_Y = 20;
constexpr QPointF TRAY_AT{0, 350};
constexpr QPointF BAR_AT{590, 22};
// Above the menu strip, which covers the field from y 500.
constexpr QPointF VOLUME_AT{660, 455};
constexpr QPointF STOP_AT{710, 455};
constexpr int BALLOONS = 4;
constexpr Duration REWARD_TIME = 20s;
// Frame numbers of the volume button's clip, passed to gotoAndStop.
constexpr int SOUND_ON = 1;
constexpr int SOUND_OFF = 2;

// Draws a random position, moves that entry to the result and repeats until nothing is left. From
// {4, 7, 9} the draws 1, 0, 0 give {7, 4, 9}. The list is taken by value, so the caller's
// selection keeps its order; an empty list comes back empty.
std::vector<int> shuffled(std::vector<int> list)
{
    std::vector<int> out;
    while (!list.empty()) {
        const int index = Random::between(0, int(list.size()) - 1);
        out.push_back(list.at(std::size_t(index)));
        list.erase(list.begin() + index);
    }
    return out;
}

// Clamps the index instead of failing: -1 gives the first colour, and a number that is too high
// gives the one at SHAPE_COUNT - 1. Colours share the limit of the shapes, so the palette must
// hold at least SHAPE_COUNT entries.
Rgb paletteColour(int index)
{
    return PALETTE.at(std::size_t(std::clamp(index, 0, SHAPE_COUNT - 1)));
}

} // namespace

void registerVormenKleurenSorteren()
{
    // The key is the same number that the constructor stores in id.
    TabletToolLoader::add<VormenKleurenSorterenDocClass_527>(527);
}

VormenKleurenSorterenDocClass_527::VormenKleurenSorterenDocClass_527()
{
    id = 527;
    _languageType = "xml";
}

void VormenKleurenSorterenDocClass_527::appInit()
{
    // Sets the flag and tests its old value in one step, so a second call builds nothing twice.
    // activateListeners also tests this flag, so it has to be set before the call at the end.
    if (std::exchange(_appInitialized, true))
        return;
    _foutSound = make<Mp3Player>();
    _applause = make<Mp3Player>();
    _balonTimer = make<Timer>(REWARD_TIME, 1);
    _volumeButton = assetLibrary->instanceClip("vormenkleurensorteren_vormenkleur_volumeButton");
    _volumeButton->setName("volumeButton");
    _volumeButton->setPosition(VOLUME_AT);
    _volumeButton->setButtonMode(true);
    _volumeButton->setMouseChildren(false);
    // Matches the initial soundPlaying = true; volumeSwitch keeps the frame and the flag in step
    // from here on.
    _volumeButton->gotoAndStop(SOUND_ON);
    _stopButton = assetLibrary->instanceClip("vormenkleurensorteren_vormenkleur_stopButton");
    _stopButton->setName("stopButton");
    _stopButton->setPosition(STOP_AT);
    _stopButton->setButtonMode(true);
    _stopButton->setMouseChildren(false);
    // The menu comes first because setupApp calls showLists and showControls, which use the lists
    // and checkboxes made here. The listeners come last, since they attach to the buttons, the
    // timer and both lists.
    setupToolMenu();
    setupApp();
    activateListeners(true);
}

void VormenKleurenSorterenDocClass_527::setupToolMenu()
{
    _menuRow = _menu->addChild(make<XRow>(0, 0));
    _opnieuwButton = _menuRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                                      .width = 100,
                                                                      .height = BUTTON_HEIGHT,
                                                                      .onClick = {this, [this] { opnieuwClicked(); }},
                                                                      .multiLine = false}),
                                     {.constrainWidth = 110});
    _opnieuwButton->setName("opnieuw");
    _checkboxOefenModus = _menuRow->addMC(
        make<ZdCheckbox>(lang->get("oefenModus"), Callback<void()>{this, [this] { practiceModeClicked(); }}));
    _checkboxOefenModus->setName("oefenModus");
    _checkboxOefenModus->setY(3);
    _checkboxOefenModus->setTextWidth(150);
    _buttonSettings = _menuRow->addMC(
        make<ZdButton>(ZdButton::Options{.width = 27,
                                         .height = BUTTON_HEIGHT,
                                         .icon = toolBridge->getIcon("mcIconSettings", BaseStyles::colorWhite),
                                         .onClick = {this, [this] { _settingsFlyout->toggleVisibility(true); }}}),
        {.extraOffset = 10, .constrainWidth = 30});
    _buttonSettings->setName("settings");
    // The key serves both as the language key of the label and as the name of the button.
    const auto picker = [this](const char* key, Callback<void()> onClick, double gap) {
        const auto button = _menuRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get(key),
                                                                             .width = 100,
                                                                             .height = BUTTON_HEIGHT,
                                                                             .onClick = std::move(onClick),
                                                                             .multiLine = false}),
                                            {.extraOffset = gap});
        button->setName(key);
        return button;
    };
    _vormKiezer = picker("vormKiezer", {this, [this] { _shapeFlyout->toggleVisibility(true); }}, 110);
    _kleurKiezer = picker("kleurKiezer", {this, [this] { _colorFlyout->toggleVisibility(true); }}, 6);

    // The settings: the criterion, and the number of items of a game.
    const auto settings = make<YColumn>(0, 4);
    // The callbacks pass 1 for shape, 2 for colour and 3 for random; settingsClicked needs the
    // number to know which box was clicked.
    const auto box = [&](const Ref<YColumn>& column, const char* key, Callback<void()> onClick) {
        const auto made = column->addMC(make<ZdCheckbox>(lang->get(key), std::move(onClick)));
        made->setName(key);
        made->setTextWidth(200);
        return made;
    };
    _checkboxSettingsShape = box(settings, "settingShape", {this, [this] { settingsClicked(1); }});
    _checkboxSettingsColor = box(settings, "settingColor", {this, [this] { settingsClicked(2); }});
    _checkboxSettingsRandom = box(settings, "settingRandom", {this, [this] { settingsClicked(3); }});
    settings->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get("settingNumberOfShapes"), .width = 220}),
                    {.extraOffset = 6});
    // Runs parallel to GAME_SIZES and _numberBoxes: the same index must mean the same game size in
    // all three, as showControls ticks the boxes by index.
    const std::array<const char*, 4> numberKeys{"TenShapes", "TwentyShapes", "ThirtyShapes", "FiftyShapes"};
    for (std::size_t row = 0; row < 2; ++row) {
        const auto line = settings->addMC(make<XRow>(0, 10));
        for (std::size_t column = 0; column < 2; ++column) {
            // Row 1, column 0 gives index 2, so "ThirtyShapes" is paired with the third game size.
            const std::size_t index = row * 2 + column;
            const int number = GAME_SIZES.at(index);
            const auto made =
                line->addMC(make<ZdCheckbox>(lang->get(numberKeys.at(index)),
                                             Callback<void()>{this, [this, number] { settingNumberChange(number); }}),
                            {.constrainWidth = 110});
            made->setName(numberKeys.at(index));
            made->setTextWidth(80);
            _numberBoxes.at(index) = made;
        }
        line->positionObjects();
    }
    settings->positionObjects();
    _settingsFlyout = addFlyout(settings, "instellingen", _buttonSettings);

    std::vector<ListItemData> shapes;
    shapes.reserve(SHAPE_COUNT);
    // The position in the list has to equal the shape number, because checkShapes takes the
    // selected positions over as shapes.
    for (int shape = 0; shape < SHAPE_COUNT; ++shape)
        shapes.push_back({.text = QString::number(shape), .mc = assetLibrary->instanceClip(shapeImageName(shape))});
    _myShapeList = make<ZdList>(ZdList::Options{.data = shapes,
                                                .itemClass = listItemClass<ZdListItemSprite>,
                                                .itemWidth = 60,
                                                .itemHeight = 60,
                                                .maxBeforeWrap = 125,
                                                .multiSelect = true});
    _myShapeList->setName("shapeList");
    _shapeFlyout = addFlyout(_myShapeList, "vormenKiezen", _vormKiezer);
    // Set after addFlyout has closed the new flyout, so that first close cannot reach checkShapes
    // and start a game before setupApp has made the columns and the tray.
    _shapeFlyout->onCloseCallFunction({this, [this] { checkShapes(); }});

    std::vector<ListItemData> colours;
    colours.reserve(PALETTE.size());
    for (const Rgb colour : PALETTE)
        colours.push_back({.text = QString::number(colour, 16), .color = colour, .lineColorInActive = 0xCCCCCC});
    // Each change of the selection is copied to _selectedColors at once, but no game starts yet;
    // checkColors applies the rules and deals again when the flyout closes. The shape list has no
    // such callback and is read only on closing.
    _myColorList = make<ZdList>(ZdList::Options{
        .data = colours,
        .itemClass = listItemClass<ZdListItemColor>,
        .onSelect = {this, [this](int, const QString&) { _selectedColors = _myColorList->getSelectedItems(); }},
        .itemWidth = 29,
        .itemHeight = 29,
        .maxBeforeWrap = 170,
        .padding = {2, 2, 2, 2},
        .multiSelect = true});
    _myColorList->setName("colorList");
    _colorFlyout = addFlyout(_myColorList, "kleurKiezen", _kleurKiezer);
    _colorFlyout->onCloseCallFunction({this, [this] { checkColors(); }});
}

// Makes a closed flyout that opens upwards from its button. The anchor must already stand in the
// menu row: the row is laid out first, so that the rectangle is taken from the button's final
// place. The title is a language key and also gives the name, so "kleurKiezen" becomes
// "kleurKiezenFlyout".
Ref<ZdFlyoutArea> VormenKleurenSorterenDocClass_527::addFlyout(const Ref<DisplayObject>& content, const char* title,
                                                               const Ref<ZdButton>& anchor)
{
    const auto flyout =
        _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = content,
                                                                 .direction = ZdFlyoutArea::Direction::Up,
                                                                 .titleBar = true,
                                                                 .title = lang->get(title),
                                                                 .closeButton = true}));
    flyout->setName(QString(title) + "Flyout");
    _menuRow->positionObjects();
    flyout->getRectangleFrom(anchor);
    flyout->close();
    return flyout;
}

// Builds the columns, the tray and the progress bar, then shows the current settings and deals.
// Columns and tray are both children of _field, which gives columnDrop one coordinate space to
// compare them in. The bar stays hidden until showControls finds a practice criterion.
void VormenKleurenSorterenDocClass_527::setupApp()
{
    _field = _app->addChild(make<Sprite>());
    for (std::size_t index = 0; index < _koloms.size(); ++index) {
        _koloms.at(index) = _field->addChild(make<vormenkleurenkolommenmaker>(
            Callback<void()>{this, [this] { _foutSound->play(onlineLocationAssets() + "assets/fout.mp3"); }}));
        _koloms.at(index)->setPosition(COLUMN_X.at(index), COLUMN_Y);
        _koloms.at(index)->setName(QString("column%1").arg(index));
    }
    _itemBox = _field->addChild(make<vormenkleurenItemMaker>(567, 115));
    _itemBox->setPosition(TRAY_AT);
    _itemBox->setName("tray");
    _practiceProgess = _app->addChild(make<ZdProgressPractice>());
    _practiceProgess->setPosition(BAR_AT);
    _practiceProgess->setName("progress");
    _practiceProgess->setVisible(false);
    showLists();
    showControls();
    newGame();
}

// Writes the stored selections back into the lists. Called after the rules have changed a
// selection, so that the lists show what the game really uses.
void VormenKleurenSorterenDocClass_527::showLists()
{
    _myColorList->setMultiSelection(_selectedColors);
    _myShapeList->setMultiSelection(_selectedShapes);
}

// Derives the whole menu from _practiceMode and _maxNumberOfShapes, so callers change those first
// and then call this. Free and Both show both pickers, Shape and Colour show only their own, and
// Mixed shows neither.
void VormenKleurenSorterenDocClass_527::showControls()
{
    const bool practice = _practiceMode != Criterion::Free;
    _checkboxOefenModus->setSelected(practice);
    _buttonSettings->setVisible(practice);
    _practiceProgess->setVisible(practice);
    _vormKiezer->setVisible(!practice || _practiceMode == Criterion::Shape || _practiceMode == Criterion::Both);
    _kleurKiezer->setVisible(!practice || _practiceMode == Criterion::Colour || _practiceMode == Criterion::Both);
    _checkboxSettingsShape->setSelected(_practiceMode == Criterion::Shape || _practiceMode == Criterion::Both);
    _checkboxSettingsColor->setSelected(_practiceMode == Criterion::Colour || _practiceMode == Criterion::Both);
    _checkboxSettingsRandom->setSelected(_practiceMode == Criterion::Mixed);
    for (std::size_t index = 0; index < _numberBoxes.size(); ++index)
        _numberBoxes.at(index)->setSelected(GAME_SIZES.at(index) == _maxNumberOfShapes);
    // Hidden and shown buttons change the layout of the row, so it is laid out before the flyouts
    // take their rectangles from the buttons.
    _menuRow->positionObjects();
    for (const auto& [flyout, anchor] :
         {std::pair{_settingsFlyout, _buttonSettings}, {_shapeFlyout, _vormKiezer}, {_colorFlyout, _kleurKiezer}})
        if (flyout)
            flyout->getRectangleFrom(anchor);
}

// Closes only what is open; a flyout that is already closed gets no second close.
void VormenKleurenSorterenDocClass_527::hideFlyouts()
{
    for (const auto& flyout : {_settingsFlyout, _shapeFlyout, _colorFlyout})
        if (flyout && flyout->visible())
            flyout->close();
}

void VormenKleurenSorterenDocClass_527::opnieuwClicked()
{
    hideFlyouts();
    newGame();
}

// Ends the running game and deals a new one. The order matters: held items and the reward go
// first, the columns get their models before generateItems, because generateObject copies shape
// and colour from them, and emptyItems resets the counters just before the new items are counted.
void VormenKleurenSorterenDocClass_527::newGame()
{
    dropItemsInHand();
    emptyColumns();
    stopBalonsClicked();
    setColumnPracticeSettings();
    emptyItems();
    generateItems();
}

// Switches between free sorting and practice. The flyouts close before the settings change, so
// whatever a close callback stores is replaced by the defaults below. Practice begins with sorting
// by shape; going back to free sorting resets the colours but keeps the chosen shapes. Both ways
// the game size returns to 20.
void VormenKleurenSorterenDocClass_527::practiceModeClicked()
{
    hideFlyouts();
    if (_checkboxOefenModus->selected()) {
        _selectedColors = PRACTICE_COLOURS;
        _selectedShapes = DEFAULT_SHAPES;
        _practiceMode = Criterion::Shape;
    } else {
        _selectedColors = FREE_COLOURS;
        _practiceMode = Criterion::Free;
    }
    _maxNumberOfShapes = 20;
    showLists();
    showControls();
    newGame();
}

// Turns the three boxes into one criterion. The boxes are read after the click has changed them.
// With shape and colour both ticked, unticking shape leaves colour, so the criterion goes from
// Both to Colour. Unticking random falls back to Shape. showControls then ticks the boxes again
// from the result, which also clears shape and colour when random is chosen.
void VormenKleurenSorterenDocClass_527::settingsClicked(int box)
{
    const bool shape = _checkboxSettingsShape->selected();
    const bool colour = _checkboxSettingsColor->selected();
    if (box == 3) {
        _practiceMode = _checkboxSettingsRandom->selected() ? Criterion::Mixed : Criterion::Shape;
        if (_practiceMode == Criterion::Mixed)
            selectRandomShapes();
    } else if (shape && colour) {
        _practiceMode = Criterion::Both;
    } else if (shape || colour) {
        _practiceMode = shape ? Criterion::Shape : Criterion::Colour;
    } else {
        // The only ticked box cannot be unticked: the other one takes over.
        _practiceMode = box == 1 ? Criterion::Colour : Criterion::Shape;
    }
    showControls();
    newGame();
}

void VormenKleurenSorterenDocClass_527::settingNumberChange(int number)
{
    _maxNumberOfShapes = number;
    // Ticks the boxes anew from the stored number, so clicking the active size does not leave it
    // unticked.
    showControls();
    newGame();
}

void VormenKleurenSorterenDocClass_527::checkColors()
{
    // The qualification is needed: inside the class, plain checkColors would find this member
    // function, which takes no arguments. The result can differ from what was ticked, hence
    // showLists after it.
    _selectedColors = SortingRules::checkColors(_myColorList->getSelectedItems(), _practiceMode != Criterion::Free);
    showLists();
    newGame();
}

void VormenKleurenSorterenDocClass_527::checkShapes()
{
    _selectedShapes = SortingRules::checkShapes(_myShapeList->getSelectedItems(), _practiceMode != Criterion::Free);
    showLists();
    newGame();
}

// Draws one shape for each column and draws again while the shape was already taken: 3, 3, 7 keeps
// 3 and 7 and replaces the second 3. The loop ends only because there are more shapes than
// columns.
void VormenKleurenSorterenDocClass_527::selectRandomShapes()
{
    std::vector<int> shapes;
    for (int index = 0; index < COLUMN_COUNT; ++index) {
        int drawn = Random::between(0, SHAPE_COUNT - 1);
        while (std::ranges::find(shapes, drawn) != shapes.end())
            drawn = Random::between(0, SHAPE_COUNT - 1);
        shapes.push_back(drawn);
    }
    _selectedShapes = shapes;
}

// Gives each column its model for the coming game and sets the bar and the reward back. It also
// runs for free sorting, where the criterion passed on is Free.
void VormenKleurenSorterenDocClass_527::setColumnPracticeSettings()
{
    emptyColumns();
    // One shape for all columns when sorting by colour, so that only the colour tells them apart.
    _vormPraticeMode = Random::between(0, SHAPE_COUNT - 1);
    const std::vector<int> shapes = shuffled(_selectedShapes);
    const std::vector<int> colours = shuffled(_selectedColors);
    for (std::size_t index = 0; index < _koloms.size(); ++index) {
        const auto& column = _koloms.at(index);
        column->practiceMode = _practiceMode;
        // The modulo repeats a short selection: in free sorting a single ticked shape goes to all
        // four columns. The lists must not be empty; the rules replace an empty choice by a
        // default list.
        column->shapeColor = paletteColour(colours.at(index % colours.size()));
        column->shape = _practiceMode == Criterion::Colour ? _vormPraticeMode : shapes.at(index % shapes.size());
        column->setPracticeShape(getShape(column->shape));
    }
    _toolBarProgress = 0;
    _rewardGiven = false;
    _practiceProgess->setProgress(0, false);
}

void VormenKleurenSorterenDocClass_527::emptyColumns()
{
    for (const auto& column : _koloms)
        column->removeItems();
}

// Empties the tray and restarts the count of made items, which decides in columnRaise whether the
// tray is refilled.
void VormenKleurenSorterenDocClass_527::emptyItems()
{
    _itemBox->removeItems();
    _currentNumberOfShapes = 0;
    _lastGeneratedColor = 0;
    _lastGeneratedShape = 0;
}

void VormenKleurenSorterenDocClass_527::dropItemsInHand()
{
    // What lies on the field is being dragged: it belongs to the game that ends, and lets go with it.
    if (!_field)
        return;
    for (const auto& child : _field->children())
        if (const auto item = child.as<DragItem>())
            item->destroy();
}

// Fills the tray at the start. These items count towards the game size, so later refills only
// supply the rest.
void VormenKleurenSorterenDocClass_527::generateItems()
{
    for (int index = 0; index < TRAY_PLACES; ++index)
        _itemBox->addItem(generateObject());
}

Ref<MovieClip> VormenKleurenSorterenDocClass_527::getShape(int shape) const
{
    return assetLibrary->instanceClip(shapeName(shape));
}

// Makes one draggable item and counts it. In practice it copies the model of a randomly drawn
// column, so there is a column it belongs to; in free sorting, or when the columns have all had
// their maximum, it combines a selected shape with a selected colour.
Ref<DragItem> VormenKleurenSorterenDocClass_527::generateObject()
{
    ++_currentNumberOfShapes;
    std::optional<std::pair<int, Rgb>> made;
    if (_practiceMode != Criterion::Free) {
        int drawn = Random::between(0, COLUMN_COUNT - 1);
        // One second draw makes repeats rarer without ruling them out: with four columns the
        // chance of the same draw twice running falls from 1 in 4 to 1 in 16.
        if (drawn == _lastGeneratedShape)
            drawn = Random::between(0, COLUMN_COUNT - 1);
        auto serving = _koloms.begin() + drawn;
        // A column that has already been served COLUMN_MADE_MAX items passes its turn to the first
        // column with room. If none has room, made stays empty and the free choice below takes
        // over.
        if ((*serving)->shapeCount >= COLUMN_MADE_MAX)
            serving =
                std::ranges::find_if(_koloms, [](const auto& column) { return column->shapeCount < COLUMN_MADE_MAX; });
        if (serving != _koloms.end()) {
            const auto& column = *serving;
            // When sorting by shape the colour does not count, so it may be any from the palette;
            // the other criteria take the colour of the column.
            const Rgb colour = column->practiceMode == Criterion::Shape
                                   ? paletteColour(Random::between(0, SHAPE_COUNT - 1))
                                   : column->shapeColor;
            made = {column->shape, colour};
            ++column->shapeCount;
            _lastGeneratedShape = drawn;
        }
    }
    if (!made) {
        const int shape = _selectedShapes.at(std::size_t(Random::between(0, int(_selectedShapes.size()) - 1)));
        int position = Random::between(0, int(_selectedColors.size()) - 1);
        // The same single second draw as for the columns, here on the position in the colour
        // selection rather than on the colour itself.
        if (position == _lastGeneratedColor)
            position = Random::between(0, int(_selectedColors.size()) - 1);
        _lastGeneratedColor = position;
        _lastGeneratedShape = shape;
        made = {shape, paletteColour(_selectedColors.at(std::size_t(position)))};
    }
    // The item carries its shape and colour as plain numbers beside the picture.
    const auto item = make<SimpleDraggableSprite>(
        DragOptions{.objectSettings = {{"shape", made->first}, {"color", double(made->second)}},
                    .pickupFunction = {this, &VormenKleurenSorterenDocClass_527::columnRaise},
                    .dropFunction = {this, &VormenKleurenSorterenDocClass_527::columnDrop},
                    .buttonMode = true});
    const auto picture = item->addChild(getShape(made->first));
    vormenkleurenkolommenmaker::colorClip(picture, made->second);
    return item;
}

// Takes an item out of the tray or its column and puts it on the field layer for the drag. An item
// held by neither is left as it is.
void VormenKleurenSorterenDocClass_527::columnRaise(const Ref<DragItem>& item)
{
    // Read before the item leaves its parent: the stage position is what lets it reappear at the
    // same spot in field coordinates instead of jumping.
    const QPointF onStage = item->localToGlobal({0, 0});
    if (_itemBox->holds(item)) {
        _itemBox->removeItem(item);
        _field->addChild(item);
        item->setPosition(_field->globalToLocal(onStage));
        // Only an item from the tray is replaced, and only while the game has items left. In a
        // game of 20 the tray is no longer refilled once 20 have been made.
        if (_currentNumberOfShapes < _maxNumberOfShapes)
            _itemBox->addNewItem(generateObject());
        return;
    }
    for (const auto& column : _koloms)
        if (column->holds(item)) {
            column->removeItem(item);
            _field->addChild(item);
            item->setPosition(_field->globalToLocal(onStage));
            // Back to full size, whatever scale the item had in the column.
            item->setScale(1);
            return;
        }
}

// Decides by overlap, with all rectangles measured in _field. The tray goes first: an item that
// touches both tray and column returns to the tray. Of several columns touched, the first in order
// gets the item, not the one covered most. An item that touches nothing also goes back to the
// tray.
void VormenKleurenSorterenDocClass_527::columnDrop(const Ref<DragItem>& item)
{
    const QRectF bounds = item->getBounds(_field);
    if (!bounds.intersects(_itemBox->getBounds(_field))) {
        for (const auto& column : _koloms)
            if (bounds.intersects(column->getBounds(_field))) {
                // Only an accepted item moves the bar.
                if (column->addItem(item))
                    updateProgressBar();
                return;
            }
    }
    giveBack(item);
}

void VormenKleurenSorterenDocClass_527::giveBack(const Ref<DragItem>& item)
{
    // Only an item that a full tray lets go leaves the game, and a new one is to be made for it.
    if (const auto gone = _itemBox->addExistingItem(item)) {
        gone->destroy();
        // Lowering the count makes room for the replacement: from 20 of 20 it drops to 19, and the
        // next item taken from the tray brings a new one.
        --_currentNumberOfShapes;
    }
}

void VormenKleurenSorterenDocClass_527::updateProgressBar()
{
    if (_practiceMode == Criterion::Free)
        return;
    // The sum keeps its raw value and only the display is capped: ten steps of 0.101 make 1.01,
    // shown as 1.
    _toolBarProgress += progressStep(_maxNumberOfShapes);
    _practiceProgess->setProgress(std::min(_toolBarProgress, 1.0));
    // _rewardGiven lets the reward start once in a game; setColumnPracticeSettings clears it for
    // the next.
    if (progressDone(_toolBarProgress) && !std::exchange(_rewardGiven, true))
        startBalons();
}

// Builds the reward layer anew: old balloons and confetti are destroyed, new ones made, and the
// two buttons added last, after the balloons in the child order. The layer itself is made once and
// reused.
void VormenKleurenSorterenDocClass_527::startBalons()
{
    ++_rewardsStarted;
    if (!_balonLaag)
        _balonLaag = make<Sprite>();
    _app->addChild(_balonLaag);
    for (const auto& balloon : std::exchange(_balloons, {}))
        balloon->destroy();
    if (myParticles)
        myParticles->destroy();
    myParticles = _balonLaag->addChild(make<confettie>());
    for (int index = 0; index < BALLOONS; ++index) {
        const auto balloon = _balonLaag->addChild(
            make<balon>(assetLibrary->instanceClip("ballonMC"),
                        balon::BurstCallback{this, &VormenKleurenSorterenDocClass_527::burstBalons}));
        _balloons.push_back(balloon);
    }
    _balonLaag->addChild(_volumeButton);
    _balonLaag->addChild(_stopButton);
    _ballonsRunning = true;
    for (const auto& balloon : _balloons)
        balloon->start();
    _applause->play(onlineLocationAssets() + "assets/applause.mp3");
    // Reset before start, so that each reward runs its full time.
    _balonTimer->reset();
    _balonTimer->start();
}

// Resets the balloon and throws confetti. Without a position the burst comes at the mouse,
// converted to the coordinates of the confetti; stopBalons passes the balloon's own position
// instead. The spot is settled before the balloon is reset.
void VormenKleurenSorterenDocClass_527::burstBalons(const Ref<balon>& balloon, std::optional<QPointF> at)
{
    const QPointF where = at ? *at : myParticles->globalToLocal(myParticles->stage()->mousePosition());
    balloon->setStartParams();
    myParticles->burstConfetti(where.x(), where.y(), Random::between(20, 40), 2, 200);
}

// Ends the animation, the applause and the timer; a balloon still moving on the stage bursts
// first. Runs when the timer completes and from stopBalonsClicked. The layer and _ballonsRunning
// stay as they are here.
void VormenKleurenSorterenDocClass_527::stopBalons()
{
    for (const auto& balloon : _balloons) {
        if (balloon->animating() && myParticles && balloon->stage())
            burstBalons(balloon, balloon->position());
        balloon->stopAnimating();
        balloon->setVisible(false);
    }
    _applause->pause();
    _balonTimer->stop();
}

// Ends the reward completely by also taking the layer away. Called by the stop button and by each
// new game; without a running reward it does nothing.
void VormenKleurenSorterenDocClass_527::stopBalonsClicked()
{
    if (!_ballonsRunning)
        return;
    stopBalons();
    _ballonsRunning = false;
    if (_balonLaag)
        _balonLaag->removeFromParent();
}

void VormenKleurenSorterenDocClass_527::volumeSwitch()
{
    if (soundPlaying) {
        _applause->pause();
        _volumeButton->gotoAndStop(SOUND_OFF);
    } else {
        _applause->play(onlineLocationAssets() + "assets/applause.mp3");
        _volumeButton->gotoAndStop(SOUND_ON);
    }
    soundPlaying = !soundPlaying;
}

// Adds or removes the listeners of the reward buttons, the timer and both lists. A call before
// appInit or with the state already in force is ignored, so nothing is registered twice.
void VormenKleurenSorterenDocClass_527::activateListeners(bool state)
{
    if (!_appInitialized || state == _listening)
        return;
    _listening = state;
    _volumeButton->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) {
                                                                        event.stopPropagation();
                                                                        volumeSwitch();
                                                                    }});
    _stopButton->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) {
                                                                      event.stopPropagation();
                                                                      stopBalonsClicked();
                                                                  }});
    _balonTimer->setEventListener(state, TimerEvent::TIMER_COMPLETE, {this, [this](TimerEvent&) { stopBalons(); }});
    _myShapeList->activateListeners(state);
    _myColorList->activateListeners(state);
}

// Restores settings, not the position of the items: a new game is dealt from them. If the data
// cannot be read, the current game goes on unchanged. The lists must exist already, so appInit has
// to come first.
void VormenKleurenSorterenDocClass_527::setLoadedData(const Xml& state)
{
    _loadedStatsData = XMLtoJsonObject(state);
    const auto loaded = State::read(_loadedStatsData);
    if (!loaded)
        return;
    _selectedColors = loaded->colors;
    _selectedShapes = loaded->shapes;
    _practiceMode = loaded->criterion;
    // A mixed game keeps the shapes it drew when it was saved.
    _maxNumberOfShapes = loaded->maxItems;
    showLists();
    // The settings show the restored criterion, as they would have after choosing it.
    showControls();
    newGame();
}

QString VormenKleurenSorterenDocClass_527::saveState()
{
    const State state{.colors = _selectedColors,
                      .shapes = _selectedShapes,
                      .criterion = _practiceMode,
                      .maxItems = _maxNumberOfShapes};
    // Writes into the object that was loaded, so keys this tool does not use survive a save.
    return jsonObjectToXMLstring(state.write(_loadedStatsData));
}

// Listeners go first, while the buttons, timer and lists they hang on still exist, and the base
// class goes last. The checks on field, timer and flyouts allow for a tool that never got through
// appInit.
void VormenKleurenSorterenDocClass_527::destroy()
{
    activateListeners(false);
    dropItemsInHand();
    if (_balonTimer)
        _balonTimer->stop();
    for (const auto& balloon : std::exchange(_balloons, {}))
        balloon->destroy();
    for (const auto& flyout : {_settingsFlyout, _shapeFlyout, _colorFlyout})
        if (flyout)
            flyout->destroy();
    for (auto& column : _koloms)
        destroyAndReset(column);
    destroyAndReset(_itemBox, myParticles, _applause, _foutSound, _balonTimer, _menuRow, _practiceProgess, _myShapeList,
                    _myColorList);
    ToolAppBase::destroy();
}

} // namespace vistrel
