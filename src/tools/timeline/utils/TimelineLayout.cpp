/*
 * Chooses a sideways shift and a row for each label on the bar, in two passes. The first walks the
 * anchors in order, gathers crowded dots into clusters and places the anchor labels; the caller
 * then sets the clusters' positions, and the second pass fits their labels around the unclustered
 * ones. Both passes try rows one after another and compare a label only with placed ones near it.
 * Clusters and stored labels refer to anchors by index, so the anchors must keep their order from
 * the first pass to the end of the second.
 */
#include "tools/timeline/utils/TimelineLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace vistrel::timeline::TimelineLayout {

double stemHeight(int row)
{
    return 20 + 50 * row;
}

double offsetFor(double x, double width, double barWidth)
{
    // A label 100 wide at x = 30 would start at −20, so it is shifted by 20. On a bar of 500 the
    // same label at x = 480 would end at 530 and is shifted by −30.
    if (x - width / 2 < 0)
        return -(x - width / 2);
    if (x + width / 2 > barWidth)
        return barWidth - (x + width / 2);
    return 0;
}

namespace {

/// The label box's left edge relative to the stem, kept over the stem.
double boxLeft(double xOffset, double width)
{
    double left = xOffset - std::floor(width / 2);
    // The shift alone could push the box off its stem. At x = 0 a label 100 wide is shifted by 50,
    // which puts its left edge at 0; it is pulled back to −2 so that it covers the whole stem.
    if (left > -STEM_WIDTH / 2)
        left = -STEM_WIDTH / 2;
    else if (left + width < STEM_WIDTH / 2)
        left = STEM_WIDTH / 2 - width;
    return left;
}

/// Label boxes already placed, in buckets along the bar, so that a new box is compared with its neighbours only and a
/// layout of thousands of anchors stays quick enough to follow a finger.
class PlacedLabels {
public:
    // A box goes into each bucket it touches: one from 150 to 320 is stored in 1, 2 and 3. A
    // lookup may therefore test the same index twice, which does not alter a yes-or-no answer.
    void add(int index, const QRectF& box)
    {
        for (long long bucket = first(box); bucket <= last(box); ++bucket)
            _buckets[bucket].push_back(index);
    }
    /// True when `hit` holds for one of the boxes placed in the stretch of `box`.
    template <class Hit>
    bool any(const QRectF& box, const Hit& hit) const
    {
        // Sharing a bucket only makes a box a candidate; `hit` does the exact test.
        for (long long bucket = first(box); bucket <= last(box); ++bucket)
            if (const auto found = _buckets.find(bucket); found != _buckets.end())
                for (const int index : found->second)
                    if (hit(index))
                        return true;
        return false;
    }

private:
    static constexpr double WIDTH = 100;
    static long long first(const QRectF& box) { return static_cast<long long>(std::floor(box.left() / WIDTH)); }
    static long long last(const QRectF& box) { return static_cast<long long>(std::floor(box.right() / WIDTH)); }

    std::unordered_map<long long, std::vector<int>> _buckets;
};

template <class Collides>
int searchRow(int row, const Collides& collides)
{
    // Rows below the start are not searched. From row 1 it tests 1 and 2, then settles for 0
    // untested, so in a dense crowd labels can still overlap. The limit is checked before the next
    // call, so `collides` never gets a row past the last.
    while (collides(row)) {
        if (++row == ROWS)
            return 0;
    }
    return row;
}

} // namespace

QRectF labelRect(const AnchorSlot& anchor)
{
    const double stem = stemHeight(anchor.row);
    // y grows downward from the bar's top edge. In row 1 a label 30 high has its top at −70 − 30 =
    // −100 above the bar, or at 74 + 70 = 144 below it.
    const double top = anchor.up ? -stem - anchor.label.height() : BAR_HEIGHT + stem;
    return {anchor.x + boxLeft(anchor.xOffset, anchor.label.width()), top, anchor.label.width(), anchor.label.height()};
}

QRectF labelRect(const ClusterSlot& cluster)
{
    return {cluster.x + boxLeft(cluster.xOffset, CLUSTER_LABEL.width()), BAR_HEIGHT + stemHeight(cluster.row),
            CLUSTER_LABEL.width(), CLUSTER_LABEL.height()};
}

