/*
 * Runs an ordering exercise on screen: cards with pictures are dragged onto a row of holders, and
 * a glow shows whether the full row is in order. An exercise is either dealt at random by
 * setCardCount or restored by apply; both fill the same fields, build the pictures through
 * addReeksToCards and end in calcReeks. In between, pickUp, follow and dropIt carry one card at a
 * time and update two arrays, _takenByID with the card of each holder and _onCardID with the
 * holder of each card. The verdict is derived from these arrays and is not saved.
 */
#include "toolFramework/objectTypes/serieren/SerierenBaseClass.h"

#include "core/util/display/DestroyUtil.h"
#include "core/util/text/TextUtils.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

using namespace OrderingRules;

constexpr double BUTTON_WIDTH = 120;
constexpr double BUTTON_HEIGHT = 27;
constexpr double BUTTON_GAP = 5;
constexpr double TITLE_Y = 60;
constexpr double LIFTED_SCALE = 1.15;
constexpr Duration SETTLE_TIME = 0.6s;
constexpr Duration LIFT_TIME = 0.2s;
constexpr Duration NUDGE_TIME = 0.3s;
constexpr Rgb RIGHT_COLOR = 0x00FF00;
constexpr Rgb WRONG_COLOR = 0xFF0000;

const DropShadowFilter RESTING_SHADOW{
    .distance = 0, .angle = 45, .color = 0x333333, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 0.3, .quality = 3};
const DropShadowFilter DRAG_SHADOW{
    .distance = 10, .angle = 45, .color = 0x333333, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 0.25, .quality = 3};

/// A glowing outline round a rectangle of the holder's size, centred on the holder. The rectangle itself is knocked
/// out, so an empty holder shows through; it is solid so that nothing of the glow stays inside it, and the glow's
/// strength is halved to match the half-transparent fill that it grew from.
Ref<Sprite> makeMark(QSizeF holder, Rgb color)
{
    const auto mark = make<Sprite>();
    mark->graphics().beginFill(color, 1);
    mark->graphics().drawRect(-holder.width() / 2, -holder.height() / 2, holder.width(), holder.height());
    mark->graphics().endFill();
    mark->setFilters({GlowFilter{
        .color = color, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 2, .quality = 3, .knockout = true}});
    mark->setMouseEnabled(false);
    mark->setMouseChildren(false);
    return mark;
}

} // namespace

SerierenBaseClass::SerierenBaseClass(std::vector<Series> series) : reeksen(std::move(series))
{
    _languageType = "xml";
}

void SerierenBaseClass::appInit()
{
    init();
}

void SerierenBaseClass::init()
{
    // The content clip must hold a numbered holder and card for each index below cardMax, as they
    // are used below without a test.
    appContent = _app->addChild(assetLibrary->instanceClip("serieren_content"));
    if (const auto titel = appContent->find<TextField>("titel"))
        titel->setText({});
    for (int index = 0; index < cardMax; ++index) {
        _holders.at(index) = appContent->find<MovieClip>(QString("holderCard%1").arg(index));
        _cards.at(index) = appContent->find<MovieClip>(QString("Picture%1").arg(index));
        _cards.at(index)->setButtonMode(true);
        _cards.at(index)->setMouseChildren(false);
    }
    // Measured before the marks go in, so that they cannot change the size; holder 0 stands for
    // them all.
    const QSizeF holderSize = holder(0)->getBounds(holder(0)).size();
    for (int index = 0; index < cardMax; ++index) {
        // Both marks lie in every holder; one of them at most is shown.
        const auto right = holder(index)->addChild(makeMark(holderSize, RIGHT_COLOR));
        right->setName("markGoed");
        const auto wrong = holder(index)->addChild(makeMark(holderSize, WRONG_COLOR));
        wrong->setName("markFout");
        _marks.at(index) = right;
        right->setVisible(false);
        wrong->setVisible(false);
    }
    _drag = make<PointerDrag>();
    _title = _app->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.width = CONTENT_WIDTH}));
    // The wider of the two titles sets the x, so the title starts at the same place in both
    // directions.
    const double titleWidth = TextUtils::getMaxTextWidth({lang->get("titelPos"), lang->get("titelNeg")},
                                                         {.size = ZdLabelSizeColor::DEFAULT_SIZE, .wordWrap = false});
    _title->setPosition((CONTENT_WIDTH - titleWidth) / 2, TITLE_Y);
    setupMenuButtons();
    activateListeners(true);
    // When a saved state follows, no cards are dealt here; setLoadedData then restores the state
    // or falls back to a fresh deal.
    if (!stateFollows())
        setCardCount(cardCount);
}

