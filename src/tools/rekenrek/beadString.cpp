/*
 * Lays out a string of beads and lets one bead at a time be dragged, pushing its neighbours. A
 * press records the held bead and starts the pointer drag, each move recomputes all positions as
 * plain numbers before writing them back to the clips, and the end of the drag releases the bead.
 * The order of the bead list is the order on the string, and positions, colours and saved values
 * all rely on it.
 */
#include "tools/rekenrek/beadString.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/objectTypes/beads/BeadRow.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr int GROUP = 5;

} // namespace

beadString::beadString(const AssetLibraryLoader& library, const Settings& settings)
    : _settings(settings), _drag(make<PointerDrag>())
{
    for (int index = 0; index < settings.beadCount; ++index) {
        const auto bead = addChild(library.instanceClip(colorOf(settings, index)));
        bead->setName(QString("bead%1").arg(index + 1));
        // Makes the bead itself the target of a press on any part of it, which the lookup in
        // pressed depends on.
        bead->setMouseChildren(false);
        // Beads start at the right end of their range: with the default settings the first stands
        // at 195 and the tenth at 342 + 195 = 537.
        bead->setX(origin(index) + settings.shiftRange);
        _beads.push_back(bead);
    }
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &beadString::pressed});
}

QString beadString::colorOf(const Settings& settings, int index)
{
    // Indexes 0 to 4 give group 0 and take the start colour, 5 to 9 give group 1 and take the
    // other, 10 to 14 the start colour again.
    if ((index / GROUP) % 2 == 0)
        return settings.beadStartColor;
    return settings.beadStartColor == settings.beadColor1 ? settings.beadColor2 : settings.beadColor1;
}

void beadString::pressed(MouseEvent& event)
{
    event.stopPropagation();
    const auto found = std::find(_beads.begin(), _beads.end(), event.targetAs<MovieClip>());
    // A press is ignored while another bead is held, so a second press cannot take over a running
    // drag.
    if (found == _beads.end() || _held >= 0 || !stage())
        return;
    _held = int(found - _beads.begin());
    // Keeping the distance between pointer and bead stops the bead from jumping to the pointer on
    // the first move.
    _grip = mouseX() - (*found)->x();
    _lastPointerX = mouseX();
    _firstMove = true;
    _drag->begin(stage(), {this, &beadString::moved}, {this, [this] { _held = -1; }});
}

void beadString::moved()
{
    if (_held < 0)
        return;
    const double pointer = mouseX();
    // The first move after a press, and one that leaves the pointer where it was, count as
    // rightward.
    const auto direction =
        !_firstMove && pointer < _lastPointerX ? beadRow::Direction::Left : beadRow::Direction::Right;
    _firstMove = false;
    _lastPointerX = pointer;
    std::vector<double> xs;
    xs.reserve(_beads.size());
    for (const auto& bead : _beads)
        xs.push_back(bead->x());
    // Bead index 3 has origin 114, so by default it is held between 114 and 309 before its
    // neighbours are pushed.
    xs.at(std::size_t(_held)) = beadRow::clampToRange(pointer - _grip, origin(_held), _settings.shiftRange);
    beadRow::push(xs, direction, _settings.beadWidth);
    for (std::size_t index = 0; index < xs.size(); ++index)
        _beads.at(index)->setX(xs.at(index));
}

QJsonObject beadString::saveState() const
{
    QJsonArray xs;
    for (const auto& bead : _beads)
        xs.append(bead->x());
    return {{"beads", xs}};
}

void beadString::loadState(const QJsonObject& record)
{
    const QJsonArray stored = record["beads"].toArray();
    std::vector<double> xs;
    for (int index = 0; index < beadCount(); ++index) {
        // Reading past the end of the array gives an undefined value, so a short or absent list
        // leaves the remaining beads at the right end. Surplus values are ignored.
        const QJsonValue value = stored.at(index);
        xs.push_back(value.isDouble() || value.isString() ? toNumber(value) : origin(index) + _settings.shiftRange);
    }
    beadRow::settle(xs, 0, _settings.shiftRange, _settings.beadWidth);
    for (std::size_t index = 0; index < xs.size(); ++index)
        _beads.at(index)->setX(xs.at(index));
}

void beadString::destroy()
{
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &beadString::pressed});
    destroyAndReset(_drag);
    _held = -1;
    _beads.clear();
    removeChildren();
}

} // namespace vistrel
