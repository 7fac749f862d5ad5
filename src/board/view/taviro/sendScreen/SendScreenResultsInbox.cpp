/*
 * Shows received screens as cards in a large view with a scrolling row below, where they can be
 * dragged, tapped, drawn on or dropped on a trash can. The parts are made once, in build(), which
 * runs when the page picture has decoded or failed, when a mode is set, or when a first card
 * arrives. Until then a loaded state waits in _pending; afterwards its cards pass through
 * _cardsToMake in batches. Container callbacks lead back to rowChanged() and the trash methods.
 * Enlarging changes state and tells the host through the model's callbacks, while the size itself
 * comes in through setSize().
 */
#include "board/view/taviro/sendScreen/SendScreenResultsInbox.h"

#include "board/view/taviro/sendScreen/SendScreenDrawEngines.h"
#include "board/view/taviro/sendScreen/SendScreenDrawItems.h"
#include "board/view/taviro/sendScreen/ZdDraggableScreenShot.h"
#include "board/view/taviro/sendScreen/dropKit/DropBehaviours.h"
#include "board/view/taviro/sendScreen/dropKit/DropLayouts.h"
#include "board/view/taviro/sendScreen/dropKit/ZdDropContainer.h"
#include "core/config/Config.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/loaders/LoaderPool.h"
#include "core/log/Logger.h"
#include "core/util/time/DateUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "toolFramework/taviro/TaviroUserModel.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <QJsonArray>

