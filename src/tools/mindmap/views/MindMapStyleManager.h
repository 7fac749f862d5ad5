#pragma once

#include "platform/graphics/Color.h"
#include "tools/mindmap/models/MindMapTree.h"

#include <QPointF>

namespace vistrel {

class Graphics;

namespace mindmap {

/// Draws the cards and the lines to the parent in the style that the teacher chose: 0 a rounded box with a darker rim
/// and straight lines, 1 layered cards with scooped corners and curved lines, 2 framed gradient cards and branches
/// that narrow with depth.
class MindMapStyleManager {
public:
    /// Half the branch's width at the parent, by depth.
    static constexpr std::array<double, 7> BRANCH_WIDTHS{16, 14, 12, 10, 8, 6, 4};

    explicit MindMapStyleManager(int style = 0) : _selectedStyle(style) {}

    int selectedStyle() const { return _selectedStyle; }
    void setSelectedStyle(int style) { _selectedStyle = style; }

    /// Clears the graphics; the card's top left corner lies at the origin. -1 is the selected style.
    void drawCardStyle(Graphics& graphics, double width, double height, Rgb color, int style = -1) const;
    /// Clears the graphics; the line runs from the origin, the node's end, to `parent`.
    void drawConnectionLine(Graphics& graphics, QPointF parent, Rgb color, int depth, Layout layout,
                            int style = -1) const;

private:
    int _selectedStyle;
};

} // namespace mindmap
} // namespace vistrel