std::vector<ClusterSlot> placeAnchors(std::vector<AnchorSlot>& anchors, double barWidth, bool showClusters)
{
    std::vector<ClusterSlot> clusters;
    std::vector<int> run;
    // One store for each row, as a label is compared only with labels in its own row. Labels above
    // and below the bar share a store; the rectangles tell them apart.
    std::array<PlacedLabels, ROWS> placed;
    for (int i = 0; i < static_cast<int>(anchors.size()); ++i) {
        AnchorSlot& anchor = anchors[static_cast<size_t>(i)];
        anchor.cluster = -1;
        if (!run.empty()) {
            const AnchorSlot& last = anchors[static_cast<size_t>(run.back())];
            // Measures the gap between dot edges. With radii of 10, centres 5 apart give −15 and
            // join, while centres 10 apart give −10 and do not. Only the run's last dot is
            // compared, so a long chain can form one run.
            if (anchor.x - last.x - anchor.radius - last.radius < OVERLAP_MARGIN) {
                run.push_back(i);
                if (run.size() == 3) {
                    clusters.push_back({.members = run});
                    // The first two members already have rows as single anchors. The test below
                    // reads `cluster` afresh, so from now on they block nobody while clusters are
                    // shown.
                    for (const int member : run)
                        anchors[static_cast<size_t>(member)].cluster = static_cast<int>(clusters.size()) - 1;
                } else if (run.size() > 3) {
                    clusters.back().members.push_back(i);
                    anchor.cluster = static_cast<int>(clusters.size()) - 1;
                }
            } else {
                run = {i};
            }
        } else {
            run = {i};
        }
        // Must be set before the rows are tried, because labelRect reads it.
        anchor.xOffset = offsetFor(anchor.x, anchor.label.width(), barWidth);
        const auto collides = [&](int row) {
            AnchorSlot tried = anchor;
            tried.row = row;
            const QRectF box = labelRect(tried);
            if (showClusters && anchor.cluster >= 0)
                return false;
            return placed.at(static_cast<size_t>(row)).any(box, [&](int j) {
                const AnchorSlot& other = anchors[static_cast<size_t>(j)];
                return !(showClusters && other.cluster >= 0) && box.intersects(labelRect(other));
            });
        };
        // The search starts from the row of the previous layout, so a label stays where it was
        // while that row is free. The inner clamp also keeps a stale row from indexing past the
        // stores.
        anchor.row = std::clamp(searchRow(std::clamp(anchor.row, 0, ROWS - 1), collides), 0, ROWS - 1);
        placed.at(static_cast<size_t>(anchor.row)).add(i, labelRect(anchor));
    }
    return clusters;
}

void placeClusters(std::vector<ClusterSlot>& clusters, const std::vector<AnchorSlot>& anchors, double barWidth)
{
    std::array<PlacedLabels, ROWS> lone;
    for (int i = 0; i < static_cast<int>(anchors.size()); ++i) {
        const AnchorSlot& anchor = anchors[static_cast<size_t>(i)];
        if (anchor.cluster < 0)
            lone.at(static_cast<size_t>(std::clamp(anchor.row, 0, ROWS - 1))).add(i, labelRect(anchor));
    }
    // One store serves all rows here, as the rectangles already differ by row: row 0 spans 94 to
    // 142 and row 1 starts at 144.
    PlacedLabels earlier;
    for (size_t c = 0; c < clusters.size(); ++c) {
        ClusterSlot& cluster = clusters[c];
        cluster.xOffset = offsetFor(cluster.x, CLUSTER_LABEL.width(), barWidth);
        const auto collides = [&](int row) {
            ClusterSlot tried = cluster;
            tried.row = row;
            const QRectF box = labelRect(tried);
            return lone.at(static_cast<size_t>(row)).any(box, [&](int j) {
                return box.intersects(labelRect(anchors[static_cast<size_t>(j)]));
            }) || earlier.any(box, [&](int j) { return box.intersects(labelRect(clusters[static_cast<size_t>(j)])); });
        };
        // Unlike anchors, clusters start from row 0 each time and do not keep an earlier row.
        cluster.row = searchRow(0, collides);
        earlier.add(static_cast<int>(c), labelRect(cluster));
    }
}

} // namespace vistrel::timeline::TimelineLayout
