/*
 * Moves the children of the bus ride between rows and animates them. A click reaches a row through
 * persons2::clicked: a platform child leaves the list, walks right and then up by two chained
 * tweens, and its arrival callback hands it to the target row; a bus child goes over at once. Both
 * rows rely on three things that must agree: the sorted list of children, the flags of taken spots
 * and the tile under each spot. reSeat brings them back in line after a child comes or goes. Tiles
 * and children need their layers, which are made when a row is filled or receives its first child.
 */
#include "tools/bussommen2/BusPeople.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr Duration GLIDE = 0.5s;
// Tiles stand under the feet of whoever takes the spot.
constexpr QPointF TILE_OFFSET{-5, 105};
// Boarding children start this far below their seat and glide up into it.
constexpr double BOARDING_DROP = 10;
// Walkers step this far down from their row before they go right.
constexpr double WALK_DROP = 20;
// Positions in a row, with room for a platform 13000 wide.
constexpr double FURTHEST = 20000;

QJsonArray pointsArray(const auto& points)
{
    QJsonArray array;
    for (const QPointF& point : points)
        array.append(QJsonArray{point.x(), point.y()});
    return array;
}

Duration seconds(double count)
{
    return std::chrono::duration<double>(count);
}

// Saved coordinates come from a document, so they are kept within the range a row can use.
double bounded(const QJsonValue& value)
{
    return std::clamp(toNumber(value), -FURTHEST, FURTHEST);
}

} // namespace

// Lets loadData replace a saved number that is no state by STAND.
bool person2::isState(int state)
{
    return state == SIT || state == STAND || state == WALKINGONBUS || state == WALKINGTOP || state == WALKINGRIGHT ||
           state == CHEER;
}

// Types run from 0 to 3 and the clip names from 1 to 4, so type 0 loads bussommen2_character1.
person2::person2(const Ref<AssetLibraryLoader>& library, int type, int state) : _type(std::clamp(type, 0, 3))
{
    _character = addChild(library->instanceClip(QString("bussommen2_character%1").arg(_type + 1)));
    _character->setWidth(55);
    _character->setHeight(100);
    _character->setPosition(_type == 0 ? QPointF(5, 15) : QPointF(15, 75));
    // A click must have the person2 itself as its target, not the clip inside it, because
    // persons2::clicked looks for a person2.
    setMouseChildren(false);
    setStateTo(state);
}

// Each state is a range of frames. A range of one frame is a still pose; a longer one is played by
// step, once or in a loop. An unknown state is stored as given but shows a standing frame.
void person2::setStateTo(int state)
{
    _state = state;
    _loop = false;
    switch (state) {
    case SIT:
        _first = _last = 50;
        break;
    case WALKINGONBUS:
        _first = 40, _last = 50;
        break;
    case WALKINGTOP:
        _first = 31, _last = 38, _loop = true;
        break;
    case WALKINGRIGHT:
        _first = 80, _last = 94, _loop = true;
        break;
    case CHEER:
        _first = 100, _last = 140;
        break;
    default:
        // The frame is drawn at random, so children who stand side by side need not look alike.
        _first = _last = Random::between(25, 28);
        break;
    }
    _character->gotoAndStop(_first);
    // The listener is dropped before the new range is judged, so a still pose that follows a walk
    // does not keep stepping.
    removeEventListener(Event::ENTER_FRAME, {this, &person2::step});
    if (_last > _first)
        addEventListener(Event::ENTER_FRAME, {this, &person2::step});
}

void person2::step()
{
    // WALKINGTOP goes from 38 back to 31. WALKINGONBUS stops at 50, the frame of SIT, so a
    // boarding child ends up seated without another change of state.
    const int next = _character->currentFrame() + 1;
    if (next <= _last)
        _character->gotoAndStop(next);
    else if (_loop)
        _character->gotoAndStop(_first);
    else
        removeEventListener(Event::ENTER_FRAME, {this, &person2::step});
}