void SerierenBaseClass::setupMenuButtons()
{
    _buttonRow = _menu->addChild(make<XRow>(0, BUTTON_GAP));
    const auto button = [&](const char* key, Callback<void()> onClick) {
        const auto made = _buttonRow->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = BUTTON_WIDTH, .height = BUTTON_HEIGHT, .onClick = std::move(onClick)}));
        made->setName(key);
        return made;
    };
    _opnieuwButton = button("opnieuw", {this, [this] {
                                            ZdFlyoutArea::hideAll();
                                            setCardCount(cardCount);
                                        }});
    // The flyout does not exist yet at this point; the callback reads the member only when the
    // button is pressed.
    _maxKaartenButton = button("aantalKaarten", {this, [this] { toggle(_maxKaartenFlyout); }});
    reeksDirectionButton = button("richting", {this, [this] { toggle(reeksDirectionFlyout); }});
    // The row is laid out before the flyouts are made, because each takes its rectangle from its
    // button.
    _buttonRow->positionObjects();
    // Each choice sets one of the two settings and hands the other on unchanged.
    _maxKaartenFlyout = addChoices({{"_3kaarten", {this, [this] { choose(3, reeksDirection); }}},
                                    {"_4kaarten", {this, [this] { choose(4, reeksDirection); }}},
                                    {"_5kaarten", {this, [this] { choose(5, reeksDirection); }}}},
                                   _maxKaartenButton);
    reeksDirectionFlyout = addChoices({{"richtingPos", {this, [this] { choose(cardCount, 1); }}},
                                       {"richtingNeg", {this, [this] { choose(cardCount, -1); }}}},
                                      reeksDirectionButton);
}

Ref<ZdFlyoutArea> SerierenBaseClass::addChoices(const std::vector<std::pair<QString, Callback<void()>>>& items,
                                                const Ref<ZdButton>& anchor)
{
    QStringList labels;
    for (const auto& item : items)
        labels.append(lang->get(item.first));
    // One width for the whole column, from the widest label plus 40, so the buttons line up.
    const double width = TextUtils::getMaxTextWidth(labels, {.wordWrap = false}) + 40;
    const auto column = make<YColumn>(0, 2);
    for (const auto& [key, onClick] : items) {
        const auto item = column->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = width, .height = BUTTON_HEIGHT, .onClick = onClick, .multiLine = false}));
        item->setName(key);
    }
    column->positionObjects();
    const auto flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = column, .direction = ZdFlyoutArea::Direction::Up, .titleBar = true, .closeButton = true}));
    flyout->getRectangleFrom(anchor);
    return flyout;
}

void SerierenBaseClass::toggle(const Ref<ZdFlyoutArea>& flyout)
{
    // The rectangle is taken afresh at each toggle. Any flyout but the card count's is tied to the
    // direction button, so a third one would need its own case.
    flyout->getRectangleFrom(flyout == _maxKaartenFlyout ? _maxKaartenButton : reeksDirectionButton);
    flyout->toggleVisibility(true);
}

void SerierenBaseClass::choose(int count, int direction)
{
    ZdFlyoutArea::hideAll();
    // Set before the deal, since the title and the order of the pictures are built from it there.
    reeksDirection = direction;
    setCardCount(count);
}

void SerierenBaseClass::showTitle()
{
    _title->setText(lang->get(reeksDirection < 0 ? "titelNeg" : "titelPos"));
}

