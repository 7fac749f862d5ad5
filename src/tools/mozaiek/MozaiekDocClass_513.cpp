/*
 * Builds the mosaic tool and carries the pupil's actions to two paintBitmap grids, the example and
 * the painting. The current picture is the entry of _imageData at _activeImageNumber, and
 * checking, starting again, colour choice and saving all look it up there. pickImage brings grids,
 * palette and numbering in line with a picture but does not store its number, so callers set that
 * first. The curtain's height, its drawing and the handle's place change together in drawCurtain.
 * appInit has to run before the listeners can be turned on or a saved state applied, since it
 * creates the objects they use.
 */
#include "tools/mozaiek/MozaiekDocClass_513.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "tools/mozaiek/paintBitmap.h"
#include "widgets/audio/Mp3Player.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelH2.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdList.h"

#include <cmath>
#include <stdexcept>

namespace vistrel {

namespace {

constexpr double TOOL_WIDTH = 850;
// Both levels fill this square: 10 cells of 38 and 16 cells of 23.75 each make 380.
constexpr double GRID_SIZE = 380;
constexpr double GRID_TOP = 30;
constexpr QPointF EXAMPLE_AT{20, GRID_TOP};
constexpr QPointF PAINT_AT{464, GRID_TOP};
constexpr double HANDLE_X = 424;
/// From the curtain's lower edge to the handle's origin.
constexpr double HANDLE_DROP = 19;
constexpr double HANDLE_MIN = GRID_TOP;
// 399 is the grid's 380 plus HANDLE_DROP, so at the lowest handle position, 429, the curtain ends
// at 410, the grid's lower edge.
constexpr double HANDLE_MAX = GRID_TOP + 399;
/// A handle let go at or above this leaves the curtain where the drag put it.
constexpr double SNAP_FROM = 48;
constexpr double HI_SCALE = 38;
constexpr double LO_SCALE = 23.75;
constexpr Rgb CURTAIN_COLOR = 0x2266AF;
constexpr double NUMBERS_SCALE = 0.845;
// Frames of the numbering clip, one for each level; pickImage chooses between them.
constexpr int NUMBERS_16 = 1;
constexpr int NUMBERS_10 = 2;
constexpr double BUTTON_HEIGHT = 27;
constexpr double MENU_GAP = 6;
constexpr double SWATCH = 29;
constexpr double SETTINGS_X = 800;

/// A button's picture at its left end, centred in its height.
Ref<DisplayObject> besideLabel(const Ref<DisplayObject>& picture)
{
    // The bounds are taken in the picture's own coordinates, so subtracting left and top makes up
    // for an origin that is not in the corner. A picture 17 high with its top at -2 gets y = 5 + 2
    // = 7, which leaves 5 free above and below it.
    const QRectF bounds = picture->getBounds(picture);
    picture->setPosition(9 - bounds.left(), (BUTTON_HEIGHT - bounds.height()) / 2 - bounds.top());
    return picture;
}

double cellSize(int rows)
{
    return rows < 16 ? HI_SCALE : LO_SCALE;
}

} // namespace

void registerMozaiek()
{
    // The number must be the same as the id that the constructor sets.
    TabletToolLoader::add<MozaiekDocClass_513>(513);
}

MozaiekDocClass_513::MozaiekDocClass_513()
{
    id = 513;
    _languageType = "xml";
}

void MozaiekDocClass_513::appInit()
{
    // A second call does nothing. The flag is already set while the rest is built, which the call
    // to activateListeners at the end needs.
    if (std::exchange(_appInitialized, true))
        return;
    _audioPlayer = make<Mp3Player>();
    _handleDrag = make<PointerDrag>();
    // The order matters: the settings flyout takes its place from the settings button that
    // buildMenu makes, and pickImage fills the grids, the numbering and the colour list, so all of
    // these must exist by then.
    buildContent();
    buildMenu();
    buildSettings();
    pickImage(0);
    drawCurtain(MozaiekState::CURTAIN_MIN);
    activateListeners(true);
}

void MozaiekDocClass_513::buildContent()
{
    // The numbering goes in before its grid and so lies behind it. It takes no mouse input, so it
    // cannot catch presses where it reaches beyond the grid.
    const auto grid = [this](QPointF at, int clip) {
        _numbers.at(std::size_t(clip)) = _app->addChild(assetLibrary->instanceClip("mozaiekApp_numbersSide"));
        _numbers.at(std::size_t(clip))->setPosition(at);
        _numbers.at(std::size_t(clip))->setScale(NUMBERS_SCALE);
        _numbers.at(std::size_t(clip))->setMouseEnabled(false);
        _numbers.at(std::size_t(clip))->setMouseChildren(false);
        const auto made = _app->addChild(make<paintBitmap>(10, 10, HI_SCALE));
        made->setPosition(at);
        return made;
    };
    _myExample = grid(EXAMPLE_AT, 0);
    // The example is for looking at: activateListeners passes the listeners on to _myPaint and
    // leaves this grid out.
    _myExample->setMouseChildren(false);
    _myPaint = grid(PAINT_AT, 1);

    // Measured in the coordinates of _app, so the clip's position and scale are already included.
    // The buttons come 10 below whichever reaches lower, the numbering or the grid, and so at 420
    // or below.
    const QRectF clip = _numbers.front()->getBounds(_app);
    const double buttonsY = std::max(clip.bottom(), EXAMPLE_AT.y() + GRID_SIZE) + 10;
    const auto pageButton = [&](const char* key, const char* icon, bool iconLeft, Callback<void()> onClick) {
        auto options = ZdButton::Options{.label = lang->get(key),
                                         .height = BUTTON_HEIGHT,
                                         .onClick = std::move(onClick),
                                         .autoSize = true,
                                         .autoSizePadding = 50,
                                         .multiLine = false};
        if (iconLeft)
            options.leftImage = besideLabel(assetLibrary->instanceClip(icon));
        else
            options.rightImage = assetLibrary->instanceClip(icon);
        const auto button = _app->addChild(make<ZdButton>(options));
        button->setPositionRightImage(true);
        button->setName(key);
        button->setY(buttonsY);
        return button;
    };
    _previousButton =
        pageButton("vorige", "mozaiekApp_icon_previous_page", true, {this, &MozaiekDocClass_513::previous});
    // The numbering reaches out past the tool's left edge; the button keeps within it, in line with the grid.
    _previousButton->setX(std::max(clip.left(), EXAMPLE_AT.x()));
    _nextButton = pageButton("volgende", "mozaiekApp_icon_next_page", false, {this, &MozaiekDocClass_513::next});
    // The label sets the button's width, so the button is placed from its right edge, 21 inside
    // the right edge of the example's numbering.
    _nextButton->setX(clip.right() - 21 - _nextButton->width());

    _description = _app->addChild(make<ZdLabelH2>(ZdLabelH2::Options{.width = 750, .height = 30}));
    _description->setMultiline(true);
    _description->setText(lang->get("omschrijving"));
    _description->setPosition(20, 470);

    _myHandvat = _app->addChild(assetLibrary->instanceClip("mozaiekApp_handvat"));
    _myHandvat->setName("handle");
    _myHandvat->setX(HANDLE_X);
    _myHandvat->setButtonMode(true);
    _myHandvat->setMouseChildren(false);
    // Above everything else, so that what it covers can be neither seen nor painted.
    _gordijn = _app->addChild(make<Sprite>());
    _gordijn->setName("gordijn");
    _gordijn->setUseHandCursor(false);
}

void MozaiekDocClass_513::buildMenu()
{
    _menuRow = _menu->addChild(make<XRow>(0, MENU_GAP));
    _opnieuwButton =
        _menuRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                         .width = 100,
                                                         .height = BUTTON_HEIGHT,
                                                         .onClick = {this, &MozaiekDocClass_513::opnieuwClicked},
                                                         .multiLine = false}));
    _opnieuwButton->setName("opnieuw");
    _controleerButton =
        _menuRow->addMC(make<ZdButton>(ZdButton::Options{
                            .label = lang->get("controleer"),
                            .width = 119,
                            .height = BUTTON_HEIGHT,
                            .leftImage = besideLabel(assetLibrary->instanceClip("mozaiekApp_icon_controleer")),
                            .onClick = {this, &MozaiekDocClass_513::checkImage},
                            .multiLine = false}),
                        {.extraOffset = 215});
    _controleerButton->setName("controleer");
    _colorList = _menuRow->addMC(make<ZdList>(ZdList::Options{.itemClass = listItemClass<ZdListItemColor>,
                                                              .onSelect = {this, &MozaiekDocClass_513::onColorSelected},
                                                              .itemWidth = int(SWATCH),
                                                              .itemHeight = int(SWATCH),
                                                              .maxBeforeWrap = 330,
                                                              .padding = {2, 0, 2, 0}}));
    _colorList->setName("colours");
    _colorList->setY(-1);
    // The click looks up _settingsFlyout when it happens, which is why the button can be made
    // before buildSettings creates the flyout.
    _settingsButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.width = BUTTON_HEIGHT,
                                         .height = BUTTON_HEIGHT,
                                         .icon = assetLibrary->instanceClip("mozaiekApp_icon_settings"),
                                         .onClick = {this, [this] { _settingsFlyout->toggleVisibility(true); }}}));
    _settingsButton->setName("settings");
    _settingsButton->setX(SETTINGS_X);
}

