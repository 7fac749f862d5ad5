/*
 * Shows one page in the sorter and tells a tap from a long press. doDown starts a circle that
 * fills over LONG_PRESS_TIME; when it is full, pickup hands the entry to the owner, while a
 * release or a clear move before that ends the press. doUp reports a selection whatever came
 * before it, so the owner has to sort out the release that ends a drag.
 */
#include "board/view/pages/PageSorterItemView.h"

#include "board/logic/pageManager/Page.h"
#include "core/input/ListenAnywhere.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/progress/ZdProgressBarCircle.h"

namespace vistrel {

namespace {

constexpr QPointF PICTURE_PLACE{27.7, 5};
constexpr double FRAME_RIM = 1.3;
constexpr double NUMBER_WIDTH = 25;
constexpr Duration LONG_PRESS_TIME = 1s;
constexpr double LONG_PRESS_SLACK = 5;
constexpr double LIFTED_ALPHA = 0.7;
constexpr Rgb SHADOW_COLOR = 0x999999;
constexpr QPointF SHADOW_OFFSET{2, 2};

} // namespace

PageSorterItemView::PageSorterItemView(const Ref<Page>& page, Callbacks callbacks)
    : _page(page),
      _callbacks(std::move(callbacks)),
      _snapshot(addChild(make<Bitmap>())),
      _number(addChild(make<ZdLabelSizeColor>(
          {.size = BaseStyles::fontSize12, .width = NUMBER_WIDTH, .multiline = true, .align = TextAlign::Center})))
{
    setMouseChildren(false);
    setButtonMode(true);
    // The fill can't be seen, but it gives the entry its full area of 157 by 80 for the pointer.
    graphics().beginFill(BaseStyles::colorWhite, 0);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    DrawRoundedBox::drawContentBox(_selectedBox->graphics(), {0, 0, WIDTH, HEIGHT},
                                   {.color = BaseStyles::colorYellow, .outlineColor = BaseStyles::colorYellow});
    _selectedBox->setVisible(false);
    _shadow->setVisible(false);
    _number->setY(PICTURE_PLACE.y());
    _snapshot->setPosition(PICTURE_PLACE);
    _snapshot->setScale(0.5);
    applyNewSnapshot();
}

// The page's picture may have changed its size, so the frame and the shadow are measured and drawn
// again each time.
void PageSorterItemView::applyNewSnapshot()
{
    _page->showThumbnailIn(_snapshot);
    // With the rim on all four sides, the frame starts at 26.4, 3.7.
    const QRectF frame = QRectF(PICTURE_PLACE, QSizeF(_snapshot->width(), _snapshot->height()))
                             .adjusted(-FRAME_RIM, -FRAME_RIM, FRAME_RIM, FRAME_RIM);
    _frame->graphics().clear();
    DrawRoundedBox::drawContentBox(_frame->graphics(), frame, {.outlineColor = BaseStyles::colorBlue_50});
    _shadow->graphics().clear();
    DrawRoundedBox::drawContentBox(_shadow->graphics(), frame.translated(SHADOW_OFFSET),
                                   {.color = SHADOW_COLOR, .outlineColor = SHADOW_COLOR});
}

void PageSorterItemView::checkThumbnailSize()
{
    _page->checkThumbnailSize();
    applyNewSnapshot();
}

void PageSorterItemView::setCurrentIndex(int index)
{
    // The index starts at -1, so even the first page, with index 0, gets its "1" written.
    if (std::exchange(_currentIndex, index) != index)
        _number->setText(QString::number(index + 1));
}

void PageSorterItemView::doDown()
{
    // A refusal only rules out the long press; the release still selects the page.
    if (!_callbacks.askLongPressPermission())
        return;
    // A press that never saw its release would otherwise leave its circle and listeners behind.
    endPress();
    // Kept in the stage's coordinates, which pointerMoved compares with. The circle, being a
    // child, is placed in the entry's own.
    _pressPoint = stage()->mousePosition();
    _indicator = addChild(make<ZdProgressBarCircle>());
    _indicator->setPosition(mousePosition());
    const TweenProperty fill{
        "progress", {_indicator, &ZdProgressBarCircle::progress}, {_indicator, &ZdProgressBarCircle::setProgress}, 100};
    Tween::to(_indicator, LONG_PRESS_TIME,
              {.properties = {fill}, .ease = Ease::linear, .onComplete = {this, &PageSorterItemView::pickup}});
    listenAnywhere(*stage(), MouseEvent::MOUSE_MOVE, {this, &PageSorterItemView::pointerMoved});
    listenAnywhere(*stage(), MouseEvent::MOUSE_UP, {this, &PageSorterItemView::endPress});
}

void PageSorterItemView::pointerMoved()
{
    const QPointF moved = Stage::main()->mousePosition() - _pressPoint;
    // Each axis is judged by itself: a move of 4, 4 is still a press, and one of 6, 0 ends it.
    if (std::max(std::abs(moved.x()), std::abs(moved.y())) > LONG_PRESS_SLACK)
        endPress();
}

void PageSorterItemView::endPress()
{
    // The circle doubles as the sign that a press is running, so further calls do nothing.
    if (const auto indicator = std::exchange(_indicator, {})) {
        Stage::main()->removeEventListeners(this);
        // Otherwise the circle would go on filling and lift the entry after the press had ended.
        Tween::killTweensOf(indicator);
        indicator->removeFromParent();
    }
}

void PageSorterItemView::pickup()
{
    endPress();
    // A new entry may still be fading in, and that tween would overwrite the alpha set next.
    Tween::killTweensOf(this);
    setAlpha(LIFTED_ALPHA);
    _shadow->setVisible(true);
    // This comes last, since the owner moves the entry to another parent and starts the drag at
    // once.
    _callbacks.pickup(this);
}

void PageSorterItemView::cancelPickup()
{
    endPress();
    _shadow->setVisible(false);
    setAlpha(1);
}

void PageSorterItemView::doUp()
{
    endPress();
    _callbacks.select(this);
}

void PageSorterItemView::destroy()
{
    endPress();
    // The entry may be destroyed while it is still fading in.
    Tween::killTweensOf(this);
    _callbacks = {};
    removeFromParent();
}

} // namespace vistrel
