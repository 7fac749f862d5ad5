#pragma once

#include "platform/graphics/Filters.h"
#include "platform/graphics/Graphics.h"
#include "platform/library/SvgSyntax.h"

#include <map>
#include <memory>
#include <set>

namespace vistrel {
class MovieClip;
class Shape;
} // namespace vistrel

/// What a symbol has been read into: shared by all its instances, and never changed.
namespace vistrel::svg {

struct Timeline;

struct Figure {
    QPainterPath path;
    QBrush fill;
    std::optional<LineStyle> line;
};

struct Text {
    QString content;
    QString face;
    double size = 0;
    QColor color;
    Qt::Alignment alignment;
    QSizeF box;
    bool multiline = false;
    bool editable = false;

    bool operator==(const Text&) const = default;
};

/// First and last frames; none stands for every frame.
using FrameRanges = std::vector<std::pair<int, int>>;

/// One child of a timeline: a nested timeline, a text, or else a run of figures.
struct Part {
    QString name;
    FrameRanges frames;
    std::shared_ptr<const Timeline> timeline;
    std::optional<Text> text;
    std::vector<Figure> figures;

    /// The object's matrix is `inner`, then the pose, then `outer`.
    QTransform inner, outer;
    TransformList pose;
    double alpha = 1;
    /// Pose and alpha in the last frame, where the frames between are generated.
    std::optional<TransformList> endPose;
    std::optional<double> endAlpha;
    std::vector<Filter> filters;
    bool visible = true;
    bool isHitShape = false;
    /// The sibling through which this part is seen, by name.
    QString maskName;
    /// The figures drawn once, whose drawing every instance shares.
    mutable Ref<Shape> drawn;

    bool isIn(int frame) const;
    bool moves() const { return endPose || endAlpha; }
    /// Whether the object of the other part serves for this one too.
    bool continues(const Part& other) const;
    Ref<DisplayObject> instantiate() const;
    void place(DisplayObject& object, int frame) const;
};

struct Timeline {
    std::vector<Part> parts;
    /// An unseen rectangle that counts in the size and is hit.
    std::optional<QRectF> box;
    std::optional<QPainterPath> clip;
    std::optional<QRectF> grid;
    std::map<int, QString> labels;
    std::set<int> stops;
    int totalFrames = 1;
    bool plays = false;
    bool loops = true;
    bool isButton = false;
    /// The number of elements in an instance, and how deep they nest.
    int weight = 0;
    int depth = 0;
};

void draw(Graphics& graphics, const std::vector<Figure>& figures);
Ref<MovieClip> instantiate(const std::shared_ptr<const Timeline>& timeline);

} // namespace vistrel::svg
