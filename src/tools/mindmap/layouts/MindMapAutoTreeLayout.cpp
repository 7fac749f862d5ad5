/*
 * Places a tree in two passes over the same recursion: the first works out from the leaves up how
 * much room each branch needs, the second walks down from the root and turns that room into
 * positions. The bands, keyed by node id, carry the result from one pass to the other and are
 * rebuilt on every run. Both passes stop at a folded node, so the second looks up only bands that
 * the first has stored.
 */
#include "tools/mindmap/layouts/MindMapAutoTreeLayout.h"

#include <algorithm>

namespace vistrel::mindmap {

MindMapAutoTreeLayout::MindMapAutoTreeLayout(Orientation orientation, double levelGap, double siblingGap)
    : _orientation(orientation), _levelGap(levelGap), _siblingGap(siblingGap)
{}

// Only the exact text "topToBottom" gives the downward tree; any other text, an empty one
// included, falls back to left to right.
MindMapAutoTreeLayout::MindMapAutoTreeLayout(const QString& orientation, double levelGap, double siblingGap)
    : MindMapAutoTreeLayout(orientation == QLatin1String("topToBottom") ? Orientation::TopToBottom
                                                                        : Orientation::LeftToRight,
                            levelGap, siblingGap)
{}

double MindMapAutoTreeLayout::across(const Node& node) const
{
    return _orientation == Orientation::LeftToRight ? node.card.height() : node.card.width();
}

double MindMapAutoTreeLayout::measure(const MindMapTree& tree, int id)
{
    const Node& node = tree.at(id);
    double children = 0;
    if (node.expanded && !node.children.empty()) {
        for (const int child : node.children)
            children += measure(tree, child);
        children += _siblingGap * double(node.children.size() - 1);
    }
    // A card larger than all its children together sets the band, so a neighbouring branch keeps
    // clear of the card too.
    const double band = std::max(across(node), children);
    _bands[id] = band;
    return band;
}

void MindMapAutoTreeLayout::place(MindMapTree& tree, int id)
{
    const Node& node = tree.at(id);
    if (!node.expanded || node.children.empty())
        return;
    // Summed again rather than taken from the node's own band, which may be wider because of its
    // card; the children would then start too early and sit off centre.
    double total = _siblingGap * double(node.children.size() - 1);
    for (const int child : node.children)
        total += _bands.at(child);
    const bool rightwards = _orientation == Orientation::LeftToRight;
    const QPointF origin = node.position;
    // With child bands 40 and 60, a gap of 10 and the parent at 0, the total is 110: the run
    // starts at -55, the first child sits at -35, the next band starts at -5 and the second child
    // sits at 25.
    double from = (rightwards ? origin.y() : origin.x()) - total / 2;
    for (const int child : node.children) {
        Node& below = tree.at(child);
        const double middle = from + _bands.at(child) / 2;
        if (rightwards)
            // The origin is 15 inside the card's left edge, for parent and child alike.
            below.position = {origin.x() + node.card.width() + _levelGap, middle};
        else
            below.position = {middle, origin.y() + (node.card.height() + below.card.height()) / 2 + _levelGap};
        from += _bands.at(child) + _siblingGap;
        place(tree, child);
    }
}

void MindMapAutoTreeLayout::layout(MindMapTree& tree, int root)
{
    _bands.clear();
    measure(tree, root);
    place(tree, root);
}

} // namespace vistrel::mindmap
