/*
 * Shows an opacity slider beneath the selected object and keeps it there while the object moves.
 * The object is held weakly and looked up again on each frame, so the slider hides itself once the
 * object is gone or off the stage. Slider changes go straight to the UI controller, which also
 * supplies the starting value. A new selection either brings the slider up for that object or
 * hides it.
 */
#include "board/view/toolbars/TransparancyToolBar.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/sliders/ZdHorizontalSlider.h"

namespace vistrel {

namespace {

constexpr double TRACK_START = 10, TRACK_LENGTH = 155;
constexpr double GAP_BELOW_OBJECT = 20;

} // namespace

TransparancyToolBar::TransparancyToolBar(Vistrel& mainApp)
    : _mainApp(mainApp),
      _slider(
          addChild(make<ZdHorizontalSlider>({.xSize = TRACK_LENGTH,
                                             .xStartPos = TRACK_START,
                                             .onChange = {mainApp.myUIcontroller, &UIController::transparentObject}})))
{
    _slider->setupBar(mainApp.getIconClass("transparrent_slider_button").create(),
                      mainApp.getIconClass("transparrent_slider_background").create());
    EventCentral::addEventListener(EventTypes::SELECTANDTRANSFORMEVENT, {this, &TransparancyToolBar::selectionChanged});
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &TransparancyToolBar::stageScaled});
    hide();
}

void TransparancyToolBar::activateToolBar()
{
    // The target must be stored before show(), which places the slider at once and would hide it
    // again without an object.
    _object = _mainApp.mySat->getCurrentTarget();
    if (!_object)
        return hide();
    show();
    ZdFlyoutArea::hideAll();
}

void TransparancyToolBar::show()
{
    _slider->setXvalue(_mainApp.myUIcontroller->getObjectAlpha());
    _slider->activateListeners(true);
    setScale(_mainApp.getMenuScalingFactor());
    setVisible(true);
    // The object moves with its frame, and with every zoom and pan.
    addEventListener(Event::ENTER_FRAME, {this, &TransparancyToolBar::place});
    place();
}

void TransparancyToolBar::hide()
{
    removeEventListener(Event::ENTER_FRAME, {this, &TransparancyToolBar::place});
    _object.reset();
    _slider->activateListeners(false);
    setVisible(false);
}

void TransparancyToolBar::place()
{
    if (!_object || !_object->stage())
        return hide();
    const Ref<Stage> stage = _mainApp.stage();
    const QRectF bounds = _object->getBounds(&_mainApp);
    // An object ending at y 300 puts the slider at 320, unless that is too high to clear the top
    // bar. The limit at the foot is applied last, so it wins when both cannot be met.
    const double top = std::max(bounds.bottom() + GAP_BELOW_OBJECT, Config::topBarMenuSize + height());
    setPosition(std::max(std::min(bounds.center().x() - width() / 2, stage->stageWidth() - width()), 0.0),
                std::min(top, stage->stageHeight() - _mainApp.getMenuBarHeight() - height()));
}

void TransparancyToolBar::selectionChanged()
{
    // Without _automatic, every selection change hides the slider, even one opened by
    // activateToolBar(). A fully opaque object, with alpha 1, does not bring it up either.
    if (_automatic && _mainApp.myUIcontroller->getObjectAlpha() < 1)
        activateToolBar();
    else
        hide();
}

void TransparancyToolBar::stageScaled(StageScaleEvent& event)
{
    // A stage scale of 0.8 gives 1 and one of 1.5 stays 1.5, so a small stage does not shrink the
    // slider below its natural size.
    setScale(std::max(event.stageScale, 1.0));
}

} // namespace vistrel
