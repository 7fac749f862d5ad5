/*
 * Checks edits of the card tree, its automatic layout, the saving and reading of maps as XML, and
 * the width of the branches a style draws. The tree tests each build a fresh Small, since edits
 * change parents, depths, looks and visibility in place. Positions and card sizes are set by hand
 * before calls that measure cards, so the expected places follow from numbers in the test. Reading
 * runs from Xml::parse to readHeader and then readNode, which takes the header along because the
 * same colour number means different colours in different map versions.
 */
#include "platform/display/Shape.h"
#include "tools/mindmap/layouts/MindMapAutoTreeLayout.h"
#include "tools/mindmap/models/MindMapXml.h"
#include "tools/mindmap/views/MindMapStyleManager.h"

#include <QLineF>
#include <gtest/gtest.h>
#include <numbers>

namespace vistrel::mindmap {
namespace {

using Answer = MindMapTree::DeleteAnswer;

/// root ─ a ─ a1 ─ a11
///      └ b
struct Small {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the ids below come from calls on this tree, each add needing the id of a parent added before
    // it.
    MindMapTree tree;
    int root = tree.add({}, "root");
    int a = tree.add(root, "a");
    int a1 = tree.add(a, "a1");
    int a11 = tree.add(a1, "a11");
    int b = tree.add(root, "b");
};

TEST(MindMapTree, ReparentingKeepsTheTreeFreeOfCyclesAndGivesTheBranchItsNewParentsLooks)
{
    Small map;
    MindMapTree& tree = map.tree;
    // A card can't go under its own descendant or under itself, as either would close a cycle. The
    // refusal is a false return that leaves the parent as it was.
    EXPECT_FALSE(tree.reparent(map.a, map.a11));
    EXPECT_FALSE(tree.reparent(map.a, map.a));
    EXPECT_EQ(tree.at(map.a).parent, map.root);

    tree.setColor(map.b, 0x123456);
    tree.setFontName(map.b, "Ubuntu");
    // The place and width of the new parent are set because the moved card's x is worked out from
    // them: left edge 300, width 80 and a gap of 15 give 395.
    tree.at(map.b).position = {300, 10};
    tree.at(map.b).card = {80, 40};
    ASSERT_TRUE(tree.reparent(map.a, map.b));
    EXPECT_EQ(tree.at(map.b).children, std::vector{map.a});
    EXPECT_EQ(tree.at(map.root).children, std::vector{map.b});
    EXPECT_EQ(tree.at(map.a).position.x(), 300 + 80 + 15);
    // The whole branch has to follow, not just the card that was moved: b is at depth 1, so a goes
    // from 1 to 2, a1 from 2 to 3 and a11 from 3 to 4, and all three take b's colour and font.
    for (const auto [id, depth] : {std::pair{map.a, 2}, {map.a1, 3}, {map.a11, 4}}) {
        EXPECT_EQ(tree.at(id).depth, depth);
        EXPECT_EQ(tree.at(id).looks.color, 0x123456U);
        EXPECT_EQ(tree.at(id).looks.fontName, "Ubuntu");
    }
    // Onto its own parent: to the end of its children.
    const int c = tree.add(map.b, "c");
    ASSERT_TRUE(tree.reparent(map.a, map.b));
    EXPECT_EQ(tree.at(map.b).children, (std::vector{c, map.a}));
}

TEST(MindMapTree, NoBranchIsMovedDeeperThanTheMapNests)
{
    Small map;
    MindMapTree& tree = map.tree;
    int deepest = map.b;
    // The bound of 1000 ends the loop even if takesChild never refuses; the depth check below then
    // fails instead of the test hanging.
    for (int level = 0; level < 1000 && tree.takesChild(deepest); ++level)
        deepest = tree.add(deepest);
    EXPECT_EQ(tree.at(deepest).depth, MindMapTree::MAX_DEPTH);
    // Two parents up from the deepest card is depth MAX_DEPTH - 2, where a would land at MAX_DEPTH
    // - 1, a1 at MAX_DEPTH and a11 one past it.
    const int above = *tree.at(*tree.at(deepest).parent).parent;
    // a's branch is three levels deep: under the card two above the deepest it would reach one level too far.
    EXPECT_FALSE(tree.reparent(map.a, above));
    // A refused move must leave no trace: neither the parent of the branch nor the depths inside
    // it may have changed.
    EXPECT_EQ(tree.at(map.a).parent, map.root);
    EXPECT_EQ(tree.at(map.a11).depth, 3);
    // One card higher, at MAX_DEPTH - 3, the same branch just fits, so the limit itself is still
    // allowed.
    ASSERT_TRUE(tree.reparent(map.a, *tree.at(above).parent));
    EXPECT_EQ(tree.at(map.a11).depth, MindMapTree::MAX_DEPTH);
}

TEST(MindMapTree, DeletingFollowsTheAnswerAndMovedChildrenTakeTheirNewDepth)
{
    {
        Small map;
        map.tree.setColor(map.a1, 0xFF0000, true);
        // Cancel reports no deleted ids and leaves a in place, which the next call relies on.
        EXPECT_TRUE(map.tree.deleteNode(map.a, Answer::Cancel).empty());
        // No deletes the card alone and hands its children to its parent. They go to the end, so
        // a1 comes after b although a stood before it.
        EXPECT_EQ(map.tree.deleteNode(map.a, Answer::No), std::vector{map.a});
        EXPECT_EQ(map.tree.at(map.root).children, (std::vector{map.b, map.a1}));
        EXPECT_EQ(map.tree.at(map.a1).depth, 1);
        EXPECT_EQ(map.tree.at(map.a11).depth, 2);
        // Unlike a reparented branch, this one doesn't take the looks of its new parent: a11 is
        // red, not the root's default colour.
        EXPECT_EQ(map.tree.at(map.a11).looks.color, 0xFF0000U);
        // A root stays, whatever the answer.
        EXPECT_TRUE(map.tree.deleteNode(map.root, Answer::No).empty());
    }
    Small map;
    // With Yes on a root, the descendants a, a1, a11 and b are deleted and reported, which makes
    // four, while the root itself stays without children.
    EXPECT_EQ(map.tree.deleteNode(map.root, Answer::Yes).size(), 4U);
    EXPECT_EQ(map.tree.order(), std::vector{map.root});
    EXPECT_TRUE(map.tree.at(map.root).children.empty());
}

TEST(MindMapTree, FoldingKeepsInnerFoldsAndSiblingsFollowTheirPlaces)
{
    Small map;
    MindMapTree& tree = map.tree;
    // Folding a card hides what is below it, but each card keeps its own expanded state. Unfolding
    // a therefore shows a1 again, while a11 stays hidden because a1 is still folded.
    tree.toggleExpanded(map.a1);
    EXPECT_FALSE(tree.at(map.a11).visible);
    tree.toggleExpanded(map.a);
    EXPECT_FALSE(tree.at(map.a1).visible);
    tree.toggleExpanded(map.a);
    EXPECT_TRUE(tree.at(map.a1).visible);
    EXPECT_FALSE(tree.at(map.a11).visible);

    const int c = tree.add(map.root, "c");
    // The x and y orders differ on purpose. Free sorts by x: b 10, c 30.7, a 50. TreeLeftToRight
    // stacks siblings downwards and sorts by y: c 100, b 200, a 300.
    tree.at(map.a).position = {50, 300};
    tree.at(map.b).position = {10, 200};
    tree.at(c).position = {30.7, 100};
    tree.reorderByPosition(map.b, Layout::Free);
    EXPECT_EQ(tree.at(map.root).children, (std::vector{map.b, c, map.a}));
    tree.reorderByPosition(map.b, Layout::TreeLeftToRight);
    EXPECT_EQ(tree.at(map.root).children, (std::vector{c, map.b, map.a}));
}

TEST(MindMapTree, DropTargetsAndFreePlacement)
{
    Small map;
    MindMapTree& tree = map.tree;
    for (const int id : tree.order())
        tree.at(id).card = {60, 40};
    tree.at(map.root).position = {0, 0};
    tree.at(map.a).position = {500, 0};
    tree.at(map.a1).position = {1000, 0};
    tree.at(map.a11).position = {1500, 0};
    // With cards of 60 by 40, an offset of 20 and 10 overlaps the root and nothing else, the other
    // cards being 500 or more away. Once the root is hidden it no longer counts as a target.
    tree.at(map.b).position = {20, 10};
    EXPECT_EQ(tree.dropTarget(map.b, Layout::Free), map.root);
    tree.setVisibility(map.root, false);
    EXPECT_EQ(tree.dropTarget(map.b, Layout::Free), std::nullopt);

    // The first tries land on the root; the third is free, 170 from it.
    // 90 degrees twice lands on a, which has been moved next to the root; the third try is free.
    tree.at(map.a).position = {0, 170};
    // Fixed angles stand in for random ones to make the search repeatable. At a distance of 170,
    // pi / 2 gives (0, 170), where a lies, and pi gives (-170, 0), which is free. A fourth try
    // would make at() throw.
    const std::vector<double> angles{std::numbers::pi / 2, std::numbers::pi / 2, std::numbers::pi};
    std::size_t tries = 0;
    tree.at(map.b).position = {0, 0};
    tree.placeFreely(map.b, Layout::Free, [&] { return angles.at(tries++); });
    EXPECT_EQ(tries, 3U);
    EXPECT_NEAR(QLineF(tree.at(map.b).position, {0, 0}).length(), 170, 1e-9);
    EXPECT_FALSE(tree.collides(map.b, Layout::Free));
}

TEST(MindMapAutoTreeLayout, SiblingsInOrderWithoutOverlapAndFoldedBranchesTakeNoRoom)
{
    for (const auto orientation :
         {MindMapAutoTreeLayout::Orientation::LeftToRight, MindMapAutoTreeLayout::Orientation::TopToBottom}) {
        const bool rightwards = orientation == MindMapAutoTreeLayout::Orientation::LeftToRight;
        const Layout mode = rightwards ? Layout::TreeLeftToRight : Layout::TreeTopToBottom;
        MindMapTree tree;
        const int root = tree.add({});
        tree.at(root).position = {40, 250};
        // Collects the ids of all 17 cards: the root, its four children and three cards under each
        // of those.
        std::vector<int> all{root};
        for (int i = 0; i < 4; ++i) {
            const int child = tree.add(root);
            all.push_back(child);
            for (int j = 0; j < 3; ++j)
                all.push_back(tree.add(child));
        }
        // Uneven sizes, 70 to 90 wide and 40 or 45 high, so that a layout counting on equal cards
        // would show up as an overlap or a wrong gap.
        for (const int id : all)
            tree.at(id).card = {70 + 10.0 * (id % 3), 40 + 5.0 * (id % 2)};
        MindMapAutoTreeLayout layout(orientation, 65, 20);
        layout.layout(tree, root);
        // The layout arranges the branch around its root and must not move the root itself.
        EXPECT_EQ(tree.at(root).position, QPointF(40, 250));
        const auto overlaps = [&] {
            for (const int one : all)
                for (const int other : all)
                    if (one < other && tree.at(one).visible && tree.at(other).visible &&
                        tree.cardRect(one, mode).intersects(tree.cardRect(other, mode)))
                        return true;
            return false;
        };
        EXPECT_FALSE(overlaps());
        const auto& children = tree.at(root).children;
        for (std::size_t i = 1; i < children.size(); ++i) {
            const QPointF before = tree.at(children[i - 1]).position;
            const QPointF after = tree.at(children[i]).position;
            // Siblings follow each other across the direction of growth: down the page when the
            // tree grows rightwards, along it when it grows downwards.
            EXPECT_LT(rightwards ? before.y() : before.x(), rightwards ? after.y() : after.x());
        }
        const QRectF child = tree.cardRect(children[0], mode);
        const QRectF parent = tree.cardRect(root, mode);
        // The gap runs from the parent's far edge to the child's near edge, so it must be 65
        // whatever the size of the cards.
        EXPECT_DOUBLE_EQ(rightwards ? child.left() - parent.right() : child.top() - parent.bottom(), 65);

        // Worked out at once and kept as a number, because the layout below moves the cards it is
        // measured from.
        const double spread = [&] {
            const QPointF first = tree.at(children.front()).position;
            const QPointF last = tree.at(children.back()).position;
            return rightwards ? last.y() - first.y() : last.x() - first.x();
        }();
        // The folded child lies between the first and the last, so the room its three children
        // give up shows as a shorter distance between those two.
        tree.toggleExpanded(children[1]);
        layout.layout(tree, root);
        EXPECT_FALSE(overlaps());
        const QPointF first = tree.at(children.front()).position;
        const QPointF last = tree.at(children.back()).position;
        EXPECT_LT(rightwards ? last.y() - first.y() : last.x() - first.x(), spread);
    }
}

TEST(MindMapXml, WritesEveryAttributeAndReadsItBackEscaped)
{
    MindMapTree tree;
    const int root = tree.add({}, R"(<a & "b"> 100% ünï €)");
    const int child = tree.add(root, "child");
    tree.at(child).media = {
        .link = "https://example.org/a b?x=1&y=2", .bitmapUrl = "key1", .isImage = true, .soundID = "snd"};
    tree.at(child).expanded = false;
    tree.at(child).position = {12.5, -3};
    tree.setColor(child, 0xD9F3FF);
    // The callback supplies the fontType that is written for a card, here the same name for any
    // looks.
    const Xml map = MindMapXml::write(tree, 1, 2, [](const Looks&) { return QStringLiteral("LiberationSans"); });
    const QString text = MindMapXml::saveState(map);
    // The start is compared literally, so the order of attributes counts. Colours are written in
    // decimal: 8575487 is the default 0x82D9FF. In TEXT, characters below 256 become two hex
    // digits (ü is %FC) and higher ones %u with four (€ is %u20AC). The root has no media, and
    // none of the media attributes appear on it.
    EXPECT_TRUE(text.startsWith(
        R"(<saveState><map version="3" layoutId="1" selectedStyleId="2"><node expanded="true" color="8575487" textColor="0" fontType="LiberationSans" fontsize="16" x="0" y="0" TEXT="%3Ca%20%26%20%22b%22%3E%20100%25%20%FCn%EF%20%u20AC">)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        R"(<node nodeLink="https%3A//example.org/a%20b%3Fx%3D1%26y%3D2" bitmapUrl="key1" isImage="true" isIllustration="false" soundID="snd" expanded="false" color="14283775")"));

    // The saved text wraps the map in saveState, so the map is a child of what parse returns; in
    // the tests below the parsed element is the map or node itself.
    const Xml read = Xml::parse(text).child("map");
    const auto header = MindMapXml::readHeader(read);
    EXPECT_EQ(header.layoutId, 1);
    EXPECT_EQ(header.styleId, 2);
    EXPECT_EQ(MindMapXml::readNode(read.child("node"), header).text, R"(<a & "b"> 100% ünï €)");
    const auto values = MindMapXml::readNode(read.child("node").child("node"), header);
    EXPECT_EQ(values.media.link, "https://example.org/a b?x=1&y=2");
    EXPECT_EQ(values.media.bitmapUrl, "key1");
    EXPECT_TRUE(values.media.isImage);
    EXPECT_EQ(values.media.soundID, "snd");
    EXPECT_FALSE(values.expanded);
    EXPECT_EQ(values.position, QPointF(12.5, -3));
    EXPECT_EQ(values.color, 0xD9F3FFU);
}

TEST(MindMapXml, OldMapsTakeTheirLayoutFontAndColourNumbers)
{
    struct Case {
        const char* map;
        // An empty layout or style means the map doesn't settle it, which is different from
        // choosing number 0.
        std::optional<int> layout, style;
        Rgb color;
        QString font;
    };
    // Version 2 takes the layout from layoutMethod, so treeTopToBottom gives 1 despite layoutId 2,
    // and a missing method gives 0. Without a version neither layout nor style is set. Version 3
    // goes by layoutId and selectedStyleId and ignores layoutMethod. Its colours are plain values,
    // so 9 stays 9, where older maps look 9 up in a table and get 0xB3B3F9. A font on the map
    // serves nodes that name none.
    const Case cases[] = {
        {R"(<map version="2" layoutMethod="treeTopToBottom" layoutId="2" fontType="Ubuntu"><node color="3"/></map>)", 1,
         2, 0xB3F9B3, "Ubuntu"},
        // A number past either end of the table gives a black card, whatever the colour of its text.
        {R"(<map version="2" layoutMethod="freeLayout"><node color="10" fontType="Lobster"/></map>)", 2, 2, 0x000000,
         "Lobster"},
        {R"(<map version="2"><node color="0"/></map>)", 0, 2, 0x000000, {}},
        {R"(<map><node color="-4" textColor="3355443"/></map>)", {}, {}, 0x000000, {}},
        {R"(<map version="2"><node color="12" textColor="0"/></map>)", 0, 2, 0x000000, {}},
        {R"(<map version="2"><node color="10" textColor="16777215"/></map>)", 0, 2, 0x000000, {}},
        {R"(<map><node color="9"/></map>)", {}, {}, 0xB3B3F9, {}},
        // An index that is no number leaves the card's default colour.
        {R"(<map version="2"><node color="red"/></map>)", 0, 2, 0x82D9FF, {}},
        {R"(<map version="3" layoutMethod="freeLayout" layoutId="0" selectedStyleId="1"><node color="9"/></map>)",
         0,
         1,
         9,
         {}},
    };
    for (const Case& c : cases) {
        const Xml map = Xml::parse(c.map);
        const auto header = MindMapXml::readHeader(map);
        const auto node = MindMapXml::readNode(map.child("node"), header);
        EXPECT_EQ(header.layoutId, c.layout) << c.map;
        EXPECT_EQ(header.styleId, c.style) << c.map;
        // A colour that couldn't be read comes back empty and is compared as the default of Looks,
        // which is how the "red" case gets 0x82D9FF.
        EXPECT_EQ(node.color.value_or(Looks{}.color), c.color) << c.map;
        EXPECT_EQ(node.fontName.value_or(QString()), c.font) << c.map;
        // A node without TEXT reads as a single space, not as an empty string.
        EXPECT_EQ(node.text, " ");
    }
}

TEST(MindMapXml, NumbersOfASavedMapStayWithinWhatTheMapCanShow)
{
    const Xml map = Xml::parse(
        R"(<map version="3" selectedStyleId="7"><node iconIndex="-7" color="-1" textColor="4294967295" fontsize="1e9" x="1e300" y="-1e300"/></map>)");
    const auto header = MindMapXml::readHeader(map);
    // A style number outside the known ones is dropped rather than moved to the nearest one.
    EXPECT_FALSE(header.styleId);
    const auto node = MindMapXml::readNode(map.child("node"), header);
    EXPECT_EQ(node.media.iconIndex, -1);
    // As 32-bit numbers -1 and 4294967295 have the same bits, and their low 24 bits give white.
    EXPECT_EQ(node.color, 0xFFFFFF);
    EXPECT_EQ(node.textColor, 0xFFFFFF);
    EXPECT_EQ(node.fontSize, 26);
    // A card's size stays within what its settings offer; a size between two of them is kept.
    for (const auto& [size, read] : std::vector<std::pair<QString, double>>{{"1", 10},
                                                                            {"0", 10},
                                                                            {"-16", 10},
                                                                            {"9.5", 10},
                                                                            {"20", 20},
                                                                            {"14.5", 14.5},
                                                                            {"26", 26},
                                                                            {"36", 26},
                                                                            {"1e308", 26}})
        EXPECT_EQ(MindMapXml::readNode(Xml::parse(QString(R"(<node fontsize="%1"/>)").arg(size)), header).fontSize,
                  read)
            << size.toStdString();
    EXPECT_FALSE(node.position) << "a card out of reach is placed as one without a place";
    // One coordinate out of reach is enough to lose the place: in each of these nodes the other
    // one is fine.
    for (const char* far : {R"(<node x="1e30" y="40"/>)", R"(<node x="12" y="-100001"/>)"})
        EXPECT_FALSE(MindMapXml::readNode(Xml::parse(far), header).position) << far;
    // A big map, across the page of a large canvas or made small on its page, keeps its places.
    for (const QPointF at : {QPointF(-3999, 2500), QPointF(4600, 250), QPointF(-24000, 60000)})
        EXPECT_EQ(MindMapXml::readNode(Xml::parse(QString(R"(<node x="%1" y="%2"/>)").arg(at.x()).arg(at.y())), header)
                      .position,
                  at);
}

TEST(MindMapStyleManager, BranchesOfTheThirdStyleNarrowByDepthDownToTheirLeastWidth)
{
    const MindMapStyleManager styles(2);
    // The width is 32 less 4 for each level, but at least 8: depth 5 gives 12, depth 6 gives 8,
    // and depth 9 would give -4 and stays at 8.
    const std::pair<int, double> cases[] = {{0, 32}, {1, 28}, {5, 12}, {6, 8}, {9, 8}};
    for (const Layout layout : {Layout::TreeLeftToRight, Layout::TreeTopToBottom, Layout::Free})
        for (const auto& [depth, width] : cases) {
            // A new shape for each case, since lines drawn earlier into the same graphics would
            // count in the measured bounds.
            const auto line = make<Shape>();
            styles.drawConnectionLine(line->graphics(), {-200, 0}, 0x82D9FF, depth, layout);
            // Across a level line the branch is as wide as it is at the parent's end.
            EXPECT_NEAR(line->getBounds(line).height(), width, 0.5) << depth << " " << int(layout);
        }
}

} // namespace
} // namespace vistrel::mindmap
