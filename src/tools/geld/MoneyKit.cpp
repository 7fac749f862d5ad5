/*
 * Builds the scene that the money tools share, drags coins and notes from the wallet to the
 * counter and adds them up in the registers. A press on a wallet picture makes a new piece in the
 * tray, and a press on a lying piece picks that one up; both start the same drag, which calls
 * `follow` on the way and `dropIt` at the end. `dropIt` leaves the piece lying or lets it shrink
 * away. The tray's children are the sole record of what lies there: `calcMoneyOnStage` sums them
 * afresh, and `saveState` and `setLoadedData` turn them into the saved state and back.
 */
#include "tools/geld/MoneyKit.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/lists/ZdListArea.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using namespace MoneyRules;

Q_LOGGING_CATEGORY(moneyLog, "vistrel.tools.geld")

const QString REGISTER_OFF = QStringLiteral(".........");
const DropShadowFilter LYING_SHADOW{
    .distance = 2, .angle = 45, .color = 0x333333, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 0.3, .quality = 15};
const DropShadowFilter LIFTED_SHADOW{.distance = 20,
                                     .angle = 45,
                                     .color = 0x333333,
                                     .alpha = 1,
                                     .blurX = 7,
                                     .blurY = 7,
                                     .strength = 0.25,
                                     .quality = 15};
constexpr Duration REMOVE_TIME = 0.5s;
/// Pieces worth at most this lie at 1 and lift to 1.2; others lie at 0.8 and lift to 1.
constexpr Cents SMALL_PIECE = 200;
constexpr double BITMAP_MARGIN = 5;
constexpr double OFF_SCENE = -1000;

double lyingScale(const MoneyRules::Entry& entry)
{
    return entry.cents <= SMALL_PIECE ? 1 : 0.8;
}

double liftedScale(const MoneyRules::Entry& entry)
{
    return entry.cents <= SMALL_PIECE ? 1.2 : 1;
}

// Takes a configured scale only when it lies above 0 and at most at 4: 0.9 stays 0.9, while 0, -1
// and 5 all become 1.
double scaleOf(const QJsonObject& config, const char* key)
{
    const double scale = toNumber(config[key]);
    return std::isfinite(scale) && scale > 0 && scale <= 4 ? scale : 1;
}

} // namespace

MoneyKit::MoneyKit(Layout layout) : _layout(std::move(layout))
{
    _languageType = "xml";
}

// The order matters: the clips come first, then the drag and the menu row, then the tool's own
// part, which may use all of these, then the wallet, and the listeners last.
void MoneyKit::appInit()
{
    scene = _app->addChild(assetLibrary->instanceClip(_layout.scene));
    tray = scene->find<MovieClip>("geldTray");
    counter = scene->find<MovieClip>("geldCounter");
    wallet = scene->find<MovieClip>("geldMenu");
    // Later code uses these three without asking again, so a scene that lacks one stops the tool
    // here.
    if (!tray || !counter || !wallet)
        throw LibraryError(_layout.scene + " lacks its counter or wallet");
    _moneyType = toText(config["moneyType"]);
    _englishMode = toBool(config["englishMode"]);
    money = readMoney(config);
    const bool tablet = toolBridge && toolBridge->tabletBuild();
    // The changes are added after the range check: a configured 0.9 with a change of -0.05 gives
    // 0.85, and a configured 5 counts as 1 first and gives 0.95.
    _coinScale = scaleOf(config, "coinScale") + _layout.coinScaleChange + (tablet ? _layout.tabletCoinScaleChange : 0);
    _billScale = scaleOf(config, "billScale");
    _drag = make<PointerDrag>();
    _menuRow = _menu->addChild(make<XRow>(0, MENU_GAP));
    stopPresses(counter);
    // With a `back` in the wallet, the presses on that part stop there; otherwise the whole wallet
    // stops them.
    stopPresses(wallet->find("back") ? wallet->find("back") : Ref<DisplayObject>(wallet));
    setupTool();
    // The tool has put its buttons into the row by now, so their places can be worked out.
    _menuRow->positionObjects();
    setupGeldMenu();
    // Listeners go onto the lists that the steps above have filled; a target entered later would
    // wait for the next switch from off to on.
    activateListeners(true);
}

