/*
 * Turns the shared description of a symbol into display objects and poses them for a frame.
 * Part::instantiate() makes a part's object, going through the free instantiate() for a nested
 * timeline, and place() then sets its matrix, alpha and filters from the frame number alone, so
 * frames may be visited in any order.
 */
#include "platform/library/Timeline.h"

#include "platform/display/Shape.h"
#include "platform/library/SimpleButton.h"
#include "platform/text/TextField.h"

namespace vistrel::svg {

namespace {

Ref<TextField> fieldFor(const Text& text)
{
    // The flags are compared whole: a horizontal flag joined with a vertical one falls through to
    // Left.
    const TextAlign align = text.alignment == Qt::AlignHCenter ? TextAlign::Center
                            : text.alignment == Qt::AlignRight ? TextAlign::Right
                                                               : TextAlign::Left;
    return make<TextField>(
        {.text = text.content,
         .format = {.font = text.face, .size = text.size, .color = text.color.rgb() & RGB_MASK, .align = align},
         .width = text.box.width(),
         .height = text.box.height(),
         .multiline = text.multiline,
         .wordWrap = text.multiline,
         .type = text.editable ? TextFieldType::Input : TextFieldType::Dynamic,
         .mouseEnabled = text.editable});
}

} // namespace

bool Part::isIn(int frame) const
{
    const auto holds = [frame](const auto& range) { return range.first <= frame && frame <= range.second; };
    return frames.empty() || std::ranges::any_of(frames, holds);
}

bool Part::continues(const Part& other) const
{
    // An unnamed part continues only itself. Timelines match by pointer, texts by value.
    return this == &other ||
           (!name.isEmpty() && name == other.name && timeline == other.timeline && text == other.text);
}

Ref<DisplayObject> Part::instantiate() const
{
    if (timeline)
        return svg::instantiate(timeline);
    if (text)
        return fieldFor(*text);
    // The first instance draws the figures into `drawn`; each instance, that one included, gets
    // its own Shape with a copy of the graphics.
    if (!drawn) {
        drawn = make<Shape>();
        draw(drawn->graphics(), figures);
    }
    auto shape = make<Shape>();
    shape->graphics().copyFrom(drawn->graphics());
    return shape;
}

void Part::place(DisplayObject& object, int frame) const
{
    // Runs from the first range's start to the last one's end, gaps included, so the ranges must
    // be in ascending order. With 1-3 and 7-11 the span is 10, and frame 7 gives 0.6. A single
    // frame keeps the starting pose.
    const int span = frames.empty() ? 0 : frames.back().second - frames.front().first;
    const double progress = span > 0 ? double(frame - frames.front().first) / span : 0;
    object.setMatrix(inner * toMatrix(endPose ? blend(pose, *endPose, progress) : pose) * outer);
    object.setAlpha(std::lerp(alpha, endAlpha.value_or(alpha), progress));
    if (object.filters() != filters)
        object.setFilters(filters);
}

void draw(Graphics& graphics, const std::vector<Figure>& figures)
{
    for (const Figure& figure : figures) {
        // A figure is either stroked or filled: one with a line ignores its `fill`.
        if (figure.line)
            graphics.setLineStyle(*figure.line);
        else
            graphics.beginBrushFill(figure.fill, figure.path.fillRule());
        graphics.drawPath(figure.path);
        graphics.endFill();
        graphics.lineStyle();
    }
}

Ref<MovieClip> instantiate(const std::shared_ptr<const Timeline>& timeline)
{
    // The button is returned as a MovieClip reference, so SimpleButton must stay convertible to
    // it.
    if (timeline->isButton)
        return make<SimpleButton>(timeline);
    return make<MovieClip>(timeline);
}

} // namespace vistrel::svg
