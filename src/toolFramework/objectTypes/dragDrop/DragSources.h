#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"

namespace vistrel {

/// A tray button from which every press pulls a new piece, with settings of its own. Its pieces can be dragged again
/// for as long as it lives. The tool adds the button's picture as a child.
class DragCreateObject final : public Sprite, public virtual IDestroyableComponent {
public:
    struct Options {
        QJsonObject objectSettings;
        /// Makes a bare piece.
        Callback<Ref<DragItem>()> makeItem;
        Weak<DisplayObjectContainer> createInMC;
        /// Neither shows in performance mode.
        bool dragShadowOn = false, dropShadowOn = false;
        /// In the order of their calls: before a piece is added, before its first drag, and at every drag.
        DragItem::Report processItemFunction, onCreateFunction, pickupFunction, dropFunction;
        bool doMouseChildren = false;
    };

    explicit DragCreateObject(const Options& options);

    /// Puts a piece at rest, such as one of a stored state.
    Ref<DragItem> createItem(QPointF position, const std::optional<QJsonObject>& newSettings = {});
    /// The pieces stay where they are.
    void destroy() override;

    double dragSize = 1, dropSize = 1;

private:
    void pullNew(MouseEvent& event);
    void pickUp(const Ref<DragItem>& item);
    void rest(DragItem& item) const;

    Options _options;
    Ref<PointerDrag> _drag = make<PointerDrag>();
};

/// What a DragCreateClone shows and copies.
class ICloneAble : public Sprite, public virtual IDestroyableComponent {
public:
    /// A new piece with this one's values, fully built.
    virtual Ref<ICloneAble> clone() const = 0;
};

/// A tray button that shows a template, from which every press pulls a clone. It destroys its clones with itself.
class DragCreateClone final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    using Report = Callback<void(const Ref<ICloneAble>& clone)>;

    DragCreateClone(const Ref<ICloneAble>& pattern, const Weak<DisplayObjectContainer>& targetContainer,
                    Report pickupFunction = {}, Report dropFunction = {});

    const Ref<ICloneAble>& pattern() const { return _template; }
    /// A clone in the target container, lying over the template.
    Ref<ICloneAble> retrieveClone();
    /// Destroys one clone and takes it away.
    void destroyClone(const Ref<ICloneAble>& clone);
    void activateListeners(bool state) override;
    void destroy() override;

    double dragSize = 1, dropSize = 1;
    /// False centres a dragged clone on the pointer, in place of keeping its grip.
    bool useOffset = true;

private:
    void pullNew(MouseEvent& event);
    void pickUp(const Ref<ICloneAble>& clone);

    Ref<ICloneAble> _template;
    Weak<DisplayObjectContainer> _target;
    Report _onPickup, _onDrop;
    std::vector<Weak<ICloneAble>> _clones;
    Ref<PointerDrag> _drag = make<PointerDrag>();
    bool _listening = true;
};

} // namespace vistrel
