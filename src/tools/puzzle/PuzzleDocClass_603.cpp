/*
 * Runs the puzzle tool around its board: menu, settings, picture chooser, loading and saving. New
 * and restored puzzles meet in request(), which asks for a picture; imageArrived() then cuts it
 * square and puts a fresh board on it. Because loading takes time, a stamp tells the latest
 * request from older ones, whose answers are dropped. Until a board stands, the state to save
 * comes from what was received, from the previous board or from the request itself. Uses of
 * pictures in the media store are held by id and are given back when the picture changes or the
 * tool ends.
 */
#include "tools/puzzle/PuzzleDocClass_603.h"

#include "core/config/Config.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "tools/puzzle/Puzzle.h"
#include "tools/puzzle/PuzzleMiniMap.h"
#include "tools/puzzle/models/PuzzleEnum.h"
#include "tools/puzzle/models/PuzzleRules.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/windows/ZdSlideout.h"

#include <QJsonArray>

namespace vistrel {

namespace {

using namespace PuzzleEnum;

// The order matters: entry 0 belongs to picture 1, and the chooser shows the scene with the same
// number for it. An entry too few would still compile and leave a null pointer at the end.
const std::array<const char*, PuzzleDocClass_603::PICTURE_COUNT> PICTURE_KEYS{
    "3764811.JKuCaKQHWdVeDdHRODQ5iAlVu5fpl05E.2702926.png", "1198886.ae45lls8CWPtscSavYoTqpfEJoD0o5r9.6260043.png",
    "6982669.Cid6ux7Rz8qDfAhGLwLu75N0VuoKAQvX.6633130.png", "1714468.miX5OAdnEmGIITu3XAYz5QKvtx5neRUe.9761473.png",
    "4821883.GPdtum1G4jBL6hb8y6lc1VZ2QjlL4FMr.4151411.png", "3918616.aGemG8Q7PmAhxW1ySkSWyRHfLqZnwtNy.2744406.png",
    "3423331.tZzCCidMPw6DtDVUVVJsBWksoIJB0lts.4589279.png", "8917722.QXmHFVnXmQscd8zsoWsgbGKtLHJ1qFUb.3784149.png",
    "2782894.OAbov5ms5P6JEnYHs5GAAFujapQvrjxo.1214495.png", "8254550.qFcLjNkxUM1AracB2xjudidMfJNQvWYN.1709716.png",
    "6618916.QbLwTzKmNcVhJrPxDsGyFaEuHiOkWnMq.1551052.png", "1826763.fVdlxi6rW69xPktgpGvXIirh08Hxpxza.1942882.png",
    "8722408.KekagVCDQTePTkcj3fXsqUslu5hqzw2m.6747073.png", "7241594.x2QmfR5a7HzCTXeGDjrCGk38z3y0upyF.6164292.png",
    "1530616.OxCTPoklONrJ4YowfSf8yJvj0AG5JRiU.4053751.png", "9392997.LFWNYohPVdrbEVvdpZcqyYaHKnHUKVoM.7472223.png",
    "7079580.Uha14IfzCAWiYggvRdxenEJbsUEAhIS2.1292042.png", "5155137.hxFRo5nxEuWW4RbAtpM1aZ3YXqUQEh4Z.5814655.png",
    "7354463.NzKN5zxfY9IIAYxBtNx010olQ3BdFUif.5188205.png",
};

constexpr double THUMB_GAP = 5;
// The side of a scene as drawn, from which the scale of the thumbnails is worked out.
constexpr double PICTURE_SIDE = 1200;
constexpr int THUMBS_A_ROW = 5;
constexpr Rgb THUMB_BACK = 0xE8F0F9;
constexpr double SETTINGS_COLUMN = 80;
// Settings fill a column downwards before they start the next one.
constexpr int RADIOS_A_COLUMN = 5;

} // namespace

void registerPuzzle()
{
    TabletToolLoader::add<PuzzleDocClass_603>(603);
}

// Counts from 1 and clamps what lies outside, so 0 gives the first picture and a number beyond the
// last gives the last.
QString PuzzleDocClass_603::pictureKey(int picture)
{
    return PICTURE_KEYS.at(std::size_t(std::clamp(picture, 1, PICTURE_COUNT) - 1));
}

double PuzzleDocClass_603::randomRange(double min, double max)
{
    return PuzzleRules::randomRange(min, max, Random::next());
}

PuzzleDocClass_603::PuzzleDocClass_603()
{
    setScrollRect(QRectF(0, 0, 850, 535));
}

// A second call does nothing. The order of the steps counts: the amounts are needed for the radio
// buttons, and the chooser is attached to a button that buildMenu() makes.
void PuzzleDocClass_603::appInit()
{
    if (std::exchange(_appInitialized, true))
        return;
    // Drops amounts without a grid and repeated ones, so 9, 9 leaves a single 9. An entry that is
    // no number reads as 0. What remains keeps its order, which the radio buttons share.
    for (const QJsonValue amount : config.value("pieceAmounts").toArray())
        if (gridFor(amount.toInt()) && std::ranges::find(_amounts, amount.toInt()) == _amounts.end())
            _amounts.push_back(amount.toInt());
    // Keeps at least one amount on offer; with an empty list the board would refuse to build
    // anything.
    if (_amounts.empty())
        _amounts = {PuzzleRules::DEFAULT_AMOUNT};

    _field = _app->addChild(make<Sprite>());
    DrawRoundedBox::drawContentBox(_field->graphics(), {0, FIELD_Y, FIELD_WIDTH, FIELD_HEIGHT},
                                   {.outlineColor = BaseStyles::colorBlue_50});
    const auto title = _app->addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = lang->get("appName"), .size = 18, .color = BaseStyles::defaultColorBlue}));
    title->setPosition(FIELD_WIDTH / 2 - title->width() / 2, 10);
    buildMenu();
    buildSettings();
    buildChooser();
    // With a saved state on its way the default puzzle is not requested, as it would only be
    // replaced.
    if (!stateFollows())
        request(PuzzleRules::DEFAULT_AMOUNT, PuzzleRules::DEFAULT_TYPE, false);
}

