/*
 * Shows the controls of one activity in a bar at the right of the stage, which slides in and out
 * sideways and stands at a collapsed or an expanded height. setData puts the activity's model in
 * place; its content and bottom bar are laid out by redraw, which every change of height goes
 * through. The sideways slide is a tween of the bar itself, while height and vertical place are
 * tweened on the background, so that either can be stopped without the other. The model hears of
 * opening, resizing and closing through its callbacks.
 */
#include "board/view/taviro/TaviroMenuBar.h"

#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/text/TextUtils.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "toolFramework/taviro/ITaviroMenuContent.h"
#include "toolFramework/taviro/TaviroMenuBarModel.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double MARGIN = 5;
/// The title band: the close button, and the rule under it.
constexpr double BUTTON_SIDE = 27;
constexpr double RULE_Y = BUTTON_SIDE + MARGIN;
// The band itself starts a margin down, and its rule is 1 high: 5 + 32 + 1 = 38. The content then
// starts at 43, and with 48 taken off the bar's height it ends 5 above the lower edge.
constexpr double BAND_BOTTOM = MARGIN + RULE_Y + 1;
constexpr double CONTENT_TOP = BAND_BOTTOM + MARGIN;
/// What the title band and the margins take of the bar's height.
constexpr double CONTENT_LOSS = BAND_BOTTOM + 2 * MARGIN;
constexpr double TITLE_ICON_HEIGHT = 22;
/// Of the main menu bar along the bottom, at scale 1.
constexpr double MAIN_MENU_HEIGHT = 35;
/// The widest that the close question grows to stand on one line; a longer one wraps.
constexpr int CLOSE_QUESTION_MAX_WIDTH = 320;

// The content is known by an interface that need not be a display object, so callers have to test
// the result for null.
Ref<DisplayObject> displayOf(const Ref<ITaviroMenuContent>& content)
{
    return content.as<DisplayObject>();
}

} // namespace

TaviroMenuBar::TaviroMenuBar(const Options& options)
    : _options(options), _collapsedHeight(options.collapsedHeight), _overMenuBar(options.expandOverMenuBar)
{
    _band->setPosition(MARGIN, MARGIN);
    _band->graphics().fillRect({0, RULE_Y, CONTENT_WIDTH, 1}, BaseStyles::colorBlue);
    _title = _band->addChild(make<ZdLabelSizeColor>(QString(), BaseStyles::fontSize12, BaseStyles::colorBlue));
    _closeButton = _band->addChild(makeCloseButton({this, &TaviroMenuBar::closeClicked}, options.icons.get()));
    _closeButton->setPosition(CONTENT_WIDTH - BUTTON_SIDE, 0);
    _closeButton->setName("taviroMenuBarClose");
    setTitleBand(options.title, options.titleIcon);
    redraw(_collapsedHeight);
}

// The main stage stands in when the options hold none.
Ref<Stage> TaviroMenuBar::theStage() const
{
    if (const Ref<Stage> stage = _options.stage)
        return stage;
    return Stage::main();
}

void TaviroMenuBar::setTitleBand(const QString& title, const QString& icon)
{
    _band->removeChild(std::exchange(_titleIcon, {}));
    double left = 0;
    if (const Ref<IIconsIntFace> icons = _options.icons; icons && !icon.isEmpty()) {
        _titleIcon = _band->addChild(icons->getIcon(icon, BaseStyles::colorBlue));
        _titleIcon->setHeight(TITLE_ICON_HEIGHT);
        // Setting the height changed only the vertical scale; this restores the proportions.
        _titleIcon->setScaleX(_titleIcon->scaleY());
        // The drawing of an icon need not begin at its origin, so it is placed by its measured
        // box. If the box starts at -3, the icon moves 3 to the right; a box 22 high gets (32 -
        // 22) / 2 = 5 above it.
        const QRectF box = _titleIcon->getBounds(_band);
        _titleIcon->setPosition(_titleIcon->x() - box.x(), _titleIcon->y() - box.y() + (RULE_Y - box.height()) / 2);
        left = box.width() + MARGIN;
    }
    _title->setText(title);
    _title->setTextWidth(CONTENT_WIDTH - BUTTON_SIDE - MARGIN - left);
    // The height is read after the text and its width are set, as both may change it.
    _title->setPosition(left, (RULE_Y - _title->height()) / 2);
}

