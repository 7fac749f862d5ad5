/*
 * Shows the finished card on the main stage, next to its button. The saved state gives title,
 * colours and size, and layOut applies them for whatever size is to be shown. Opening puts the
 * flyout on the stage and anchors it; anchoring then shrinks the card, or cuts it, until it fits
 * the room, and a stage resize repeats this while the card is open. The saved size is kept apart
 * from the shown one, so each fit starts again from the full card. The block list is held weakly,
 * as it is only borrowed.
 */
#include "tools/interactiveI/ShowFlyOut.h"

#include "core/config/Config.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ZdAssetPack.h"
#include "tools/interactiveI/DragKnob.h"
#include "tools/interactiveI/EditFlyout.h"
#include "tools/interactiveI/InterActiveIButton.h"
#include "tools/interactiveI/editableContentBlock/ContentManager.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

/// The flyout's arrow with its outline, in the card's own units.
constexpr double ARROW_ROOM = 8;
constexpr double TITLE_X = 5;
constexpr double TITLE_SIZE = 20;
constexpr double TITLE_ROOM = 30;
constexpr int SHORTEST_CUT = 6;
constexpr int CUT = 5;
constexpr double SETTINGS_SIDE = 27;
/// The smallest share of its own size that a card is shown at as a whole.
constexpr double LEAST_SCALE = 0.6;

} // namespace

ShowFlyOut::ShowFlyOut(const Ref<InterActiveIButton>& button, const Ref<ZdAssetPack>& assets)
    : ZdFlyoutArea(Options{.direction = Direction::Up, .divider = false, .closeOnClickOutside = true}),
      _button(button),
      _assets(assets)
{
    setName("interactiveCard");
    _title = _card->addChild(make<TextField>());
    _title->setDefaultTextFormat(BaseStyles::uiTextFormat().with({.size = TITLE_SIZE}));
    _title->setAutoSize(AutoSize::Left);
    _title->setSelectable(false);
    _title->setMouseEnabled(false);
    _title->setName("cardTitle");
    _title->setX(TITLE_X);
    const auto icons = assets->icons();
    _settings = _card->addChild(
        make<ZdButton>(ZdButton::Options{.width = SETTINGS_SIDE,
                                         .height = SETTINGS_SIDE,
                                         .icon = icons ? icons->getIcon(Icons::ICONSETTINGS) : Ref<Sprite>(),
                                         .onClick = {this, [this] { _onEdit(); }}}));
    _settings->setName("cardSettings");
    replaceContentArea(_card);
}

void ShowFlyOut::setSaveState(const QJsonObject& save)
{
    _save = save;
    _size = {toNumber(save["width"]), toNumber(save["height"])};
    layOut(_size);
}

void ShowFlyOut::layOut(const QSizeF& shown)
{
    _shown = shown;
    const Rgb titleColor = toUint(toNumber(_save["titleColor"])) & 0xFFFFFF;
    const Rgb cardColor = toUint(toNumber(_save["cardColor"])) & 0xFFFFFF;
    _title->setDefaultTextFormat(BaseStyles::uiTextFormat().with({.size = TITLE_SIZE, .color = titleColor}));
    QString title = toText(_save["title"]);
    _title->setText(title);
    // Each pass drops five characters and adds three dots, so the title gets two shorter and the
    // loop must end: "Interactive" becomes "Intera...", then "Inte...", then "In...". At six
    // characters or fewer it stops, even if the title is still too wide.
    while (_title->x() + _title->width() > shown.width() - TITLE_ROOM && title.length() > SHORTEST_CUT) {
        title = title.left(title.length() - CUT) + "...";
        _title->setText(title);
    }
    _settings->setX(shown.width() - SETTINGS_SIDE);
    Graphics& graphics = _card->graphics();
    graphics.clear();
    graphics.fillRect({{0, 0}, shown}, cardColor, 0);
    setBackgroundColor(cardColor);
    // A list that is on this card is fitted to the new size; one that sits elsewhere at the moment
    // is left alone.
    if (const auto list = _list; list && list->parent() == _card)
        setContentManager(list);
    recalcDimensions();
    updateDisplayState();
}

void ShowFlyOut::setContentManager(const Ref<ContentManager>& list)
{
    _list = list;
    // Index 0 keeps the blocks beneath the title and the settings button.
    _card->addChildAt(list, 0);
    list->setPosition(0, TITLE_ROW);
    list->setMode(1);
    list->setListWidth(_shown.width());
    // The list gets what the title row leaves, 115 for a height of 150, and never a negative
    // height.
    list->setListHeight(std::max(0.0, _shown.height() - TITLE_ROW));
}

Ref<Stage> ShowFlyOut::mainStage() const
{
    const auto assets = _assets;
    const auto bridge = assets ? assets->toolBridge() : Weak<IToolsIntface>();
    return bridge ? bridge->getMainStage() : Ref<Stage>();
}

void ShowFlyOut::anchorToButton()
{
    const auto button = _button;
    const auto onStage = mainStage();
    // The button's bounds are taken in the stage's coordinates, so the flyout must itself be a
    // child of that stage.
    if (!button || !onStage || !button->stage() || parent() != onStage)
        return;
    // Undoes the shrinking of an earlier fit, so that a card gets its size back when the stage
    // grows.
    setScale(Config::appScale);
    setPointsAt(button);
    setAttachToRectangle(button->getBounds(onStage));
    fitOnPage(button->getBounds(onStage), onStage);
}