namespace vistrel {

namespace {

using namespace std::chrono_literals;

// The trash container is laid out 100 wide and scaled down to the 27 of its picture. ROW_TIME is
// both the row layout's duration and the base of the delay in rowChanged(), so the two stay in
// step.
constexpr double BUTTON = 27, EDGE = 5, TRASH_SHOWN = 27, TRASH_ITEM = 100, ROW_DROP_HEIGHT = 160;
constexpr auto TRASH_TIME = 200ms, ROW_TIME = 600ms;

// Sets the height and then copies the resulting vertical scale to the horizontal one, so the icon
// keeps its proportions. Null comes back when there is no icon set or the set has no such icon, so
// callers test the result.
Ref<DisplayObject> iconOf(const Ref<IIconsIntFace>& icons, const char* name, Rgb color, double height = 17)
{
    if (!icons)
        return {};
    Ref<DisplayObject> icon = icons->getIcon(name, color);
    if (icon && icon->height() > 0) {
        icon->setHeight(height);
        icon->setScaleX(icon->scaleY());
    }
    return icon;
}

// The trailing space lets saveData() chain attributes without separators of its own.
QString attribute(const char* name, const QString& value)
{
    return QStringLiteral("%1=\"%2\" ").arg(name, Xml::escaped(value));
}

} // namespace

// Any mode but "43", the empty one included, gets the wide shape. The cells follow the pages: 96 x
// 72 is 4:3 and 96 x 54 is 16:9, both 96 wide to match a card at ITEM_SCALE.
SendScreenResultsInbox::Sizes SendScreenResultsInbox::sizesFor(const QString& mode)
{
    if (mode == "43")
        return {.view = {1004, 600},
                .viewDropWidth = 910,
                .rowHeight = 138,
                .rowTop = 600,
                .cell = {96, 72},
                // The row's 138 with its gap of 5 above and one to spare, as 116 leaves of 110 in the other shape:
                // with less, the row's box runs off the bottom of the stage beside the classroom bar.
                .rowShare = 144};
    return {
        .view = {749, 383}, .viewDropWidth = 685, .rowHeight = 110, .rowTop = 390, .cell = {96, 54}, .rowShare = 116};
}

SendScreenResultsInbox::SendScreenResultsInbox(SendScreenResultsInboxModel model)
    : _model(std::move(model)), _sizes(sizesFor({}))
{
    Config::containsLanguageClasses.emplace_back(Ref<IContainsLanguage>(this));
    Config::resetClassesOnLogout.emplace_back(Ref<IResettable>(this));
}

// With a page picture the mode is only noted here, and the panel is built once the decoder
// answers, so that the first cards already have their picture. Without one, setMode() builds at
// once. With neither, nothing is built until setMode(), a picture or addInboxItem() brings it
// about.
void SendScreenResultsInbox::setup()
{
    if (!_model.background.isEmpty()) {
        if (!_model.mode.isEmpty())
            _mode = _model.mode;
        loadBackground(_model.background);
    } else if (!_model.mode.isEmpty()) {
        setMode(_model.mode);
    }
    _group = _model.group;
}

// Attributes that are absent leave the model's values as they were, but the background is replaced
// even by an empty text. On a built panel the cards must be made from here, because setMode() and
// the decoder callbacks make them only when they build. If setup() has just built the panel, the
// extra call finds _pending empty and does nothing.
void SendScreenResultsInbox::loadData(const Xml& element)
{
    if (!element)
        return;
    _pending = element;
    if (element.hasAttribute("mode"))
        _model.mode = element.attribute("mode");
    if (element.hasAttribute("group"))
        _model.group = element.attribute("group");
    _model.background = element.child("background").text().trimmed();
    setup();
    if (_built)
        makePendingCards();
}

void SendScreenResultsInbox::setBackground(const QString& base64)
{
    if (!base64.isEmpty())
        loadBackground(base64);
}

// The text is kept before decoding starts, so saveData() writes the picture back as it came, even
// while it is being decoded or after that has failed.
void SendScreenResultsInbox::loadBackground(const QString& base64)
{
    _backgroundText = base64;
    LoaderPool::getInstance()->decodeBitmap(fromBase64(base64), {this, &SendScreenResultsInbox::backgroundDecoded},
                                            {this, &SendScreenResultsInbox::backgroundFailed});
}

// The answer can arrive after destroy(), hence the first check. On a panel that is already built
// the new pixels reach only cards made from now on, since makeCard() hands them over at creation.
// A null picture leaves the cards white.
void SendScreenResultsInbox::backgroundDecoded(const Ref<Bitmap>& picture)
{
    if (_destroyed)
        return;
    _backgroundPixels = picture ? picture->bitmapData() : Ref<BitmapData>();
    if (!_built) {
        build();
        makePendingCards();
    }
}

void SendScreenResultsInbox::backgroundFailed()
{
    if (_destroyed)
        return;
    // The cards are still worth seeing: they show the pupils' work on white.
    Logger::logError(Logger::LOADIMAGEERROR, "the page picture of sent screens does not decode",
                     "SendScreenResultsInbox::backgroundFailed");
    if (!_built) {
        build();
        makePendingCards();
    }
}

// On a built panel this changes what saveData() writes and the shape of new cards without a
// picture, but not the layout: _sizes is chosen in build() alone.
void SendScreenResultsInbox::setMode(const QString& mode)
{
    _mode = mode;
    if (!_built && !_destroyed) {
        build();
        makePendingCards();
    }
}

// The order matters: the old data's scene may override the mode, the mode picks the sizes, and
// buildControls() reads those sizes. The boxes are added first so that they lie behind everything
// else, and the old cards come last because they need the containers.
void SendScreenResultsInbox::build()
{
    if (_built)
        return;
    _built = true;
    if (_model.data) {
        const QJsonValue scene = _model.data->value("scene");
        if (scene.isObject() && scene.toObject().contains("mode"))
            _mode = scene.toObject().value("mode").toString();
    }
    _sizes = sizesFor(_mode);
    _viewSize = _sizes.view;
    _rowTop = _sizes.rowTop;
    _boxes = addChild(make<Shape>());
    buildControls();
    drawBoxes();
    placeControls();
    rowChanged();
    fillFromOldData();
}

void SendScreenResultsInbox::buildControls()
{
    // This is only the picture of the trash can. It takes no mouse input, so it cannot get in the
    // way of _trash, the container that really receives the cards.
    _trashButton = make<Sprite>();
    DrawRoundedBox::drawContentBox(_trashButton->graphics(), {0, 0, TRASH_SHOWN, TRASH_SHOWN});
    if (const auto icon = iconOf(_model.icons, Icons::ICONTRASHCAN, BaseStyles::colorBlue)) {
        _trashButton->addChild(icon);
        const QRectF box = icon->getBounds(_trashButton);
        // An icon may be drawn away from its own origin, so its measured box is centred and not
        // its position. With a box from -8 to 8 and x at 0, the new x is 0 + 8 + (27 - 16) / 2 =
        // 13.5, and the box then runs from 5.5 to 21.5.
        icon->setPosition(icon->x() - box.x() + (TRASH_SHOWN - box.width()) / 2,
                          icon->y() - box.y() + (TRASH_SHOWN - box.height()) / 2);
    }
    _trashButton->setMouseEnabled(false);
    _trashButton->setMouseChildren(false);

    _view = make<ZdDropContainer>();
    _view->setName("view");
    _viewLayout = make<ZdLayoutFourView>(_viewSize.width() - 30, _viewSize.height() - 60, true, 500ms);
    _viewLayout->padding = {.right = 5, .bottom = 5};
    _view->setLayout(_viewLayout);
    // The view stands at (15, 15) in the panel, so an area that starts at -15 accepts drops from
    // the panel's very corner.
    _view->setRectArea({-15, -15, _sizes.viewDropWidth, _viewSize.height()});

    _inbox = make<ZdDropContainer>();
    _inbox->setName("inbox");
    // The layout reports back to rowChanged(), so the drop area and the scroll bar follow the
    // row's length.
    _inboxLayout = make<ZdLayoutHorizontalVertical>(_sizes.cell.width(), _sizes.cell.height(), ITEM_SCALE, ROW_TIME,
                                                    Callback<void()>{this, &SendScreenResultsInbox::rowChanged});
    _inboxLayout->padding = {.top = 10, .right = 4, .left = 1};
    _inbox->setLayout(_inboxLayout);
    _inbox->setRemoveItemBehaviour(
        make<OnRemovedBehaviour>(Callback<void()>{this, &SendScreenResultsInbox::rowChanged}));

    _trash = make<ZdDropContainer>();
    _trash->setName("trashcan");
    _trash->setLayout(make<ZdLayoutTrashCan>(
        TRASH_ITEM, TRASH_ITEM,
        Callback<void(const Ref<ZdDraggableListSprite>&)>{this, &SendScreenResultsInbox::trashSwallowed}));
    _trash->setRectArea({0, 0, TRASH_ITEM, TRASH_ITEM});
    _trash->setScale(TRASH_SHOWN / TRASH_ITEM);

    _scroller =
        make<ZdThrowScroll>(ZdThrowScroll::Options{.content = _inbox,
                                                   .bounds = {0, 0, _viewSize.width() - 10, _sizes.rowHeight - 40},
                                                   .direction = ZdThrowScroll::Direction::Horizontal,
                                                   .useScrollBar = true,
                                                   .useThrow = false});

    addChild(_view);
    addChild(_scroller);
    addChild(_trashButton);
    addChild(_trash);
    // Cards are lifted into these two layers while they are dragged, so the layers must exist
    // before the drag behaviours that receive them. They are added a second time at the end of
    // this method, after the buttons.
    _inboxLayer = addChild(make<Sprite>());
    _viewLayer = addChild(make<Sprite>());

    const StandardDrag::Step hit{this, &SendScreenResultsInbox::trashHit};
    const StandardDrag::Step left{this, &SendScreenResultsInbox::trashLeft};
    _view->setDragBehaviour(make<StandardDrag>(ITEM_SCALE, _viewLayer, _trash, hit, left));
    _inbox->setDragBehaviour(make<StandardDrag>(ITEM_SCALE, _inboxLayer, _trash, hit, left));
    _inbox->connectWith(_trash);
    _view->connectWith(_trash);
    _inbox->connectWith(_view);
    _view->setAddItemBehaviour(make<OnMaxItemsReachedPushOut>(VIEW_CARDS, _view, _inbox));
    _tapExpand = make<TapExpand>(_viewLayer, Callback<void()>{this, &SendScreenResultsInbox::beforeExpand});
    _tapExpand->onTapCallback = {this, &SendScreenResultsInbox::itemTapped};
    // Weak references, so the tap behaviour, which the view itself holds, does not keep the view
    // alive.
    _tapExpand->hiddenObjects = {Weak<DisplayObject>(_view), Weak<DisplayObject>(_scroller)};
    _view->setTapBehaviour(_tapExpand);
    // A tap means different things in the two places: in the row it sends the card to the view, in
    // the view it expands the card.
    _inbox->setTapBehaviour(make<OnTapMoveToContainer>(_view));
    _view->activateListeners(true);
    _inbox->activateListeners(true);
    _scroller->activateListeners(true);

    // Both engines work on the area that holds the view's cards, so strokes belong to the view and
    // not to the row.
    if (_model.showDrawButtons) {
        const Ref<Stage> stage = _model.stage;
        const Ref<Sprite> viewItems = _view->itemContainer()->area();
        _drawEngine = make<SendScreenDrawEngine>(stage, viewItems);
        _eraseEngine = make<SendScreenEraseEngine>(stage, viewItems);
        _drawItems =
            addChild(make<SendScreenDrawItems>(_model.lang, _model.icons, _model.iconsClass,
                                               Callback<void(bool)>{this, &SendScreenResultsInbox::drawChanged}));
        _drawItems->setup(_drawEngine, _eraseEngine);
        _drawItems->activateListeners(true);
    }
    if (_model.showEnlargeButton) {
        _enlargeButton = addChild(make<ZdButton>(
            {.width = BUTTON, .height = BUTTON, .onClick = {this, &SendScreenResultsInbox::enlargeToggle}}));
        showEnlargeIcon(false);
    }
    _closeButton = addChild(make<ZdButton>({.width = BUTTON,
                                            .height = BUTTON,
                                            .icon = iconOf(_model.icons, Icons::ICONCLOSE, BaseStyles::colorWhite),
                                            .onClick = {this, &SendScreenResultsInbox::closeClicked}}));
    _closeButton->setVisible(_model.showCloseButton);
    // activateButtons() may have been called before the panel was built; its stored answer takes
    // effect here.
    _trashButton->setVisible(_classroom);
    _trash->setVisible(_classroom);
    // The lifting layers stay above everything.
    addChild(_inboxLayer);
    addChild(_viewLayer);
}

// Safe to call without an enlarge button, because a tap on a card enlarges the panel as well. When
// the icon set has no matching icon, the button keeps the one it shows.
void SendScreenResultsInbox::showEnlargeIcon(bool enlarged)
{
    if (!_enlargeButton)
        return;
    if (auto icon = iconOf(_model.icons, enlarged ? Icons::ICONFULLSCREENCLOSE : Icons::ICONFULLSCREENOPEN,
                           BaseStyles::colorWhite))
        _enlargeButton->addIcon(icon);
}

void SendScreenResultsInbox::drawBoxes()
{
    Graphics& graphics = _boxes->graphics();
    graphics.clear();
    DrawRoundedBox::drawContentBox(graphics, {0, 0, _viewSize.width(), _viewSize.height()});
    DrawRoundedBox::drawContentBox(graphics, {0, _rowTop, _viewSize.width(), _sizes.rowHeight});
}

// Works everything out from _viewSize and _rowTop, so it can be repeated after each change of
// size, and trashLeft() uses it to find the trash can's home. For a view of 749 x 383, right is
// 749 - 5 - 27 = 717 and bottom 351; with an enlarge button in that corner the trash can moves
// left to 717 - 5 - 27 = 685.
void SendScreenResultsInbox::placeControls()
{
    const double right = _viewSize.width() - EDGE - BUTTON, bottom = _viewSize.height() - EDGE - BUTTON;
    _view->setPosition(15, 15);
    _scroller->setPosition(EDGE, _rowTop + 10);
    _inboxLayer->setPosition(0, _rowTop);
    if (_closeButton)
        _closeButton->setPosition(right, EDGE);
    double trashX = right;
    if (_enlargeButton) {
        _enlargeButton->setPosition(right, bottom);
        trashX = right - EDGE - BUTTON;
    }
    _trashButton->setPosition(trashX, bottom);
    _trash->setPosition(trashX, bottom);
    if (_drawItems)
        _drawItems->setPosition(EDGE, _viewSize.height() - EDGE - _drawItems->visibleHeight());
}

Ref<ZdDraggableScreenShot> SendScreenResultsInbox::makeCard(const QString& name, const QString& data)
{
    // Without a page picture a card is white, in the shape of the pages of its mode.
    auto card = make<ZdDraggableScreenShot>(
        _backgroundPixels, ZdDraggableScreenShot::Received{.name = name, .data = data},
        _mode == "43" ? ZdDraggableScreenShot::SQUARE_HEIGHT : ZdDraggableScreenShot::PICTURE_HEIGHT);
    card->setScale(ITEM_SCALE);
    return card;
}

// Fills the containers from the model's data object, the older form of a saved state beside the
// XML of loadData(). Both lists must be present, or neither is used.
void SendScreenResultsInbox::fillFromOldData()
{
    if (!_model.data || !_model.data->contains("view") || !_model.data->contains("inbox"))
        return;
    // A state that names more cards for the view than it holds lays the others in the row, before the row's own.
    QJsonArray view = _model.data->value("view").toArray(), row;
    // Taking at the same index each time keeps the order: of six records the fifth goes first and
    // then the sixth, and the first four remain.
    while (view.size() > VIEW_CARDS)
        row.append(view.takeAt(VIEW_CARDS));
    for (const auto& record : _model.data->value("inbox").toArray())
        row.append(record);
    const auto fill = [this](const Ref<ZdDropContainer>& container, const QJsonArray& records) {
        container->empty();
        for (const auto& record : records) {
            const QJsonObject entry = record.toObject();
            container->addItem(makeCard(entry.value("name").toString(), entry.value("data").toString()));
        }
        container->layout()->position(false);
    };
    fill(_view, view);
    fill(_inbox, row);
}

void SendScreenResultsInbox::makePendingCards()
{
    // Taking the element out of _pending makes a second call harmless. It is taken before the
    // check for _built, so call this only on a built panel.
    const Xml element = std::exchange(_pending, {});
    if (!element || !_built)
        return;
    // A newer load drops the saved cards of an earlier one that are still waiting; cards already
    // made stay where they are.
    _cardsToMake.clear();
    // A saved view holds at most as many cards as the view shows. Further ones of a crafted state go into the row,
    // before the row's own, where each would have pushed a card out on its way and left it over the view.
    int viewCards = 0;
    for (const Xml& saved : element.child("view").children("object"))
        _cardsToMake.emplace_back(saved, viewCards++ < VIEW_CARDS);
    for (const Xml& saved : element.child("inbox").children("object"))
        _cardsToMake.emplace_back(saved, false);
    makeSomeCards();
}

// The first batch is made at once and the others one frame apart: 20 cards come as 6, 6, 6 and 2.
// The row is laid out after each batch, the view once, ten frames after the last. An empty queue
// still leads to both layouts.
void SendScreenResultsInbox::makeSomeCards()
{
    if (_destroyed || !_built)
        return;
    for (int made = 0; made < CARDS_PER_FRAME && !_cardsToMake.empty(); ++made) {
        // This copies the entry, so it outlives the pop on the next line.
        const auto [saved, intoView] = _cardsToMake.front();
        _cardsToMake.pop_front();
        const auto card = makeCard();
        card->loadXML(saved);
        (intoView ? _view : _inbox)->addItem(card);
    }
    _inboxLayout->position(false);
    if (!_cardsToMake.empty())
        EventLoop::delayedFrames(1, {this, &SendScreenResultsInbox::makeSomeCards});
    else
        EventLoop::delayedFrames(10, {this, &SendScreenResultsInbox::layOutLoadedView});
}

void SendScreenResultsInbox::layOutLoadedView()
{
    if (_viewLayout)
        _viewLayout->position(true);
}

// Gives nothing before the panel is built, so a caller can tell that from an empty panel. An empty
// date stands for the present time in UTC.
std::optional<QString> SendScreenResultsInbox::saveData(int buttonYOffset, const QString& date) const
{
    if (!_built)
        return std::nullopt;
    QString text = QStringLiteral("<sendScreenResults ") + attribute("version", "2") + attribute("group", _group) +
                   attribute("mode", _mode) + attribute("buttonYOffset", QString::number(buttonYOffset)) +
                   attribute("date", date.isEmpty() ? DateUtil::getUTCDate() : date) + ">\n";
    const auto cards = [](const Ref<ZdDropContainer>& container) {
        QString out;
        for (const auto& item : container->items())
            if (const auto card = item.as<ZdDraggableScreenShot>())
                out += card->saveXML();
        return out;
    };
    // Cards still in the queue are written from their saved XML, behind the finished ones. Saving
    // in the middle of a load therefore loses no card and keeps their order.
    const auto toMake = [this](bool intoView) {
        QString out;
        for (const auto& [saved, view] : _cardsToMake)
            if (view == intoView)
                out += saved.toString() + "\n";
        return out;
    };
    text += "<inbox>\n" + cards(_inbox) + toMake(false) + "</inbox>\n";
    text += "<view>\n" + cards(_view) + toMake(true) + "</view>\n";
    text += "<background>\n<![CDATA[" + _backgroundText + "]]>\n</background>\n";
    return text + "</sendScreenResults>\n";
}

Ref<ITaviroScreenShot> SendScreenResultsInbox::addInboxItem(const Ref<TaviroUserModel>& user, const QString& data)
{
    // A card may arrive before any mode or picture, and then the panel is built with the mode it
    // has. A panel destroyed before it was ever built stays unbuilt, and the result is null.
    if (!_built)
        setMode(_mode);
    if (!_built)
        return {};
    const auto card = makeCard({}, data);
    _inbox->addItem(card);
    _inboxLayout->reorderItem(card, 0);
    // The card is put straight into the first place, at the row's padding of (1, 10), before the
    // animated layout moves the others aside for it.
    card->setPosition(_inboxLayout->padding.left, _inboxLayout->padding.top);
    _inboxLayout->position(true);
    if (user) {
        card->setText(user->name);
        card->setSessionID(user->sessionID());
    }
    return card;
}

bool SendScreenResultsInbox::droppedOnView(const Ref<DisplayObject>& object) const
{
    return _built && object && _view->droppedInThisContainer(*object);
}

// Null for a null card or for another implementation of the interface; the callers below then do
// nothing.
Ref<ZdDraggableScreenShot> SendScreenResultsInbox::cardOf(const Ref<ITaviroScreenShot>& card) const
{
    return card.as<ZdDraggableScreenShot>();
}

// Moves a card only if the row holds it, so calling this for a card already in the view changes
// nothing. If the view is full, its add behaviour pushes another card out into the row.
void SendScreenResultsInbox::moveToView(const Ref<ITaviroScreenShot>& card, bool animate)
{
    if (const auto item = cardOf(card); _built && item && _inbox->holds(item))
        _inbox->dropInContainer(_view, item, animate);
}

void SendScreenResultsInbox::moveToInbox(const Ref<ITaviroScreenShot>& card)
{
    if (const auto item = cardOf(card); _built && item && _view->holds(item))
        _view->dropInContainer(_inbox, item, true);
}

// Switching on clears the view into the row; switching off brings nothing back. The loop runs over
// a copy because each move changes the view's own list, and asks again whether the card is still
// there.
void SendScreenResultsInbox::toggleLiveScreenUI(bool on)
{
    if (!on || !_built)
        return;
    const DropItems shown = _view->items();
    for (const auto& item : shown)
        if (_view->holds(item))
            _view->dropInContainer(_inbox, item, true);
}

void SendScreenResultsInbox::activateLiveSendingItem(bool active, const Ref<ITaviroScreenShot>& card)
{
    const auto item = cardOf(card);
    if (!item || !_built)
        return;
    // A movement still running would overwrite the position set further down.
    Tween::killTweensOf(item);
    if (!active) {
        moveToInbox(card);
        return;
    }
    if (!_view->holds(item) && !_inbox->holds(item))
        return;
    // It rises from the row into its place in the view.
    const QPointF start = _viewLayer->localToGlobal({(_viewSize.width() - 10 - item->width()) / 2, _rowTop});
    item->setPosition(item->parent() ? item->parent()->globalToLocal(start) : start);
    if (_inbox->holds(item))
        _inbox->dropInContainer(_view, item, true);
    else
        _viewLayout->position(true);
}

// Before the panel is built this returns early and leaves a pending state in place.
void SendScreenResultsInbox::clearViews()
{
    if (!_built)
        return;
    // An expanded card hangs in _viewLayer, so it is sent back before the containers are emptied.
    if (_tapExpand && _tapExpand->active())
        _tapExpand->tapOut();
    // Without this the next frame would go on adding saved cards to the emptied panel.
    _cardsToMake.clear();
    _view->empty();
    _inbox->empty();
    _trash->empty();
    rowChanged();
    // The old data is emptied too, so that it no longer names the cards just cleared.
    if (_model.data) {
        _model.data->insert("inbox", QJsonArray());
        _model.data->insert("view", QJsonArray());
    }
}

void SendScreenResultsInbox::removeScreenShot(const Ref<ITaviroScreenShot>& card)
{
    const auto item = cardOf(card);
    if (!item || !_built)
        return;
    // Both tests are needed: an expanded card may be a different one, and _viewLayer also carries
    // cards dragged out of the view.
    if (_tapExpand && _tapExpand->active() && item->parent() == _viewLayer)
        _tapExpand->tapOut();
    for (const auto& container : {_view, _inbox, _trash})
        if (container->holds(item)) {
            container->removeItemOnReference(item);
            container->layout()->position(true);
            return;
        }
}

// Counts finished cards; those still queued are in cardsToMake(). Before the panel is built the
// answer is 0.
int SendScreenResultsInbox::viewCount() const
{
    return _view ? int(_view->items().size()) : 0;
}

int SendScreenResultsInbox::inboxCount() const
{
    return _inbox ? int(_inbox->items().size()) : 0;
}

void SendScreenResultsInbox::activateButtons(bool state)
{
    _classroom = state;
    if (!_built)
        return;
    _trashButton->setVisible(state);
    _trash->setVisible(state);
}

QRectF SendScreenResultsInbox::rect() const
{
    return {0, 0, _viewSize.width(), _rowTop + _sizes.rowHeight};
}

// Width and height are for the whole panel. With the row shown, a height of 499 in the wide shape
// leaves 499 - 116 = 383 for the view. Without it the view takes the full height, and the row lies
// below the given area.
void SendScreenResultsInbox::setSize(double width, double height, bool showResults, bool animate, bool showCloseButton)
{
    if (!_built)
        return;
    _showResults = showResults;
    _closeButton->setVisible(showCloseButton);
    const QSizeF target(width, showResults ? height - _sizes.rowShare : height);
    if (!animate) {
        // A size tween still running would otherwise go on and overwrite the size set here.
        Tween::killTweensOf(this);
        applySize(target, false);
        return;
    }
    const QSizeF from = _viewSize;
    // The tween drives a share from 0 to 1, and each step works out the size from the fixed start
    // and target. From 383 to 600 high, half way gives 491.5.
    _tweenShare = 0;
    Tween::to(this, 600ms,
              {.properties = {{"size",
                               {this, [this] { return _tweenShare; }},
                               {this,
                                [this, from, target](double share) {
                                    _tweenShare = share;
                                    applySize(from + (target - from) * share, true);
                                }},
                               1}},
               .onComplete = {this, &SendScreenResultsInbox::sizeTweenDone}});
}

void SendScreenResultsInbox::applySize(QSizeF view, bool tweenStep)
{
    _viewSize = view;
    _rowTop = view.height() + 5 + (tweenStep && _showResults ? 3 : 0);
    _view->setRectArea({-15, -15, view.width(), view.height()});
    _viewLayout->setLayoutWidth(view.width() - 45);
    _viewLayout->setLayoutHeight(view.height() - 60);
    // A final size lets the cards glide to their places. Tween steps place them directly, as the
    // steps are the animation already, and leave them alone while the enlargement stems from a
    // tapped card.
    if (!tweenStep)
        _viewLayout->position(true);
    else if (!_enlargedByTap)
        _viewLayout->position(false);
    _scroller->updateDimensions({0, 0, view.width() - 10, _sizes.rowHeight - 40});
    // Steps set the drop area themselves, since rowChanged() would also queue a delayed call for
    // every one of them.
    if (tweenStep)
        _inbox->setRectArea({0, 0, view.width() - 10, ROW_DROP_HEIGHT});
    else
        rowChanged();
    drawBoxes();
    placeControls();
}

// The tap mark outlives enlargeToggle() so that the steps of the shrinking tween still see it, and
// is cleared here once the panel is back.
void SendScreenResultsInbox::sizeTweenDone()
{
    if (!_enlarged)
        _enlargedByTap = false;
    // Every step gave the row's drop area the width of the view at that moment: a panel that shrank back from the
    // whole stage measures its row again, or a short row keeps the scroll bar of the wider one.
    rowChanged();
}

// The drop area is at least as wide as the visible row, so a card can be dropped on the empty
// space behind the last one. With a view 749 wide, a row of 300 gets 739 and a row of 960 gets
// 960.
void SendScreenResultsInbox::rowChanged()
{
    if (!_inbox)
        return;
    const double width = std::max(_inboxLayout->rowWidth(), _viewSize.width() - 10);
    _inbox->setRectArea({0, 0, width, ROW_DROP_HEIGHT});
    _scroller->update();
    // The cards are still on their way, and one coming back from far off widens the row until it is home: measured
    // again then, a short row keeps no scroll bar.
    EventLoop::delayedCall(ROW_TIME + 50ms, {this, [this] {
                                                 if (_scroller && !_destroyed)
                                                     _scroller->update();
                                             }});
}

// Picture and drop target grow together around the corner where they rest: the picture from 27 to
// 37, the target from 27 to 77, which is a scale of 0.77. The larger target keeps the card over
// the trash can while the hand moves a little.
void SendScreenResultsInbox::trashHit(const Ref<ZdDraggableListSprite>& item)
{
    const QPointF corner = _trashButton->position();
    Tween::to(item, TRASH_TIME, {.alpha = 0.5});
    Tween::to(_trashButton, TRASH_TIME,
              {.x = _trash->x() - 10, .y = _trash->y() - 10, .width = TRASH_SHOWN + 10, .height = TRASH_SHOWN + 10});
    Tween::to(_trash, TRASH_TIME,
              {.x = corner.x() - 30, .y = corner.y() - 30, .scale = (TRASH_SHOWN + 50) / TRASH_ITEM});
}

// Only the card fades back; the trash can returns at once. placeControls() supplies the home
// position but touches no scale, so both scales are reset by hand after the tweens are stopped.
void SendScreenResultsInbox::trashLeft(const Ref<ZdDraggableListSprite>& item)
{
    Tween::to(item, TRASH_TIME, {.alpha = 1});
    placeControls();
    const QPointF home = _trash->position();
    _trashButton->setPosition(home);
    _trash->setPosition(home);
    Tween::killTweensOf(_trashButton);
    Tween::killTweensOf(_trash);
    _trashButton->setScale(1);
    _trash->setScale(TRASH_SHOWN / TRASH_ITEM);
}

// The host hears of the card before it is destroyed. Its callback may remove the card or even
// destroy this panel, so _trash is tested again before it is used.
void SendScreenResultsInbox::trashSwallowed(const Ref<ZdDraggableListSprite>& item)
{
    const auto card = item.as<ZdDraggableScreenShot>();
    if (!card)
        return;
    if (_model.onItemRemoved) {
        _model.onItemRemoved(card);
        // A host that only counts leaves the card to us.
        if (_trash && _trash->holds(card))
            card->destroy();
    } else {
        card->destroy();
    }
}

// A tap in the small panel also enlarges it, so the card is sized for the full screen to come:
// 1920 x 1080 gives 1890 x 1010. When the panel is already enlarged, or the host names no full
// size, the panel's own view and row set the limit.
void SendScreenResultsInbox::beforeExpand()
{
    _tapExpand->maxWidth = _viewSize.width();
    _tapExpand->maxHeight = _viewSize.height() + _sizes.rowHeight;
    if (!_enlarged && _model.onGetFullScreenSize) {
        const QRectF full = _model.onGetFullScreenSize();
        _tapExpand->maxWidth = full.width() - 30;
        _tapExpand->maxHeight = full.height() - 70;
    }
    _tapExpand->paddingY = 35;
}

// A second tap closes only what a tap opened; a panel enlarged by its button stays large. The mark
// is set before enlargeToggle(), so it already holds if the host calls setSize() from onEnlarge.
void SendScreenResultsInbox::itemTapped()
{
    if (!_enlarged) {
        _enlargedByTap = true;
        enlargeToggle();
    } else if (_enlargedByTap) {
        enlargeToggle();
    }
}

void SendScreenResultsInbox::enlargeToggle()
{
    if (_enlarged) {
        _enlarged = false;
        showEnlargeIcon(false);
        if (_tapExpand && _tapExpand->active())
            _tapExpand->tapOut();
        if (_model.onEnlargeClosed)
            _model.onEnlargeClosed();
        return;
    }
    _enlarged = true;
    showEnlargeIcon(true);
    if (_model.onEnlarge)
        _model.onEnlarge();
}

// For a host that closes the enlargement itself: unlike enlargeToggle(), this does not call
// onEnlargeClosed.
void SendScreenResultsInbox::closeEnlarged()
{
    _enlargedByTap = false;
    if (!_enlarged)
        return;
    _enlarged = false;
    showEnlargeIcon(false);
    if (_tapExpand && _tapExpand->active())
        _tapExpand->tapOut();
}

// Without a handler from the host, the close button works as a second enlarge button.
void SendScreenResultsInbox::closeClicked()
{
    if (_model.onCloseButtonClicked)
        _model.onCloseButtonClicked();
    else
        enlargeToggle();
}

// While a drawing tool is in use the view's cards must not react to drags and taps, or each stroke
// would move a card. The row stays active.
void SendScreenResultsInbox::drawChanged(bool selecting)
{
    if (_view)
        _view->activateListeners(selecting);
}

void SendScreenResultsInbox::destroy()
{
    // Set first, so that a late answer from the decoder finds the panel closed; the tweens and
    // delayed calls aimed at it are cancelled next.
    _destroyed = true;
    Tween::killTweensOf(this);
    EventLoop::cancelAll(this);
    // The loop goes over the addresses of the members, so each field itself becomes null after its
    // container is destroyed.
    for (auto* part : {&_view, &_inbox, &_trash})
        if (*part) {
            (*part)->removeFromParent();
            (*part)->destroy();
            *part = {};
        }
    if (_scroller)
        _scroller->destroy();
    if (_drawItems)
        _drawItems->destroy();
    destroyAndReset(_drawEngine, _eraseEngine);
    _scroller = {};
    _drawItems = {};
    _closeButton = {};
    _enlargeButton = {};
    _inboxLayer = {};
    _viewLayer = {};
    _tapExpand = {};
    _viewLayout = {};
    _inboxLayout = {};
    removeChildren();
    _model.data.reset();
    // Drops the host's callbacks along with whatever they hold.
    _model = {};
    _pending = {};
    _cardsToMake.clear();
    _backgroundText.clear();
    _backgroundPixels = {};
}

} // namespace vistrel
