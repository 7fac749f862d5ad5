#include "tools/timeline/utils/TimelineLayout.h"

#include <cmath>

namespace vistrel::timeline::TimelineLayout {

double stemHeight(int row)
{
    return 20 + 50 * row;
}

double offsetFor(double x, double width, double barWidth)
{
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
    if (left > -STEM_WIDTH / 2)
        left = -STEM_WIDTH / 2;
    else if (left + width < STEM_WIDTH / 2)
        left = STEM_WIDTH / 2 - width;
    return left;
}

template <class Collides>
int searchRow(int row, const Collides& collides)
{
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
    for (int i = 0; i < static_cast<int>(anchors.size()); ++i) {
        AnchorSlot& anchor = anchors[static_cast<size_t>(i)];
        anchor.cluster = -1;
        if (!run.empty()) {
            const AnchorSlot& last = anchors[static_cast<size_t>(run.back())];
            if (anchor.x - last.x - anchor.radius - last.radius < OVERLAP_MARGIN) {
                run.push_back(i);
                if (run.size() == 3) {
                    clusters.push_back({.members = run});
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
        anchor.xOffset = offsetFor(anchor.x, anchor.label.width(), barWidth);
        const auto collides = [&](int row) {
            AnchorSlot tried = anchor;
            tried.row = row;
            const QRectF box = labelRect(tried);
            for (int j = 0; j < i; ++j) {
                const AnchorSlot& other = anchors[static_cast<size_t>(j)];
                if (other.row != row || (showClusters && (anchor.cluster >= 0 || other.cluster >= 0)))
                    continue;
                if (box.intersects(labelRect(other)))
                    return true;
            }
            return false;
        };
        anchor.row = searchRow(anchor.row, collides);
    }
    return clusters;
}

void placeClusters(std::vector<ClusterSlot>& clusters, const std::vector<AnchorSlot>& anchors, double barWidth)
{
    for (size_t c = 0; c < clusters.size(); ++c) {
        ClusterSlot& cluster = clusters[c];
        cluster.xOffset = offsetFor(cluster.x, CLUSTER_LABEL.width(), barWidth);
        const auto collides = [&](int row) {
            ClusterSlot tried = cluster;
            tried.row = row;
            const QRectF box = labelRect(tried);
            for (const AnchorSlot& anchor : anchors)
                if (anchor.cluster < 0 && anchor.row == row && box.intersects(labelRect(anchor)))
                    return true;
            for (size_t earlier = 0; earlier < c; ++earlier)
                if (box.intersects(labelRect(clusters[earlier])))
                    return true;
            return false;
        };
        cluster.row = searchRow(0, collides);
    }
}

} // namespace vistrel::timeline::TimelineLayout
