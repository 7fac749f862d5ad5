/*
 * Moves or rescales a set of page objects so that they line up, share one size or spread over a
 * grid. align() picks the job by name: six names lead to an Alignment, the other two to
 * makeSameSize() and distribute(). All three measure through boundsOf() and shift an object by the
 * difference between where its bounds are and where they should be, so it does not matter where
 * its own origin lies.
 */
#include "board/selection/AlignStageObjects.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/logic/Document.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/stageObjects/StageObject.h"
#include "core/config/Config.h"
#include "core/util/display/AlignTools.h"
#include "platform/time/Clock.h"

#include <numeric>

namespace vistrel {

namespace {

using Objects = AlignStageObjects::Objects;

constexpr int MAX_COUNT_IN_HALVES = 11;

/// A page object's own bounds leave its building block out.
QRectF boundsOf(const Ref<StageObject>& object)
{
    return AlignTools::getTransformedBounds(object);
}

/// Lines up the starts (0), the middles (0.5) or the ends (1) along one axis.
struct Alignment {
    // A unit vector: its dot product with a point picks out x or y.
    QPointF axis;
    double share;

    double measure(const Ref<StageObject>& object) const
    {
        const QRectF bounds = boundsOf(object);
        return QPointF::dotProduct(axis, bounds.topLeft() + (bounds.bottomRight() - bounds.topLeft()) * share);
    }

    // Needs at least one object, as it divides by the count. Places of 10, 30 and 80 give the
    // target 10 for starts, 80 for ends and the mean, 40, for middles.
    void apply(const Objects& objects) const
    {
        std::vector<double> places;
        for (const auto& object : objects)
            places.push_back(measure(object));
        const double mean = std::reduce(places.begin(), places.end()) / double(places.size());
        const double target = share == 0 ? std::ranges::min(places) : share == 1 ? std::ranges::max(places) : mean;
        for (const auto& object : objects)
            object->setPosition(object->position() + axis * (target - measure(object)));
    }
};

void makeSameSize(const Objects& objects)
{
    const auto area = [](const auto& object) { return boundsOf(object).width() * boundsOf(object).height(); };
    // Read before the loop changes anything, so that all objects are held to the same size.
    const QSizeF size = boundsOf(*std::ranges::min_element(objects, {}, area)).size();
    for (const auto& object : objects) {
        const QRectF before = boundsOf(object);
        // An empty side would mean a division by zero. If the smallest object is empty, nothing
        // changes at all.
        if (before.isEmpty() || size.isEmpty())
            continue;
        // Across and down the page are the object's own axes, swapped if it lies more on its side than upright.
        QSizeF factor(size.width() / before.width(), size.height() / before.height());
        if (std::abs(object->matrix().m12()) > std::abs(object->matrix().m11()))
            factor.transpose();
        // The scale stands first in the product, so it works along the object's own axes, before
        // the turn.
        object->setMatrix(QTransform::fromScale(factor.width(), factor.height()) * object->matrix());
        // Scaling runs from the object's origin and can carry the corner of the bounds away, so
        // the corner is put back.
        object->setPosition(object->position() + before.topLeft() - boundsOf(object).topLeft());
    }
}

} // namespace

bool AlignStageObjects::align(const QString& alignType, const Objects& objects)
{
    constexpr QPointF ACROSS(1, 0), DOWN(0, 1);
    // The centre names tell which line the middles end up on: "alignVerticalCenter" moves objects
    // across the page until they share one x.
    static const std::map<QString, Alignment> alignments{
        {"alignLeft", {ACROSS, 0}}, {"alignVerticalCenter", {ACROSS, 0.5}}, {"alignRight", {ACROSS, 1}},
        {"alignTop", {DOWN, 0}},    {"alignHorizontalCenter", {DOWN, 0.5}}, {"alignBottom", {DOWN, 1}}};
    if (objects.size() < 2)
        return false;
    if (alignType == "alignDistribute")
        return distribute(objects);
    if (alignType == "alignSameSize")
        makeSameSize(objects);
    else if (alignments.contains(alignType))
        alignments.at(alignType).apply(objects);
    return true;
}

bool AlignStageObjects::distribute(Objects objects)
{
    const int count = int(objects.size());
    for (auto& object : objects)
        std::swap(object, objects[Random::between(0, count - 1)]);
    // The widest width and the tallest height may come from different objects: 300 x 100 and 100 x
    // 200 make a cell of 300 x 200.
    QSizeF cell(0, 0);
    for (const auto& object : objects)
        cell = cell.expandedTo(boundsOf(object).size());

    const QSizeF sector(_mainApp.myCanvasEngine->canvasWidth(), _mainApp.myCanvasEngine->canvasHeight());
    const bool inHalves = count >= AlignTools::OBJECTS_PER_ROW && count <= MAX_COUNT_IN_HALVES;
    // Where halves apply, 10 objects make two rows of 5, and 11 make rows of 5, 5 and 1.
    int perRow = inHalves ? count / 2 : std::min(count, AlignTools::OBJECTS_PER_ROW);
    const auto rows = [&] { return (count + perRow - 1) / perRow; };
    const auto fits = [&] {
        return cell.width() * perRow <= sector.width() && cell.height() * rows() <= sector.height();
    };
    // A single row that is too wide is broken up once; `rows` and `fits` then see the new
    // `perRow`. It cannot become 0, as align() lets no fewer than two objects through.
    if (!fits() && rows() == 1)
        perRow = count / 2;
    if (!fits()) {
        reportTooLarge();
        return false;
    }

    // Where cell `index` of `cells` starts, from the middle of a band that has equal gaps between and beside them.
    const auto start = [](int index, int cells, double size, double band) {
        // With a band of 1000 and 3 cells of 200 the gap is 400 / 4 = 100, so the cells start at
        // -400, -100 and 200.
        return ((band - size * cells) / (cells + 1) + size) * (index + 1) - size - band / 2;
    };
    for (int index = 0; index < count; ++index) {
        const Ref<StageObject>& object = objects[index];
        const QRectF bounds = boundsOf(object);
        const int row = index / perRow;
        // A last row that is not full is spaced by its own number of cells. In a single row each
        // object is centred on the middle line by its own height, not the cell's.
        const QPointF corner(
            start(index % perRow, std::min(perRow, count - row * perRow), cell.width(), sector.width()),
            rows() > 1 ? start(row, rows(), cell.height(), sector.height()) : -bounds.height() / 2);
        object->setPosition(object->position() + _mainApp.getCenterPoint() + corner - bounds.topLeft());
    }
    return true;
}

void AlignStageObjects::reportTooLarge()
{
    _mainApp.notificationController->showSimpleNotification({.title = Config::text("not_title_select"),
                                                             .text = Config::text("not_sub_select_selection_to_large"),
                                                             .document = _mainApp.currentDocument(),
                                                             .autoHide = 5,
                                                             .icon = "mcIconAlignLeft",
                                                             .forceOpen = true});
}

} // namespace vistrel