// Just enters the target in a list. `activateListeners` puts the listener on and takes it off
// again.
void MoneyKit::stopPresses(const Ref<DisplayObject>& target)
{
    _stopped.push_back(target);
}

void MoneyKit::onPress(const Ref<DisplayObject>& target, Callback<void()> pressed)
{
    if (const auto clip = target.as<Sprite>())
        clip->setButtonMode(true);
    _presses.emplace_back(target, std::move(pressed));
}

// One handler serves every target given to `onPress`. It compares the object that carries the
// listener, not the child that was hit, so a press on a detail inside a button still finds its
// callback.
void MoneyKit::scenePressed(MouseEvent& event)
{
    event.stopPropagation();
    const auto target = event.currentTargetAs<DisplayObject>();
    for (const auto& [pressable, pressed] : _presses)
        if (pressable == target)
            pressed();
}

void MoneyKit::writeText(const char* field, const QString& text) const
{
    const auto found = scene->find<TextField>(field);
    if (!found)
        return;
    found->setText(text);
    // A field that wraps or grows with its text needs no smaller type.
    if (found->wordWrap() || found->autoSize() != AutoSize::None)
        return;
    // A long title, as the Dutch word for the wallet, is set smaller rather than cut at the edge of its field.
    constexpr double SMALLEST = 8, STEP = 0.5;
    // The room is measured once, and the type then shrinks by half a point a turn: from 12 to
    // 11.5, 11 and so on until the text and its gutters fit or size 8 is reached. A field without
    // a size of its own starts at 8 and stays there.
    const double room = found->getBounds(found).width();
    for (double size = found->getTextFormat().size.value_or(SMALLEST);
         found->textWidth() + 2 * TextField::GUTTER > room && size > SMALLEST;) {
        size -= STEP;
        found->applyFormat({.size = size});
    }
}

// The configured currency leads the symbol's name, so the same `name` gives the picture of
// whichever currency is set. `_moneyType` must therefore be read before the first call.
Ref<MovieClip> MoneyKit::currencyClip(const QString& name) const
{
    return assetLibrary->instanceClip(_moneyType + "geld_wisselen_vistrel_assets_" + name);
}

// The key serves twice, for looking up the label and as the name of the button.
Ref<ZdButton> MoneyKit::addMenuButton(const char* key, double width, Callback<void()> onClick)
{
    const auto button = _menuRow->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get(key), .width = width, .height = BUTTON_HEIGHT, .onClick = std::move(onClick)}));
    button->setName(key);
    return button;
}

// Registers are numbered from 0 in the order in which they are added. That index is what
// `registerFor`, `setRegisterText` and `toggleKassaVisible` go by, and a new register starts
// switched off.
void MoneyKit::addRegister(QPointF at, double scale)
{
    const auto clip = addToScene(currencyClip("kassa"));
    clip->setPosition(at);
    clip->setScale(scale);
    if (const auto onOff = clip->find<Sprite>("onOff"))
        onOff->setButtonMode(true);
    _registers.push_back({.clip = clip});
    setRegisterText(int(_registers.size()) - 1, REGISTER_OFF);
}

// An index without a register throws; a register without a `prijs` field is passed over.
void MoneyKit::setRegisterText(int index, const QString& text)
{
    if (const auto field = _registers.at(std::size_t(index)).clip->find<TextField>("prijs"))
        field->setText(text);
}

QString MoneyKit::registerText(int index) const
{
    const auto field = _registers.at(std::size_t(index)).clip->find<TextField>("prijs");
    return field ? field->text() : QString();
}

