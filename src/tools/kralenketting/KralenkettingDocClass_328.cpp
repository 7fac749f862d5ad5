/*
 * Puts the hundred beads on the stage and turns presses into drags or taps. The clips themselves
 * hold each bead's position and label visibility, which are read back from them when saving, so
 * there is no second model to keep in step. A press picks a bead, each move goes through beadRow
 * to shift its neighbours, and the release decides whether it was a tap. appInit() must have run
 * before a bead is looked up, since bead() throws on an empty list. Stored lessons pass through
 * readState() and writeState().
 */
#include "tools/kralenketting/KralenkettingDocClass_328.h"

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/beads/BeadRow.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"

#include <cmath>

namespace vistrel {

namespace {

using namespace kralenketting;

constexpr Duration SLIDE = 1s;
constexpr double MENU_WIDTH = 120;
constexpr double COUNT_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 27;
constexpr double GAP = 5;
constexpr double CHECKBOX_DROP = 3;
/// How far the pointer goes before a press on a bead is a drag and no tap.
constexpr double TAP_DISTANCE = 10;
const char* const BEAD_NAME = "bead";

// Only x is tweened; y stays as it was. The bead arrives a second later, so code that sets x in
// the meantime has to kill the tween first, as moved() and setLoadedData() do.
void slideHome(const Ref<MovieClip>& bead, int index)
{
    Tween::to(bead, SLIDE, {.x = homeX(index), .ease = Ease::cubicOut});
}

} // namespace

void registerKralenketting()
{
    TabletToolLoader::add<KralenkettingDocClass_328>(328);
}

KralenkettingDocClass_328::KralenkettingDocClass_328()
{
    id = 328;
    _languageType = "xml";
}

// The order counts: setKralenCount() needs the content clip and the full bead list, and
// activateListeners() returns without effect while _drag is null.
void KralenkettingDocClass_328::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip("kralenketting_content"));
    _content->setName("content");
    buildMenu();
    for (int index = 0; index < BEADS; ++index) {
        // Places 0 to 9 of a row are red, 10 to 19 yellow: bead 27 (place 7) is red, bead 31
        // (place 11) yellow.
        const auto bead = _app->addChild(
            assetLibrary->instanceClip(index % PER_ROW < 10 ? "kralenketting_beadRood" : "kralenketting_beadGeel"));
        bead->setName(BEAD_NAME);
        // Each bead starts at the left end of its range and slides 45 to the right: bead 0 goes
        // from 60 to 105.
        bead->setPosition(origin(index));
        const auto label = bead->find<MovieClip>("label");
        label->find<TextField>("cijfer")->setText(QString::number(index + 1));
        label->setVisible(false);
        // A press on the number then counts for the bead and not for the text field.
        label->setMouseEnabled(false);
        label->setMouseChildren(false);
        _gBeadArray.push_back(bead);
        slideHome(bead, index);
    }
    setKralenCount(ROWS);
    _drag = make<PointerDrag>();
    activateListeners(true);
}

void KralenkettingDocClass_328::buildMenu()
{
    _opnieuwButton =
        _menu->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                         .width = MENU_WIDTH,
                                                         .height = BUTTON_HEIGHT,
                                                         .onClick = {this, &KralenkettingDocClass_328::restart},
                                                         .multiLine = false}));
    _opnieuwButton->setName("opnieuw");
    // The click looks up _maxKralenFlyout when it runs, not now: the flyout is made further down,
    // as it needs the finished column and this button's rectangle.
    _maxKralenButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.label = lang->get("aantalKralen"),
                                         .width = MENU_WIDTH,
                                         .height = BUTTON_HEIGHT,
                                         .onClick = {this, [this] { _maxKralenFlyout->toggleVisibility(true); }},
                                         .multiLine = false}));
    _maxKralenButton->setName("aantalKralen");
    _maxKralenButton->setX(MENU_WIDTH + GAP);
    _labelsVisibleCB = _menu->addChild(
        make<ZdCheckbox>(lang->get("labelsAanUit"), Callback<void()>{this, &KralenkettingDocClass_328::labelsClicked}));
    _labelsVisibleCB->setName("labelsAanUit");
    _labelsVisibleCB->setPosition(2 * (MENU_WIDTH + GAP), CHECKBOX_DROP);
    _vijfstructuurVisibleCB = _menu->addChild(
        make<ZdCheckbox>(lang->get("vijfstructuurZichtbaar"),
                         Callback<void()>{this, &KralenkettingDocClass_328::vijfstructuurVisibleCBclicked}));
    _vijfstructuurVisibleCB->setName("vijfstructuurZichtbaar");
    // Placed by the measured width of the first checkbox, since its text depends on the language.
    _vijfstructuurVisibleCB->setPosition(_labelsVisibleCB->x() + _labelsVisibleCB->width() + GAP, CHECKBOX_DROP);

    _flyoutColumn = make<YColumn>(0, GAP);
    for (int rows = 1; rows <= ROWS; ++rows) {
        // The texts are keyed by bead count, _20kralen to _100kralen, while the click passes the
        // number of rows, 1 to 5.
        const QString key = QString("_%1kralen").arg(rows * PER_ROW);
        const auto button =
            _flyoutColumn->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get(key),
                                                                  .width = COUNT_WIDTH,
                                                                  .height = BUTTON_HEIGHT,
                                                                  .onClick = {this,
                                                                              [this, rows] {
                                                                                  ZdFlyoutArea::hideAll();
                                                                                  setKralenCount(rows);
                                                                              }},
                                                                  .multiLine = false}));
        button->setName(key);
        _countButtons.push_back(button);
    }
    _flyoutColumn->positionObjects();
    _maxKralenFlyout =
        _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _flyoutColumn,
                                                                 .direction = ZdFlyoutArea::Direction::Up,
                                                                 .titleBar = true,
                                                                 .title = lang->get("aantal"),
                                                                 .closeButton = true}));
    _maxKralenFlyout->setName("aantalFlyout");
    _maxKralenFlyout->getRectangleFrom(_maxKralenButton);
    _maxKralenFlyout->close();
}