// The callbacks are stored before the first tween starts, since both legs of the walk use them.
// The moving flag stays set after arrival until addPerson of a bus row clears it.
void person2::walkFromPerronTo(QPointF door, Callback<void(const Ref<person2>&)> onArrival, Callback<void()> onProgress)
{
    stopMoving();
    _moving = true;
    _door = door;
    _onArrival = std::move(onArrival);
    _onProgress = std::move(onProgress);
    if (const auto layer = parent())
        layer->setChildIndex(Ref<DisplayObject>(this), layer->numChildren() - 1);
    setStateTo(WALKINGRIGHT);
    setY(y() + WALK_DROP);
    // Time follows distance at SPEED: from x 175 to a door at 575 is 400 pixels, so 4 seconds. A
    // child already right of the door gets a time of 0, not a negative one.
    Tween::to(Ref<person2>(this), seconds(std::max(0.0, door.x() - x()) / SPEED),
              {.x = door.x(), .ease = Ease::linear, .onUpdate = _onProgress, .onComplete = {this, &person2::walkUp}});
}

void person2::walkUp()
{
    setStateTo(WALKINGTOP);
    Tween::to(Ref<person2>(this), seconds(std::max(0.0, y() - _door.y()) / SPEED),
              {.y = _door.y(), .ease = Ease::linear, .onUpdate = _onProgress, .onComplete = {this, &person2::arrived}});
}

void person2::arrived()
{
    // The callback is taken out of the member before it runs, so it is called once and may itself
    // start a new walk with a new callback.
    if (const auto onArrival = std::exchange(_onArrival, {}))
        onArrival(Ref<person2>(this));
}

void person2::stopMoving()
{
    Tween::killTweensOf(Ref<person2>(this));
}

QJsonObject person2::saveData() const
{
    return {{"type", _type}, {"state", _state}, {"index", spotIndex}, {"x", x()}, {"y", y()}};
}

void person2::destroy()
{
    stopMoving();
    removeEventListener(Event::ENTER_FRAME, {this, &person2::step});
    _character->stop();
    _onArrival = {};
    _onProgress = {};
}

persons2::persons2(const Ref<AssetLibraryLoader>& library, const Row& first, const Row& second, Kind kind,
                   const Hooks& hooks, bool clickable, int capacity)
    : _library(library), _first(first), _second(second), _kind(kind), _hooks(hooks), _capacity(capacity)
{
    orderSpots();
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_UP, {this, &persons2::clicked});
    activateListeners(clickable);
}

void persons2::orderSpots()
{
    // Up to ten, the first row fills first; a bigger row starts at the back.
    const bool backFirst = _capacity > 10;
    // With a capacity of 20, spot 0 is the first of the second row and spot 10 the first of the
    // first row; with 10 it is the other way round.
    for (std::size_t index = 0; index < 10; ++index) {
        _allPos.at(index) = backFirst ? _second.at(index) : _first.at(index);
        _allPos.at(index + 10) = backFirst ? _first.at(index) : _second.at(index);
    }
}

void persons2::makeLayers()
{
    // Later children are drawn over earlier ones: tiles lie under the people, and spots 10 to 19
    // stand in front of 0 to 9 until a click raises a layer.
    _tiles2 = addChild(make<Sprite>());
    _tiles1 = addChild(make<Sprite>());
    _people1 = addChild(make<Sprite>());
    _people2 = addChild(make<Sprite>());
}

// The order matters: orderSpots reads the new capacity, empty drops the old layers before new ones
// are made, and the children come before the tiles, whose colour depends on the taken spots. A
// count of 15 with a capacity of 10 gives 10 children.
void persons2::setPersonCount(int count, int type, int state, int capacity)
{
    _capacity = std::clamp(capacity, 1, SPOTS);
    _personCount = std::clamp(count, -1, _capacity);
    _type = std::clamp(type, 0, 3);
    orderSpots();
    empty();
    makeLayers();
    for (int index = 0; index < _personCount; ++index) {
        const auto person = layerFor(index)->addChild(make<person2>(_library, _type, state));
        person->spotIndex = index;
        _spotTaken.at(index) = true;
        person->setPosition(spot(index));
        _persons.push_back(person);
    }
    for (int index = 0; index < _capacity; ++index)
        addTiel(index);
    // An end stop keeps its gray tiles until someone gets off there.
    if (_personCount == -1)
        for (int index = 0; index < _capacity; ++index)
            _tiles.at(index)->gotoAndStop(1);
}