void PuzzleDocClass_603::buildMenu()
{
    _newButton = _menu->addChild(make<ZdButton>(
        {.label = lang->get("newPuzzle"), .onClick = {this, &PuzzleDocClass_603::onNewClick}, .autoSize = true}));
    _newButton->setX(-13);
    // The slideout does not exist yet at this point; the callback looks at _settings only when the
    // button is pressed and confirmed.
    _settingsButton = _menu->addChild(make<ZdButton>(
        {.width = 27,
         .icon = toolBridge->getIcon(Icons::ICONSETTINGS, BaseStyles::colorWhite),
         .onClick = {this, [this] { ask("settingChanged", {this, [this] { _settings->openSlide(); }}); }}}));
    _settingsButton->setName("settingsButton");
    _settingsButton->setX(getFixedBounds().width() - 49);
    _puzzlesButton = _menu->addChild(
        make<ZdButton>({.label = lang->get("puzzles"),
                        .onClick = {this, [this] { ask("puzzleChooser", {this, &PuzzleDocClass_603::openChooser}); }},
                        .autoSize = true,
                        .multiLine = false}));
    // Placed from the settings button, which therefore has to be positioned first. With that one
    // at x 800 and this one 90 wide, x becomes 706, leaving a gap of 4.
    _puzzlesButton->setX(_settingsButton->x() - 4 - _puzzlesButton->width());
}