// A card made on a larger board can be too large for this one: beside its button on no side, it would stand with its
// title and settings button off the page. It is then shown smaller, as a whole, until it fits beside the button; but
// not where its text would shrink past reading, as for a card far larger than any screen: that card is shown at its
// own scale, cut to the room, and its blocks scroll.
void ShowFlyOut::fitOnPage(const QRectF& button, const Ref<Stage>& onStage)
{
    QRectF room(0, 0, onStage->stageWidth(), onStage->stageHeight());
    if (const auto page = pageItBelongsTo())
        room = room.intersected(*page);
    const double margin = screenBorderOffset();
    room.adjust(margin, margin, -margin, -margin);
    // Likewise undoes an earlier cut; the new layout has to be attached again before its box is
    // measured.
    if (_shown != _size) {
        layOut(_size);
        setAttachToRectangle(button);
    }
    const double least = LEAST_SCALE * Config::appScale;
    // Attaching again may place the box differently, so the result is measured anew, at most four
    // times. Half a unit of overhang counts as fitting.
    for (int tries = 0; tries < 4; ++tries) {
        const QRectF box = back()->getBounds(onStage);
        if (box.isEmpty() || room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
            return;
        const double arrow = ARROW_ROOM * scaleX() + flyoutOffset();
        // The arrow and the gap to the button take their part of the larger free side.
        const double above = std::max(button.top() - room.top(), room.bottom() - button.bottom()) - arrow;
        const double beside = std::max(button.left() - room.left(), room.right() - button.right()) - arrow;
        const double upOrDown = std::min(above / box.height(), room.width() / box.width());
        const double sideways = std::min(beside / box.width(), room.height() / box.height());
        // The better of the two placements wins. A box of 400 by 300 in a room of 1000 by 600,
        // with 200 free above and 300 beside, gets 0.67 and 0.75; the result is 0.735, as the 0.98
        // leaves a little slack.
        const double factor = std::min(1.0, std::max(upOrDown, sideways)) * 0.98;
        // With no room on either axis the card stays as it is.
        if (factor <= 0)
            return;
        // Too small to read: the shrinking is taken back and the layout is cut instead.
        if (scaleX() * factor < least) {
            setScale(Config::appScale);
            setAttachToRectangle(button);
            return cutToRoom(button, room, onStage);
        }
        setScale(scaleX() * factor);
        setAttachToRectangle(button);
    }
}

void ShowFlyOut::cutToRoom(const QRectF& button, const QRectF& room, const Ref<Stage>& onStage)
{
    // The overhang is in stage units and the size in card units, hence the division: a width of
    // 500 that is 90 over at scale 1.5 becomes 440. Rounding down avoids leaving a fraction
    // outside.
    const auto smaller = [this](double size, double over, double smallest) {
        return over < 0.5 ? size : std::max(smallest, std::floor(size - over / scaleX()));
    };
    for (int tries = 0; tries < 3; ++tries) {
        const QRectF box = back()->getBounds(onStage);
        const double wider = std::max(0.0, room.left() - box.left()) + std::max(0.0, box.right() - room.right());
        const double higher = std::max(0.0, room.top() - box.top()) + std::max(0.0, box.bottom() - room.bottom());
        // The lower limit is the knob's smallest size or the present size, whichever is less, so a
        // card that is already smaller is not enlarged.
        const QSizeF card(smaller(_shown.width(), wider, std::min(_shown.width(), DragKnob::SMALLEST.width())),
                          smaller(_shown.height(), higher, std::min(_shown.height(), DragKnob::SMALLEST.height())));
        // Nothing left to cut, either because the card fits or because it has reached its limit.
        if (card == _shown)
            return;
        layOut(card);
        setAttachToRectangle(button);
    }
}

void ShowFlyOut::setVisible(bool on)
{
    if (_destroyed)
        return;
    const auto onStage = mainStage();
    if (on) {
        if (onStage) {
            const int count = onStage->numChildren();
            // Goes in below the two topmost children of the stage: with five children it gets
            // index 3.
            if (parent() != onStage)
                onStage->addChildAt(Ref<ShowFlyOut>(this), count >= 2 ? count - 2 : count);
            setScale(Config::appScale);
            _listenedStage = onStage;
            onStage->addEventListener(Event::RESIZE, {this, &ShowFlyOut::anchorToButton});
        }
        // The list may have left the card since it was last open, so it is fetched back before the
        // dimensions are taken.
        if (const auto list = _list; list && list->parent() != _card)
            setContentManager(list);
        recalcDimensions();
        anchorToButton();
        ZdFlyoutArea::setVisible(true);
        return;
    }
    // Closing also silences the blocks, which live on in the list after the card has left the
    // stage.
    if (const auto list = _list)
        list->shush();
    // Removed from the stage that was listened to, which is remembered because mainStage may no
    // longer return it.
    if (const auto listened = _listenedStage)
        listened->removeEventListener(Event::RESIZE, {this, &ShowFlyOut::anchorToButton});
    _listenedStage.reset();
    ZdFlyoutArea::setVisible(false);
    removeFromParent();
}

void ShowFlyOut::destroy()
{
    if (_destroyed)
        return;
    if (const auto listened = _listenedStage)
        listened->removeEventListener(Event::RESIZE, {this, &ShowFlyOut::anchorToButton});
    ZdFlyoutArea::setVisible(false);
    // From here on setVisible returns at once, so a late call cannot put the card back on the
    // stage.
    _destroyed = true;
    // The list is the edit flyout's; it only leaves the card.
    if (const auto list = _list; list && list->parent() == _card)
        list->removeFromParent();
    destroyAndReset(_title, _settings);
    _onEdit = {};
    _list.reset();
    removeFromParent();
    ZdFlyoutArea::destroy();
}

} // namespace vistrel