// Deals a fresh exercise: it draws the names, rebuilds the pictures, frees every holder and lets
// the cards settle below the row. A serie outside the list means that one is drawn at random.
// Without content or series nothing changes.
void SerierenBaseClass::setCardCount(int count, int serie)
{
    if (!appContent || reeksen.empty())
        return;
    cardCount = std::clamp(count, CARD_MIN, cardMax);
    _currentSerie = serie >= 0 && serie < int(reeksen.size()) ? serie : drawSeries(int(reeksen.size()));
    _currentReeks = pickNames(reeksen.at(std::size_t(_currentSerie)));
    addReeksToCards();
    // A card still in hand belongs to the old exercise, so the drag ends before the places are
    // cleared.
    if (_drag->active())
        _drag->cancel();
    _dragged = {};
    std::vector<double> places;
    for (int index = 0; index < cardMax; ++index) {
        const auto shown = index < cardCount;
        // A tween left running would go on pulling the card away from the values set here.
        Tween::killTweensOf(card(index));
        holder(index)->setVisible(shown);
        _takenByID.at(index) = -1;
        _onCardID.at(index) = -1;
        card(index)->setVisible(shown);
        card(index)->setScale(1);
        card(index)->setRotation(0);
        setRestingShadow(card(index), true);
        if (shown) {
            holder(index)->setX(holderX(cardCount, index));
            card(index)->setY(START_Y);
            // Each place lies up to 4 beside a holder's x, so that the loose cards stand in a
            // slightly uneven row.
            places.push_back(holderX(cardCount, index) + offset(8));
        }
    }
    // Every remaining place in turn, at random.
    for (int index = 0; index < cardCount; ++index) {
        // The drawn place is erased afterwards, so no two cards share one. The last card draws
        // from a single place, as between(0, 0).
        const int chosen = Random::between(0, int(places.size()) - 1);
        card(index)->setX(places.at(std::size_t(chosen)));
        places.erase(places.begin() + chosen);
        // Cards end at y 389 to 401, tilted by up to 20 degrees either way.
        Tween::to(card(index), SETTLE_TIME,
                  {.y = REST_Y + offset(12), .rotation = offset(MAX_ROTATION), .ease = Ease::cubicOut});
    }
    calcReeks();
}

// Rebuilds the title and pictures from cardCount, _currentReeks and reeksDirection, so these must
// be set before the call. Cards from cardCount on lose their old picture and get none.
void SerierenBaseClass::addReeksToCards()
{
    showTitle();
    for (int index = 0; index < cardMax; ++index) {
        if (const auto old = std::exchange(_pictures.at(index), {})) {
            card(index)->removeChild(old);
            DestroyUtil::deepDestroyContainer(old);
        }
        if (index >= cardCount)
            continue;
        const QString name = cardName(_currentReeks, cardCount, index, reeksDirection);
        const auto picture = make<Sprite>();
        // Names come from the tool's own series only; a library that lacks one shows an empty card.
        if (assetLibrary->hasDefinition(name)) {
            const auto drawing = picture->addChild(assetLibrary->instanceClip(name));
            drawing->setPosition(-CARD_WIDTH / 2, -CARD_WIDTH / 2);
        }
        picture->setName("picture");
        _pictures.at(index) = card(index)->addChild(picture);
        processPicture(picture);
    }
}

void SerierenBaseClass::activateListeners(bool state)
{
    // The flag keeps a repeated call from adding the listeners twice.
    if (!appContent || state == _listening)
        return;
    _listening = state;
    for (const auto& placed : _cards)
        placed->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &SerierenBaseClass::pickUp});
}

