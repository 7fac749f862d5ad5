/*
 * Shows a field with an arrow button and a list that slides out below or above it. Opening
 * measures the room on the stage, picks a side and a shift, and lets slide move the list inside
 * _window, which clips it. A release on an item goes to selectItem, which marks it, updates the
 * field, and closes and reports if asked to. The place of the list follows from _side, _shift,
 * _listHeight and _isOpen, so a new side or shift has to be followed by drawBack.
 */
#include "widgets/ui/combos/ZdComboBox.h"

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

namespace {

// The arrow has a margin of 2 above and below: 2 + 23 + 2 = 27.
constexpr double FIELD_HEIGHT = 27, ARROW_SIZE = 23;

} // namespace

ZdComboBox::ZdComboBox(const Options& options)
    : _options(options),
      _side(options.direction),
      _label(addChild(make<ZdInputField>(QString(), options.labelText, options.width))),
      _arrow(addChild(make<ZdButton>({.width = ARROW_SIZE,
                                      .height = ARROW_SIZE,
                                      .icon = options.arrowIcon,
                                      .onClick = {this, &ZdComboBox::toggle}})))
{
    // The input field serves as a button here: its own listeners are off and its children take no
    // mouse events, so a release lands on the field as a whole and reaches toggle.
    _label->activateListeners(false);
    _label->setMouseEnabled(true);
    _label->setMouseChildren(false);
    _label->setTabChildren(false);
    _label->setButtonMode(true);
    _arrow->setPosition(options.width - ARROW_SIZE - 2, 2);
    addChild(_window);
    drawBack();
    addEventListener(Event::ADDED_TO_STAGE, {this, &ZdComboBox::watchStage});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &ZdComboBox::watchStage});
    ZdComboBox::activateListeners(true);
}

void ZdComboBox::addItems(const std::vector<Ref<IZdComboBoxItem>>& items)
{
    for (const auto& item : items) {
        // Ids go on from the items already there: after three items, the next two get 3 and 4.
        // They can be replaced later, since selectByID compares ids and not positions.
        item->setId(int(_items.size()));
        _items.push_back(item);
        _list->addChild(item->view());
    }
    drawBack();
}

void ZdComboBox::clear()
{
    // Has to come before the items are destroyed, as it still unmarks the selected one and takes
    // its container out of the field.
    deselect();
    _label->setText({});
    for (const auto& item : std::exchange(_items, {}))
        item->destroy();
    _list->removeChildren();
    drawBack();
}

void ZdComboBox::drawBack()
{
    // A line of 1 stays free before, between and after the items: two items 20 high stand at 1 and
    // 22, and the height becomes 43. An empty list gets the minimum of 2 below.
    _listHeight = 1;
    for (const auto& item : _items) {
        item->view()->setPosition(1, _listHeight);
        _listHeight += item->view()->height() + 1;
    }
    const QRectF box(0, 0, _options.width, _listHeight = std::max(_listHeight, 2.0));
    _list->graphics().clear();
    DrawRoundedBox::drawContentBox(_list->graphics(), box, {.color = BaseStyles::subButtonBackground});
    _window->setScrollRect(box);
    // Downwards the window begins at the lower edge of the field; upwards it ends at the top edge,
    // so a list 43 high starts at -43.
    _window->setPosition(QPointF(0, _side == Direction::Down ? FIELD_HEIGHT : -_listHeight) + _shift);
    // With no duration, this puts the list where the current _isOpen wants it, without a visible
    // slide.
    Tween::to(_list, 0s, {.y = listPosition()});
}

double ZdComboBox::listPosition() const
{
    // Closed, the list is moved towards the field by its whole height and so lies outside the
    // window. For a height of 43, downwards gives -43 closed and -1 open, upwards 43 and 1.
    return (_isOpen ? 1 : _listHeight) * (_side == Direction::Down ? -1 : 1);
}

QRectF ZdComboBox::roomOnStage() const
{
    // Needs a stage; open checks for one before it calls this.
    const Ref<Stage> on = stage();
    QRectF room(0, 0, on->stageWidth(), on->stageHeight());
    // As a flyout does, a list that comes out of a box on the page stays on the page: beyond it lie the bars.
    if (const auto page = ZdFlyoutArea::pageOf(*this, localToGlobal({0, FIELD_HEIGHT / 2})))
        room &= *page;
    return room;
}

ZdComboBox::Direction ZdComboBox::sideWithRoom(const QRectF& room) const
{
    // The test is made in stage coordinates, so a box that is moved or scaled is judged by where
    // its list really appears.
    const QTransform toStage = concatenatedMatrix();
    const auto fits = [&](Direction side) {
        const double top = side == Direction::Down ? FIELD_HEIGHT : -_listHeight;
        return room.contains(toStage.mapRect(QRectF(0, top, _options.width, _listHeight)));
    };
    // Starts from the preferred direction and not from _side, so a list that once had to switch
    // goes back when there is room again.
    const Direction other = _options.direction == Direction::Down ? Direction::Up : Direction::Down;
    return !fits(_options.direction) && fits(other) ? other : _options.direction;
}