// The index of a radio button is the index of its amount in _amounts, and newPuzzle() and
// markSettings() both count on that.
void PuzzleDocClass_603::buildSettings()
{
    const auto content = make<Sprite>();
    const auto label = [&](const QString& key, double y) {
        content->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get(key), .size = 13}))
            ->setPosition(0, y);
    };
    label("numberOfPieces", 0);
    // A choice takes effect at once: the marks are brought in line with the group's selection, and
    // then newPuzzle() reads them. The confirming question was asked before the slideout opened.
    _amountGroup = make<ZdRadioGroup>(
        Callback<void()>{this, [this] {
                             for (std::size_t radio = 0; radio < _amountRadios.size(); ++radio)
                                 _amountRadios[radio]->setSelected(int(radio) == _amountGroup->selectedId());
                             newPuzzle();
                         }});
    for (std::size_t index = 0; index < _amounts.size(); ++index) {
        const auto radio = content->addChild(make<ZdRadioButton>(QString::number(_amounts[index])));
        const auto column = int(index) / RADIOS_A_COLUMN;
        const auto line = int(index) % RADIOS_A_COLUMN;
        radio->setPosition(SETTINGS_COLUMN * column, 28.0 + 26.0 * line);
        _amountGroup->addItem(radio);
        _amountRadios.push_back(radio);
    }
    // Below the longest column of amounts. Three amounts give 28 + 78 + 14 = 120; from five on it
    // stays at 28 + 130 + 14 = 172, since further ones go into the next column.
    const double typeY = 28 + 26 * std::min<double>(RADIOS_A_COLUMN, double(_amounts.size())) + 14;
    label("puzzleType", typeY);
    _typeGroup = make<ZdRadioGroup>(
        Callback<void()>{this, [this] {
                             for (std::size_t radio = 0; radio < _typeRadios.size(); ++radio)
                                 _typeRadios[radio]->setSelected(int(radio) == _typeGroup->selectedId());
                             newPuzzle();
                         }});
    // The order is fixed, because a type is read as the index plus one: square is 1 and classic is
    // 2. A new type belongs at the end.
    for (const char* type : {"square", "classic", "curved"}) {
        const auto radio = content->addChild(make<ZdRadioButton>(lang->get(type)));
        radio->setPosition(0, typeY + 28 + 26 * double(_typeRadios.size()));
        _typeGroup->addItem(radio);
        _typeRadios.push_back(radio);
    }
    // Curved pieces are not made; their choice stays hidden.
    _typeRadios.back()->setVisible(false);
    markSettings(PuzzleRules::DEFAULT_AMOUNT, PuzzleRules::DEFAULT_TYPE);
    _settings = _app->addChild(
        make<ZdSlideout>({.content = content,
                          .width = 170,
                          .height = FIELD_HEIGHT,
                          .title = lang->get("settingsPuzzle"),
                          .titleIcon = toolBridge->getIcon(Icons::ICONSETTINGS, BaseStyles::defaultColorBlue)}));
    _settings->setPosition(679, FIELD_Y - 1);
}

void PuzzleDocClass_603::openChooser()
{
    // The nineteen scenes in full, some megabytes of figures, are drawn small only when the chooser first opens.
    if (!_scenesShown) {
        // Later openings skip the loop; otherwise the scenes would be added to the thumbnails a
        // second time.
        _scenesShown = true;
        for (std::size_t index = 0; index < _thumbs.size(); ++index) {
            const auto shown =
                _thumbs[index]->addChild(assetLibrary->instanceClip(QString("Puzzle_predefined%1").arg(index + 1)));
            // The scenes are drawn 1200 square; what reaches beyond is cut off, as it is on the picture.
            shown->setScale(THUMB_SIZE / PICTURE_SIDE);
        }
    }
    _chooser->open();
}

