/*
 * Shows a globe that a child of the page's board turns by drag or by a frame listener, and saves
 * its two angles. appInit builds the hint, the checkbox and the board and starts loading the
 * picture; pictureLoaded then makes the sphere and connects the mouse. A saved state may come
 * before or after the picture, so both paths end in applyState, which waits until all it needs is
 * there. Dragging and automatic turning both go through goRotate, and a press on the board
 * switches the automatic turning off.
 */
#include "tools/planeten/AardeDocClass_414.h"

#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/planeten/BitmapSphereBasic.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double BOARD = 500, GLOBE_SCALE = 1.3, HINT_WIDTH = 400, HINT_Y = 464;
/// Beyond this a degree's turn is lost in the number's precision, so a larger saved angle is taken at its place within
/// one turn: the same view, and the globe still turns from it.
constexpr double MAX_ANGLE = 1e7;
const QString PICTURE = QStringLiteral("414_assets.jpg");

// Gives nothing for a missing key or a value that is not a finite number, so that applyState can
// leave the view alone.
std::optional<double> angle(const QJsonObject& state, const char* key)
{
    const QJsonValue value = state.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    // The remainder keeps its sign: -10000090 becomes -10, while 725 is within the limit and stays
    // 725.
    return std::abs(number) > MAX_ANGLE ? std::fmod(number, 360) : number;
}

} // namespace

void registerPlaneten()
{
    TabletToolLoader::add<AardeDocClass_414>(414);
}

AardeDocClass_414::AardeDocClass_414()
{
    _languageType = "xml";
    _loadConfig = false;
}

void AardeDocClass_414::appInit()
{
    // The flag is set by the test itself, so a second call cannot add the children twice.
    if (std::exchange(_initialised, true) || !_app)
        return;
    _hint = _app->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("info"),
                                                                            .size = 18,
                                                                            .color = BaseStyles::colorBlue,
                                                                            .width = HINT_WIDTH,
                                                                            .autoSize = AutoSize::Center,
                                                                            .align = TextAlign::Center}));
    _hint->setPosition((BOARD - HINT_WIDTH) / 2, HINT_Y);
    _hint->setName("info");

    // Made on the tablet too, though it gets no place in the menu there; setAutoRotate works the
    // same in both cases.
    _autoRotateBox =
        make<ZdCheckbox>(lang->get("automatischRoteren"), Callback<void()>{this, &AardeDocClass_414::toggleAutoRotate});
    _autoRotateBox->setName("automatischRoteren");
    if (Config::tabletVersion) {
        _menu->setVisible(false);
    } else {
        _row = _menu->addChild(make<XRow>(0, 8));
        _row->addMC(_autoRotateBox);
    }

    _board = _app->addChild(make<Sprite>());
    // With alpha 0 the square is not seen, but it gives the board its area of 500 by 500 for the
    // mouse.
    _board->graphics().beginFill(0xC0D3EB, 0);
    _board->graphics().drawRect(0, 0, BOARD, BOARD);
    _board->graphics().endFill();
    _board->setName("board");
    const QString folder = Config::tabletVersion ? localLocationAssets() : onlineLocationAssets();
    // The load does not keep a tool alive that was taken off the page meanwhile.
    const Weak<AardeDocClass_414> self(this);
    LoaderPool::getInstance()->loadBitmap(folder + PICTURE, {unowned, [self](const Ref<Bitmap>& picture) {
                                                                 if (const Ref<AardeDocClass_414> tool = self)
                                                                     tool->pictureLoaded(picture);
                                                             }});
}

void AardeDocClass_414::pictureLoaded(const Ref<Bitmap>& picture)
{
    // After a failed load or a late one the tool stays without a globe, which is why other methods
    // test _sphere.
    if (_destroyed || !picture || !picture->bitmapData() || picture->bitmapData()->image().isNull())
        return;
    _sphere = _app->addChild(make<BitmapSphereBasic>(picture->bitmapData()));
    _sphere->setPosition(BOARD / 2, BOARD / 2);
    _sphere->setScaleX(GLOBE_SCALE);
    _sphere->setScaleY(GLOBE_SCALE);
    // The globe lies over the board, so it must let the mouse through or presses on it would not
    // start a drag there.
    _sphere->setMouseEnabled(false);
    _sphere->setMouseChildren(false);
    // The checkbox can be ticked while the picture is still loading; the globe starts at rest all
    // the same.
    setAutoRotate(false);
    // Added again to bring the hint in front of the globe, which was added after it.
    _app->addChild(_hint);
    _board->addEventListener(MouseEvent::MOUSE_DOWN, {this, &AardeDocClass_414::pressBoard});
    _board->addEventListener(MouseEvent::MOUSE_UP, {this, &AardeDocClass_414::endDrag});
    _board->addEventListener(MouseEvent::ROLL_OUT, {this, &AardeDocClass_414::endDrag});
    applyState();
}