void MozaiekDocClass_513::buildSettings()
{
    const auto column = make<YColumn>(0, 2);
    column->addMC(make<ZdLabelH2>(ZdLabelH2::Options{.text = lang->get("hulp"), .width = 150}));
    _numbersBox = column->addMC(
        make<ZdCheckbox>(lang->get("getallenZichtbaar"), Callback<void()>{this, &MozaiekDocClass_513::setGridVisible}));
    _numbersBox->setName("getallenZichtbaar");
    _numbersBox->setTextWidth(150);
    _numbersBox->setSelected(true);
    column->addMC(make<ZdLabelH2>(ZdLabelH2::Options{.text = lang->get("niveau"), .width = 150}), {.extraOffset = 6});
    _level16 = column->addMC(make<ZdRadioButton>("16 x 16", Callback<void()>{this, [this] { setNiveau(16); }}));
    _level10 = column->addMC(make<ZdRadioButton>("10 x 10", Callback<void()>{this, [this] { setNiveau(10); }}));
    // Matches the set that _imageData starts with; handleReleased relies on these radio buttons to
    // know the cell size.
    setCheckboxes(10);
    column->positionObjects();
    _settingsFlyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = column,
                                                                               .direction = ZdFlyoutArea::Direction::Up,
                                                                               .titleBar = true,
                                                                               .title = lang->get("instellingen"),
                                                                               .closeButton = true}));
    _settingsFlyout->setName("settingsFlyout");
    _settingsFlyout->setFlyoutOffset(10);
    _settingsFlyout->setShiftBackX(-62);
    _settingsFlyout->getRectangleFrom(_settingsButton);
    _settingsFlyout->close();
}