// Hiding a bead changes neither its place nor its label, and hidden beads are saved too. With 3
// rows, beads 0 to 59, string1 to string3 and e3 are visible.
void KralenkettingDocClass_328::setKralenCount(int rows)
{
    _kralenCount = std::clamp(rows, 1, ROWS);
    for (int index = 0; index < BEADS; ++index)
        bead(index)->setVisible(index < _kralenCount * PER_ROW);
    for (int row = 1; row <= ROWS; ++row) {
        _content->find("string" + QString::number(row))->setVisible(row <= _kralenCount);
        if (row > 1)
            _content->find("e" + QString::number(row))->setVisible(row == _kralenCount);
    }
}

// The label's own visibility is the only record of this.
bool KralenkettingDocClass_328::labelShown(int index) const
{
    return bead(index)->find("label")->visible();
}

void KralenkettingDocClass_328::showAllLabels(bool shown)
{
    for (const auto& bead : _gBeadArray)
        bead->find("label")->setVisible(shown);
}

// Leaves the number of rows and the marking in fives as they are. Beads of hidden rows slide home
// too.
void KralenkettingDocClass_328::restart()
{
    showAllLabels(false);
    _labelsVisibleCB->setSelected(false);
    for (int index = 0; index < BEADS; ++index)
        slideHome(bead(index), index);
}

// Overrides what taps did to single labels. A tap does not change the checkbox in turn, so the two
// can differ.
void KralenkettingDocClass_328::labelsClicked()
{
    showAllLabels(_labelsVisibleCB->selected());
}

void KralenkettingDocClass_328::vijfstructuurVisibleCBclicked()
{
    const bool marked = _vijfstructuurVisibleCB->selected();
    for (int index = 0; index < BEADS; ++index)
        bead(index)->gotoAndStop(marked && markedInFives(index) ? 2 : 1);
}

// Stops the whole row of the pressed bead, so that the drag starts from standing beads. A press
// while a bead is held is ignored and cannot replace the drag under way.
void KralenkettingDocClass_328::pressed(MouseEvent& event)
{
    event.stopPropagation();
    if (_held >= 0)
        return;
    // The press may land on a part inside the bead clip, so the search climbs the parents until
    // one bears the bead name; reaching _app means that no bead was hit.
    for (Ref<DisplayObject> hit = event.targetAs<DisplayObject>(); hit && hit != _app; hit = hit->parent()) {
        if (hit->name() != BEAD_NAME)
            continue;
        // All beads share one name, so the index comes from the place in the array.
        const auto found = std::find(_gBeadArray.begin(), _gBeadArray.end(), hit);
        if (found == _gBeadArray.end())
            return;
        _held = int(found - _gBeadArray.begin());
        const auto& held = *found;
        _rowWasSliding.clear();
        // Integer division gives the first bead of the row: for bead 47, 47 / 20 * 20 = 40, and
        // the row is 40 to 59.
        const int first = _held / PER_ROW * PER_ROW;
        for (int index = first; index < first + PER_ROW; ++index) {
            // Asked before the kill, as afterwards nothing tells a stopped bead from one at rest.
            if (Tween::isTweening(bead(index)))
                _rowWasSliding.push_back(index);
            Tween::killTweensOf(bead(index));
        }
        _pressX = held->x();
        // Where the pointer took hold, so that the bead does not jump to it: a bead at 105 pressed
        // at 117 has a grip of 12.
        _grip = _app->mouseX() - held->x();
        _lastPointerX = _app->mouseX();
        _firstMove = true;
        _heldMoved = false;
        _drag->begin(stage(), {this, &KralenkettingDocClass_328::moved}, {this, &KralenkettingDocClass_328::released});
        return;
    }
}