QString AardeDocClass_414::saveState()
{
    // Before the picture is there, the view is the one that the tool was opened with.
    if (!_sphere && _state)
        return jsonObjectToXMLstring(*_state);
    // With neither globe nor loaded state, the start angles 188 and 65 are saved.
    const double theta = _sphere ? _sphere->getRotTheta() : BitmapSphereBasic::START_THETA;
    const double phi = _sphere ? _sphere->getRotPhi() : BitmapSphereBasic::START_PHI;
    // Phi is stored under the key "pi", and applyState reads it there; the two must change
    // together.
    return jsonObjectToXMLstring(QJsonObject{{"version", 1}, {"theta", theta}, {"pi", phi}});
}

void AardeDocClass_414::setLoadedData(const Xml& state)
{
    _state = XMLtoJsonObject(state);
    applyState();
}

void AardeDocClass_414::applyState()
{
    // The exchange stands last, so a call that comes too early does not use up the single chance
    // to apply the state.
    if (!_initialised || !_state || !_sphere || std::exchange(_stateApplied, true))
        return;
    const auto theta = angle(*_state, "theta");
    const auto phi = angle(*_state, "pi");
    // One unusable angle discards both, and the globe keeps the view it has.
    if (!theta || !phi)
        return;
    _sphere->setView(*theta, *phi);
}

void AardeDocClass_414::toggleAutoRotate()
{
    setAutoRotate(!_autoRotate);
}

void AardeDocClass_414::setAutoRotate(bool on)
{
    _autoRotate = on;
    if (_autoRotateBox)
        _autoRotateBox->setSelected(on);
    setEventListener(on, Event::ENTER_FRAME, {this, &AardeDocClass_414::autoStep});
}

void AardeDocClass_414::autoStep(Event&)
{
    // Two degrees a frame makes a full turn in 180 frames.
    if (_sphere)
        _sphere->goRotate(-AUTO_STEP, 0);
}

void AardeDocClass_414::pressBoard(MouseEvent& event)
{
    event.stopPropagation();
    if (_hint)
        _hint->setVisible(false);
    // Set before the listener is added, so the first step measures from the point of the press.
    _previous = _board->mousePosition();
    setAutoRotate(false);
    _dragging = true;
    _board->addEventListener(Event::ENTER_FRAME, {this, &AardeDocClass_414::dragStep});
}

void AardeDocClass_414::dragStep(Event&)
{
    // If automatic turning is switched on during a drag, the drag gives way to it.
    if (_autoRotate || !_sphere)
        return;
    const QPointF at = _board->mousePosition();
    // Old minus new: a pointer going from x 200 to 210 gives -10, so theta drops from 188 to 178.
    const QPointF moved = _previous - at;
    _previous = at;
    // goRotate redraws the whole ball, so a pointer at rest costs nothing.
    if (!moved.isNull())
        _sphere->goRotate(moved.x(), moved.y());
}

// Runs on release and also when the pointer leaves the board, where a release would not reach it.
void AardeDocClass_414::endDrag(MouseEvent&)
{
    _dragging = false;
    if (_board)
        _board->removeEventListener(Event::ENTER_FRAME, {this, &AardeDocClass_414::dragStep});
}

void AardeDocClass_414::closeTool()
{
    // Off the page the globe does not turn; it takes up where it was when the tool comes back.
    removeEventListener(Event::ENTER_FRAME, {this, &AardeDocClass_414::autoStep});
    ToolAppBase::closeTool();
}

void AardeDocClass_414::resumeTool()
{
    // closeTool removes the listener but leaves the flag, which tells here whether the globe was
    // turning.
    if (_autoRotate)
        addEventListener(Event::ENTER_FRAME, {this, &AardeDocClass_414::autoStep});
    ToolAppBase::resumeTool();
}

void AardeDocClass_414::destroy()
{
    // Set first, so a second call does nothing and a picture that arrives later is ignored by
    // pictureLoaded.
    if (std::exchange(_destroyed, true))
        return;
    removeEventListener(Event::ENTER_FRAME, {this, &AardeDocClass_414::autoStep});
    // There is no row on the tablet, nor if appInit did not get as far as making it.
    if (_row)
        _row->removeFromParent();
    if (_autoRotateBox)
        _autoRotateBox->removeFromParent();
    if (_board) {
        _board->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &AardeDocClass_414::pressBoard});
        _board->removeEventListener(MouseEvent::MOUSE_UP, {this, &AardeDocClass_414::endDrag});
        _board->removeEventListener(MouseEvent::ROLL_OUT, {this, &AardeDocClass_414::endDrag});
        _board->removeEventListener(Event::ENTER_FRAME, {this, &AardeDocClass_414::dragStep});
    }
    destroyAndReset(_row, _autoRotateBox, _sphere, _hint);
    if (_board)
        _board->removeFromParent();
    _board.reset();
    ToolAppBase::destroy();
}

} // namespace vistrel
