#pragma once

#include "platform/display/Sprite.h"
#include "tools/timeline/views/Anchor.h"

namespace vistrel::timeline {

/// The anchors of one crowd, in date order, and the date where its marker stands.
class ClusterModel final : public EventDispatcher {
public:
    void addAnchor(const Ref<Anchor>& anchor);
    bool isInCluster(const Ref<Anchor>& anchor) const;
    const std::vector<Ref<Anchor>>& anchors() const { return _anchors; }
    int numClusters() const { return int(_anchors.size()); }
    const Ref<AnchorModel>& firstModel() const { return _anchors.front()->model(); }
    const Ref<AnchorModel>& lastModel() const { return _anchors.back()->model(); }
    const Date& date() const { return _date; }
    Rgb color() const { return _color; }
    /// Raises "change".
    void setColor(Rgb color);
    void destroy() override { _anchors.clear(); }

private:
    std::vector<Ref<Anchor>> _anchors;
    Date _date;
    Rgb _color = 0xCCCCCC;
};

/// A crowd's dot: a pill across its anchors (a disc when they nearly coincide) with their count, "99" from 100 on.
/// Its origin is its top-left corner.
class ClusterDot final : public Sprite {
public:
    ClusterDot();
    void update(Rgb outline, Rgb fill, double thickness, double width, int count);
    static QString countText(int count) { return count >= 100 ? QStringLiteral("99") : QString::number(count); }
    QString shownCount() const;
    void destroy() override;

private:
    Ref<TextField> _count;
};

/// A crowd's label: the first and the last title and date on a box of 190 by 48.
class ClusterThumb final : public Sprite {
public:
    ClusterThumb();
    void update(const QString& firstTitle, const QString& firstDate, const QString& lastTitle, const QString& lastDate,
                Rgb color);
    QString firstTitle() const;
    void destroy() override;

private:
    Ref<TextField> _firstTitle, _firstDate, _separator, _lastTitle, _lastDate;
};

/// Stands in for three or more crowded anchors, below the bar; a press on it zooms to them.
class Cluster final : public Sprite {
public:
    explicit Cluster(Ref<ClusterModel> model);
    const Ref<ClusterModel>& model() const { return _model; }
    int pos() const { return _pos; }
    void setPos(int row);
    double xOffset() const { return _xOffset; }
    void setXOffset(double offset);
    /// The distance from the first to the last anchor, which the dot spans.
    void setSpan(double width);
    Ref<ClusterDot> dot() const { return _dot; }
    Ref<ClusterThumb> thumbView() const { return _thumb; }
    void update();
    void destroy() override;

private:
    Ref<ClusterModel> _model;
    Ref<Sprite> _shadow = addChild(make<Sprite>());
    Ref<Sprite> _labelBox = addChild(make<Sprite>());
    Ref<Sprite> _stem = addChild(make<Sprite>());
    Ref<ClusterDot> _dot = addChild(make<ClusterDot>());
    Ref<ClusterThumb> _thumb = addChild(make<ClusterThumb>());
    int _pos = 0;
    double _xOffset = 0;
    double _span = 0;
};

} // namespace vistrel::timeline