void MozaiekDocClass_513::layoutMenu()
{
    // The list arranges its swatches first, so that the row is laid out with the list's new size.
    // The list's own y is set last, after the row has placed its members.
    _colorList->positionItems();
    _menuRow->positionObjects();
    _colorList->setY(-1);
}

// Shows a picture and empties the painting. The number is held within the set, but
// _activeImageNumber is left as it is. The palette needs at least two colours, because the second
// one becomes the paint colour and at(1) throws without it.
void MozaiekDocClass_513::pickImage(int number)
{
    const MozaiekPicture& picture = _imageData->at(std::size_t(std::clamp(number, 0, int(_imageData->size()) - 1)));
    const MozaiekImage image = picture.image();
    const double scale = cellSize(picture.size());
    _myExample->setBitmapScale(scale);
    _myPaint->setBitmapScale(scale);
    // This changes the dimensions alone; clearBitmap must follow to make cells for the new size,
    // filled with the picture's background.
    _myPaint->setWidthHeightFromData(image);
    _myPaint->clearBitmap(picture.backColor());
    // save looks up its indices in this table, so it has to belong to the picture on show even
    // before anything is painted.
    _myPaint->createIndexedPalet(picture.paletColors);
    _myExample->load(image, picture.paletColors);

    std::vector<ListItemData> swatches;
    swatches.reserve(picture.paletColors.size());
    // The swatches keep the palette's order, because onColorSelected uses the list index as
    // palette index. The text is the plain hexadecimal number without leading zeros, so 0x00FF00
    // gives "ff00".
    for (const Rgb colour : picture.paletColors)
        swatches.push_back({.text = QString::number(colour, 16), .color = colour, .lineColorInActive = 0xCCCCCC});
    _colorList->setData(std::move(swatches));
    _colorList->setSelectedItem(1);
    _myPaint->setColor(picture.paletColors.at(1));
    layoutMenu();
    for (const auto& numbers : _numbers)
        numbers->gotoAndStop(picture.size() < 16 ? NUMBERS_10 : NUMBERS_16);
}

