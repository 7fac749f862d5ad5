/*
 * Builds five rows of two drop places around a heart, plus ten number tiles, and lets the drag and
 * drop objects drive the game through callbacks. A drop is offered to the places under the
 * pointer; a pair then reports full or not full, which sets its solved flag and its heart. When
 * all five flags are set, the banner plays. A reset keeps all objects and only deals the tiles out
 * again, so the tiles' links, the places and the solved flags have to be cleared together.
 */
#include "tools/verliefdeGetallen/VerliefdeGetallenDocClass_517.h"

#include "core/util/data/ArrayUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelH1.h"
#include "widgets/ui/labels/ZdLabelH2.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double WIDTH = 850;
constexpr double SUB_Y = 30;
constexpr double START_SPREAD = 400;
constexpr double DRAG_SIZE = 1.1;
constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 27;
constexpr double MUTE_GAP = 72;
constexpr Duration FLY_TIME = 0.6s;
constexpr Duration BACK_TIME = 300ms;
constexpr Duration HEART_TIME = 1s;
constexpr double HEART_START = 0.4;
constexpr double BANNER_START = 400, BANNER_SHOWN = 150, BANNER_GONE = -200;
constexpr Duration BANNER_TIME = 4s;
constexpr int OPEN = 1, GOOD = 2, WRONG = 3;

} // namespace

void registerVerliefdeGetallen()
{
    TabletToolLoader::add<VerliefdeGetallenDocClass_517>(517);
}

VerliefdeGetallenDocClass_517::VerliefdeGetallenDocClass_517()
{
    id = 517;
    _languageType = "xml";
    menuRectangle = QRectF(332, 535 - 31, 222, 35);
}

// The heart must have a "state" child, whose frame is OPEN, GOOD or WRONG.
int VerliefdeGetallenDocClass_517::heartFrame(const Ref<MovieClip>& heart)
{
    return heart->find<MovieClip>("state")->currentFrame();
}

void VerliefdeGetallenDocClass_517::appInit()
{
    _soundBank = make<SamplePlayer>(SamplePlayer::createMuteIcon());
    _soundBank->addSound("tick", assetLibrary->instanceSound("verliefdeGetallen_tick"));
    _soundBank->addSound("wrong", assetLibrary->instanceSound("verliefdeGetallen_soundFout"));
    _soundBank->addSound("allGood", assetLibrary->instanceSound("verliefdeGetallen_soundApplause"));

    _title = _app->addChild(make<ZdLabelH1>(
        ZdLabelH1::Options{.text = lang->get("title"), .align = TextAlign::Center, .width = WIDTH, .height = SUB_Y}));
    _sub = _app->addChild(
        make<ZdLabelH2>(ZdLabelH2::Options{.text = lang->get("sub"), .align = TextAlign::Center, .width = WIDTH}));
    _sub->setY(SUB_Y);

    for (int row = 0; row < PairsToTen::PAIRS; ++row) {
        const auto pair =
            make<ObjectContainers>(ObjectContainers::Report{this, &VerliefdeGetallenDocClass_517::onFull},
                                   ObjectContainers::Report{this, &VerliefdeGetallenDocClass_517::onNotFull});
        // Left goes in before right, and onFull relies on that order. Row 2 gets place4 at (312,
        // 240) and place5 at (466, 240), since 70 + 2 * 85 = 240 and 312 + 72 + 1 + 80 + 1 = 466.
        for (const QPointF place : {PairsToTen::leftPlace(row), PairsToTen::rightPlace(row)}) {
            const auto single = _app->addChild(make<SingleContainer>(
                assetLibrary->instanceClip("verliefdeGetallen_dropzone"), Weak<ObjectContainers>(pair)));
            // The name uses the size before the push, so it equals the index in _allSingles.
            single->setName(QString("place%1").arg(_allSingles.size()));
            single->setPosition(place);
            pair->addContainer(single);
            _allSingles.push_back(single);
        }
        const auto heart = _app->addChild(assetLibrary->instanceClip("verliefdeGetallen_heart"));
        heart->setName(QString("heart%1").arg(row));
        heart->setPosition(PairsToTen::heartPlace(row));
        heart->find<MovieClip>("state")->gotoAndStop(OPEN);
        // This link is how animateHeart finds the heart that belongs to a pair.
        pair->responseClip = heart;
        _hearts.push_back(heart);
        _mySets.push_back(pair);
    }

    for (const int value : PairsToTen::VALUES) {
        const auto tile = _app->addChild(
            make<SimpleDraggable>(DragOptions{.objectSettings = {{"value", value}},
                                              .pickupFunction = {this, &VerliefdeGetallenDocClass_517::pickupItem},
                                              .dropFunction = {this, &VerliefdeGetallenDocClass_517::dropItem},
                                              .raiseTarget = true,
                                              .dragShadowOn = true,
                                              .dropShadowOn = true}));
        const auto face = tile->addChild(assetLibrary->instanceClip("verliefdeGetallen_thing"));
        face->find<TextField>("letter")->setText(QString::number(value));
        // Presses should reach the tile as a whole and not the text field inside its face.
        face->setMouseChildren(false);
        tile->dragSize = DRAG_SIZE;
        tile->dropSize = 1;
        tile->setName(QString("tile%1").arg(_myLetters.size()));
        // The tiles start transparent at random spots; positionLetters, called at the end, flies
        // them home while they fade in.
        tile->setPosition(Random::next() * START_SPREAD, Random::next() * START_SPREAD);
        tile->setAlpha(0);
        _myLetters.push_back(tile);
    }

    _allesGoedMC = _app->addChild(assetLibrary->instanceClip("verliefdeGetallen_allesGoed"));
    _allesGoedMC->setName("allesGoed");
    _allesGoedMC->find<TextField>("label")->setText(lang->get("allesGoed"));
    // Centred after the text is set, because the text can change the width: a banner 350 wide
    // lands at (850 - 350) / 2 = 250.
    _allesGoedMC->setX((WIDTH - _allesGoedMC->width()) / 2);
    _allesGoedMC->setVisible(false);
    // The banner lies over the tiles while it shows and must not catch their presses.
    _allesGoedMC->setMouseEnabled(false);

    _buttonRow = _menu->addChild(make<XRow>());
    _opnieuwButton =
        _buttonRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                           .width = BUTTON_WIDTH,
                                                           .height = BUTTON_HEIGHT,
                                                           .onClick = {this, &VerliefdeGetallenDocClass_517::reset},
                                                           .multiLine = false}));
    _opnieuwButton->setName("opnieuw");
    _muteToggle = _soundBank->muteMC();
    _buttonRow->addMC(_muteToggle);
    _buttonRow->positionObjects();
    // Placed by hand after the row has laid itself out, which would otherwise override it: x is
    // 100 + 72 = 172, and an icon 17 high gets y = (27 - 17) / 2 = 5.
    _muteToggle->setX(BUTTON_WIDTH + MUTE_GAP);
    _muteToggle->setY((BUTTON_HEIGHT - _muteToggle->height()) / 2);
    _soundBank->activateListeners(true);
    positionLetters();
}