bool MoneyKit::bitmaps() const
{
    return _layout.bitmaps || (toolBridge && toolBridge->tabletBuild());
}

// In bitmap mode the clip serves only as a model: it is drawn once and destroyed, and the caller
// gets the copy.
Ref<MovieClip> MoneyKit::makePicture(const MoneyRules::Entry& entry) const
{
    auto picture = currencyClip(entry.name);
    if (!bitmaps())
        return picture;
    const auto copy = itemToBitmap(picture);
    DestroyUtil::deepDestroyContainer(picture);
    return copy;
}

Ref<MovieClip> MoneyKit::itemToBitmap(const Ref<DisplayObject>& picture) const
{
    // Drawn at the screen's pixel ratio and the largest scale a piece takes, so that it stays sharp when lifted.
    const double ratio = (stage() ? std::max(1.0, stage()->pixelRatio()) : 1.0) * liftedScale({.cents = 0});
    const QRectF bounds = picture->getBounds(picture);
    // Half the margin goes on each side, so a picture of 100 by 50 gets an area of 105 by 55.
    const QRectF area = bounds.adjusted(-BITMAP_MARGIN / 2, -BITMAP_MARGIN / 2, BITMAP_MARGIN / 2, BITMAP_MARGIN / 2);
    const auto pixels = make<BitmapData>(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)));
    // The shift works on the picture's own units before the scaling, which brings the area's top
    // left corner to pixel 0, 0. Without it, whatever lies left of or above the origin would be
    // cut off.
    pixels->draw(picture, QTransform::fromScale(ratio, ratio).translate(-area.x(), -area.y()));
    const auto copy = make<MovieClip>();
    const auto bitmap = copy->addChild(make<Bitmap>(pixels));
    // Undoes the enlargement, and the position below undoes the shift, so that the copy has the
    // size and origin of the picture.
    bitmap->setScale(1 / ratio);
    bitmap->setPosition(area.topLeft());
    return copy;
}

void MoneyKit::setupGeldMenu()
{
    _coinRow = _layout.rowsInScene ? addToScene(make<Sprite>()) : wallet->addChild(make<Sprite>());
    _billRow = _layout.rowsInScene ? addToScene(make<Sprite>()) : wallet->addChild(make<Sprite>());
    // Lays the entries of one kind from left to right, in the order of `money`, and returns the
    // size of the row.
    const auto lay = [&](const Ref<Sprite>& row, Kind kind, double scale) {
        double right = 0;
        double height = 0;
        for (const MoneyRules::Entry& entry : money) {
            if (entry.kind != kind)
                continue;
            const auto picture = row->addChild(makePicture(entry));
            // `briefgeldMenuClicked` finds the entry again by this name.
            picture->setName(symbolName(entry));
            picture->setScale(scale);
            picture->setButtonMode(true);
            picture->setMouseChildren(false);
            // Measured in the row after scaling, so the steps below are in the row's units.
            const QRectF bounds = picture->getBounds(row);
            const double step = right == 0 ? 0 : _layout.gap;
            // Places the centre, as the pictures have their origin in the middle. With a gap of 5,
            // widths of 40 and 30 stand at 20 and 60, and `right` ends at 75; the first picture
            // gets no gap before it.
            picture->setX(right + step + bounds.width() / 2);
            right += step + bounds.width();
            height = std::max(height, bounds.height());
            _walletEntries.push_back(picture);
        }
        // A second pass, because the tallest picture is known only after all are placed. It sets
        // them on one middle line.
        for (const auto& child : row->children())
            child->setY(height / 2);
        return QSizeF(right, height);
    };
    const QSizeF coins = lay(_coinRow, Kind::Coin, _coinScale);
    const QSizeF bills = lay(_billRow, Kind::Bill, _billScale);
    constexpr double MARGIN = 10;
    // From the wallet's outer edge to just inside its stitched seam, which no coin or note lies over.
    constexpr double SEAM = 14;
    const QRectF area = wallet->getBounds(wallet);
    // The rows may stand in the scene or in the wallet, so the seam is measured in the coordinates
    // of whichever holds them.
    const QRectF inRowsParent = wallet->getBounds(_coinRow->parent());
    const QPointF rightTop =
        _layout.rowsInScene ? QPointF(std::min(_layout.rowsInScene->x() + area.width(), inRowsParent.right() - SEAM),
                                      _layout.rowsInScene->y())
                            : QPointF(area.right() - SEAM, area.top() + MARGIN);
    // Both rows end at the right and grow to the left. Coins 50 high that start at y 100 put the
    // notes at 160, with the margin between them.
    _coinRow->setPosition(rightTop.x() - _layout.coinInset - coins.width(), rightTop.y());
    _billRow->setPosition(rightTop.x() - bills.width(), rightTop.y() + coins.height() + MARGIN);
}