void MozaiekDocClass_513::previous()
{
    const int count = int(_imageData->size());
    // Adding count keeps the left side from going negative, as % would then give a negative
    // result. In a set of five, picture 0 leads to (0 + 5 - 1) % 5 = 4, the last one.
    _activeImageNumber = (_activeImageNumber + count - 1) % count;
    pickImage(_activeImageNumber);
}

void MozaiekDocClass_513::next()
{
    _activeImageNumber = (_activeImageNumber + 1) % int(_imageData->size());
    pickImage(_activeImageNumber);
}

// Changes to the first picture of the other set, which empties the painting; the curtain stays
// where it is. The set and the number change before pickImage, which reads the set. Levels other
// than 10 count as 16.
void MozaiekDocClass_513::setNiveau(int level)
{
    _imageData = &MozaiekPictures::set(level == 10 ? 10 : 16);
    _activeImageNumber = 0;
    pickImage(0);
    setCheckboxes(level == 10 ? 10 : 16);
}

void MozaiekDocClass_513::setCheckboxes(int level)
{
    _level10->setSelected(level == 10);
    _level16->setSelected(level != 10);
}

void MozaiekDocClass_513::setGridVisible()
{
    // The checkbox is the source here, so code that changes the visibility sets the box first and
    // then calls this, as apply does.
    _gridVisible = _numbersBox->selected();
    for (const auto& numbers : _numbers)
        numbers->setVisible(_gridVisible);
}

void MozaiekDocClass_513::onColorSelected(int index, const QString& /*text*/)
{
    const auto& palette = _imageData->at(std::size_t(_activeImageNumber)).paletColors;
    // An index outside the palette leaves the paint colour as it was.
    if (index >= 0 && index < int(palette.size()))
        _myPaint->setColor(palette.at(std::size_t(index)));
}

void MozaiekDocClass_513::opnieuwClicked()
{
    // Wipes the painting back to the background but keeps the chosen colour, the picture and the
    // curtain.
    _myPaint->clearBitmap(_imageData->at(std::size_t(_activeImageNumber)).backColor());
}

void MozaiekDocClass_513::checkImage()
{
    const MozaiekPicture& picture = _imageData->at(std::size_t(_activeImageNumber));
    // The check marks the wrong dots on the painting itself and leaves the painted colours alone;
    // its result picks the sound.
    const bool right = _myPaint->checkBitmap(picture.image(), picture.paletColors);
    _audioPlayer->play(onlineLocationAssets() + (right ? "assets/applause.mp3" : "assets/foutOrganNew.mp3"));
}

QString MozaiekDocClass_513::lastSound() const
{
    // Takes the part after the last slash, such as "applause.mp3". Before appInit there is no
    // player and the result is empty.
    return _audioPlayer ? _audioPlayer->currentUrl().section('/', -1) : QString();
}

// The curtain is redrawn from the top of the tool, and the handle follows HANDLE_DROP below its
// edge: a height of 68 puts the handle at 87. _curtainHeight is what saveState writes.
void MozaiekDocClass_513::drawCurtain(double height)
{
    _curtainHeight = height;
    Graphics& curtain = _gordijn->graphics();
    curtain.clear();
    curtain.beginFill(CURTAIN_COLOR);
    curtain.drawRect(0, 0, TOOL_WIDTH, height);
    curtain.endFill();
    _myHandvat->setY(height + HANDLE_DROP);
}

void MozaiekDocClass_513::handlePressed(MouseEvent& event)
{
    event.stopPropagation();
    _handleDrag->begin(stage(), {this, &MozaiekDocClass_513::handleMoved},
                       {this, &MozaiekDocClass_513::handleReleased});
}

