/*
 * Runs one cup: the pour, the pointer and a loaded state each set a water level, and drawLevel
 * clamps it and moves the masks and the surface to match. The constructor looks up the parts of
 * the clip, while start() makes the buttons, listeners and drag, so start() has to come before any
 * interaction. A pour advances on each frame event until its target is reached. A drag follows the
 * pointer inside the cup and leaves the level alone while a pour runs. The shared _level is what
 * is redrawn after a change of look and what is saved.
 */
#include "tools/maatbeker/MaatbekerComponent.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

constexpr double SIDE_BUTTON_W = 32, SIDE_BUTTON_H = 27, BUTTONS_X = 262, BUTTONS_Y = 250, BUTTON_GAP = 6;
constexpr int ROUNDED_FRAME = 1, FLAT_FRAME = 2;

} // namespace

MaatbekerComponent::MaatbekerComponent(const Ref<MovieClip>& cup, const Ref<AssetLibraryLoader>& library)
    : _cup(addChild(cup)), _library(library)
{
    _strepen = _cup->find<MovieClip>("strepen");
    _overlay = _cup->find<MovieClip>("overlay");
    _kraan = _cup->find<MovieClip>("kraan");
    _straal = _cup->find("straal");
    _straalMask = _cup->find("straalMask");
    _waterMask = _cup->find("waterMask");
    _waterSurface = _cup->find("waterSurface");
}

void MaatbekerComponent::start()
{
    // A second call would add the buttons and listeners again and restart the pour.
    if (_started)
        return;
    _started = true;
    _divisionButton =
        addChild(make<ZdButton>(ZdButton::Options{.width = SIDE_BUTTON_W,
                                                  .height = SIDE_BUTTON_H,
                                                  .icon = _library->instanceClip("maatbekers_divisionIcon"),
                                                  .onClick = {this, [this] { toggleDivisionMode(); }}}));
    _divisionButton->setPosition(BUTTONS_X, BUTTONS_Y);
    _divisionButton->setName("divisionButton");
    _lookButton = addChild(make<ZdButton>(ZdButton::Options{.label = "3D",
                                                            .width = SIDE_BUTTON_W,
                                                            .height = SIDE_BUTTON_H,
                                                            .onClick = {this, [this] { toggleDisplayMode(); }},
                                                            .multiLine = false}));
    _lookButton->setPosition(BUTTONS_X, BUTTONS_Y + SIDE_BUTTON_H + BUTTON_GAP);
    _lookButton->setName("lookButton");
    _overlay->setButtonMode(true);
    _overlay->addEventListener(MouseEvent::MOUSE_DOWN, {this, &MaatbekerComponent::pressOverlay});
    // Keeps moves over the cup from bubbling up to the parents of the overlay.
    _overlay->addEventListener(MouseEvent::MOUSE_MOVE, {this, [](MouseEvent& event) { event.stopPropagation(); }});
    _drag = make<PointerDrag>();
    _kraan->setButtonMode(true);
    _kraan->addEventListener(MouseEvent::MOUSE_DOWN, {this, &MaatbekerComponent::pressTap});
    // The markings and their text fields take no pointer, so they cannot catch a press meant for
    // what lies beneath them.
    _strepen->setMouseEnabled(false);
    _strepen->setMouseChildren(false);
    _waterSurface->setX(119);
    fillCupToRandomValue();
    setupLabels(0.1, "L");
    // Draws the cup empty, since _level is still EMPTY until the first frame of the pour.
    setBekerMode(Look::Flat);
    // Comes last because applyState stops the opening pour and overrules the look set above; the
    // exchange also clears the kept state.
    if (const auto state = std::exchange(_pendingState, std::nullopt))
        applyState(*state);
}

void MaatbekerComponent::setupLabels(double multiplier, const QString& title)
{
    _strepen->find<TextField>("title")->setText(title);
    for (int mark = 1; mark <= CupWater::MARKS; ++mark)
        _strepen->find<TextField>(QString("t%1").arg(mark))->setText(CupWater::markText(mark, multiplier));
}

void MaatbekerComponent::fillCupToRandomValue()
{
    // A new Pour starts with nothing poured, so the water rises from the bottom again, whatever
    // the level was and even in the middle of another pour.
    _pour = CupWater::Pour::towards(Random::next() * 217);
    _straal->setVisible(true);
    _pouring = true;
    setEventListener(true, Event::ENTER_FRAME, {this, &MaatbekerComponent::pourFrame});
}

void MaatbekerComponent::pourFrame(Event&)
{
    // Advance first, draw after: on the last frame advance has cut the amount back to the target,
    // and stopPour leaves _pour as it is, so the final drawing shows the exact target.
    if (_pour.advance())
        stopPour();
    drawLevel(_pour.level());
}

// Also called when nothing pours, by applyState and destroy.
void MaatbekerComponent::stopPour()
{
    setEventListener(false, Event::ENTER_FRAME, {this, &MaatbekerComponent::pourFrame});
    _pouring = false;
    _straal->setVisible(false);
}

void MaatbekerComponent::toggleDisplayMode()
{
    setBekerMode(_look == Look::Rounded ? Look::Flat : Look::Rounded);
}