void SerierenBaseClass::pickUp(MouseEvent& event)
{
    event.stopPropagation();
    const auto lifted = event.currentTargetAs<MovieClip>();
    const auto found = std::ranges::find(_cards, lifted);
    // A press while another card is in hand is ignored, since _dragged and _lifted hold one card
    // only.
    if (!lifted || found == _cards.end() || _drag->active())
        return;
    const int index = int(found - _cards.begin());
    _dragged = lifted;
    raiseToTop(*lifted);
    // Kept for dropIt, which works out from it where a refused card goes back to.
    _lifted = lifted->position();
    Tween::killTweensOf(lifted);
    setRestingShadow(lifted, false);
    Tween::to(lifted, LIFT_TIME, {.scale = LIFTED_SCALE, .rotation = 0, .ease = Ease::cubicOut});
    // The holder becomes free at once, but only if it still names this card. _onCardID keeps the
    // old holder until the drop, which is why current treats a lifted card on its own.
    if (const int on = _onCardID.at(index); on >= 0 && _takenByID.at(on) == index)
        _takenByID.at(on) = -1;
    _drag->begin(stage(), {this, &SerierenBaseClass::follow}, {this, &SerierenBaseClass::dropIt});
    follow();
}

void SerierenBaseClass::follow()
{
    if (_dragged)
        _dragged->setPosition(pointerBeside(*_dragged));
}

void SerierenBaseClass::dropIt()
{
    // Emptying _dragged first makes a second call do nothing.
    const auto dropped = std::exchange(_dragged, {});
    if (!dropped)
        return;
    const int index = int(std::ranges::find(_cards, dropped) - _cards.begin());
    const QPointF pointer = pointerBeside(*dropped);
    setRestingShadow(dropped, true);
    Tween::killTweensOf(dropped);
    int target = -1;
    // The pointer decides, not the card's outline. The loop runs on after a hit, so where holders
    // overlap the last one wins.
    for (int place = 0; place < cardCount; ++place)
        if (holder(place)->visible() && holder(place)->getBounds(appContent).contains(pointer))
            target = place;
    if (target < 0) {
        _onCardID.at(index) = -1;
        const QPointF nudged{dropped->x() + offset(4), dropped->y() + offset(4)};
        const double tilt = offset(MAX_ROTATION);
        // The resting place is worked out with the final tilt, as a turned card needs more room: a
        // square card reaching 70 to each side reaches about 90 at 20 degrees, which keeps its x
        // between 90 and 760.
        const QPointF rest = restingPlace(nudged, QTransform().rotate(tilt).mapRect(dropped->getBounds(dropped)));
        Tween::to(dropped, NUDGE_TIME,
                  {.x = rest.x(), .y = rest.y(), .scale = 1, .rotation = tilt, .ease = Ease::cubicOut});
    } else if (const int taken = _takenByID.at(target);
               accepts(taken, index, taken >= 0 ? _onCardID.at(taken) : -1, target)) {
        // The card snaps to the holder without a tween, and both arrays are set together, because
        // judge counts a pair only when each names the other.
        dropped->setPosition(holder(target)->position());
        _takenByID.at(target) = index;
        _onCardID.at(index) = target;
        Tween::to(dropped, LIFT_TIME, {.scale = 1, .rotation = 0, .ease = Ease::cubicOut});
    } else {
        _onCardID.at(index) = -1;
        // The scale is reset directly, as the tween below leaves it out.
        dropped->setScale(1);
        const QPointF back = backFromRefusal(_lifted);
        Tween::to(dropped, SETTLE_TIME,
                  {.x = back.x(), .y = back.y(), .rotation = offset(MAX_ROTATION), .ease = Ease::cubicOut});
    }
    // Needed after each outcome: taking a card off the row ends a verdict just as filling the row
    // gives one.
    calcReeks();
}

void SerierenBaseClass::calcReeks()
{
    showMarks(judge(_takenByID, _onCardID, cardCount));
}

void SerierenBaseClass::showMarks(Verdict verdict)
{
    // An incomplete row hides both marks, and holders beyond the count show neither.
    for (int index = 0; index < cardMax; ++index) {
        const bool shown = index < cardCount;
        holder(index)->find("markGoed")->setVisible(shown && verdict == Verdict::Right);
        holder(index)->find("markFout")->setVisible(shown && verdict == Verdict::Wrong);
    }
}

void SerierenBaseClass::setRestingShadow(const Ref<DisplayObject>& placed, bool resting)
{
    // A tablet build leaves the filters untouched, resting or dragged; without a bridge the
    // shadows are set.
    if (toolBridge && toolBridge->tabletBuild())
        return;
    placed->setFilters({resting ? RESTING_SHADOW : DRAG_SHADOW});
}

