/*
 * Shows the level number and the stars taken out of the total in a small box. A new level sets the
 * total and starts the count again, and each change of the count ends in the same redraw of the
 * star row. The controller must be alive during construction, since its document supplies the
 * pictures.
 */
#include "tools/moviq/views/MoviqCaseView.h"

#include "tools/moviq/MoviqDocClass_601.h"
#include "tools/moviq/views/MoviqViewController.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

MoviqCaseView::MoviqCaseView(const Weak<MoviqViewController>& controller) : _controller(controller)
{
    DrawRoundedBox::drawContentBox(
        _back->graphics(), {0, 0, WIDTH, HEIGHT},
        {.color = BaseStyles::colorBlue_15, .outlineColor = BaseStyles::defaultColorBlue, .rounding = 2});
    const Ref<MoviqViewController> view = _controller;
    const auto flag = addChild(view->doc()->assetLibrary->instanceSprite("MoviqCaseLevel"));
    flag->setPosition(5, 6);
    _level = addChild(make<ZdLabelSizeColor>("", 18, BaseStyles::colorBlue));
    _starPicture = addChild(view->doc()->assetLibrary->instanceSprite("MoviqCaseStar"));
    _starPicture->setPosition(5, 38);
    _stars = addChild(make<ZdLabelSizeColor>("", 14, BaseStyles::colorBlue));
}

void MoviqCaseView::showLevel(int number, int stars)
{
    _level->setText(QString::number(number));
    // Placed after the text is set, because the offset uses the label's height: a height of 23
    // gives floor(20 - 11.5) = 8.
    _level->setPosition(32, std::floor(20 - _level->height() / 2));
    _total = stars;
    resetStars();
}

void MoviqCaseView::resetStars()
{
    _taken = 0;
    showStars();
}

void MoviqCaseView::starTaken()
{
    // The count stops at the total: with 3 stars, a fourth call still shows 3/3.
    _taken = std::min(_taken + 1, _total);
    showStars();
}

void MoviqCaseView::showStars()
{
    _starPicture->setVisible(_total > 0);
    _stars->setVisible(_total > 0);
    _stars->setText(QString("%1/%2").arg(_taken).arg(_total));
    _stars->setPosition(30, std::floor(51 - _stars->height() / 2));
}

void MoviqCaseView::destroy()
{
    _controller.reset();
    removeChildren();
}

} // namespace vistrel