void VerliefdeGetallenDocClass_517::activateListeners(bool state)
{
    // The sound bank exists only between appInit and destroy.
    if (_soundBank)
        _soundBank->activateListeners(state);
}

void VerliefdeGetallenDocClass_517::reset()
{
    // The leaving tween waits four seconds, so without this a reset during the banner would leave
    // it running into the next turn.
    Tween::killTweensOf(_allesGoedMC);
    _allesGoedMC->setVisible(false);
    positionLetters();
}

void VerliefdeGetallenDocClass_517::positionLetters()
{
    // Shuffling the list of homes gives each tile a different one, as there are as many homes as
    // tiles.
    const auto homes = ArrayUtil::shuffleArray(PairsToTen::homePlaces());
    for (std::size_t index = 0; index < _myLetters.size(); ++index) {
        const auto& tile = _myLetters.at(index);
        // A tile that is still flying must not be pulled by two tweens at once.
        Tween::killTweensOf(tile);
        Tween::to(tile, FLY_TIME, {.x = homes.at(index).x(), .y = homes.at(index).y(), .alpha = 1});
    }
    for (const auto& place : _allSingles)
        place->emptyMe();
    for (const auto& tile : _myLetters) {
        tile->container.reset();
        tile->leftcontainer.reset();
    }
    // A flag left over from the last turn would let the applause come before all five pairs are
    // right again.
    for (const auto& pair : _mySets)
        pair->solved = false;
}

void VerliefdeGetallenDocClass_517::pickupItem(const Ref<DragItem>& tile)
{
    // The local reference keeps the place alive during the call, even if the tile's own link is
    // cleared meanwhile.
    if (const Ref<SingleContainer> place = tile->container)
        place->pickupItem();
}