void TaviroMenuBar::setData(const Ref<TaviroMenuBarModel>& model)
{
    // Closed while the old model is still in place, so that this one, and not its successor, hears
    // onClosed.
    if (_open)
        close(false);
    if (const auto outgoing = std::exchange(_model, model)) {
        // The content leaves the display before its model may be destroyed.
        if (const auto content = displayOf(outgoing->content); content && _contentArea)
            _contentArea->removeChild(content);
        if (outgoing->destroyModelOnRemove)
            outgoing->destroy();
    }
    destroyAndReset(_closeAlert);
    // The previous activity may have hidden the bar through setAway.
    setVisible(true);
    if (_bottomBar)
        removeChild(std::exchange(_bottomBar, {}));
    if (!model)
        return;

    _overMenuBar = model->expandOverMenuBar;
    if (model->useOnCloseAlert) {
        _closeAlert = make<ZdAlertOptionsModel>(theStage(), model->onCloseAlertTitle, model->onCloseAlertDescription);
        _closeAlert->addButton({model->onCloseAlertOkeText, {this, &TaviroMenuBar::closeAccepted}});
        _closeAlert->addButton({model->onCloseAlertCancelText});
        // A short question stands on one line rather than leaving its last word alone below.
        const double oneLine = TextUtils::getMaxTextWidth({model->onCloseAlertDescription}, {.wordWrap = false});
        // The question gets the width of one line, but no less than the alert's default and no
        // more than 320: one that needs 400 gets 320 and wraps. The default must not be above 320,
        // as std::clamp requires its lower bound not to exceed the upper.
        _closeAlert->descriptionWidth = std::clamp(int(std::ceil(oneLine + 2 * TextField::GUTTER)) + 1,
                                                   _closeAlert->descriptionWidth, CLOSE_QUESTION_MAX_WIDTH);
    }
    setTitleBand(model->title, Icons::ICONTAVIRO);

    if (const auto content = displayOf(model->content)) {
        // Made for the first content and then kept. From then on expand takes a requested height
        // as that of the content.
        if (!_contentArea) {
            _contentArea = addChild(make<Sprite>());
            _contentArea->setPosition(MARGIN, CONTENT_TOP);
        }
        _contentArea->addChild(content);
    }
    if (model->bottomBar) {
        _bottomBar = addChild(model->bottomBar);
        _bottomBar->setVisible(_expanded);
    }
    // The order matters: the bottom bar is raised last and so lies over the content.
    if (_contentArea)
        _contentArea->raise();
    if (_bottomBar)
        _bottomBar->raise();
    // The height stays as it was; this lays out the new parts and tells the new model of its size.
    redraw(_height);

    // Without a height, or with 0, the one from the options or from an earlier model stays in
    // force.
    if (const double collapsed = model->collapsedHeight.value_or(0); collapsed != 0) {
        _collapsedHeight = collapsed;
        if (_open && !_expanded)
            collapse(false);
    }
}

void TaviroMenuBar::toggle()
{
    if (_open)
        close(true);
    else
        open(false, true);
}

// A bar that may cover the main menu goes on the stage itself, otherwise into the holder. This can
// also be called on an open bar, to change its height.
void TaviroMenuBar::open(bool expanded, bool animate)
{
    (_overMenuBar ? Ref<DisplayObjectContainer>(theStage()) : Ref<DisplayObjectContainer>(_options.holder))
        ->addChild(this);
    setVisible(true);
    _open = true;
    if (!expanded) {
        collapse(false);
    } else if (_customExpandedHeight) {
        // The height that the activity asked for stays as it was.
        _expanded = true;
        stopMoves();
        if (_bottomBar)
            _bottomBar->setVisible(true);
        redraw(_expandedHeight);
        resizeComplete();
    } else {
        // 0 asks for the automatic height.
        expand(0, false);
    }
    _expanded = expanded;
    setScale(Config::appScale);
    setY(MARGIN + Config::topBarMenuSize);
    // Repeats the layout now that the scale is set, as the automatic height depends on it.
    stageScaled();

    // A closing slide may still be running, and its end would remove the bar again.
    Tween::killTweensOf(this);
    const auto opened = [this] {
        if (_model)
            _model->onOpened();
    };
    if (animate) {
        // stageScaled has already put the bar at its open place; for the slide it starts beyond
        // the right edge.
        setX(theStage()->stageWidth() + WIDTH * scaleX() + MARGIN);
        Tween::to(this, MOVE_TIME, {.x = openX(), .onComplete = {this, opened}});
    } else {
        setX(openX());
        opened();
    }
    activateListeners(true);
}