void MaatbekerComponent::toggleDivisionMode()
{
    // Frames count from 1, so the remainder comes before the addition: 1 gives 2, 2 gives 3, and 3
    // gives 1.
    _strepen->gotoAndStop(_strepen->currentFrame() % CupWater::DIVISIONS + 1);
}

int MaatbekerComponent::divisionFrame() const
{
    return _strepen->currentFrame();
}

void MaatbekerComponent::setBekerMode(Look look)
{
    _look = look;
    const bool rounded = look == Look::Rounded;
    _cup->gotoAndStop(rounded ? ROUNDED_FRAME : FLAT_FRAME);
    _waterSurface->setVisible(rounded);
    _extra = rounded ? CupWater::ROUNDED_EXTRA : 0;
    // The button exists only from start() on, and this method may be called earlier. Its label
    // names the look that a press would bring, not the current one.
    if (_lookButton)
        _lookButton->setLabelText(rounded ? "2D" : "3D");
    // The level stays, but the height of the water mask depends on _extra: a full cup is 223 high
    // when flat and 238 when rounded.
    drawLevel(_level);
}

void MaatbekerComponent::drawLevel(double level)
{
    _level = CupWater::clampLevel(level);
    const CupWater::Drawing drawing = CupWater::draw(_level, _extra);
    _waterMask->setHeight(drawing.waterMaskHeight);
    _straalMask->setHeight(drawing.streamMaskHeight);
    _waterSurface->setY(drawing.surfaceY);
    _waterSurface->setScaleX(drawing.surfaceScaleX);
    _waterSurface->setX(drawing.surfaceX);
}

double MaatbekerComponent::pointerLevel() const
{
    // Measured in the overlay's own coordinates, the scale that FULL and EMPTY are given in.
    return _overlay->mousePosition().y();
}

void MaatbekerComponent::pressOverlay(MouseEvent& event)
{
    event.stopPropagation();
    // A press moves the water at once, before any move; during a pour the next frame draws the
    // poured level over it.
    drawLevel(pointerLevel());
    const Ref<Stage> stage = this->stage();
    _drag->begin(stage, {this, &MaatbekerComponent::followPointer}, {this, [this] { endDrag(); }});
    if (!stage)
        return;
    // Heard first, on the way down, so that no move of the drag inside the cup reaches the page under the tool.
    _dragStage = stage;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &MaatbekerComponent::moveOverCup}, {.capture = true});
}

// Bounds and pointer are both taken in the overlay's own space, so the place and scale of the cup
// on the page do not matter.
bool MaatbekerComponent::pointerInCup() const
{
    return _overlay->getBounds(_overlay).contains(_overlay->mousePosition());
}

void MaatbekerComponent::followPointer()
{
    // Leaving the cup ends the drag; while the tap pours, the pointer is ignored.
    if (!pointerInCup()) {
        endDrag();
        return;
    }
    if (!_pouring)
        drawLevel(pointerLevel());
}

void MaatbekerComponent::moveOverCup(MouseEvent& event)
{
    if (!pointerInCup())
        return;
    // A move stopped in the capture phase travels no further, so the level has to be followed from
    // here directly.
    event.stopPropagation();
    followPointer();
    event.updateAfterEvent();
}

void MaatbekerComponent::endDrag()
{
    _drag->cancel();
    // The exchange empties _dragStage, so a repeated call removes nothing twice. The removal names
    // the capture phase because the listener was added for it.
    if (const Ref<Stage> stage = std::exchange(_dragStage, {}))
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &MaatbekerComponent::moveOverCup}, {.capture = true});
}

void MaatbekerComponent::pressTap(MouseEvent& event)
{
    event.stopPropagation();
    fillCupToRandomValue();
}

QJsonObject MaatbekerComponent::saveState() const
{
    // In the middle of a pour this stores the level drawn so far, not the target.
    return {
        {"fillAmount", _level}, {"cupMode", _look == Look::Rounded ? "3d" : "2d"}, {"divisionFrame", divisionFrame()}};
}

void MaatbekerComponent::loadState(const QJsonObject& state)
{
    if (_started)
        applyState(state);
    else
        _pendingState = state;
}

void MaatbekerComponent::applyState(const QJsonObject& state)
{
    // A running pour would draw over the loaded level on its next frame.
    stopPour();
    // A level that is no number would empty the cup; the cup keeps the level that it has.
    if (state["fillAmount"].isDouble())
        _level = CupWater::clampLevel(state["fillAmount"].toDouble());
    Look look = _look;
    if (state["cupMode"].isString())
        look = state["cupMode"].toString() == "3d" ? Look::Rounded : Look::Flat;
    // Called even when the look stays the same, because this is what draws the level set above.
    setBekerMode(look);
    if (state.contains("divisionFrame"))
        if (const auto frame = CupWater::division(toNumber(state["divisionFrame"])))
            _strepen->gotoAndStop(*frame);
}

void MaatbekerComponent::destroy()
{
    // Before start() there are no listeners to remove, and _drag, which endDrag uses, has not been
    // made.
    if (_started) {
        stopPour();
        _overlay->removeEventListeners(this);
        endDrag();
        _kraan->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &MaatbekerComponent::pressTap});
    }
    destroyAndReset(_divisionButton, _lookButton);
    Sprite::destroy();
}

} // namespace vistrel