QPointF ZdComboBox::shiftIntoRoom(const QRectF& room) const
{
    // The list of a box dragged partly over the page's edge, or with room on neither side, slides sideways or over
    // the box until it lies whole in the room; where it is larger than the room, its top left stays in view.
    const QRectF list(0, _side == Direction::Down ? FIELD_HEIGHT : -_listHeight, _options.width, _listHeight);
    const QRectF shown = concatenatedMatrix().mapRect(list);
    QPointF move;
    for (const auto& [low, high, roomLow, roomHigh, axis] :
         {std::tuple{shown.left(), shown.right(), room.left(), room.right(), QPointF(1, 0)},
          std::tuple{shown.top(), shown.bottom(), room.top(), room.bottom(), QPointF(0, 1)}}) {
        // The low edge is applied second and therefore wins. In a room from 0 to 100, a list from
        // 90 to 130 moves by -30; one from 10 to 130 moves by -10 instead, so that its start is at
        // 0.
        double by = std::min(0.0, roomHigh - high);
        by = std::max(by, roomLow - low);
        move += axis * by;
    }
    // The move is in stage units, but the window is placed in the box's own. Subtracting two
    // converted points leaves the bare distance, without the box's position.
    return globalToLocal(shown.topLeft() + move) - globalToLocal(shown.topLeft());
}

void ZdComboBox::open()
{
    if (_forceOnTop)
        raise();
    // The list comes out of the side that leaves it in view, the preferred one where both or neither do.
    if (!_isOpen && stage()) {
        const QRectF room = roomOnStage();
        const Direction side = sideWithRoom(room);
        // The new side must be stored before shiftIntoRoom is called, because that works out the
        // list's place from _side.
        const Direction before = std::exchange(_side, side);
        const QPointF shift = shiftIntoRoom(room);
        if (side != before || shift != _shift) {
            _shift = shift;
            // A slide back in may still be running towards the place for the old side, so it is
            // stopped before the list is laid out anew.
            Tween::killTweensOf(_list);
            drawBack();
        }
    }
    slide(true);
}

void ZdComboBox::slide(bool open)
{
    // The state is stored before the tween starts, since listPosition reads _isOpen to find the
    // target. A call that changes nothing ends here and starts no second slide.
    if (std::exchange(_isOpen, open) == open)
        return;
    // Out, the list lies over whatever was placed on the page after the box, until it has slid back in.
    if (open)
        _window->setLifted(true);
    Tween::to(_list, 0.2s, {.y = listPosition(), .onComplete = {this, &ZdComboBox::slid}});
}

void ZdComboBox::slid()
{
    // If the box was opened again in the meantime, the window has to stay lifted.
    if (!_isOpen)
        _window->setLifted(false);
}

void ZdComboBox::select(int index)
{
    // The item is passed as a Ref of its own, so it stays valid even if the change callback
    // empties or refills the list.
    if (index >= 0 && index < std::ssize(_items))
        selectItem(Ref<IZdComboBoxItem>(_items[index]), true);
}

void ZdComboBox::selectByID(int id, bool triggerCallback)
{
    const auto found = std::ranges::find_if(_items, [id](const auto& item) { return item->id() == id; });
    if (found != _items.end())
        selectItem(Ref<IZdComboBoxItem>(*found), triggerCallback);
}

void ZdComboBox::selectItem(const Ref<IZdComboBoxItem>& item, bool triggerCallback)
{
    deselect();
    _selected = item;
    item->setSelected(true);
    const auto graphical = item.as<IZdComboBoxItemGraphical>();
    // A graphical item can put its own container into the field; others show their text. With
    // updateOnSelect off neither happens, and the subclass sets the text, as UserTypeComboBox
    // does.
    if (_options.updateOnSelect && graphical && graphical->hasSelectedContainer())
        _selectedContainer = addChildAt(graphical->getSelectedContainer(), 1);
    else if (_options.updateOnSelect)
        setLabelText(item->text());
    showError(false);
    if (_options.closeOnSelect)
        close();
    // Reported last, so that the callback finds the new selection in place.
    if (triggerCallback)
        reportChange();
}

void ZdComboBox::deselect()
{
    if (const auto previous = std::exchange(_selected, {}))
        previous->setSelected(false);
    removeChild(std::exchange(_selectedContainer, {}));
}

void ZdComboBox::reset()
{
    deselect();
    setLabelText(_options.labelText);
}

void ZdComboBox::setLabelText(const QString& text)
{
    _label->setText(text);
}

void ZdComboBox::showError(bool state)
{
    _label->showError(state);
}

void ZdComboBox::activateListeners(bool state)
{
    // The listener on the stage is not touched here; this flag is what keeps releasedOnStage from
    // acting.
    _armed = state;
    _label->setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdComboBox::toggle});
    _list->setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdComboBox::releasedInList});
    _arrow->activateListeners(state);
    for (const auto& item : _items)
        item->activateListeners(state);
}

void ZdComboBox::watchStage(Event& event)
{
    // Capture and bubbling are separate registrations, so both are removed just as they were
    // added. This counts on stage() still giving the stage while REMOVED_FROM_STAGE is handled.
    for (const bool capture : {true, false})
        stage()->setEventListener(event.type == Event::ADDED_TO_STAGE, MouseEvent::MOUSE_UP,
                                  {this, &ZdComboBox::releasedOnStage}, {.capture = capture});
}

void ZdComboBox::releasedOnStage(MouseEvent& event)
{
    // The target counts, not the point: by the time a release bubbles, the box may have been filled anew.
    if (_armed && !contains(event.targetAs<DisplayObject>()))
        close();
}

void ZdComboBox::releasedInList(MouseEvent& event)
{
    if (const auto item = event.targetAs<IZdComboBoxItem>())
        selectItem(item, true);
}

void ZdComboBox::destroy()
{
    // Comes before clear, while the items are still in the list and can be reached.
    activateListeners(false);
    clear();
    _label->destroy();
    _arrow->destroy();
    _options.onChange = {};
    // If the list was out or still sliding, the window is lifted at this point, so it is put back
    // before the children go.
    _window->setLifted(false);
    removeChildren();
}

} // namespace vistrel