// Only the model in place can hide the bar, so a call for one that has been replaced does nothing.
// The bar still counts as open meanwhile.
void TaviroMenuBar::setAway(const Ref<TaviroMenuBarModel>& model, bool away)
{
    if (model && model == _model)
        setVisible(!away);
}

void TaviroMenuBar::close(bool animate)
{
    // A second call during the slide must not start it again.
    if (!_open)
        return;
    _open = false;
    Tween::killTweensOf(this);
    if (animate)
        Tween::to(this, MOVE_TIME,
                  {.x = theStage()->stageWidth() + WIDTH * scaleX() + MARGIN,
                   .onComplete = {this, &TaviroMenuBar::closeComplete}});
    else
        closeComplete();
    activateListeners(false);
}

// The content is taken out of the model before it is destroyed, so that onClosed, which comes
// last, finds none there.
void TaviroMenuBar::closeComplete()
{
    removeFromParent();
    if (_model && _model->destroyContentOnClose) {
        if (const auto content = std::exchange(_model->content, {})) {
            if (const auto shown = displayOf(content); shown && _contentArea)
                _contentArea->removeChild(shown);
            content->destroy();
        }
    }
    if (_model)
        _model->onClosed();
}

// A height of 0 fills the available space and follows the stage; any other is kept. Once there is
// a content area, a given height is measured from its top: 300 makes a bar of 300 + 43 = 343.
// Otherwise it is that of the whole bar.
void TaviroMenuBar::expand(double expandedHeight, bool animate)
{
    _expanded = true;
    _customExpandedHeight = expandedHeight != 0;
    _expandedHeight = !_customExpandedHeight ? automaticHeight()
                      : _contentArea         ? expandedHeight + CONTENT_TOP
                                             : expandedHeight;
    if (_bottomBar) {
        _bottomBar->setVisible(true);
        _bottomBar->setPosition(MARGIN, _expandedHeight - _bottomBar->height() - MARGIN);
    }
    stopMoves();
    if (animate) {
        growTo(_expandedHeight);
        // The bar moves up over the top menu while it grows. Both tweens run on the background, so
        // stopMoves ends them together.
        if (_overMenuBar)
            Tween::to(_background, MOVE_TIME,
                      {.properties = {{"barY", {this, [this] { return y(); }}, {this, &TaviroMenuBar::setY}, MARGIN}}});
        return;
    }
    if (_overMenuBar)
        setY(MARGIN);
    redraw(_expandedHeight);
    resizeComplete();
}

void TaviroMenuBar::collapse(bool animate)
{
    _expanded = false;
    if (_bottomBar)
        _bottomBar->setVisible(false);
    stopMoves();
    if (animate) {
        growTo(_collapsedHeight);
        // Brings back a bar that was expanded over the top menu; for others the place is the same
        // already.
        Tween::to(_background, MOVE_TIME,
                  {.properties = {{"barY", {this, [this] { return y(); }}, {this, &TaviroMenuBar::setY}, topY()}}});
        return;
    }
    setY(topY());
    redraw(_collapsedHeight);
    resizeComplete();
}

// The model hears onResize at each step through redraw, but onResizeComplete only at the end.
void TaviroMenuBar::growTo(double height)
{
    // The panel is drawn anew at every step, so that its outline and corners keep their size.
    Tween::to(_background, MOVE_TIME,
              {.properties = {{"barHeight",
                               {this, [this] { return _height; }},
                               {this, [this](double value) { redraw(value); }},
                               height}},
               .onComplete = {this, &TaviroMenuBar::resizeComplete}});
}

void TaviroMenuBar::stopMoves()
{
    // The slide sideways goes on: an activity may resize the bar while it comes in.
    Tween::killTweensOf(_background);
}