void MozaiekDocClass_513::handleMoved()
{
    // The limits 30 and 429 for the handle give a curtain between 11 and 410 high.
    const double y = std::clamp(pointerBeside(*_myHandvat).y(), HANDLE_MIN, HANDLE_MAX);
    _myHandvat->setY(y);
    drawCurtain(y - HANDLE_DROP);
}

void MozaiekDocClass_513::handleReleased()
{
    const double y = _myHandvat->y();
    if (y <= SNAP_FROM)
        return;
    // Once let go, the curtain moves up to the nearest row boundary, so that it covers whole rows.
    // With the handle at 100 and cells of 38, floor(70 / 38) = 1, which gives a height of 30 + 38
    // = 68; cells of 23.75 give 30 + 2 * 23.75 = 77.5.
    const double cell = _level10->selected() ? HI_SCALE : LO_SCALE;
    drawCurtain(GRID_TOP + std::floor((y - GRID_TOP) / cell) * cell);
}

void MozaiekDocClass_513::activateListeners(bool state)
{
    // Before appInit there is no grid, list or handle to switch, and a repeated state would change
    // nothing.
    if (!_appInitialized || state == _listening)
        return;
    _listening = state;
    _myPaint->activateListeners(state);
    _colorList->activateListeners(state);
    _myHandvat->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &MozaiekDocClass_513::handlePressed});
    // A drag that is under way ends here, or it could go on moving the curtain while the tool is
    // off.
    if (!state)
        _handleDrag->cancel();
}

void MozaiekDocClass_513::setLoadedData(const Xml& state)
{
    const QJsonObject json = XMLtoJsonObject(state);
    const auto loaded = MozaiekState::read(json);
    // A painting without its picture, or of one that is not there, cannot be shown; the lesson keeps it until the
    // mosaic is used, where the next save wrote an empty grid over it.
    if (!loaded && !json.isEmpty())
        throw std::runtime_error("The mosaic's state names no picture that it has");
    // An empty state is no error: the tool then stays as it was.
    if (loaded)
        apply(*loaded);
}

// Restores a saved state in a fixed order. pickImage empties the painting and selects the second
// colour, so the saved painting and colour have to come after it. The curtain goes to its saved
// height without being aligned to a row.
void MozaiekDocClass_513::apply(const MozaiekState& state)
{
    _imageData = &MozaiekPictures::set(state.imageType);
    setCheckboxes(state.imageType);
    _activeImageNumber = state.image;
    pickImage(state.image);
    _myPaint->setColor(state.selectedColor);
    _numbersBox->setSelected(state.numbersVisible);
    setGridVisible();
    drawCurtain(state.curtainPosition);
    const MozaiekPicture& picture = _imageData->at(std::size_t(_activeImageNumber));
    if (state.painting)
        _myPaint->load(*state.painting, picture.paletColors);
    // A colour that the palette lacks falls back to index 1, the same choice that pickImage makes.
    // Swatch and paint colour are then set from one index, so that they agree.
    const auto found = std::ranges::find(picture.paletColors, state.selectedColor);
    const int swatch = found == picture.paletColors.end() ? 1 : int(found - picture.paletColors.begin());
    _colorList->setSelectedItem(swatch);
    _myPaint->setColor(picture.paletColors.at(std::size_t(swatch)));
}

QString MozaiekDocClass_513::saveState()
{
    const MozaiekState state{.imageType = imageType(),
                             .image = _activeImageNumber,
                             .selectedColor = _myPaint->color(),
                             .numbersVisible = _numbersBox->selected(),
                             .curtainPosition = _curtainHeight};
    // The painting is written as palette indices, which gain their meaning from the picture number
    // saved beside them.
    return jsonObjectToXMLstring(state.write(_myPaint->save()));
}

void MozaiekDocClass_513::destroy()
{
    // Comes first, because it still needs the painting, the colour list and the drag that are
    // taken down below. The checks that follow allow for a tool that was never initialised.
    activateListeners(false);
    if (_settingsFlyout)
        _settingsFlyout->destroy();
    if (_myPaint) {
        _myPaint->removeFromParent();
        _myPaint->destroy();
    }
    if (_myExample) {
        _myExample->removeFromParent();
        _myExample->destroy();
    }
    destroyAndReset(_menuRow, _settingsButton, _previousButton, _nextButton, _handleDrag, _audioPlayer);
    ToolAppBase::destroy();
}

} // namespace vistrel