void VerliefdeGetallenDocClass_517::dropItem(const Ref<DragItem>& tile)
{
    const auto onStage = stage();
    if (!onStage)
        return;
    // The pointer decides, not the outline of the tile; the bounds are asked for in stage
    // coordinates so that both can be compared.
    const QPointF pointer = onStage->mousePosition();
    bool taken = false;
    for (const auto& place : _allSingles) {
        if (taken || !place->getBounds(onStage).contains(pointer))
            continue;
        // The first place that accepts ends the search. A refusal sounds "wrong" and leaves the
        // tile free for another place under the pointer.
        taken = place->dropItem(tile);
        _soundBank->play(taken ? "tick" : "wrong");
    }
    if (taken)
        return;
    // Let go off the page, a tile would lie under the board's bars or its faded margin, out of the pupils' reach:
    // it goes back.
    if (const auto page = ZdFlyoutArea::pageOnStage(); page && !page->contains(pointer)) {
        // Reading and clearing the link in one step means it is gone before the former place takes
        // the tile back. A tile without a former place returns to its start point.
        if (const Ref<SingleContainer> former = std::exchange(tile->leftcontainer, {}))
            former->dropItem(tile);
        else
            Tween::to(tile, BACK_TIME, {.x = tile->start.x(), .y = tile->start.y()});
        return;
    }
    // Left loose on the page, the tile gives up its former place; a later drop off the page no
    // longer sends it there.
    tile->leftcontainer.reset();
}

void VerliefdeGetallenDocClass_517::onFull(const Ref<ObjectContainers>& pair)
{
    const auto& places = pair->containers();
    // 3 and 7 solve the pair, 4 and 5 make 9 and do not. The flag is set before the check on all
    // five, so the last pair counts itself.
    pair->solved = PairsToTen::makesTen(toInt(places.at(0)->objectSettings().value("value")),
                                        toInt(places.at(1)->objectSettings().value("value")));
    animateHeart(pair, pair->solved ? GOOD : WRONG);
    if (std::ranges::all_of(_mySets, [](const auto& each) { return each->solved; }))
        showGood();
}

void VerliefdeGetallenDocClass_517::onNotFull(const Ref<ObjectContainers>& pair)
{
    // Taking a tile out of a right pair undoes it, so completing all five again brings the
    // applause again.
    pair->solved = false;
    animateHeart(pair, OPEN);
}

void VerliefdeGetallenDocClass_517::animateHeart(const Ref<ObjectContainers>& pair, int frame)
{
    if (!pair->responseClip)
        return;
    const auto state = pair->responseClip->find<MovieClip>("state");
    // A heart already on the wanted frame is left alone, so a repeated report does not replay its
    // animation.
    if (!state || state->currentFrame() == frame)
        return;
    state->gotoAndStop(frame);
    // Only the inner clip shrinks to 0.4 and grows back, so the heart keeps its own scale.
    state->setScale(HEART_START);
    Tween::to(state, HEART_TIME, {.scale = 1});
}

void VerliefdeGetallenDocClass_517::showGood()
{
    _soundBank->play("allGood");
    // Ends an earlier run, whose delayed exit could otherwise hide the new banner too early.
    Tween::killTweensOf(_allesGoedMC);
    _allesGoedMC->setY(BANNER_START);
    _allesGoedMC->setAlpha(0);
    // Moved to the top of the display list, since tiles are raised when dragged and would cover
    // it.
    _app->setChildIndex(_allesGoedMC, _app->numChildren() - 1);
    _allesGoedMC->setVisible(true);
    Tween::to(_allesGoedMC, BANNER_TIME, {.y = BANNER_SHOWN, .alpha = 1, .ease = Ease::elasticOut});
    // The delay equals the length of the first tween: the banner goes from 400 to 150 in the first
    // four seconds, then from 150 to -200 in the next four, and is hidden at the end.
    Tween::to(_allesGoedMC, BANNER_TIME,
              {.y = BANNER_GONE,
               .alpha = 0,
               .ease = Ease::elasticInOut,
               .delay = BANNER_TIME,
               .onComplete = {this, [this] { _allesGoedMC->setVisible(false); }}});
}

void VerliefdeGetallenDocClass_517::destroy()
{
    if (_soundBank)
        _soundBank->destroy();
    _soundBank.reset();
    // The member is emptied before the loop, so anything called while a tile is destroyed finds no
    // half-destroyed list. The places and pairs below go the same way.
    for (const auto& tile : std::exchange(_myLetters, {})) {
        Tween::killTweensOf(tile);
        tile->destroy();
    }
    for (const auto& place : std::exchange(_allSingles, {}))
        place->destroy();
    for (const auto& pair : std::exchange(_mySets, {}))
        pair->destroy();
    // A heart may still be growing; its tween runs on the inner clip and has to be stopped there.
    for (const auto& heart : std::exchange(_hearts, {}))
        Tween::killTweensOf(heart->find<MovieClip>("state"));
    if (_allesGoedMC)
        Tween::killTweensOf(_allesGoedMC);
    destroyAndReset(_opnieuwButton, _buttonRow, _title, _sub);
    _allesGoedMC.reset();
    _muteToggle.reset();
    ToolAppBase::destroy();
}

} // namespace vistrel