void persons2::addTiel(int index)
{
    // reSeat asks for tiles up to SPOTS; those beyond the capacity are turned away here.
    if (index < 0 || index >= _capacity || !_tiles1)
        return;
    const bool taken = _spotTaken.at(index);
    // Free spots are coloured in fives: 0 to 4 and 10 to 14 red, 5 to 9 and 15 to 19 yellow.
    const char* kind = taken ? "gray" : (index % 10 < 5 ? "red" : "yellow");
    if (_tiles.at(index))
        _tiles.at(index)->removeFromParent();
    const auto tile =
        (index < 10 ? _tiles1 : _tiles2)->addChild(_library->instanceClip(QString("bussommen2_tiel_") + kind));
    tile->setPosition(spot(index) + TILE_OFFSET);
    tile->setName(kind);
    _tiles.at(index) = tile;
}

Ref<MovieClip> persons2::tile(int index) const
{
    return index >= 0 && index < SPOTS ? _tiles.at(index) : nullptr;
}

int persons2::getFirstEmptySpotIndex() const
{
    // The search covers all SPOTS, not just the capacity.
    const auto free = std::find(_spotTaken.begin(), _spotTaken.end(), false);
    return free == _spotTaken.end() ? -1 : int(free - _spotTaken.begin());
}

std::optional<QPointF> persons2::getFirstEmptySpotPos() const
{
    const int index = getFirstEmptySpotIndex();
    return index < 0 ? std::nullopt : std::optional(spot(index));
}

void persons2::addPerson(const Ref<person2>& person, int state)
{
    const int index = getFirstEmptySpotIndex();
    if (index < 0)
        return;
    if (!_people1)
        makeLayers();
    person->spotIndex = index;
    _spotTaken.at(index) = true;
    _persons.push_back(person);
    // It keeps its place on the screen as it changes rows.
    const QPointF onScreen = person->parent() ? person->localToGlobal({0, 0}) : QPointF();
    const auto layer = layerFor(index);
    layer->addChild(person);
    // On a platform the child is put on its spot at once; the rest of the method is the boarding
    // of a bus.
    if (_kind == Kind::PERRON) {
        person->stopMoving();
        person->setPosition(spot(index));
        person->setStateTo(state);
        reSeat();
        return;
    }
    // Only x is carried over, turned into the coordinates of the new layer; y is set just below
    // the seat.
    if (stage() && !onScreen.isNull())
        person->setX(layer->globalToLocal(onScreen).x());
    person->setY(spot(index).y() + BOARDING_DROP);
    person->setStateTo(person2::WALKINGONBUS);
    glide(person, spot(index));
    reSeat();
    person->setMoving(false);
}

void persons2::removePerson(const Ref<person2>& person)
{
    const auto found = std::find(_persons.begin(), _persons.end(), person);
    if (found == _persons.end())
        return;
    // The spot is freed through the child's own index, so this must come before reSeat hands out
    // new ones.
    _spotTaken.at(std::clamp(person->spotIndex, 0, SPOTS - 1)) = false;
    _persons.erase(found);
    reSeat();
}

// Closes gaps by moving everyone to the lowest spots in their present order. If the child on 1
// leaves a row of 0, 1 and 2, the one on 2 glides to 1, and spot 2 becomes free with a coloured
// tile.
void persons2::reSeat()
{
    std::stable_sort(_persons.begin(), _persons.end(),
                     [](const Ref<person2>& a, const Ref<person2>& b) { return a->spotIndex < b->spotIndex; });
    for (std::size_t index = 0; index < _persons.size() && index < SPOTS; ++index) {
        const auto& person = _persons.at(index);
        person->spotIndex = int(index);
        _spotTaken.at(index) = true;
        glide(person, spot(int(index)));
        addTiel(int(index));
    }
    for (int index = int(_persons.size()); index < SPOTS; ++index) {
        _spotTaken.at(index) = false;
        addTiel(index);
    }
}

void persons2::glide(const Ref<person2>& person, QPointF to)
{
    if (person->position() == to)
        return;
    Tween::to(person, GLIDE, {.x = to.x(), .y = to.y()});
}

int persons2::countPerson() const
{
    // The layers are counted, not the list: a walker has left _persons but stays in its layer
    // until another row takes it.
    return (_people1 ? _people1->numChildren() : 0) + (_people2 ? _people2->numChildren() : 0);
}

void persons2::activateListeners(bool on)
{
    _listening = on;
    setMouseEnabled(on);
    setMouseChildren(on);
}