void MoneyKit::activateListeners(bool state)
{
    // Asking for the present state again changes nothing, and before the scene stands there is
    // nothing to listen to.
    if (!scene || state == _listening)
        return;
    _listening = state;
    for (const auto& entry : _walletEntries)
        entry->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &MoneyKit::briefgeldMenuClicked});
    for (const auto& piece : pieces())
        piece->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &MoneyKit::pickUp});
    for (const auto& target : _stopped)
        target->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &MoneyKit::stopPress});
    for (const auto& press : _presses)
        press.first->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &MoneyKit::scenePressed});
    for (const auto& kassa : _registers)
        if (const auto onOff = kassa.clip->find("onOff"))
            onOff->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &MoneyKit::switchPressed});
    // Switching off in the middle of a drag ends it as if the piece were let go where the pointer
    // is. Otherwise the piece would stay lifted and `_dragged` would still hold it.
    if (!state && _drag->active()) {
        _drag->cancel();
        dropIt();
    }
}

void MoneyKit::briefgeldMenuClicked(MouseEvent& event)
{
    event.stopPropagation();
    const auto pressed = event.currentTargetAs<DisplayObject>();
    const MoneyRules::Entry* entry = pressed ? findEntry(money, pressed->name()) : nullptr;
    if (!entry || _drag->active())
        return;
    const auto piece = addGeldItem(*entry);
    // The new piece stays hidden and far outside until `follow` has brought it to the pointer, so
    // that it does not flash up at the tray's origin.
    piece->setVisible(false);
    piece->setX(OFF_SCENE);
    follow();
    piece->setVisible(true);
}

// Making a piece also starts its drag, for it is made under a pressed pointer. `setLoadedData`,
// which has no pointer to follow, ends that drag at once.
Ref<MoneyPiece> MoneyKit::addGeldItem(const MoneyRules::Entry& entry)
{
    const auto piece = tray->addChild(make<MoneyPiece>(entry));
    piece->addChild(makePicture(entry));
    piece->setButtonMode(true);
    piece->setMouseChildren(false);
    piece->setScale(liftedScale(entry));
    setLying(piece, false);
    // A piece made while the listeners are off gets its own at the next `activateListeners(true)`,
    // which goes through all pieces.
    if (_listening)
        piece->addEventListener(MouseEvent::MOUSE_DOWN, {this, &MoneyKit::pickUp});
    _dragged = piece;
    _drag->begin(stage(), {this, &MoneyKit::follow}, {this, &MoneyKit::dropIt});
    return piece;
}

void MoneyKit::pickUp(MouseEvent& event)
{
    event.stopPropagation();
    const auto piece = event.currentTargetAs<MoneyPiece>();
    // A piece that is shrinking away can't be caught again, and a second press can't take over a
    // running drag.
    if (!piece || piece->leaving || _drag->active())
        return;
    piece->setScale(liftedScale(piece->entry));
    raiseToTop(*piece);
    setLying(piece, false);
    _dragged = piece;
    _drag->begin(stage(), {this, &MoneyKit::follow}, {this, &MoneyKit::dropIt});
    follow();
}