Exercise SerierenBaseClass::current() const
{
    // A negative series index, as it stands before the first deal, is saved as 0, since read takes
    // indexes from 0 up.
    Exercise exercise{.direction = reeksDirection,
                      .names = _currentReeks,
                      .holders = _takenByID,
                      .series = reeksen,
                      .serie = std::max(_currentSerie, 0),
                      .count = cardCount};
    for (int index = 0; index < cardMax; ++index) {
        const auto placed = card(index);
        // A lifted card lies on no holder; the holder that it left is free already.
        const bool lifted = placed == _dragged;
        exercise.cards.at(index) = {.x = placed->x(),
                                    .y = placed->y(),
                                    .rotation = placed->rotation(),
                                    .onCardID = lifted ? -1 : _onCardID.at(index)};
    }
    return exercise;
}

QString SerierenBaseClass::saveState()
{
    return jsonObjectToXMLstring(write(current()));
}

void SerierenBaseClass::setLoadedData(const Xml& state)
{
    // Every state is read, but only the first counts; one that does not fit leaves a fresh exercise.
    const bool first = !std::exchange(_stateLoadedDataApplied, true);
    const auto exercise = read(XMLtoJsonObject(state), reeksen, savedPictureCheck());
    if (!first)
        return;
    if (!exercise) {
        startWithoutState();
        return;
    }
    apply(*exercise);
}

void SerierenBaseClass::startWithoutState()
{
    // A negative series index means that nothing has been dealt yet; an exercise already on screen
    // is left alone.
    if (_currentSerie < 0)
        setCardCount(cardCount);
}

void SerierenBaseClass::apply(const Exercise& exercise)
{
    if (_drag->active())
        _drag->cancel();
    _dragged = {};
    // The saved series replace the tool's own, so later deals draw from them too.
    reeksen = exercise.series;
    _currentSerie = exercise.serie;
    reeksDirection = exercise.direction;
    cardCount = exercise.count;
    _currentReeks = exercise.names;
    addReeksToCards();
    // Every holder first, since a card may lie on a holder further along the row.
    for (int index = 0; index < cardMax; ++index) {
        const bool shown = index < cardCount;
        holder(index)->setVisible(shown);
        if (shown)
            holder(index)->setX(holderX(cardCount, index));
    }
    for (int index = 0; index < cardMax; ++index) {
        const bool shown = index < cardCount;
        const Card& saved = exercise.cards.at(index);
        Tween::killTweensOf(card(index));
        // The pairs that do not agree were already freed by read, so both arrays can be copied as
        // they are.
        _takenByID.at(index) = exercise.holders.at(index);
        _onCardID.at(index) = saved.onCardID;
        card(index)->setVisible(shown);
        card(index)->setScale(1);
        setRestingShadow(card(index), true);
        if (saved.onCardID >= 0) {
            // A card on a holder takes the holder's place and stands upright; its saved position
            // and rotation count only when it lies loose.
            card(index)->setPosition(holder(saved.onCardID)->position());
            card(index)->setRotation(0);
        } else {
            card(index)->setPosition(saved.x, saved.y);
            card(index)->setRotation(saved.rotation);
        }
    }
    calcReeks();
}

void SerierenBaseClass::destroy()
{
    // Input, drag and tweens end before the content is taken apart, so that they no longer move a
    // destroyed card. The tests allow for a destroy before init has filled the fields.
    activateListeners(false);
    if (_drag)
        _drag->cancel();
    for (const auto& placed : _cards)
        if (placed)
            Tween::killTweensOf(placed);
    if (appContent)
        DestroyUtil::deepDestroyContainer(appContent);
    _dragged = {};
    for (const auto& flyout : {_maxKaartenFlyout, reeksDirectionFlyout})
        if (flyout)
            flyout->destroy();
    destroyAndReset(_buttonRow, _title, _drag);
    ToolAppBase::destroy();
}

} // namespace vistrel
