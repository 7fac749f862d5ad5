/*
 * Draws the pupils' scores as round charts, rebuilt from nothing at each updateScore. That method
 * reads names and scores from the race, shares them over one or two sprites, and hands each share
 * to drawChart. drawChart paints in layers, wedges first and the ring and hub last, and sets a
 * turned name beside each wedge. The race is held weakly, so the view does not keep it alive.
 */
#include "tools/taviroRace/tools/mathRace/views/MathRaceView.h"

#include "core/style/BaseStyles.h"
#include "platform/graphics/Geometry.h"
#include "tools/taviroRace/RaceBaseClass.h"
#include "widgets/draw/DrawWedge.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

namespace {
constexpr Rgb DISC = 0xBCD1E6;
constexpr Rgb RING = 0x6493C6;
constexpr double RING_WIDTH = 4;
constexpr double LINE_WIDTH = 2;
// Added to HUB_RADIUS this gives 50 + 130 = 180, exactly OUTER_RADIUS, so a score of 1 fills a
// wedge to the rim and 0.5 reaches 115. Change the three radii together.
constexpr double SCORE_REACH = 130;
constexpr double LABEL_SIZE = 11;
// With charts at 212.5 and 637.5 and a radius of 180, the rims are 65 apart, which leaves room for
// the names between them.
constexpr double SINGLE_X = 425, LEFT_X = 212.5, RIGHT_X = 637.5;
} // namespace

MathRaceView::MathRaceView(const Ref<RaceBaseClass>& raceBaseClass) : _raceBaseClass(raceBaseClass)
{
    _pie->setName("pie");
    _pie2->setName("pie2");
    _pie2->setVisible(false);
}

void MathRaceView::updateScore()
{
    // Takes a strong reference for the length of the call. If the race is already gone, the charts
    // are still cleared and stay blank.
    const Ref<RaceBaseClass> race = _raceBaseClass;
    for (const auto& chart : {_pie, _pie2}) {
        chart->graphics().clear();
        chart->removeChildren();
    }
    _pie2->setVisible(false);
    if (!race)
        return;
    // The two lists run in parallel: position i in both belongs to the same pupil, and the split
    // below cuts them at the same place.
    std::vector<QString> names;
    std::vector<double> scores;
    for (const auto& client : race->getClientsWhoDidReceiveTheQuestions()) {
        names.push_back(client->username);
        scores.push_back(client->score());
    }
    const auto count = names.size();
    if (count > std::size_t(ONE_CHART_MOST)) {
        // Integer division gives the odd pupil to the second chart: 19 pupils become 9 on the left
        // and 10 on the right.
        const auto first = count / 2;
        _pie->setX(LEFT_X);
        _pie2->setX(RIGHT_X);
        _pie2->setVisible(true);
        drawChart(_pie, {names.begin(), names.begin() + long(first)}, {scores.begin(), scores.begin() + long(first)});
        drawChart(_pie2, {names.begin() + long(first), names.end()}, {scores.begin() + long(first), scores.end()});
    } else {
        _pie->setX(SINGLE_X);
        drawChart(_pie, names, scores);
    }
}

void MathRaceView::drawChart(const Ref<Sprite>& chart, const std::vector<QString>& names,
                             const std::vector<double>& scores)
{
    Graphics& graphics = chart->graphics();
    const QPointF centre(0, CENTRE_Y);
    // Without pupils the loop below does not run, so the plain disc is drawn here.
    if (names.empty()) {
        graphics.beginFill(DISC);
        graphics.drawCircle(centre.x(), centre.y(), OUTER_RADIUS);
        graphics.endFill();
    }
    const double span = names.empty() ? 360 : 360.0 / double(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Angles are in degrees and start at -90, the top of the circle. With four names the span
        // is 90, so index 0 covers -90 to 0 and index 1 covers 0 to 90.
        const double begin = -90 + span * double(index), end = begin + span;
        // A lone pupil has the full circle, where a dividing line would separate nothing.
        const bool lines = names.size() > 1;
        if (lines)
            graphics.lineStyle(LINE_WIDTH, BaseStyles::colorWhite);
        else
            graphics.lineStyle();
        DrawWedge::doDraw(
            graphics, {.center = centre, .radius = OUTER_RADIUS, .beginAngle = begin, .endAngle = end, .color = DISC});
        graphics.lineStyle();
        DrawWedge::doDraw(graphics, {.center = centre,
                                     .radius = HUB_RADIUS + SCORE_REACH * scores.at(index),
                                     .beginAngle = begin,
                                     .endAngle = end,
                                     .color = PIE_COLORS.at(index % PIE_COLORS.size())});
        // The score wedge was painted over the inner part of the dividing lines, so the outline is
        // drawn once more on top.
        if (lines) {
            graphics.lineStyle(LINE_WIDTH, BaseStyles::colorWhite);
            DrawWedge::doDraw(graphics,
                              {.center = centre, .radius = OUTER_RADIUS, .beginAngle = begin, .endAngle = end});
        }

        const double middle = (begin + end) / 2;
        auto label =
            chart->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = names.at(index),
                                                                             .size = LABEL_SIZE,
                                                                             .color = BaseStyles::colorWhite,
                                                                             .font = BaseStyles::defaultFont}));
        label->setName("name_" + names.at(index));
        const double angle = toRadians(middle);
        const QPointF at = centre + LABEL_DISTANCE * QPointF(std::cos(angle), std::sin(angle));
        label->setPosition(at.x() - label->width() / 2, at.y() - label->height() / 2);
        // Turns the name to follow its wedge, then flips it by 180 where it would read upside
        // down. Middle -45 gives a turn of 45, which stays; middle 45 gives 135, which becomes
        // -45. A lone name has middle 90, gives 180 and ends at 0, upright below the chart.
        double turn = std::fmod(middle + 90 + 360, 360);
        if (turn > 90 && turn < 270)
            turn -= 180;
        rotateAroundCenter(label, turn);
    }
    // Ring and hub come last so that they cover the wedge edges. The hub also hides a wedge with
    // score 0, whose radius equals the hub's.
    graphics.lineStyle(RING_WIDTH, RING);
    graphics.drawCircle(centre.x(), centre.y(), OUTER_RADIUS);
    graphics.lineStyle(LINE_WIDTH, BaseStyles::colorWhite);
    graphics.beginFill(DISC);
    graphics.drawCircle(centre.x(), centre.y(), HUB_RADIUS);
    graphics.endFill();
    graphics.lineStyle();
}

void MathRaceView::rotateAroundCenter(const Ref<DisplayObject>& displayObject, double angleDegrees)
{
    // The bounds are measured in the parent, so the object must already be added and positioned.
    // The steps after the existing matrix move that middle to the origin, rotate, and move it
    // back; another order would swing the object away from its place.
    const QRectF bounds = displayObject->getBounds(displayObject->parent());
    const QPointF middle = bounds.center();
    QTransform turned = displayObject->matrix();
    turned *= QTransform::fromTranslate(-middle.x(), -middle.y());
    turned *= QTransform().rotate(angleDegrees);
    turned *= QTransform::fromTranslate(middle.x(), middle.y());
    displayObject->setMatrix(turned);
}

void MathRaceView::destroy()
{
    for (const auto& chart : {_pie, _pie2}) {
        chart->graphics().clear();
        chart->removeChildren();
    }
    removeChildren();
}

} // namespace vistrel
