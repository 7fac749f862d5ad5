#pragma once

#include "tools/mindmap/interfaces/iLayout.h"

#include <unordered_map>

namespace vistrel::mindmap {

/// A tidy tree that grows from its root to the right ("leftToRight") or downwards ("topToBottom"). Each branch gets a
/// band as wide as its cards need across the growing direction, its children side by side in child order with
/// `siblingGap` between their bands, centred on their parent; a child's card starts `levelGap` past its parent's.
/// A folded branch takes only its own card's room, so no cards overlap and nothing is reserved for hidden ones.
class MindMapAutoTreeLayout final : public iLayout {
public:
    enum class Orientation { LeftToRight, TopToBottom };

    MindMapAutoTreeLayout(Orientation orientation, double levelGap, double siblingGap);
    /// From the names of the saved map, "leftToRight" or "topToBottom".
    MindMapAutoTreeLayout(const QString& orientation, double levelGap, double siblingGap);

    void layout(MindMapTree& tree, int root) override;

    Orientation orientation() const { return _orientation; }

private:
    /// The band's breadth across the growing direction.
    double measure(const MindMapTree& tree, int id);
    void place(MindMapTree& tree, int id);
    double across(const Node& node) const;

    Orientation _orientation;
    double _levelGap;
    double _siblingGap;
    std::unordered_map<int, double> _bands;
};

} // namespace vistrel::mindmap
