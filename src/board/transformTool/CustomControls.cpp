#include "board/transformTool/CustomControls.h"

#include "board/Vistrel.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr Rgb WARNING_COLOR = 0xAF2222;
constexpr double ICON_SIZE = 21;
constexpr double EXTRA_SCALE = 0.2, GAP = 3, DISTANCE_TO_FRAME = 15;

Ref<DisplayObject> fittedIcon(Vistrel& mainApp, const QString& name)
{
    if (name.isEmpty())
        return {};
    const Ref<Sprite> icon = mainApp.getIcon(name);
    icon->setScale(std::min(1.0, ICON_SIZE / std::max(icon->width(), icon->height())));
    return icon;
}

/// Where a row of buttons starts so that it leaves whole the open flyouts of the object: such a flyout is what the
/// teacher works in, and the row lies over everything on the page, also where a flyout is held at the page's edge while
/// its object is dragged past it.
double besideFlyouts(const DisplayObjectContainer& object, QRectF row, double gap, const Ref<Stage>& stage)
{
    for (const auto& flyout : ZdFlyoutArea::openOnes()) {
        if (!object.contains(flyout))
            continue;
        // It follows its object on the next frame; the row is placed now.
        flyout->updateDisplayState();
        const QRectF box = flyout->back()->getBounds(stage);
        if (!box.intersects(row))
            continue;
        if (const double right = box.right() + gap; right + row.width() <= stage->stageWidth())
            row.moveLeft(right);
        else if (const double left = box.left() - gap - row.width(); left >= 0)
            row.moveLeft(left);
    }
    return row.left();
}

} // namespace

CustomControl::CustomControl(Vistrel& mainApp, const Ref<TransformTool>& tool, const Options& options)
{
    // The router ends the click before the frame ends its drag, so the pressed control is still the current one.
    const auto click = [this, tool = Weak<TransformTool>(tool), onClick = options.onClick] {
        if (tool->currentControl() == this)
            onClick();
    };
    ZdButton::Options button{.width = SIZE, .height = SIZE, .labelY = 0, .onClick = {this, click}};
    if (options.warning)
        button.style.outColor = WARNING_COLOR;
    _button = addChild(make<ZdButton>(button));
    _button->addIcon(fittedIcon(mainApp, options.icon), {.checkedIcon = fittedIcon(mainApp, options.checkedIcon)});
    _button->setPrevent(false);
    setName(options.icon);
    tool->addControl(this);
}

CustomControlPositionController::CustomControlPositionController(Vistrel& mainApp, const Ref<TransformTool>& tool)
    : _mainApp(mainApp), _tool(tool)
{
    tool->addEventListener(TransformTool::TRANSFORM_TOOL, {this, &CustomControlPositionController::update});
}

Ref<CustomControl> CustomControlPositionController::add(const CustomControl::Options& options)
{
    return _controls.emplace_back(make<CustomControl>(_mainApp, _tool, options));
}

void CustomControlPositionController::update()
{
    const Ref<Stage> stage = Stage::main();
    const double scale = _mainApp.getMenuScalingFactor() + EXTRA_SCALE;
    const double gap = std::trunc(GAP * scale), cell = CustomControl::SIZE * scale + gap;

    const QRectF frame = _tool->corners().boundingRect();
    // Clear of the handles on the side where the row stands: those of a small object in a corner of the screen may
    // step far out sideways but little downwards.
    const QMarginsF reach = _tool->handlesReach();
    const auto distance = [&](double handles) { return std::max(DISTANCE_TO_FRAME * scale, handles + gap); };
    const double lowest = stage->stageHeight() - _mainApp.getMenuBarHeight() - cell;
    const double highest = Config::topBarMenuSize + gap;
    const double height = cell * double(_controls.size());
    double y = frame.top() - cell - distance(reach.top());
    if (y < Config::topBarMenuSize) {
        // Under the document tabs the row would lie over the object, such as a label at the top of the page, and
        // take the presses meant for it: it goes under the object where there is room, or else stands as a column
        // beside it, so that it covers neither the object's top, nor the handles above it, nor what the object shows
        // there.
        y = highest;
        const bool covers = y + cell > frame.top() - distance(reach.top()) + gap;
        if (const double under = frame.bottom() + distance(reach.bottom()); covers && under <= lowest) {
            y = under;
        } else if (covers && highest + height <= lowest + cell) {
            const double right = frame.right() + distance(reach.right());
            const double left = frame.left() - distance(reach.left()) - cell;
            const double column = right + cell <= stage->stageWidth() ? right : left >= 0 ? left : -1;
            if (column >= 0) {
                y = std::clamp(frame.top(), highest, lowest + cell - height);
                for (const auto& control : _controls) {
                    control->setScale(scale);
                    control->setPosition(column, y);
                    y += cell;
                }
                return;
            }
        }
    } else {
        y = std::min(y, lowest);
    }

    // On the page as it shows, which leaves out the standing toolbar at its edge: there the row would lie under it.
    const double width = cell * double(_controls.size());
    const auto page = ZdFlyoutArea::pageOnStage();
    const double leftmost = page ? std::max(page->left(), gap) : gap;
    const double rightmost = page ? std::min(page->right(), double(stage->stageWidth())) : stage->stageWidth();
    double x = std::min(_tool->boundsCenter().x() - width / 2, rightmost - width);
    if (x < leftmost)
        x = leftmost;
    if (const auto object = _tool->target().as<DisplayObjectContainer>())
        x = besideFlyouts(*object, {x, y, width, cell}, gap, stage);
    for (const auto& control : _controls) {
        control->setScale(scale);
        control->setPosition(x, y);
        x += cell;
    }
}

} // namespace vistrel