// Fills the thumbnails with a plain back only; openChooser() adds the scenes. Needs the puzzles
// button to be in its final place, as its bounds are taken at the end.
void PuzzleDocClass_603::buildChooser()
{
    const auto content = make<Sprite>();
    for (int picture = 1; picture <= PICTURE_COUNT; ++picture) {
        const auto thumb = content->addChild(make<Sprite>());
        thumb->graphics().fillRect({0, 0, THUMB_SIZE, THUMB_SIZE}, THUMB_BACK);
        _thumbs.push_back(thumb);
        thumb->setScrollRect(QRectF(0, 0, THUMB_SIZE, THUMB_SIZE));
        thumb->setName(QString("Puzzle_predefined%1").arg(picture));
        // Clicks then belong to the thumbnail itself and not to the parts of the scene inside it.
        thumb->setMouseChildren(false);
        thumb->setButtonMode(true);
        // Picture numbers start at 1, hence the subtraction: picture 7 lands in row 1, column 1.
        const int row = (picture - 1) / THUMBS_A_ROW;
        thumb->setPosition((picture - 1) % THUMBS_A_ROW * (THUMB_SIZE + THUMB_GAP), row * (THUMB_SIZE + THUMB_GAP));
        // The number is captured by value, since the loop variable is gone by the time of a click.
        thumb->addEventListener(MouseEvent::CLICK, {this, [this, picture] { choosePicture(picture); }});
    }
    _imageChooser = content->addChild(make<ZdImageChooser>({.toolsBridge = toolBridge,
                                                            .document = document(),
                                                            .icons = toolBridge,
                                                            .loaderAnimation = make<ZdLoadingIcon>(toolBridge, 60),
                                                            .showIllustrationButton = false}));
    _imageChooser->onImageLoadedCallback = {this, &PuzzleDocClass_603::ownPicture};
    // In the cell after the last thumbnail.
    const int row = PICTURE_COUNT / THUMBS_A_ROW;
    // With nineteen pictures in rows of five this is column 4 of row 3. A count divisible by five
    // would open a new row.
    _imageChooser->setPosition(PICTURE_COUNT % THUMBS_A_ROW * (THUMB_SIZE + THUMB_GAP) + 1,
                               row * (THUMB_SIZE + THUMB_GAP) + 1);
    _chooser = _app->addChild(make<ZdFlyoutArea>({.content = content,
                                                  .direction = ZdFlyoutArea::Direction::Up,
                                                  .titleBar = true,
                                                  .title = lang->get("puzzles"),
                                                  .closeButton = true,
                                                  .closeOnClickOutside = true}));
    _chooser->close();
    // The box moves left, over the field, while its arrow keeps pointing at the button.
    _chooser->setShiftBackX(-(_chooser->width() / 2 - 40));
    _chooser->setAttachToRectangle(_puzzlesButton->getBounds(_app));
}

// Builds the text keys from the name: "newGame" looks up "newGameAlertTitle" and
// "newGameAlertBody". onYes runs only if the first button is chosen.
void PuzzleDocClass_603::ask(const QString& name, Callback<void()> onYes)
{
    // The wording of the confirming button for each question. A new question needs an entry here,
    // because at() throws for a name that is not listed.
    static const std::map<QString, QString> yes{
        {"settingChanged", "changeSettings"}, {"puzzleChooser", "chooseNewPuzzle"}, {"newGame", "restartGame"}};
    // The answer reaches the tool, though the question stands over the whole stage.
    Callback<void()> answered{this, [this, onYes = std::move(onYes)] {
                                  noteReached();
                                  onYes();
                              }};
    // The second button has no callback, so choosing it leaves the puzzle as it is.
    ZdAlert::show(
        AlertOptions{.stage = Ref<DisplayObjectContainer>(stage()),
                     .title = lang->get(name + "AlertTitle"),
                     .description = lang->get(name + "AlertBody"),
                     .buttons = {ZdAlertButtonModel{.title = lang->get(yes.at(name)), .callBack = std::move(answered)},
                                 ZdAlertButtonModel{.title = lang->get("continueGame")}}});
}

void PuzzleDocClass_603::onNewClick()
{
    ask("newGame", {this, &PuzzleDocClass_603::newPuzzle});
}

// Starts a puzzle from the marked settings and the current picture key. The old board goes at
// once, while the new one comes only when the picture has arrived.
void PuzzleDocClass_603::newPuzzle()
{
    // From here on the refused state is given up and no longer saved. The reset has to come before
    // dropBoard(), which may store the old board's state in the same place.
    if (std::exchange(_keepReceived, false))
        _withoutBoard.reset();
    dropBoard();
    // Stays 0 when no amount is marked, as after a saved amount that is not offered; the default
    // then steps in at the end.
    int amount = 0;
    for (std::size_t radio = 0; radio < _amountRadios.size() && !amount; ++radio)
        if (_amountRadios[radio]->selected())
            amount = _amounts.at(radio);
    // Type numbers start at 1, which leaves 0 to mean that nothing is marked.
    unsigned type = 0;
    for (std::size_t radio = 0; radio < _typeRadios.size() && !type; ++radio)
        if (_typeRadios[radio]->selected())
            type = unsigned(radio) + 1;
    // The hidden curved choice, marked by a saved puzzle, builds nothing: a new puzzle is classic, and says so.
    if (type == PuzzleEnum::CURVE) {
        type = PuzzleRules::DEFAULT_TYPE;
        for (std::size_t radio = 0; radio < _typeRadios.size(); ++radio)
            _typeRadios[radio]->setSelected(radio + 1 == type);
    }
    // The key is empty after a restored picture failed to load.
    if (_imageKey.isEmpty())
        _imageKey = pictureKey(DEFAULT_PICTURE);
    request(amount ? amount : PuzzleRules::DEFAULT_AMOUNT, type ? type : PuzzleRules::DEFAULT_TYPE, false);
}

