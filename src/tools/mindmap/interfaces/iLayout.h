#pragma once

#include "tools/mindmap/models/MindMapTree.h"

namespace vistrel::mindmap {

/// Arranges the tree under one root, leaving the root where it is.
class iLayout {
public:
    virtual ~iLayout() = default;
    virtual void layout(MindMapTree& tree, int root) = 0;
};

} // namespace vistrel::mindmap
