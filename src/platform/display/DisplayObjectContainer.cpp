/*
 * Keeps an ordered list of children, the last on top, and moves objects in and out of it while
 * listeners are told. insertChild first takes the child from its old parent, links it completely
 * and then sends the events; removeChild sends its events while the child is still linked and
 * leaves the unlinking to detach. As a listener may change the tree at any of these points, the
 * parent is tested again after each. setStage carries the stage pointer through the subtree.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"
#include "platform/display/detail/Effects.h"
#include "platform/input/HitTester.h"
#include "platform/input/StageInput.h"
#include "platform/render/Damage.h"
#include "platform/render/LayerCache.h"

namespace vistrel {

namespace {

void collectTree(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& tree)
{
    // Parents come before their children, which is the order in which they are told.
    tree.push_back(object);
    if (const auto container = object.as<DisplayObjectContainer>()) {
        for (const auto& child : container->children())
            collectTree(child, tree);
    }
}

/// Tells the object and its descendants, but none that a listener takes off the stage meanwhile.
void tellTree(const Ref<DisplayObject>& root, EventName type)
{
    // The list is taken before the first event and holds references, so listeners can rearrange
    // the tree while it is walked.
    std::vector<Ref<DisplayObject>> tree;
    if (root->stage())
        collectTree(root, tree);
    for (const auto& object : tree) {
        if (object->stage())
            object->dispatchEvent(Event(type));
    }
}

} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer()
{
    for (const auto& child : _children) {
        if (child) {
            // Children may outlive the container and must not point back to it.
            child->_parent = nullptr;
            child->_cacheSlot = LayerCache::NO_SLOT;
            setStage(*child, nullptr);
        }
    }
}

void DisplayObjectContainer::setStage(DisplayObject& object, Stage* stage)
{
    // Gives whether a change of the object or of one inside it was still to be painted.
    const auto visit = [stage](const auto& self, DisplayObject& node) -> bool {
        // A subtree shares one stage, so a node that already has it needs no visit below.
        if (node._stage == stage)
            return false;
        node._stage = stage;
        bool unpainted = std::exchange(node._awaitsDamage, false);
        if (DisplayObjectContainer* container = node.asContainer()) {
            for (const auto& child : container->_children)
                unpainted = self(self, *child) || unpainted;
            // The pictures of the children stay for a return, unless they miss a change.
            if (unpainted)
                container->_cache.reset();
        }
        return unpainted;
    };
    visit(visit, object);
}

void DisplayObjectContainer::setHoldsLifted(bool holds)
{
    if (holds == _holdsLifted)
        return;
    for (DisplayObject* object : liftedObjects()) {
        // Reported before the flag changes, while liftedInto still gives the old holder.
        if (contains(object))
            Damage::willChange(*object, Damage::Change::Placement);
    }
    _holdsLifted = holds;
}

std::vector<DisplayObject*> DisplayObjectContainer::liftedShown() const
{
    std::vector<DisplayObject*> shown;
    if (!_holdsLifted)
        return shown;
    for (DisplayObject* object : liftedObjects()) {
        // Another holder may lie nearer to the object and shows it instead.
        if (object->liftedInto() != this)
            continue;
        bool visible = true;
        // The lifted object leaves its place in the painting, so hidden ancestors and masks on the
        // way up are looked for here. The walk ends, since liftedInto has found this container
        // above the object.
        for (const DisplayObject* node = object; node != this && visible; node = node->_parent)
            visible = node->_visible && !(node->_effects && node->_effects->masked);
        if (visible)
            shown.push_back(object);
    }
    return shown;
}

void DisplayObjectContainer::insertChild(const Ref<DisplayObject>& added, std::optional<int> index)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the child while the list changes
    const Ref<DisplayObject> child = added;
    // An object contains itself, so this refuses both cases before anything is changed.
    if (child->asContainer() && child->asContainer()->contains(this))
        throw std::invalid_argument("An object cannot be added to itself or to one of its descendants");
    if (child->_parent == this) {
        // A child that is already here is just moved, without events; no index means the top.
        setChildIndex(child, index.value_or(numChildren()));
        return;
    }
    if (child->_parent)
        child->_parent->DisplayObjectContainer::removeChild(child);
    // A listener may have put it somewhere else, or is moving it while it leaves.
    if (child->_parent)
        child->_parent->detach(child);

    // Clamped here and not earlier, as listeners may have changed the list by now. Among two
    // children, -3 becomes 0 and 99 becomes 2.
    _children.insert(_children.begin() + std::clamp(index.value_or(numChildren()), 0, numChildren()), child);
    child->_parent = this;
    countDepth(child->_depthBelow);
    setStage(*child, _stage);
    dropExtent();
    child->sceneChanged();
    // Reported once parent and stage are set, and before listeners can alter the child again.
    Damage::willChange(*child, Damage::Change::Arrival);

    child->dispatchEvent(Event(Event::ADDED, true));
    tellTree(child, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChild(const Ref<DisplayObject>& removed)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the child while the list changes
    const Ref<DisplayObject> child = removed;
    if (!child || child->_parent != this)
        return;
    // A listener that removes the child again during these events finds it listed here. That inner
    // call sends nothing and detaches at once, and the outer one then sees that the parent has
    // changed and stops.
    if (std::ranges::find(_leaving, child.get()) == _leaving.end()) {
        _leaving.push_back(child.get());
        child->dispatchEvent(Event(Event::REMOVED, true));
        if (child->_parent == this)
            tellTree(child, Event::REMOVED_FROM_STAGE);
        if (child->_parent == this && _stage)
            _stage->input().objectIsLeaving(child);
        std::erase(_leaving, child.get());
    }
    if (child->_parent == this)
        detach(child);
}

void DisplayObjectContainer::detach(const Ref<DisplayObject>& child)
{
    // Needs the parent still linked, to report the place that the child leaves.
    Damage::willChange(*child, Damage::Change::Placement);
    // What it showed of a scene it leaves.
    child->sceneChanged();
    _children.erase(_children.begin() + getChildIndex(child));
    countDepth(-child->_depthBelow);
    child->_parent = nullptr;
    child->_cacheSlot = LayerCache::NO_SLOT;
    setStage(*child, nullptr);
    dropExtent();
    // Once more for the child on its own, now without the ancestors whose scene it may have
    // shared.
    child->sceneChanged();
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    Ref<DisplayObject> child = getChildAt(index);
    removeChild(child);
    return child;
}

void DisplayObjectContainer::removeChildren()
{
    // Works on a copy, from the top down. A child that a listener has meanwhile moved elsewhere is
    // passed over by removeChild.
    const auto all = children();
    for (auto child = all.rbegin(); child != all.rend(); ++child)
        removeChild(*child);
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(const QString& name) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

Ref<DisplayObject> DisplayObjectContainer::findDescendant(const QString& name) const
{
    // Searches level by level, so a match among the children wins over an earlier one among the
    // grandchildren. The container's own name is not tested.
    for (std::deque queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->_children) {
            if (child->name() == name)
                return child;
            if (const DisplayObjectContainer* container = child->asContainer())
                queue.push_back(container);
        }
    }
    return {};
}

int DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const
{
    // The parent test also guarantees that the search below ends, as it has no check of its own
    // against running past the front.
    if (!child || child->_parent != this)
        return -1;
    int index = numChildren() - 1;
    while (_children[index] != child)
        --index;
    return index;
}

void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& moved, int index)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the child while the list changes
    const Ref<DisplayObject> child = moved;
    const int from = getChildIndex(child);
    // Not std::clamp, whose upper limit would be -1 in an empty container and so below the lower
    // one.
    index = std::max(0, std::min(index, numChildren() - 1));
    if (from < 0 || from == index)
        return;
    child->placementWillChange();
    _children.erase(_children.begin() + from);
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C and then gives B,
    // C, A.
    _children.insert(_children.begin() + index, child);
}

void DisplayObjectContainer::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second)
{
    const int firstIndex = getChildIndex(first), secondIndex = getChildIndex(second);
    if (firstIndex < 0 || secondIndex < 0)
        return;
    first->placementWillChange();
    second->placementWillChange();
    std::swap(_children[firstIndex], _children[secondIndex]);
}

bool DisplayObjectContainer::contains(const Ref<const DisplayObject>& object) const
{
    // True for the container itself, false for an empty reference.
    const DisplayObject* ancestor = object.get();
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

std::vector<Ref<DisplayObject>> DisplayObjectContainer::getObjectsUnderPoint(QPointF stagePoint) const
{
    return HitTester::objectsAt(*this, stagePoint);
}

} // namespace vistrel