void PuzzleDocClass_603::choosePicture(int picture)
{
    _chooser->close();
    // Has to be set before newPuzzle(), which passes this key on to the request.
    _imageKey = pictureKey(picture);
    newPuzzle();
}

// Runs when the chooser has loaded a picture of the teacher's own, and starts a new puzzle with
// it.
void PuzzleDocClass_603::ownPicture()
{
    if (!_imageChooser->hasImage())
        return;
    _imageKey = _imageChooser->imageKey();
    const Ref<IMediaController> store = toolBridge->mediaController();
    // An earlier picture that never reached the board gives its use back before its id is
    // overwritten.
    if (!_pendingKey.isEmpty())
        store->disposeMedia(_pendingKey);
    // Holds a use of the picture while it waits for the board. The chooser drops its image below,
    // before the request need have been answered; imageArrived() gives this use back once the
    // board has its own.
    _pendingKey = store->getBitmapData(_imageKey) ? store->hasMedia(_imageKey) : QString();
    newPuzzle();
    _imageChooser->removeImage();
    _chooser->close();
}

// Starts loading and returns; the board is built in imageArrived(). When restoring, an empty key
// is passed on as it is instead of being replaced by the default picture.
void PuzzleDocClass_603::request(int amount, unsigned type, bool restoring)
{
    if (_imageKey.isEmpty() && !restoring)
        _imageKey = pictureKey(DEFAULT_PICTURE);
    // Only the latest request may build a board. If two pictures are chosen quickly as requests 4
    // and 5, the answer to 4 finds _stamp at 5 and is dropped, whichever comes first.
    const int stamp = ++_stamp;
    // Remembered so that currentState() can describe the puzzle before its board exists.
    _requestedAmount = amount;
    _requestedType = type;
    const auto model = make<GetImageModel>(document());
    model->imageKey = _imageKey;
    model->width = 0;
    model->height = 0;
    model->onComplete = {this, [this, amount, type, stamp, restoring](const Ref<GetImageModel>& answer) {
                             imageArrived(answer, amount, type, stamp, restoring);
                         }};
    // Each failure is logged, but only a restore that is still the latest request counts as
    // refused. After a failed new puzzle the field stays without a board.
    model->onError = {this, [this, stamp, restoring](const Ref<GetImageModel>& answer) {
                          Logger::logError(Logger::LOADTOOLERROR,
                                           QString("tool id:%1 - no picture %2").arg(id).arg(answer->imageKey),
                                           "PuzzleDocClass_603::request");
                          if (restoring && stamp == _stamp && !_destroyed) {
                              // A new puzzle then starts from the first picture, not from the one that is not there.
                              _imageKey.clear();
                              refused("its picture did not load", true);
                          }
                      }};
    toolBridge->loadImage(model);
}

