#pragma once

#include "board/view/taviro/sendScreen/dropKit/DropContracts.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Shape.h"

namespace vistrel {

class MouseEvent;

/// An ordered list of items shown in a layer, placed by a layout, and dragged between connected containers: an item
/// released with its centre over the drop area of a connection moves there, keeping its place on the screen. What
/// happens on adding, dragging, tapping and removing is up to the behaviours. Presses on the items reach the
/// container only; it owns its items.
class ZdDropContainer : public Sprite, public virtual IActivateListeners {
public:
    /// A press that moves farther than this is a drag.
    static constexpr double TAP_DISTANCE = 23;

    explicit ZdDropContainer(const Ref<IItemContainerInterface>& itemLayer = {});

    void addItem(const Ref<ZdDraggableListSprite>& item);
    /// Without a layout pass.
    void removeItemOnReference(const Ref<ZdDraggableListSprite>& item);
    /// Destroys every item.
    void empty();
    const DropItems& items() const { return _items; }
    DropItems& items() { return _items; }
    bool holds(const Ref<ZdDraggableListSprite>& item) const;

    Ref<ILayout> layout() const { return _layout; }
    void setLayout(const Ref<ILayout>& layout);
    void setDragBehaviour(const Ref<IDragBehaviour>& behaviour) { _drag = behaviour; }
    void setTapBehaviour(const Ref<ITapBehaviour>& behaviour) { _tap = behaviour; }
    Ref<ITapBehaviour> tapBehaviour() const { return _tap; }
    void setAddItemBehaviour(const Ref<IAddItemBehaviour>& behaviour) { _add = behaviour; }
    void setRemoveItemBehaviour(const Ref<IRemoveItemBehaviour>& behaviour) { _remove = behaviour; }
    Ref<IItemContainerInterface> itemContainer() const { return _itemLayer; }

    /// Both ways; the order of the calls is the order in which drops are tried.
    void connectWith(const Ref<ZdDropContainer>& other);
    /// Invisible unless drawn with a fill or a border; drops are tested against it.
    void setRectArea(const QRectF& area, std::optional<Rgb> fill = {});
    /// In stage coordinates; the whole container while the area has no size.
    QRectF getRectArea() const;
    /// Whether the centre of the object's bounds lies in the drop area, left and top edges included.
    bool droppedInThisContainer(const DisplayObject& object) const;
    /// Moves the item, where it is on the screen, into the target, which orders it by its place; both lay out.
    void dropInContainer(const Ref<ZdDropContainer>& target, const Ref<ZdDraggableListSprite>& item,
                         bool animate = true, bool remove = true);

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void released(MouseEvent& event);
    void armStage(bool state);
    Ref<ZdDraggableListSprite> itemUnder(const Ref<EventDispatcher>& target) const;

    Ref<Shape> _dropArea = addChild(make<Shape>());
    QRectF _dropRect;
    Ref<IItemContainerInterface> _itemLayer;
    DropItems _items;
    std::vector<Weak<ZdDropContainer>> _connections;
    Ref<ILayout> _layout;
    Ref<IDragBehaviour> _drag;
    Ref<ITapBehaviour> _tap;
    Ref<IAddItemBehaviour> _add;
    Ref<IRemoveItemBehaviour> _remove;
    bool _listening = false;
    Weak<Stage> _armedStage;
    QPointF _pressPoint;
    QPointF _grip;
    bool _dragging = false;
    Ref<ZdDraggableListSprite> _handled;
};

} // namespace vistrel