void TaviroMenuBar::redraw(double height)
{
    // A height of 0 or less draws the bar again at the one it has.
    if (height > 0)
        _height = height;
    Graphics& graphics = _background->graphics();
    graphics.clear();
    DrawRoundedBox::drawContentBox(graphics, {0, 0, WIDTH, _height},
                                   {.color = BaseStyles::colorBlue_15,
                                    .outlineColor = BaseStyles::colorBlue,
                                    .rounding = BaseStyles::cornerStyle2});
    // Cuts off whatever reaches below the present height; the extra 1 leaves room for the outline
    // at the lower edge.
    setScrollRect(QRectF(0, 0, WIDTH, _height + 1));
    if (_bottomBar)
        _bottomBar->setPosition(MARGIN, _height - _bottomBar->height() - MARGIN);
    // A low collapsed bar has no room for content: 40 - 48 would be negative, so the area gets a
    // height of 0.
    if (_contentArea)
        _contentArea->setScrollRect(QRectF(0, 0, CONTENT_WIDTH, std::max(0.0, _height - CONTENT_LOSS)));
    if (_model)
        _model->onResize();
}

void TaviroMenuBar::resizeComplete()
{
    if (_model)
        _model->onResizeComplete();
}

// Without a question the bar closes directly, and the model does not hear onCloseAccepted.
void TaviroMenuBar::closeClicked()
{
    if (_closeAlert)
        ZdAlert::show(_closeAlert);
    else
        close(true);
}

void TaviroMenuBar::closeAccepted()
{
    // Told before the close, while the content still exists.
    if (_model)
        _model->onCloseAccepted();
    close(true);
}

void TaviroMenuBar::activateListeners(bool state)
{
    // Only a real change reaches EventCentral, so opening an open bar does not register the
    // listener twice.
    if (std::exchange(_listening, state) != state)
        EventCentral::setEventListener(state, EventTypes::STAGESCALEDEVENT, {this, &TaviroMenuBar::stageScaled});
}

void TaviroMenuBar::stageScaled()
{
    setScale(Config::appScale);
    setY(topY());
    // A bar that is sliding out keeps its horizontal place, or it would jump back into view.
    if (_open)
        setX(openX());
    if (_expanded) {
        if (_overMenuBar)
            setY(MARGIN);
        if (!_customExpandedHeight)
            _expandedHeight = automaticHeight();
        redraw(_expandedHeight);
    } else {
        redraw(_collapsedHeight);
    }
    resizeComplete();
}

// In the bar's own units, hence the division by its scale. On a stage 800 high, at scale 2 and
// with a top menu of 30, below is 70 + 30 = 100 and the result (800 - 10 - 100) / 2 = 345. On the
// stage that is 690, from 35 to 725, a margin above the main menu. A scale of 0 is read as 1 to
// avoid dividing by it.
double TaviroMenuBar::automaticHeight() const
{
    const Ref<Stage> stage = theStage();
    const double scale = scaleY() > 0 ? scaleY() : 1;
    const double below = _overMenuBar ? 0 : MAIN_MENU_HEIGHT * scale + Config::topBarMenuSize;
    return (stage->stageHeight() - 2 * MARGIN - below) / scale;
}

double TaviroMenuBar::topY() const
{
    return MARGIN + Config::topBarMenuSize;
}

double TaviroMenuBar::openX() const
{
    return theStage()->stageWidth() - (WIDTH + MARGIN) * scaleX();
}

// Counts up to the top of the bottom bar, if there is one. redraw keeps that place current even
// while the bottom bar is hidden, so it counts in the collapsed state too.
double TaviroMenuBar::maxContentHeight() const
{
    return (_bottomBar ? _bottomBar->y() : _height) - CONTENT_LOSS;
}

QRectF TaviroMenuBar::bounds() const
{
    return getBounds(parent());
}

Ref<Sprite> TaviroMenuBar::menu() const
{
    return const_cast<TaviroMenuBar*>(this);
}

void TaviroMenuBar::destroy()
{
    // Both targets have to be cleared, since a tween that ends later would call back into a bar
    // that has been taken apart.
    Tween::killTweensOf(this);
    Tween::killTweensOf(_background);
    activateListeners(false);
    // The model goes along with the bar here, whatever its destroyModelOnRemove says.
    destroyAndReset(_title, _closeButton, _model, _closeAlert);
    if (_contentArea) {
        for (const auto& child : _contentArea->children()) {
            if (const auto destroyable = child.as<IDestroyableComponent>())
                destroyable->destroy();
        }
        _contentArea->removeChildren();
    }
    _contentArea.reset();
    _bottomBar.reset();
    _titleIcon.reset();
    removeChildren();
}

} // namespace vistrel
