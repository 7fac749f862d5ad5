/*
 * Keeps the nodes of a mind map by id, with every link held as an id at both ends: a node names
 * its parent, and the parent lists its children in order. A method that changes a link has to
 * change both ends, and the depths below it follow through renewDepth(). _order holds the ids in
 * the order of making and serves the searches over the whole map, so add(), remove() and clear()
 * keep it in step with _nodes. Nothing is drawn here; card sizes come in through Node::card.
 */
#include "tools/mindmap/models/MindMapTree.h"

#include <QLineF>
#include <algorithm>
#include <numbers>

namespace vistrel::mindmap {

Layout layoutFromNumber(int number)
{
    return number == 0 ? Layout::TreeLeftToRight : number == 1 ? Layout::TreeTopToBottom : Layout::Free;
}

int MindMapTree::add(std::optional<int> parent, const QString& text)
{
    Node node{.id = _nextId++, .text = text};
    if (parent) {
        Node& above = at(*parent);
        node.parent = parent;
        node.depth = above.depth + 1;
        node.looks = above.looks;
        node.position = above.position;
        above.children.push_back(node.id);
    }
    _order.push_back(node.id);
    const int id = node.id;
    _nodes.emplace(id, std::move(node));
    return id;
}

void MindMapTree::remove(int id)
{
    const auto found = _nodes.find(id);
    if (found == _nodes.end())
        return;
    if (const std::optional<int> parent = found->second.parent)
        std::erase(at(*parent).children, id);
    for (const int child : found->second.children)
        if (Node* below = _nodes.contains(child) ? &at(child) : nullptr)
            below->parent.reset();
    _nodes.erase(found);
    std::erase(_order, id);
}

void MindMapTree::clear()
{
    _nodes.clear();
    _order.clear();
}

const Node* MindMapTree::find(int id) const
{
    const auto found = _nodes.find(id);
    return found == _nodes.end() ? nullptr : &found->second;
}

std::vector<int> MindMapTree::roots() const
{
    std::vector<int> found;
    for (const int id : _order)
        if (!at(id).parent)
            found.push_back(id);
    return found;
}

std::vector<int> MindMapTree::descendants(int id) const
{
    std::vector<int> found;
    // The stack is filled in reverse so that the first child is popped first. With 0 holding 1 and
    // 2, and 1 holding 3, it starts as [2, 1]; 1 comes off, 3 goes on, and the result is 1, 3, 2.
    // A parent thus stands before all its own descendants.
    std::vector<int> pending(at(id).children.rbegin(), at(id).children.rend());
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        found.push_back(next);
        const auto& children = at(next).children;
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
}

bool MindMapTree::isDescendant(int candidate, int of) const
{
    for (std::optional<int> above = at(candidate).parent; above; above = at(*above).parent)
        if (*above == of)
            return true;
    return false;
}

bool MindMapTree::reparent(int id, int target)
{
    // A target inside the moved branch would close a ring of parents, and the walks up and down
    // the tree would not end.
    if (id == target || isDescendant(target, id))
        return false;
    // The height of the moved branch below its own top, which must still fit under the target. A
    // node with one level of children fits under a target at depth 148 (148 + 1 + 1 = 150), but
    // not under one at 149.
    int deepest = 0;
    for (const int below : descendants(id))
        deepest = std::max(deepest, at(below).depth - at(id).depth);
    if (at(target).depth + 1 + deepest > MAX_DEPTH)
        return false;
    Node& node = at(id);
    if (node.parent)
        std::erase(at(*node.parent).children, id);
    node.parent = target;
    at(target).children.push_back(id);
    // The links must stand first: renewDepth() copies the looks from the new parent and then goes
    // down, so that each level takes looks already renewed above it.
    renewDepth(id, at(target).depth + 1, true);
    const Node& above = at(target);
    node.position.setX(above.position.x() + above.card.width() + 15);
    return true;
}

void MindMapTree::moveChildrenToParent(int id)
{
    Node& node = at(id);
    if (!node.parent)
        return;
    const int grandparent = *node.parent;
    // The list is emptied before the node is deleted, since remove() cuts the parent link of each
    // child still listed and would turn the moved ones into roots.
    const std::vector<int> moved = std::exchange(node.children, {});
    for (const int child : moved) {
        at(child).parent = grandparent;
        at(grandparent).children.push_back(child);
        renewDepth(child, at(grandparent).depth + 1, false);
    }
}

std::vector<int> MindMapTree::deleteNode(int id, DeleteAnswer answer)
{
    std::vector<int> removed;
    const bool root = !at(id).parent;
    if (answer == DeleteAnswer::Cancel || (answer == DeleteAnswer::No && root))
        return removed;
    if (answer == DeleteAnswer::Yes)
        removed = descendants(id);
    else
        moveChildrenToParent(id);
    if (!root)
        removed.push_back(id);
    // Deepest first, so that no node is left pointing at a parent that has gone.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        remove(*it);
    return removed;
}

void MindMapTree::reorderByPosition(int id, Layout layout)
{
    const Node& node = at(id);
    if (!node.parent)
        return;
    auto& siblings = at(*node.parent).children;
    // Whole units count, and the sort is stable: siblings at 10.2 and 10.9 both give 10 and keep
    // their present order.
    const auto key = [&](int sibling) {
        const QPointF place = at(sibling).position;
        return int(layout == Layout::TreeLeftToRight ? place.y() : place.x());
    };
    std::ranges::stable_sort(siblings, {}, key);
}

void MindMapTree::toggleExpanded(int id)
{
    Node& node = at(id);
    node.expanded = !node.expanded;
    for (const int child : node.children)
        setVisibility(child, node.expanded);
}

void MindMapTree::setVisibility(int id, bool on)
{
    Node& node = at(id);
    node.visible = on;
    // Hiding goes down through everything; showing stops at a folded node, whose own children stay
    // hidden until it is opened. The expanded flags are not touched, which is how inner folds
    // survive.
    if (!on || node.expanded)
        for (const int child : node.children)
            setVisibility(child, on);
}

template <class Apply>
void MindMapTree::apply(int id, bool branch, Apply change)
{
    change(at(id).looks);
    if (branch)
        for (const int below : descendants(id))
            change(at(below).looks);
}

void MindMapTree::setColor(int id, Rgb color, bool branch)
{
    apply(id, branch, [&](Looks& looks) { looks.color = color; });
}

void MindMapTree::setTextColor(int id, Rgb color, bool branch)
{
    apply(id, branch, [&](Looks& looks) { looks.textColor = color; });
}

void MindMapTree::setFontName(int id, const QString& name, bool branch)
{
    apply(id, branch, [&](Looks& looks) { looks.fontName = name; });
}

void MindMapTree::setFontSize(int id, double size, bool branch)
{
    apply(id, branch, [&](Looks& looks) { looks.fontSize = size; });
}

void MindMapTree::renewDepth(int id, int depth, bool inheritLooks)
{
    Node& node = at(id);
    node.depth = depth;
    if (inheritLooks && node.parent)
        node.looks = at(*node.parent).looks;
    for (const int child : node.children)
        renewDepth(child, depth + 1, inheritLooks);
}

QRectF MindMapTree::cardRect(const Node& node, Layout layout)
{
    const double w = node.card.width();
    const double h = node.card.height();
    const double left = layout == Layout::TreeLeftToRight ? -15 : -double(int(w) >> 1);
    return {node.position.x() + left, node.position.y() - h / 2, w, h};
}

std::optional<int> MindMapTree::dropTarget(int id, Layout layout) const
{
    const QRectF card = cardRect(id, layout);
    for (const int other : _order)
        if (other != id && card.contains(cardRect(other, layout).center()))
            return at(other).visible ? std::optional(other) : std::nullopt;
    return std::nullopt;
}

bool MindMapTree::collides(int id, Layout layout) const
{
    const QRectF grown = cardRect(id, layout).adjusted(-10, -10, 10, 10);
    return std::ranges::any_of(_order,
                               [&](int other) { return other != id && grown.intersects(cardRect(other, layout)); });
}

void MindMapTree::placeFreely(int id, Layout layout, const std::function<double()>& angle)
{
    Node& node = at(id);
    if (!node.parent)
        return;
    const double distance = node.depth <= 1 ? 170 : 100;
    const QPointF from = at(*node.parent).position;
    // The distance runs from position to position, not between edges. If all 30 tries collide, the
    // last one stands.
    for (int attempt = 0; attempt < 30; ++attempt) {
        const double turn = angle();
        node.position = from + QPointF(std::cos(turn), std::sin(turn)) * distance;
        if (!collides(id, layout))
            return;
    }
}

void MindMapTree::storeStartPositions(int id)
{
    at(id).start = at(id).position;
    for (const int below : descendants(id))
        at(below).start = at(below).position;
}

void MindMapTree::moveBranchWithNode(int id)
{
    // The offset is taken from the stored start, not from the last move, so repeated calls in a
    // drag do not add up: with the node gone from 80 to 100, a child that began at 200 is at 220
    // however many moves came between. storeStartPositions() must have run first.
    const QPointF offset = at(id).position - at(id).start;
    for (const int below : descendants(id))
        at(below).position = at(below).start + offset;
}

} // namespace vistrel::mindmap
