#pragma once

#include "platform/display/InteractiveObject.h"

namespace vistrel {

class LayerCache;

/// A display object with children, the first at the back. Adding a child takes it from its old parent, or raises it.
class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    /// Gives the child back: `_label = addChild(make<TextField>());`
    template <class T, bool Owning>
    Ref<T> addChild(const Pointer<T, Owning>& child)
    {
        Ref<T> held = child;
        insertChild(held, std::nullopt);
        return held;
    }
    void addChild(DisplayObject* child) { insertChild(child, std::nullopt); }
    /// An index beyond either end means that end.
    template <class T, bool Owning>
    Ref<T> addChildAt(const Pointer<T, Owning>& child, int index)
    {
        Ref<T> held = child;
        insertChild(held, index);
        return held;
    }
    void addChildAt(DisplayObject* child, int index) { insertChild(child, index); }

    /// Does nothing for an empty reference or an object that is no child.
    virtual void removeChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return int(_children.size()); }
    /// A copy, so the tree may change during a loop over it.
    std::vector<Ref<DisplayObject>> children() const { return _children; }
    Ref<DisplayObject> getChildAt(int index) const { return _children.at(index); }
    Ref<DisplayObject> getChildByName(const QString& name) const;
    /// The nearest descendant of that name; empty if there is none or it is no T.
    template <class T = DisplayObject>
    Ref<T> find(const QString& name) const
    {
        return findDescendant(name).template as<T>();
    }
    /// -1 for an object that is no child.
    int getChildIndex(const Ref<DisplayObject>& child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
    /// True for the container itself and for every descendant.
    bool contains(const Ref<const DisplayObject>& object) const;
    /// The visible descendants whose own content lies under the stage point, from back to front.
    std::vector<Ref<DisplayObject>> getObjectsUnderPoint(QPointF stagePoint) const;

    /// When false the container is the target in place of its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    bool tabChildren() const { return _tabChildren; }
    void setTabChildren(bool enabled) { _tabChildren = enabled; }
    /// Whether lifted descendants are shown and hit above all of its children (see DisplayObject::setLifted).
    bool holdsLifted() const { return _holdsLifted; }
    void setHoldsLifted(bool holds);
    /// The lifted descendants that it shows above its children, the last on top; none that is hidden itself or by an
    /// ancestor.
    std::vector<DisplayObject*> liftedShown() const;

protected:
    /// What addChild and addChildAt do; no index means on top.
    virtual void insertChild(const Ref<DisplayObject>& child, std::optional<int> index);

private:
    friend class Damage;
    friend class DisplayObject;
    friend class HitTester;
    friend class LayerCache;
    friend class Stage;
    friend class TreePainter;

    DisplayObjectContainer* asContainer() const final { return const_cast<DisplayObjectContainer*>(this); }
    Ref<DisplayObject> findDescendant(const QString& name) const;
    void detach(const Ref<DisplayObject>& child);
    static void setStage(DisplayObject& object, Stage* stage);

    std::vector<Ref<DisplayObject>> _children;
    std::vector<DisplayObject*> _leaving;
    std::unique_ptr<LayerCache> _cache;
    bool _mouseChildren = true;
    bool _tabChildren = true;
    bool _holdsLifted = false;
};

} // namespace vistrel