void KralenkettingDocClass_328::moved()
{
    if (_held < 0)
        return;
    const double pointer = _app->mouseX();
    // The first move of a drag counts as rightward whichever way it goes; after it, an unchanged
    // pointer x also counts as right.
    const auto direction =
        !_firstMove && pointer < _lastPointerX ? beadRow::Direction::Left : beadRow::Direction::Right;
    _firstMove = false;
    _lastPointerX = pointer;
    const auto& held = bead(_held);
    // The held bead is placed before the row is read, so that the push starts from its new x. Bead
    // 0 is kept between 60 and 150.
    held->setX(beadRow::clampToRange(pointer - _grip, origin(_held).x(), SHIFT_RANGE));
    // Measured on the bead, not the pointer, and kept once set: from 105, a bead at 115 is still a
    // tap, and one at 116 makes it a drag even if it comes back.
    if (std::abs(held->x() - _pressX) > TAP_DISTANCE)
        _heldMoved = true;

    const int first = _held / PER_ROW * PER_ROW;
    std::vector<double> xs;
    for (int index = first; index < first + PER_ROW; ++index) {
        // A slide begun since the press, as by restart(), would go on writing x over the pushed
        // places.
        Tween::killTweensOf(bead(index));
        xs.push_back(bead(index)->x());
    }
    beadRow::push(xs, direction, BEAD_WIDTH);
    for (int place = 0; place < PER_ROW; ++place)
        bead(first + place)->setX(xs.at(std::size_t(place)));
}

void KralenkettingDocClass_328::released()
{
    // Cleared before any return, or pressed() would refuse the next press. After a drag the beads
    // stay where they were pushed.
    const int held = std::exchange(_held, -1);
    if (held < 0 || _heldMoved || !stage())
        return;
    for (const int index : std::exchange(_rowWasSliding, {}))
        slideHome(bead(index), index);
    // A bead at the end of its range can stay put while the pointer goes far away, which
    // _heldMoved does not show; such a release leaves the label alone.
    if (bead(held)->hitTestPoint(stage()->mousePosition())) {
        const auto label = bead(held)->find("label");
        label->setVisible(!label->visible());
    }
}

kralenketting::Saved KralenkettingDocClass_328::current() const
{
    Saved saved{.labelsVisible = _labelsVisibleCB->selected(),
                .fiveStructureSelected = _vijfstructuurVisibleCB->selected(),
                .beadsCount = _kralenCount};
    for (int index = 0; index < BEADS; ++index) {
        const auto& clip = bead(index);
        // A bead still sliding home is saved where it comes to rest.
        saved.beads.at(std::size_t(index)) = {
            .x = Tween::isTweening(clip) ? homeX(index) : clip->x(), .y = clip->y(), .label = labelShown(index)};
    }
    return saved;
}

// Starts from the loaded state, so that keys this tool does not use survive loading and saving.
QString KralenkettingDocClass_328::saveState()
{
    return jsonObjectToXMLstring(writeState(_loadedState, current()));
}

void KralenkettingDocClass_328::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    const auto saved = readState(data);
    if (!saved)
        return;
    _loadedState = data;
    for (int index = 0; index < BEADS; ++index) {
        const Bead& stored = saved->beads.at(std::size_t(index));
        const auto& clip = bead(index);
        // The slide begun in appInit() may still be running and would carry the bead away from its
        // stored place.
        Tween::killTweensOf(clip);
        clip->setPosition(stored.x, stored.y);
        clip->find("label")->setVisible(stored.label);
    }
    _vijfstructuurVisibleCB->setSelected(saved->fiveStructureSelected);
    vijfstructuurVisibleCBclicked();
    // Only the checkbox is set: calling labelsClicked() here would overwrite the labels just
    // restored one by one.
    _labelsVisibleCB->setSelected(saved->labelsVisible);
    setKralenCount(saved->beadsCount);
}

// Does nothing before appInit() has made the drag, after destroy() has dropped it, or when the
// state is unchanged.
void KralenkettingDocClass_328::activateListeners(bool state)
{
    if (!_app || !_drag || state == _listening)
        return;
    _listening = state;
    if (state) {
        _app->addEventListener(MouseEvent::MOUSE_DOWN, {this, &KralenkettingDocClass_328::pressed});
        return;
    }
    _app->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &KralenkettingDocClass_328::pressed});
    _drag->cancel();
    // A bead may be in the hand when listening stops; a kept index would make pressed() ignore
    // presses once listening resumes.
    _held = -1;
}

void KralenkettingDocClass_328::destroy()
{
    // Has to come first: once _drag is reset, activateListeners() returns early and the mouse
    // listener would stay.
    activateListeners(false);
    for (const auto& clip : _gBeadArray)
        Tween::killTweensOf(clip);
    _gBeadArray.clear();
    for (auto& button : _countButtons)
        destroyAndReset(button);
    _countButtons.clear();
    destroyAndReset(_opnieuwButton, _maxKralenButton, _maxKralenFlyout, _flyoutColumn, _labelsVisibleCB,
                    _vijfstructuurVisibleCB, _drag);
    _content.reset();
    removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
