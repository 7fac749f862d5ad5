#pragma once

#include <QRectF>

#include <vector>

namespace vistrel::timeline {

/// Where the anchors of a laid-out stretch hang: which crowded ones merge into clusters, how far each label is shifted
/// to stay over the bar, and on which of three label rows it hangs so that labels do not cover one another. Positions
/// are in the coordinates of the bar's top-left corner; anchors stand on its top edge ("up") or bottom edge.
namespace TimelineLayout {

inline constexpr double BAR_HEIGHT = 74;
/// Two dots whose edges overlap by more than this join one run.
inline constexpr double OVERLAP_MARGIN = -10;
inline constexpr int ROWS = 3;
inline constexpr QSizeF CLUSTER_LABEL{190, 48};
inline constexpr double STEM_WIDTH = 4;

struct AnchorSlot {
    double x = 0;
    /// The dot's radius.
    double radius = 10;
    QSizeF label;
    bool up = true;
    /// Kept from the layout before.
    int row = 0;
    double xOffset = 0;
    /// The cluster it belongs to, or −1.
    int cluster = -1;
};

struct ClusterSlot {
    /// Indexes of its anchors, in date order.
    std::vector<int> members;
    double x = 0;
    int row = 0;
    double xOffset = 0;
};

/// 20, 70 or 120 pixels for rows 0, 1 and 2.
double stemHeight(int row);
/// The shift that keeps a label of width w centred on x within a bar of that width, its left edge first.
double offsetFor(double x, double width, double barWidth);
QRectF labelRect(const AnchorSlot& anchor);
QRectF labelRect(const ClusterSlot& cluster);

/// The first pass, anchors in date order: runs of three or more overlapping dots become clusters (returned), then
/// each anchor's label offset and row. With clusters shown, clustered anchors are not compared.
std::vector<ClusterSlot> placeAnchors(std::vector<AnchorSlot>& anchors, double barWidth, bool showClusters);
/// The second pass, once the caller has set each cluster's x: offsets and rows, clear of the unclustered anchors'
/// labels and of earlier clusters.
void placeClusters(std::vector<ClusterSlot>& clusters, const std::vector<AnchorSlot>& anchors, double barWidth);

} // namespace TimelineLayout

} // namespace vistrel::timeline