// Turns a loaded picture into a board. An answer that is late or has no usable picture returns
// before anything is changed.
void PuzzleDocClass_603::imageArrived(const Ref<GetImageModel>& answer, int amount, unsigned type, int stamp,
                                      bool restoring)
{
    if (_destroyed || stamp != _stamp)
        return;
    const Ref<IMediaController> store = toolBridge->mediaController();
    const Ref<BitmapData> picture = store->getBitmapData(answer->imageKey);
    if (!picture || picture->width() <= 0 || picture->height() <= 0)
        return;
    // One use of the picture on the board, the new one's in place of the old.
    if (!_heldKey.isEmpty())
        store->disposeMedia(_heldKey);
    // Uses are given back by id, which stays when an upload changes the key.
    _heldKey = store->hasMedia(answer->imageKey);
    // Comes after the board has taken its own use, so that the waiting picture is held throughout.
    if (!_pendingKey.isEmpty())
        store->disposeMedia(std::exchange(_pendingKey, {}));

    // The square part is moved to the corner of the copy: for a cut that begins at x 100 the
    // picture is drawn 100 pixels further left. The copy is opaque white underneath, so
    // transparent parts turn white.
    const QRect cut = PuzzleRules::squareCut(picture->image().size());
    const auto copy = make<BitmapData>(cut.width(), cut.height(), false, 0xFFFFFFFF);
    copy->drawImage(picture->image(), QTransform::fromTranslate(-cut.x(), -cut.y()));

    // The old board stays up until its successor's picture is ready, unless newPuzzle() has
    // already removed it.
    dropBoard();
    std::optional<QJsonObject> saved;
    // A new puzzle gets no saved part and is therefore scattered.
    if (restoring)
        saved = _received.value("puzzle").toObject();
    _board = _app->addChild(make<Puzzle>(Puzzle::Options{.field = {FIELD_WIDTH, FIELD_HEIGHT},
                                                         .image = copy,
                                                         .amount = amount,
                                                         .type = type,
                                                         .offered = _amounts,
                                                         .saved = saved,
                                                         .miniMap = {PuzzleMiniMap::SIZE, PuzzleMiniMap::SIZE},
                                                         .assets = assetLibrary}));
    _board->setPosition(0, FIELD_Y);
    _board->build();
    // Added after build(), so that the map lies above the pieces. Both show the same square copy.
    _miniMap = _board->addChild(make<PuzzleMiniMap>(copy));
    // The new board can now answer for itself, so the state kept for the gap is no longer needed.
    _withoutBoard.reset();
    // The board was added on top of everything. Adding these again lifts them over it, with the
    // chooser last and so highest among those that share a parent.
    for (const Ref<DisplayObject>& front :
         {Ref<DisplayObject>(_settings), Ref<DisplayObject>(_menu), Ref<DisplayObject>(_chooser)})
        if (front->parent())
            front->parent()->addChild(front);
    activateListeners(true);
}

// Removes the board but keeps its state, so that a save made before the next picture arrives still
// holds the old arrangement.
void PuzzleDocClass_603::dropBoard()
{
    if (_board) {
        // Has to be taken first, because destroying the board clears the pieces that the state is
        // read from.
        _withoutBoard = currentState();
        std::exchange(_board, {})->destroy();
    }
    if (_miniMap)
        std::exchange(_miniMap, {})->destroy();
}

// Describes the board if there is one, and otherwise the puzzle that was last requested.
QJsonObject PuzzleDocClass_603::currentState() const
{
    const Ref<IMediaController> store = toolBridge->mediaController();
    // The key is looked up from the held id at the time of saving, because an upload may have
    // changed it since the picture was loaded.
    if (_board)
        return {{"version", PuzzleRules::STATE_VERSION},
                {"puzzle", _board->saveState()},
                {"puzzlePieceAmount", _board->piecesAmount()},
                {"puzzleShape", int(_board->pieceNotchShape())},
                {"imageKey", store->getKey(_heldKey)}};
    // Before its picture is in, the puzzle has no arrangement yet: opened again, it is cut and scattered afresh.
    return {{"version", PuzzleRules::STATE_VERSION},
            {"puzzle", QJsonObject{{"piecePositions", QJsonArray()}}},
            {"puzzlePieceAmount", _requestedAmount},
            {"puzzleShape", int(_requestedType)},
            {"imageKey", _pendingKey.isEmpty() ? _imageKey : store->getKey(_pendingKey)}};
}

// Keeps the received state for later: imageArrived() takes the arrangement from it, and
// saveState() returns it until a board stands. Both copies are therefore set before applyState()
// runs.
void PuzzleDocClass_603::setLoadedData(const Xml& state)
{
    _received = XMLtoJsonObject(state);
    _withoutBoard = _received;
    applyState(_received);
}

// A lesson saved while the tool held no state of its own opens on the default puzzle, as a new tool does.
void PuzzleDocClass_603::startWithoutState()
{
    if (!_board && !_destroyed)
        request(PuzzleRules::DEFAULT_AMOUNT, PuzzleRules::DEFAULT_TYPE, false);
}

