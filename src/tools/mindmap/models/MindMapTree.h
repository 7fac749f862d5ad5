#pragma once

#include "platform/graphics/Color.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vistrel::mindmap {

/// How the map is arranged. The numbers are those of the saved map.
enum class Layout { TreeLeftToRight = 0, TreeTopToBottom = 1, Free = 2 };
Layout layoutFromNumber(int number);

/// What a node takes from its parent.
/// The font sizes that a card's settings offer. A card read from a map keeps its size within them, so that it is read
/// from the back of the room, and a size between two of them as it is.
inline constexpr std::array<double, 7> FONT_SIZES{10, 12, 14, 16, 18, 22, 26};

struct Looks {
    Rgb color = 0x82D9FF;
    Rgb textColor = 0x000000;
    /// A display or internal name of the font registry, the map's own font, or empty for the default.
    QString fontName;
    double fontSize = 16;
    bool operator==(const Looks&) const = default;
};

/// What a node shows besides its text. Empty texts mean "none".
struct Media {
    QString link;
    int iconIndex = -1;
    QString bitmapUrl;
    bool isImage = false;
    bool isIllustration = false;
    QString youtubeId;
    QString soundID;
    bool hasPicture() const { return iconIndex != -1 || !bitmapUrl.isEmpty() || !youtubeId.isEmpty(); }
};

struct Node {
    int id = 0;
    std::optional<int> parent;
    std::vector<int> children;
    int depth = 0;
    bool expanded = true;
    bool visible = true;
    QString text = QStringLiteral(" ");
    Looks looks;
    Media media;
    QPointF position;
    /// The card's size, as the view last drew it.
    QSizeF card{100, 50};
    /// The position at the start of a drag.
    QPointF start;
};

/// The tree of a mind map without any view: parents and child order, folding, depth and the looks that a branch takes
/// from its parent. Ids are never reused, so a late reply that names a deleted node finds nothing.
class MindMapTree {
public:
    enum class DeleteAnswer { Yes, No, Cancel };

    /// The deepest a card stands below its root. A saved map nests one element a level, inside the state and the map,
    /// and the board reads no file nested much deeper than this: a map the teacher makes always opens again.
    static constexpr int MAX_DEPTH = 150;

    /// A node under `parent`, last of its children, with the parent's looks; a root without one.
    int add(std::optional<int> parent, const QString& text = QStringLiteral(" "));
    /// Takes the node alone out of the map; its children become roots. Callers move or delete them first.
    void remove(int id);
    void clear();

    bool contains(int id) const { return _nodes.contains(id); }
    const Node& at(int id) const { return _nodes.at(id); }
    Node& at(int id) { return _nodes.at(id); }
    const Node* find(int id) const;
    /// Every node in the order of making.
    const std::vector<int>& order() const { return _order; }
    std::vector<int> roots() const;
    std::size_t size() const { return _order.size(); }
    int nextId() const { return _nextId; }

    /// Depth first: a child, its descendants, then the next child.
    std::vector<int> descendants(int id) const;
    bool isDescendant(int candidate, int of) const;
    /// Whether a new card under `parent` would stand within `MAX_DEPTH`.
    bool takesChild(int parent) const { return at(parent).depth < MAX_DEPTH; }

    /// Makes the node the last child of `target`, its branch taking the target's looks. False, and nothing changed,
    /// for a target inside the node's own branch, or one that would take the branch deeper than `MAX_DEPTH`.
    bool reparent(int id, int target);
    /// Hands the node's children to its parent, at the end of its children, keeping their looks but renewing their
    /// depth.
    void moveChildrenToParent(int id);
    /// What the delete question's answer removes; the ids of the removed nodes.
    std::vector<int> deleteNode(int id, DeleteAnswer answer);
    /// Orders the node's siblings by x, or by y in the tree from left to right.
    void reorderByPosition(int id, Layout layout);

    /// Folds the children away or shows them again, keeping branches folded inside.
    void toggleExpanded(int id);
    void setVisibility(int id, bool on);

    /// Looks of the node, or of its whole branch.
    void setColor(int id, Rgb color, bool branch = false);
    void setTextColor(int id, Rgb color, bool branch = false);
    void setFontName(int id, const QString& name, bool branch = false);
    void setFontSize(int id, double size, bool branch = false);

    /// The card in the map's coordinates: left edge 15 left of the origin in the tree from left to right, centred on it
    /// otherwise; always centred vertically.
    static QRectF cardRect(const Node& node, Layout layout);
    QRectF cardRect(int id, Layout layout) const { return cardRect(at(id), layout); }
    /// The first other visible node whose card centre lies inside the node's card.
    std::optional<int> dropTarget(int id, Layout layout) const;
    /// Whether the card, grown by 10 on every side, meets any other card.
    bool collides(int id, Layout layout) const;
    /// Puts a new node of the free map at a free spot near its parent: 170 from it at depth 1, 100 deeper. `angle`
    /// gives each try's direction.
    void placeFreely(int id, Layout layout, const std::function<double()>& angle);

    void storeStartPositions(int id);
    /// Moves the branch by the node's offset from its start.
    void moveBranchWithNode(int id);

private:
    void renewDepth(int id, int depth, bool inheritLooks);
    template <class Apply>
    void apply(int id, bool branch, Apply change);

    std::unordered_map<int, Node> _nodes;
    std::vector<int> _order;
    int _nextId = 0;
};

} // namespace vistrel::mindmap
