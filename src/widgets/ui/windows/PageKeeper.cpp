#include "widgets/ui/windows/PageKeeper.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QPolygonF>

namespace vistrel {

namespace {

/// Whether the holder lies on the page layer, where the tools and their panels are.
bool onPageLayer(const DisplayObjectContainer& holder)
{
    for (const DisplayObjectContainer* up = &holder; up; up = up->parent().get()) {
        if (up->holdsLifted())
            return true;
    }
    return false;
}

/// How far the box has to move to lie on the page; a box larger than the page keeps its top left corner on it.
QPointF ontoPage(const QRectF& box, const QRectF& page)
{
    QPointF move(std::max(page.left() - box.left(), std::min(0.0, page.right() - box.right())),
                 std::max(page.top() - box.top(), std::min(0.0, page.bottom() - box.bottom())));
    if (box.width() > page.width())
        move.setX(page.left() - box.left());
    if (box.height() > page.height())
        move.setY(page.top() - box.top());
    return move;
}

} // namespace

void PageKeeper::keep(DisplayObject& panel, const QRectF& area)
{
    if (!_home || panel.position() != _placed)
        _home = panel.position();
    const auto holder = panel.parent();
    const auto page = holder && panel.stage() && onPageLayer(*holder) ? ZdFlyoutArea::pageOnStage() : std::nullopt;
    QPointF to = *_home;
    if (page) {
        // Measured where the owner put it, without moving it there: a panel moved back and forth is painted anew.
        const QPointF home = holder->localToGlobal(*_home);
        const QTransform toStage = panel.concatenatedMatrix();
        const QRectF box = QPolygonF({toStage.map(area.topLeft()), toStage.map(area.topRight()),
                                      toStage.map(area.bottomRight()), toStage.map(area.bottomLeft())})
                               .boundingRect()
                               .translated(home - holder->localToGlobal(panel.position()));
        if (const QPointF move = ontoPage(box, *page); !move.isNull())
            to = holder->globalToLocal(home + move);
    }
    // Rounding alone does not move it.
    if (std::abs(to.x() - panel.x()) > 1e-6 || std::abs(to.y() - panel.y()) > 1e-6)
        panel.setPosition(to);
    _placed = panel.position();
    // Moved out of its place, it shows above the rest of its owner, such as a tool's menu bar, and above what lies
    // beside it on the page.
    const bool held = _placed != *_home;
    bool shownAbove = panel.lifted();
    for (auto up = panel.parent(); up && !shownAbove; up = up->parent())
        shownAbove = up->lifted();
    if (held && !shownAbove)
        panel.setLifted(_lifted = true);
    else if (!held && _lifted)
        panel.setLifted(_lifted = false);
}

void PageKeeper::release(DisplayObject& panel)
{
    if (_home && panel.position() == _placed)
        panel.setPosition(*_home);
    if (std::exchange(_lifted, false))
        panel.setLifted(false);
    _home.reset();
}

} // namespace vistrel