// Returns false only for a state that cannot be read. True means that the picture was requested,
// not that the puzzle is up.
bool PuzzleDocClass_603::applyState(const QJsonObject& state)
{
    const auto saved = PuzzleRules::readState(state);
    if (!saved) {
        refused("its version, keys or picture key are not ours");
        return false;
    }
    _imageKey = saved->imageKey;
    // An amount that is not offered keeps the picture on an empty field, with no amount marked, until the teacher
    // starts a puzzle of their own.
    if (std::ranges::find(_amounts, saved->amount) == _amounts.end())
        Logger::logError(
            Logger::LOADTOOLERROR,
            QString("tool id:%1 - saved amount %2 not offered").arg(id).arg(toNumber(state.value("puzzlePieceAmount"))),
            "PuzzleDocClass_603::applyState");
    markSettings(saved->amount, saved->type);
    // The last argument makes imageArrived() hand over the saved arrangement, and makes a picture
    // that fails to load count as a refusal.
    request(saved->amount, saved->type, true);
    return true;
}

// Logs the reason and switches saveState() to the received state, which newPuzzle() ends.
void PuzzleDocClass_603::refused(const QString& why, bool pictureMissing)
{
    Logger::logError(Logger::LOADTOOLERROR, QString("tool id:%1 - saved puzzle refused, %2").arg(id).arg(why),
                     "PuzzleDocClass_603::refused");
    // The field stays empty, and the lesson keeps what it had, until the teacher starts a puzzle of their own. A
    // picture that did not load is told by the board; a state that is not read, by a notice on the tool.
    _keepReceived = true;
    if (pictureMissing)
        return;
    ZdAlert::show(AlertOptions{.stage = Ref<DisplayObjectContainer>(this),
                               .title = lang->get("appName"),
                               .description = TextField::escapeHtml(lang->get("notOpenedAlertBody")),
                               .buttons = {ZdAlertButtonModel{.title = Config::text("ok")}}});
}

// An amount that is not offered leaves each amount unmarked, and newPuzzle() then uses the
// default. Type 2 marks the radio button at index 1.
void PuzzleDocClass_603::markSettings(int amount, unsigned type)
{
    for (std::size_t radio = 0; radio < _amountRadios.size(); ++radio)
        _amountRadios[radio]->setSelected(_amounts[radio] == amount);
    for (std::size_t radio = 0; radio < _typeRadios.size(); ++radio)
        _typeRadios[radio]->setSelected(radio + 1 == type);
}

// The order of the cases decides. A refused state goes back as it came, even if a board exists;
// without a board the state kept for the gap is used; otherwise the current one is written.
QString PuzzleDocClass_603::saveState()
{
    if (_keepReceived)
        return jsonObjectToXMLstring(_received);
    if (!_board && _withoutBoard)
        return jsonObjectToXMLstring(*_withoutBoard);
    // Also before the first picture is in: the lesson keeps the puzzle that the teacher placed.
    return jsonObjectToXMLstring(currentState());
}

// Each part may still be missing, since the board and map come with the first picture and the
// chooser with appInit().
void PuzzleDocClass_603::activateListeners(bool state)
{
    if (_board)
        _board->activateListeners(state);
    if (_miniMap)
        _miniMap->activateListeners(state);
    if (_imageChooser)
        _imageChooser->activateListeners(state);
}

void PuzzleDocClass_603::destroy()
{
    // Set first, because a picture may still be on its way: imageArrived() and the error callback
    // check it before they touch the tool.
    _destroyed = true;
    _received = {};
    // Done directly and not through dropBoard(), which would first work out a state that is no
    // longer wanted.
    if (_board)
        std::exchange(_board, {})->destroy();
    if (_miniMap)
        std::exchange(_miniMap, {})->destroy();
    if (_settings)
        _settings->destroy();
    for (const auto& group : {_amountGroup, _typeGroup})
        if (group)
            group->destroy();
    _amountRadios.clear();
    _typeRadios.clear();
    if (_imageChooser)
        _imageChooser->destroy();
    if (_chooser)
        _chooser->destroy();
    _thumbs.clear();
    // Gives back the uses still held, and empties each id so that it cannot be given back twice.
    // It stands before the base class's destroy(), as it still needs the bridge.
    for (QString* key : {&_heldKey, &_pendingKey})
        if (!key->isEmpty() && toolBridge)
            toolBridge->mediaController()->disposeMedia(std::exchange(*key, {}));
    _imageKey.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