// Sets the piece's origin at the pointer, wherever the piece was gripped. A piece that has left
// the tray in the meantime is not moved.
void MoneyKit::follow()
{
    if (_dragged && _dragged->parent())
        _dragged->setPosition(pointerBeside(*_dragged));
}

void MoneyKit::dropIt()
{
    // `_dragged` is emptied first, so a second call for the same drag finds nothing to drop.
    const auto piece = std::exchange(_dragged, {});
    if (!piece || !piece->parent())
        return;
    piece->setScale(lyingScale(piece->entry));
    setLying(piece, true);
    // The pointer decides, not the piece's outline: a note that hangs over the edge still lies on the counter.
    const bool onCounter = counter->parent() && counter->getBounds(counter->parent()).contains(pointerBeside(*counter));
    if (!onCounter)
        removePiece(piece);
    // A piece on its way out is still in the tray and still counted. With 500 cents on the counter
    // and 200 let go beside it, a register that is on shows 700 until `destroyMe` sums again and
    // leaves 500.
    calcMoneyOnStage();
}

void MoneyKit::removePiece(const Ref<MoneyPiece>& piece)
{
    // From here on `pickUp` refuses the piece and `saveState` leaves it out, though it stays in
    // the tray until the tween ends.
    piece->leaving = true;
    piece->setMouseEnabled(false);
    Tween::to(piece, REMOVE_TIME, {.scale = 0, .alpha = 0, .ease = Ease::cubicOut, .onComplete = {this, [this, piece] {
                                                                                                      destroyMe(piece);
                                                                                                  }}});
}

// May run more than once for a piece, as when the counter is cleared while it is already
// shrinking. Once the piece is out of the tray, a further call just sums again.
void MoneyKit::destroyMe(const Ref<MoneyPiece>& piece)
{
    if (piece->parent() == tray) {
        tray->removeChild(piece);
        piece->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &MoneyKit::pickUp});
        DestroyUtil::deepDestroyContainer(piece);
    }
    calcMoneyOnStage();
}

void MoneyKit::clearCounter()
{
    // A held piece is a child of the tray too, so once its drag is cancelled it shrinks away with
    // the others.
    if (_drag && _drag->active())
        _drag->cancel();
    _dragged = {};
    for (const auto& piece : pieces())
        removePiece(piece);
    calcMoneyOnStage();
}

// The list is a copy, so a loop over it stays valid while pieces leave the tray. Before the scene
// is built it is empty.
std::vector<Ref<MoneyPiece>> MoneyKit::pieces() const
{
    std::vector<Ref<MoneyPiece>> found;
    if (!tray)
        return found;
    // The tray's first child is its artwork.
    for (int index = 1; index < tray->numChildren(); ++index)
        if (const auto piece = tray->getChildAt(index).as<MoneyPiece>())
            found.push_back(piece);
    return found;
}

void MoneyKit::setLying(const Ref<MoneyPiece>& piece, bool lying)
{
    piece->setFilters({lying ? LYING_SHADOW : LIFTED_SHADOW});
}

void MoneyKit::calcMoneyOnStage()
{
    std::vector<Cents> sums(_registers.size(), 0);
    for (const auto& piece : pieces()) {
        // An index beyond the registers goes to the nearest one: with two registers, 5 counts for
        // register 1 and -1 for register 0.
        const auto index = std::size_t(std::clamp(registerFor(*piece), 0, int(sums.size()) - 1));
        sums.at(index) += piece->entry.cents;
    }
    for (std::size_t index = 0; index < _registers.size(); ++index)
        setRegisterText(int(index), _registers.at(index).shown ? amountText(sums.at(index)) : REGISTER_OFF);
}

void MoneyKit::switchPressed(MouseEvent& event)
{
    event.stopPropagation();
    const auto pressed = event.currentTargetAs<DisplayObject>();
    for (std::size_t index = 0; index < _registers.size(); ++index)
        if (pressed && pressed == _registers.at(index).clip->find("onOff"))
            toggleKassaVisible(int(index));
}