void persons2::clicked(MouseEvent& event)
{
    if (!_listening)
        return;
    if (_clickHook)
        _clickHook();
    // Walkers are no longer in _persons, so a second click on one ends here. The click hook has
    // run by then, also for clicks on a tile.
    const auto person = event.targetAs<person2>();
    if (!person || std::find(_persons.begin(), _persons.end(), person) == _persons.end())
        return;
    if (const auto layer = person->parent()) {
        layer->setChildIndex(person, layer->numChildren() - 1);
        setChildIndex(layer, numChildren() - 1);
    }
    if (person->isMoving())
        return;
    // The target is held weakly and may be gone, so it is locked here and tested before use.
    const Ref<persons2> target = _target;
    if (_kind == Kind::PERRON) {
        if (_hooks.busy)
            _hooks.busy(true);
        _walkers.push_back(person);
        removePerson(person);
        person->stopMoving();
        person->walkFromPerronTo(DOOR, {this, &persons2::reachedBus});
        return;
    }
    removePerson(person);
    if (target) {
        target->addPerson(person, person2::STAND);
        // The platform that receives the child reports it, so the hook is the target's, not the
        // bus's own.
        if (target->_hooks.count)
            target->_hooks.count(-1);
    }
}

void persons2::reachedBus(const Ref<person2>& person)
{
    std::erase(_walkers, person);
    if (const Ref<persons2> target = _target)
        target->addPerson(person, person2::WALKINGONBUS);
    // With two walkers, the first arrival still reports busy and the second reports false. The
    // count follows once the child has been handed over.
    if (_hooks.busy)
        _hooks.busy(!_walkers.empty());
    if (_hooks.count)
        _hooks.count(1);
}

void persons2::setPersonFinalStop()
{
    const Ref<persons2> target = _target;
    // removePerson shortens the list, so the front is the next child each time; the limit on
    // rounds ends the loop in any case.
    for (int round = 0; round <= SPOTS && !_persons.empty(); ++round) {
        const auto person = _persons.front();
        removePerson(person);
        if (target) {
            target->addPerson(person, person2::CHEER);
            person->setStateTo(person2::CHEER);
        }
    }
    if (target)
        target->activateListeners(false);
}

void persons2::empty()
{
    for (const auto& person : _persons)
        person->destroy();
    _persons.clear();
    _walkers.clear();
    _spotTaken.fill(false);
    _tiles.fill(nullptr);
    removeChildren();
    _tiles2 = _tiles1 = _people1 = _people2 = nullptr;
}

QJsonObject persons2::saveData() const
{
    // personCount is the number the row was filled with, while persons lists who is in it now.
    // Children still walking to the bus are not in that list.
    QJsonArray taken, persons;
    for (const bool flag : _spotTaken)
        taken.append(flag);
    for (const auto& person : _persons)
        persons.append(person->saveData());
    return {{"spotTaken", taken},
            {"maxCount", _capacity},
            {"spotRow1", pointsArray(_first)},
            {"spotRow2", pointsArray(_second)},
            {"allPos", pointsArray(_allPos)},
            {"personCount", _personCount},
            {"persons", persons}};
}

// Children are added to those already present; the row is not emptied first. Their saved places
// are starting points, from which the last reSeat glides them to their spots.
void persons2::loadData(const QJsonObject& record, int seats)
{
    // The spots are the row's own: saved ones could stand anywhere.
    _personCount = std::clamp(toInt(record.value("personCount")), -1, _capacity);
    const QJsonArray persons = record.value("persons").toArray();
    for (qsizetype index = 0; index < persons.size() && index < seats; ++index) {
        const QJsonObject saved = persons.at(index).toObject();
        const int state = toInt(saved.value("state"));
        const auto person =
            make<person2>(_library, toInt(saved.value("type")), person2::isState(state) ? state : person2::STAND);
        addPerson(person, person->state());
        person->spotIndex = std::clamp(toInt(saved.value("index")), 0, SPOTS - 1);
        person->setPosition(bounded(saved.value("x")), bounded(saved.value("y")));
    }
    reSeat();
}

void persons2::destroy()
{
    empty();
    _clickHook = {};
    _hooks = {};
    removeEventListener(MouseEvent::MOUSE_UP, {this, &persons2::clicked});
}

} // namespace vistrel
