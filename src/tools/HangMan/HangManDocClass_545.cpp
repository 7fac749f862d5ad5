/*
 * Runs a word-guessing board on top of HangManGame: the game holds the rules, and the code here
 * shows its state in clips and sounds. appInit starts the loading of the sounds, and progress,
 * once they are in, builds the board, fills the menu and starts a round. A press on a letter goes
 * through letterPressed to processAnswer, which asks the game for an outcome and updates tiles,
 * button and picture to match. setUp begins a new round on the same board, which must have been
 * built before.
 */
#include "tools/HangMan/HangManDocClass_545.h"

#include "core/log/Logger.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/progress/ZdProgressBar.h"

namespace vistrel {

namespace {

constexpr Rgb FOUND_COLOR = 0x6EB344;
constexpr Rgb TEXT_COLOR = 0x333333;
constexpr int BUTTONS_A_ROW = 13;
constexpr double BUTTON_SPACING = 37;
constexpr double ROW_SPACING = 42;
constexpr double CLUE_SIZE = 24;
constexpr double SMALLEST_CLUE_SIZE = 14;
// The frames of a letter button and of the message board.
constexpr int UNPRESSED = 1;
constexpr int FOUND = 2;
constexpr int WRONG = 3;
constexpr QPointF BOARD_AT{570, 160};
constexpr double POP_SCALE = 1.7;
constexpr int WON = 1;
constexpr int LOST = 2;

} // namespace

void registerHangMan()
{
    TabletToolLoader::add<HangManDocClass_545>(545);
    // The same class serves both ids; the look alone sets the second game apart.
    TabletToolLoader::add<HangManDocClass_545>(551, HangManLook::valentine());
}

HangManLook HangManLook::valentine()
{
    // Eight misses need a growing clip of nine frames: the first one and one more after each miss.
    return {.limit = 8,
            .background = "HangManValentine_HangManBackground",
            .growing = "HangManValentine_HartenAnim",
            .growingAt = {534.85, 72.4},
            .board = "HangManValentine_MessageBoardClip",
            .button = "HangManValentine_buttonLetter",
            .tile = "Tile",
            .tileSpacing = 42,
            .goodSound = "dreamharp.mp3",
            .wrongSound = "kus.mp3",
            .titleSize = 24,
            .titleX = 92,
            .clueWidth = 700,
            .buttonsTop = 395};
}

// The game made here has no words yet; buildBoard replaces it when it reads the language texts.
HangManDocClass_545::HangManDocClass_545(const HangManLook& look) : _look(look), _game({}, look.limit)
{
    _languageType = "xml";
}

void HangManDocClass_545::appInit()
{
    // The flag is set at once, so a second call can't lay another background and dialog over the
    // first.
    if (std::exchange(_appInitialized, true))
        return;
    _app->addChild(assetLibrary->instanceClip(_look.background));
    _sounds = make<SamplePlayer>(SamplePlayer::createMuteIcon());
    const QString assets = onlineLocationAssets() + "assets/";
    _sounds->addSound("tick", {}, assets + "tick.mp3");
    _sounds->addSound("good", {}, assets + _look.goodSound);
    _sounds->addSound("wrong", {}, assets + _look.wrongSound);
    preloadSounds();
}

void HangManDocClass_545::preloadSounds()
{
    _loading = _app->addChild(make<ZdInfoDialog>(
        {.heading = lang->get("title"), .message = lang->get("message"), .width = 450, .height = 120}));
    _loading->setPosition(215, 190);
    _progressBar = make<ZdProgressBar>(0, 420, 15);
    _loading->addMC(_progressBar, 10);
    // progress moves the bar and hides the dialog, so both are made before the loading starts.
    _sounds->preloadSamples({this, &HangManDocClass_545::progress});
}

// Below a share of 1 this moves the bar and no more. At 1 it builds the board once: _built stops a
// second full report from doubling the buttons and the menu.
void HangManDocClass_545::progress(double share)
{
    if (_progressBar)
        _progressBar->setProgress(share);
    if (share < 1 || _built || !_app)
        return;
    _loading->hideWindow();
    // This order matters: setUp gives up while _built is false, and it needs the letter buttons,
    // the tile row and the message board.
    buildBoard();
    setupMenu();
    setUp();
}

void HangManDocClass_545::buildBoard()
{
    _built = true;
    HangManWords words = HangManWords::split(lang->get("letters"), lang->get("words"), lang->get("clues"));
    // A fault in the lists is logged and the game goes on with what there is. Without words, a
    // round has an empty word and no tiles.
    if (const QString fault = words.fault(); !fault.isEmpty())
        Logger::logError(Logger::LOADTOOLERROR, QString("tool id:%1 - word lists: %2").arg(id).arg(fault),
                         "HangManDocClass_545::buildBoard");
    _game = HangManGame(words, _look.limit);

    _title = _app->addChild(make<TextField>({.text = lang->get("toolTitle"),
                                             .format = {.size = _look.titleSize, .color = TEXT_COLOR, .bold = true},
                                             .width = 700,
                                             .height = 40,
                                             .mouseEnabled = false}));
    _title->setPosition(_look.titleX, 27);
    _clue = _app->addChild(make<TextField>({.format = {.size = CLUE_SIZE, .color = 0xFFFFFF, .bold = true},
                                            .width = _look.clueWidth,
                                            .height = 36,
                                            .mouseEnabled = false}));
    _clue->setPosition(25, 184);
    _tileRow = _app->addChild(make<Sprite>());
    _tileRow->setPosition(25, 225);

    _growing = _app->addChild(assetLibrary->instanceClip(_look.growing));
    _growing->setPosition(_look.growingAt);
    _board = _app->addChild(assetLibrary->instanceClip(_look.board));
    _board->setPosition(BOARD_AT);
    _board->setName("board");
    _board->setVisible(false);

    // Taken after the new game is in place, since the reference points into _game. A letter's
    // index here is also that of its clip in _buttons.
    const QStringList& letters = _game.words().letters;
    for (int index = 0; index < letters.size(); ++index) {
        const int row = index / BUTTONS_A_ROW;
        const auto button = _app->addChild(assetLibrary->instanceClip(_look.button));
        button->find<TextField>("letterAlpha")->setText(letters.at(index));
        // The press then belongs to the button clip and not to the text field inside it.
        button->setMouseChildren(false);
        // With 13 buttons a row, index 14 falls in row 1, column 1: x is 25 + 18.5 + 37 = 80.5,
        // and y is 42 below buttonsTop.
        button->setPosition(25 + BUTTON_SPACING / 2 + (index % BUTTONS_A_ROW) * BUTTON_SPACING,
                            _look.buttonsTop + row * ROW_SPACING);
        button->addEventListener(MouseEvent::MOUSE_DOWN,
                                 {this, [this, index](MouseEvent& event) { letterPressed(index, event); }});
        _buttons.push_back(button);
    }
    // The dialog stays above the board, for a tool that loads again.
    _app->addChild(_loading);
}

void HangManDocClass_545::setupMenu()
{
    _buttonRow = _menu->addChild(make<XRow>(0, 2));
    _restartButton = _buttonRow->addMC(make<ZdButton>(
        {.label = lang->get("opnieuw"), .width = 150, .labelY = 5, .onClick = {this, &HangManDocClass_545::setUp}}));
    const auto mute = _sounds->muteMC();
    mute->setName("muteToggle");
    _buttonRow->addMC(mute, {.extraOffset = 10});
    _buttonRow->positionObjects();
    // activateListeners does nothing before the board is built, so a call during the loading had
    // no effect and the sounds are switched on here.
    _sounds->activateListeners(true);
}

// Serves the first round, the restart button and RestartGame. The game starts before the clue and
// tiles are made, as both are read from it.
void HangManDocClass_545::setUp()
{
    if (!_built)
        return;
    for (const auto& button : _buttons)
        button->gotoAndStop(UNPRESSED);
    _growing->gotoAndStop(1);
    const int count = int(_game.words().words.size());
    // With 5 words, a draw of 0.73 gives int(3.65), so word 3. For an empty list, start settles on
    // index 0.
    _game.start(int(Random::next() * count));
    CurrentClue = lang->get("hintLabel") + _game.clue();
    _board->setVisible(false);
    // A pop still running from the last round would go on changing the board's scale.
    Tween::killTweensOf(_board);
    for (const auto& tile : TileArray)
        tile->removeFromParent();
    // The tiles are made anew because word lengths differ; this also drops the last round's
    // colours.
    TileArray.clear();
    for (int index = 0; index < _game.word().size(); ++index) {
        const auto tile = _tileRow->addChild(assetLibrary->instanceClip(_look.tile));
        tile->setX(index * _look.tileSpacing);
        tile->setMouseEnabled(false);
        tile->setMouseChildren(false);
        TileArray.push_back(tile);
    }
    // Fills in at once the characters that no button offers.
    showTiles();
    // A long clue is made smaller rather than cut off.
    double size = CLUE_SIZE;
    // Tries 24, 23 and so on down to 14. After the try at 14, size is 13 and the loop ends, even
    // if the clue is still too wide.
    do {
        _clue->setTextFormat({.size = size});
        _clue->setText(CurrentClue);
        size -= 1;
    } while (_clue->textWidth() > _look.clueWidth - 2 * TextField::GUTTER && size >= SMALLEST_CLUE_SIZE);
}

// The index picks both the letter and its clip. After the answer is handled, the clip jumps to
// half size with a tilt and springs back, also for a repeated letter or once the round is over.
void HangManDocClass_545::letterPressed(int button, MouseEvent& event)
{
    event.stopPropagation();
    processAnswer(_game.words().letters.value(button));
    const Ref<MovieClip>& pressed = _buttons.at(std::size_t(button));
    // A tween left from a quick earlier press would overwrite the values set below.
    Tween::killTweensOf(pressed);
    pressed->setScale(0.5);
    pressed->setRotation(Random::next() * 40 - 20);
    Tween::to(pressed, 0.5s, {.scale = 1, .rotation = 0});
}

// The game is asked first, and the rest draws the state it left. The game ignores case but the
// button lookup does not, so a letter passed in another case can count and still give -1; then no
// button changes its frame.
void HangManDocClass_545::processAnswer(const QString& letter)
{
    const auto outcome = _game.press(letter);
    const int button = _game.button(letter);
    switch (outcome) {
    case HangManGame::Outcome::Found:
        showTiles();
        if (button >= 0)
            _buttons.at(std::size_t(button))->gotoAndStop(FOUND);
        _sounds->play("tick");
        if (_game.won()) {
            _sounds->play("good");
            popBoard(WON);
            colourFound();
        }
        break;
    case HangManGame::Outcome::Missed:
        // Frame 1 is the picture before any miss, so the third miss shows frame 4.
        _growing->gotoAndStop(_game.defeatCounter() + 1);
        _sounds->play("wrong");
        if (button >= 0)
            _buttons.at(std::size_t(button))->gotoAndStop(WRONG);
        // By now the game has put the whole word in its tiles, so showTiles reveals it.
        if (_game.lost()) {
            showTiles();
            popBoard(LOST);
            colourFound();
        }
        break;
    case HangManGame::Outcome::Repeated:
    case HangManGame::Outcome::Ignored:
        break;
    }
}

// TileArray must match the game's tiles one for one; setUp keeps it so by remaking the clips after
// start.
void HangManDocClass_545::showTiles()
{
    for (std::size_t index = 0; index < TileArray.size(); ++index)
        TileArray[index]->find<TextField>("Blank")->setText(_game.tiles().at(int(index)));
}

// Called at the end of a round: guessed characters get FOUND_COLOR, and those revealed by a loss
// keep the text colour.
void HangManDocClass_545::colourFound()
{
    for (std::size_t index = 0; index < TileArray.size(); ++index)
        TileArray[index]->find<TextField>("Blank")->setTextColor(_game.guessed(int(index)) ? FOUND_COLOR : TEXT_COLOR);
}

void HangManDocClass_545::popBoard(int frame)
{
    _board->gotoAndStop(frame);
    _board->setVisible(true);
    // Grown about its middle, so that it shrinks back onto its place.
    const QPointF middle = _board->getBounds(_board).center();
    // The position makes up for the scale. With its middle at (100, 50) the board moves to (500,
    // 125); 1.7 times the middle then lands on (670, 210), just where it lies at scale 1.
    _board->setScale(POP_SCALE);
    _board->setPosition(BOARD_AT - (POP_SCALE - 1) * middle);
    Tween::to(_board, 0.7s, {.scale = 1, .aboutCenter = true});
}

void HangManDocClass_545::activateListeners(bool state)
{
    if (_sounds && _built)
        _sounds->activateListeners(state);
}

void HangManDocClass_545::destroy()
{
    // The tool may close before or during the loading, so parts that are made later are checked
    // first.
    if (_sounds) {
        _sounds->activateListeners(false);
        _sounds->setEnabled(false);
        destroyAndReset(_sounds);
    }
    destroyAndReset(_progressBar);
    destroyAndReset(_loading);
    destroyAndReset(_buttonRow);
    destroyAndReset(_restartButton);
    // Tweens are stopped before the clips are let go, so that none goes on moving a button the
    // tool has given up.
    for (const auto& button : _buttons)
        Tween::killTweensOf(button);
    _buttons.clear();
    if (_board)
        Tween::killTweensOf(_board);
    // The base comes last, as the parts above were hung in the sprites it provides.
    ToolAppBase::destroy();
}

} // namespace vistrel