// Sums again rather than showing a stored amount, so a register that is switched on shows at once
// what lies there now.
void MoneyKit::toggleKassaVisible(int index)
{
    auto& kassa = _registers.at(std::size_t(index));
    kassa.shown = !kassa.shown;
    calcMoneyOnStage();
}

QString MoneyKit::saveState()
{
    if (!scene)
        throw std::logic_error("A money tool saves once it is built");
    std::vector<Piece> saved;
    for (const auto& piece : pieces()) {
        if (piece->leaving)
            continue;
        // The size is measured with the piece upright, because a turned one has other bounds: 100
        // by 50 turned by 90 degrees would be saved as 50 by 100. The rotation is put back
        // straight after.
        const double rotation = piece->rotation();
        piece->setRotation(0);
        const QRectF bounds = piece->getBounds(tray);
        piece->setRotation(rotation);
        saved.push_back({.symbolName = piece->entry.name.isEmpty() ? QString() : symbolName(piece->entry),
                         .x = piece->x(),
                         .y = piece->y(),
                         .width = bounds.width(),
                         .height = bounds.height(),
                         .rotation = rotation,
                         .frame = 1});
    }
    // The pieces that could not be shown on loading go back into the state with the others, so
    // saving does not lose them.
    return writeState(settings(), saved, money, _unshown);
}

void MoneyKit::setLoadedData(const Xml& state)
{
    QStringList skipped;
    // Every piece that is let go off the counter leaves the tray, so a saved piece lies on it; one saved anywhere else
    // is put back on its nearest edge, where the pupil sees it and can take it away.
    const QRectF onCounter = counter->getBounds(tray);
    // `readPieces` must return only pieces that `money` holds, since the entry found is used
    // straight away.
    for (const Piece& saved : readPieces(state, money, &skipped, &_unshown)) {
        const auto piece = addGeldItem(*findEntry(money, saved.symbolName));
        // Ends the drag that `addGeldItem` began, so that the piece lies and the next one can
        // begin its own.
        _drag->cancel();
        _dragged = {};
        piece->setScale(lyingScale(piece->entry));
        setLying(piece, true);
        piece->setPosition(std::clamp(saved.x, onCounter.left(), onCounter.right()),
                           std::clamp(saved.y, onCounter.top(), onCounter.bottom()));
        piece->setRotation(saved.rotation);
    }
    if (!skipped.isEmpty())
        qCWarning(moneyLog) << "Not shown, but kept in the lesson: money that this currency does not have, or more "
                               "than a counter holds:"
                            << skipped.join(", ");
    // The settings come after the pieces, so the register text they bring back is the last one
    // written.
    if (const Xml own = readSettings(state))
        restoreSettings(own);
}

// The null checks let a kit be destroyed whose `appInit` stopped halfway. The listeners go first,
// while the scene and the drag they refer to still stand.
void MoneyKit::destroy()
{
    activateListeners(false);
    if (_drag)
        _drag->cancel();
    _dragged = {};
    // Stops the shrinking before the scene goes; a tween that ended later would call `destroyMe`
    // on a scene that is no longer there. It has to come first also because `pieces` reads the
    // tray.
    for (const auto& piece : pieces())
        Tween::killTweensOf(piece);
    if (scene)
        DestroyUtil::deepDestroyContainer(scene);
    if (_menuRow)
        DestroyUtil::deepDestroyContainer(_menuRow);
    _registers.clear();
    _walletEntries.clear();
    _stopped.clear();
    _presses.clear();
    if (_rangeList)
        _rangeList->destroy();
    _rangeList = {};
    _priceLabel = {};
    _products = {};
    _maximumButton = {};
    destroyAndReset(_drag, _coinRow, _billRow);
    ToolAppBase::destroy();
}

} // namespace vistrel
