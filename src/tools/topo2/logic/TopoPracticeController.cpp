/*
 * Runs a practice as a chain of delayed steps: the places appear one by one, then each question
 * waits for a click, shows a badge and books the next question, until none is left and the answer
 * view takes over. _todo holds the places still to ask, the current one at its front, _selected
 * holds the chosen ones, and _answers the pairs of asked and clicked places. Steps are booked
 * through schedule, so that cancelSteps can drop them before a reset, a finish or a load. A pause
 * cancels nothing: a question that falls due meanwhile is skipped, and continuePractice asks it.
 */
#include "tools/topo2/logic/TopoPracticeController.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/models/TopoPracticeAnswerModel.h"
#include "tools/topo2/views/MapItem.h"
#include "tools/topo2/views/TopoPracticeAnswerView.h"
#include "tools/topo2/views/TopoPracticeCurrentItemView.h"
#include "tools/topo2/views/TopoViewController.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

#include <QJsonArray>
#include <cmath>

namespace vistrel {

namespace {

constexpr double BADGE = 25, TIP_WIDTH = 10, TIP_HEIGHT = 6;
constexpr Rgb BADGE_EDGE = 0x999999, CHECK_COLOUR = 0x8BC472, CROSS_COLOUR = 0xF76E54;
/// Of the seconds between the steps of a practice.
constexpr double OPENING_STEP = 0.1, BADGE_FADE = 0.3, FADE_DELAY = 0.4, CHECK_AFTER_CROSS = 0.8, AFTER_RIGHT = 1,
                 AFTER_WRONG = 3;

} // namespace

// Draws a bubble whose tip ends at the origin, so that setting the badge's position places the
// tip. The box spans x from -12.5 to 12.5 and y from -31 to -6, and the tip fills the last 6 units
// down to 0.
Ref<Sprite> TopoPracticeController::makeBadge(const char* icon, Rgb colour) const
{
    auto badge = make<Sprite>();
    // This compares pointers, not text, so a caller has to pass the Icons constant itself.
    badge->setName(icon == Icons::ICONCHECK ? "checkBadge" : "crossBadge");
    auto& graphics = badge->graphics();
    graphics.lineStyle(1, BADGE_EDGE);
    graphics.beginFill(0xFFFFFF);
    graphics.drawRoundRect(-BADGE / 2, -BADGE - TIP_HEIGHT, BADGE, BADGE, 8, 8);
    graphics.endFill();
    graphics.lineStyle(1, BADGE_EDGE);
    graphics.beginFill(0xFFFFFF);
    graphics.moveTo(-TIP_WIDTH / 2, -TIP_HEIGHT);
    graphics.lineTo(0, 0);
    graphics.lineTo(TIP_WIDTH / 2, -TIP_HEIGHT);
    graphics.endFill();
    // The tip joins the box: no line between them.
    graphics.lineStyle();
    graphics.beginFill(0xFFFFFF);
    // The patch covers y from -7.5 to -5.5 and is one unit narrower than the tip, which leaves the
    // outline at both sides in place.
    graphics.drawRect(-TIP_WIDTH / 2 + 0.5, -TIP_HEIGHT - 1.5, TIP_WIDTH - 1, 2);
    graphics.endFill();
    const auto picture = badge->addChild(ToolAppBase::toolBridge->getIcon(icon, colour));
    const QRectF bounds = picture->getBounds(picture);
    // The picture is only ever shrunk, to fit 19 units: one 38 wide gets scale 0.5, one 10 wide
    // keeps its size.
    const double fit = std::min(1.0, (BADGE - 6) / std::max(bounds.width(), bounds.height()));
    picture->setScale(fit);
    // The centre of the drawn bounds, not the picture's own origin, is brought to the middle of
    // the box at (0, -18.5).
    picture->setPosition(-bounds.center().x() * fit, -BADGE / 2 - TIP_HEIGHT - bounds.center().y() * fit);
    // The badge hangs on a place, so it must not take presses meant for the map.
    badge->setMouseEnabled(false);
    badge->setMouseChildren(false);
    badge->setVisible(false);
    return badge;
}

void TopoPracticeController::init()
{
    // One badge of each kind serves the whole practice; showBadge moves it from place to place.
    _check = makeBadge(Icons::ICONCHECK, CHECK_COLOUR);
    _cross = makeBadge(Icons::ICONCLOSE, CROSS_COLOUR);
}

void TopoPracticeController::schedule(double seconds, const Callback<void()>& step)
{
    // The ids of steps that have already run stay in the list until cancelSteps empties it.
    _steps.push_back(EventLoop::delayedCall(Duration(seconds * 1000), step));
}

void TopoPracticeController::cancelSteps()
{
    for (const auto id : std::exchange(_steps, {}))
        EventLoop::cancel(id);
    // With the steps gone no question is on its way; were this left true, continuePractice would
    // wait for one that never comes.
    _nextDue = false;
}

// Gathers places category by category and skips indexes outside the map's list. A category named
// twice adds its places twice, which is why loadState drops repeats.
std::vector<Ref<MapItem>> TopoPracticeController::itemsOf(const std::vector<int>& categories) const
{
    std::vector<Ref<MapItem>> items;
    const auto& all = _controller.mapController()->itemCategories();
    for (const int category : categories)
        if (category >= 0 && std::size_t(category) < all.size())
            items.insert(items.end(), all[std::size_t(category)].begin(), all[std::size_t(category)].end());
    return items;
}

void TopoPracticeController::setupPractice(const std::vector<int>& useCategories)
{
    resetPractice();
    _usedCategories = useCategories;
    const auto map = _controller.mapController();
    // Every layer is switched off first, chosen or not; the opening steps and later fadeForAsked
    // bring the chosen places back.
    for (int category = 0; category < int(map->itemCategories().size()); ++category)
        map->toggleLayer(category, false);
    _todo = itemsOf(useCategories);
    _selected = _todo;
    const auto views = _controller.topoViewController();
    views->practiceScoreView()->setCurrentCount({});
    views->practiceScoreView()->setTodoCount(QString::number(_todo.size()));
    map->toggleNames(false);

    // Clicks are ignored from here until nextItem asks the first question and clears the flag.
    _animating = true;
    _opening = true;
    _pausedInOpening = false;
    double at = 0;
    for (const auto& item : _todo) {
        // Places of deeper levels take no part in the opening; they fade in when a question of
        // their level is asked.
        if (item->zoomLevel() != 0)
            continue;
        schedule(at, {this, [item] { item->showItemAnimation(); }});
        at += OPENING_STEP;
    }
    // Three places of level 0 appear at 0, 0.1 and 0.2 seconds and the practice starts at 0.3.
    // With none it starts after a delay of zero, still as a booked step, so the shuffle below is
    // done by then.
    schedule(at > 0 ? at : 0, {this, &TopoPracticeController::startPractice});

    std::vector<Ref<MapItem>> shuffled;
    // Moves a random one of the remaining places over until none is left. _selected keeps the
    // order of the categories.
    while (!_todo.empty()) {
        const auto picked = _todo.begin() + Random::between(0, int(_todo.size()) - 1);
        shuffled.push_back(*picked);
        _todo.erase(picked);
    }
    _todo = std::move(shuffled);
    markDoubleNames(_todo);
}

void TopoPracticeController::markDoubleNames(const std::vector<Ref<MapItem>>& items)
{
    // Each pair is compared once. Of three places with one name all three are marked, and nextItem
    // then shows the icon beside the name.
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t b = a + 1; b < items.size(); ++b)
            if (items[a]->text() == items[b]->text()) {
                items[a]->setDoubleName(true);
                items[b]->setDoubleName(true);
            }
}

void TopoPracticeController::startPractice()
{
    // Cleared even when the practice does not start now: after a pause in the opening,
    // continuePractice takes this as the sign that it must ask the first question itself.
    _opening = false;
    if (_controller.topoViewController()->currentView() != TopoViewController::MAPPRACTICEVIEW || _pausedInOpening)
        return;
    _state = RUNNING;
    nextItem();
}

void TopoPracticeController::fadeForAsked()
{
    // This runs some time after the question was asked, so the practice may have been paused or
    // answered to its end by then.
    if (_state != RUNNING || _todo.empty())
        return;
    const int level = _todo.front()->zoomLevel();
    // Going through _selected, not _todo, keeps places already asked on the map as possible wrong
    // answers. A question at level 1 shows levels 0 and 1 and fades out level 2.
    for (const auto& item : _selected)
        item->fadeMapItem(level);
}

// Asks the place at the front of _todo but leaves it there; clickedItem removes it. After 3 right
// and 1 wrong answers out of 10 places the score shows 5 as the current question.
void TopoPracticeController::nextItem()
{
    // Cleared before the state is tested, so that a step which fires during a pause leaves the
    // question for continuePractice to ask.
    _nextDue = false;
    if (_state != RUNNING)
        return;
    hideIcons(BADGE_FADE);
    _animating = false;
    if (_todo.empty()) {
        finishPractice();
        return;
    }
    const auto asked = _todo.front();
    const auto question = _controller.topoViewController()->practiceCurrentItemView();
    question->setText(asked->text());
    // The answers given before a reopening count too: only those since are listed.
    _controller.topoViewController()->practiceScoreView()->setCurrentCount(
        QString::number(std::min(_countGood + _countWrong + 1, int(_selected.size()))));
    // Where two chosen places share a name, the text alone cannot tell which is meant, so the icon
    // is shown too.
    question->setIcon(asked->doubleName() ? _controller.assets()->instanceClip(asked->iconStringId() + "_active")
                                          : Ref<DisplayObject>());
    // The badges take 0.3 seconds to fade, so the places begin to change at 0.4, after they are
    // gone.
    schedule(FADE_DELAY, {this, &TopoPracticeController::fadeForAsked});
    // A capital can stand on its country's marker, as Andorra la Vella does: the asked place comes to the top, where
    // a press reaches it.
    _controller.mapController()->raise(asked);
    const auto& levels = _controller.zoomLevels();
    // With levels {1, 2, 4} a place of level 2 is shown at scale 4; without any configured level
    // the scale is 1.
    const double scale = levels.empty() ? 1 : levels.at(std::size_t(asked->zoomLevel()));
    _controller.mapController()->zoomTo(asked->x(), asked->y(), scale, 50);
}

void TopoPracticeController::clickedItem(const Ref<MapItem>& mapItem)
{
    // _animating lets one click through per question; it stays set until nextItem asks again.
    if (_animating || _todo.empty() || _state != RUNNING)
        return;
    _animating = true;
    const auto asked = _todo.front();
    _answers.push_back(make<TopoPracticeAnswerModel>(asked, mapItem));
    const auto map = _controller.mapController();
    const auto score = _controller.topoViewController()->practiceScoreView();
    // The place leaves the list at once, together with the count below, so a state saved during
    // the feedback does not ask it again.
    _todo.erase(_todo.begin());
    // Tells continuePractice that the next question is already booked; otherwise a short pause
    // would bring it at once and cut the feedback short.
    _nextDue = true;
    if (mapItem == asked) {
        map->raise(asked);
        asked->doClickAnimation(AFTER_RIGHT, false);
        doGoodAnimation(asked);
        ++_countGood;
        score->increaseGoodCount();
        schedule(AFTER_RIGHT, {this, &TopoPracticeController::nextItem});
        return;
    }
    // The lower of the two on the map lies on top; on equal height the clicked one.
    const bool clickedLower = mapItem->y() >= asked->y();
    // The place raised last ends on top. With the clicked one at y 120 and the asked one at 80,
    // the asked one is raised first.
    map->raise(clickedLower ? asked : mapItem);
    map->raise(clickedLower ? mapItem : asked);
    doWrongAnimation(mapItem);
    // The cross on the clicked place comes first and the check on the right one 0.8 seconds later,
    // even if the practice is paused in between.
    schedule(CHECK_AFTER_CROSS, {this, [this, asked] {
                                     if (_state != STOPPED)
                                         doGoodAnimation(asked);
                                 }});
    mapItem->doClickAnimation(AFTER_WRONG, false);
    ++_countWrong;
    score->increaseWrongCount();
    schedule(AFTER_WRONG, {this, &TopoPracticeController::nextItem});
}

void TopoPracticeController::pausePractice()
{
    _state = PAUSED;
    // Booked steps keep running during a pause; this flag makes startPractice hold back the first
    // question.
    _pausedInOpening = _opening;
}

void TopoPracticeController::continuePractice()
{
    _state = RUNNING;
    // If the opening is still going on, clearing this lets the booked startPractice ask the first
    // question as usual.
    _pausedInOpening = false;
    // A question that fell due during the pause, or one of a practice restored paused, comes now; during the
    // opening the first one still waits for the places.
    if (!_nextDue && !_opening)
        nextItem();
}

// Clears the lists, counts and displays but leaves _state alone, so stopPractice sets STOPPED
// itself before it calls this.
void TopoPracticeController::resetPractice(bool startAgain)
{
    cancelSteps();
    _opening = _pausedInOpening = false;
    _countGood = _countWrong = 0;
    _todo.clear();
    _selected.clear();
    // Destroying an answer only drops its references to the two places; the places stay on the
    // map.
    for (const auto& answer : std::exchange(_answers, {}))
        answer->destroy();
    _animating = false;
    const auto views = _controller.topoViewController();
    _controller.mapController()->toDefaultPosition();
    if (views) {
        views->practiceCurrentItemView()->setText({});
        views->practiceCurrentItemView()->setIcon({});
        views->practiceScoreView()->reset();
        if (startAgain)
            views->gotoView(TopoViewController::STARTPRACTICEVIEW);
    }
}

void TopoPracticeController::stopPractice()
{
    _state = STOPPED;
    resetPractice();
    _controller.topoViewController()->gotoView(TopoViewController::MAPSTANDARDVIEW);
}

void TopoPracticeController::finishPractice()
{
    cancelSteps();
    _state = STOPPED;
    const auto views = _controller.topoViewController();
    views->gotoView(TopoViewController::PRACTICEANSWERVIEW);
    // Unlike a reset, finishing keeps the answers and counts, because the answer view is filled
    // from them: 7 right and 3 wrong are passed as 7 of 10.
    views->topoPracticeAnswerView()->setData(_answers, _countGood, _countGood + _countWrong);
}

void TopoPracticeController::hideIcons(double seconds)
{
    for (const auto& badge : {_check, _cross}) {
        if (!badge)
            continue;
        // A badge may still be growing from showBadge, and that tween must not run on against the
        // fade.
        Tween::killTweensOf(badge);
        if (seconds <= 0) {
            badge->setVisible(false);
            continue;
        }
        Tween::to(badge, Duration(seconds * 1000), {.autoAlpha = 0});
    }
}

void TopoPracticeController::showBadge(const Ref<Sprite>& badge, const Ref<MapItem>& mapItem, double seconds)
{
    Tween::killTweensOf(badge, true);
    mapItem->addChild(badge);
    const Ref<DisplayObject> icon = mapItem->icon();
    const double half = icon ? icon->getBounds(icon).height() / 2 : 0;
    // The tip meets the upper edge of an icon centred on the place: a height of 30 puts it at y
    // -15. Without an icon it points at the place itself.
    badge->setPosition(0, -half);
    badge->setScale(0);
    badge->setVisible(true);
    // hideIcons may have faded the badge to 0, so its alpha has to be restored before each use.
    badge->setAlpha(1);
    Tween::to(badge, Duration(seconds * 1000), {.scale = 1, .ease = Ease::backOut});
}

void TopoPracticeController::doGoodAnimation(const Ref<MapItem>& mapItem, double seconds)
{
    showBadge(_check, mapItem, seconds);
}

void TopoPracticeController::doWrongAnimation(const Ref<MapItem>& mapItem, double seconds)
{
    showBadge(_cross, mapItem, seconds);
}

// Places are stored by configId, and _todo in its shuffled order, so a reopened practice goes on
// with the same question. Of the answers only the counts are kept.
QJsonObject TopoPracticeController::saveState() const
{
    const auto ids = [](const std::vector<Ref<MapItem>>& items) {
        QJsonArray list;
        for (const auto& item : items)
            list.append(item->configId());
        return list;
    };
    QJsonObject state{{"state", int(_state)},
                      {"countGood", _countGood},
                      {"countWrong", _countWrong},
                      {"mapItemsTodo", ids(_todo)},
                      {"selectedMapItems", ids(_selected)}};
    // The key is left out until a practice has been set up or loaded.
    if (_usedCategories) {
        QJsonArray used;
        for (const int category : *_usedCategories)
            used.append(category);
        state["usedCategories"] = used;
    }
    return state;
}

void TopoPracticeController::loadState(const QJsonObject& data)
{
    cancelSteps();
    const int state = toInt(data["state"]);
    // Any value other than RUNNING or PAUSED counts as STOPPED.
    _state = state == RUNNING || state == PAUSED ? State(state) : STOPPED;
    const auto count = [&data](const char* key) {
        return std::clamp(toInt(data[key]), 0, ZdScoreViewGoodWrong::MAX_COUNT);
    };
    _countGood = count("countGood");
    _countWrong = count("countWrong");
    const int categories = int(_controller.mapController()->itemCategories().size());
    std::vector<int> used;
    // With 4 categories the list [2, 2, 7, -1] is reduced to {2}.
    for (const auto& value : data["usedCategories"].toArray())
        if (value.isDouble() && toInt(value) >= 0 && toInt(value) < categories &&
            std::ranges::find(used, toInt(value)) == used.end())
            used.push_back(toInt(value));
    _usedCategories = used;
    // The chosen places are rebuilt from the categories; the saved selectedMapItems list is not
    // read here.
    _selected = itemsOf(used);
    _todo.clear();
    for (const auto& id : data["mapItemsTodo"].toArray()) {
        const auto found =
            std::ranges::find_if(_selected, [&id](const auto& item) { return item->configId() == id.toString(); });
        // Ids that match no chosen place are dropped, as are repeats, so a place is not asked
        // twice.
        if (found != _selected.end() && std::ranges::find(_todo, *found) == _todo.end())
            _todo.push_back(*found);
    }
    // Only a practice still bringing its places onto the map is in the practice view and not yet running: it goes on
    // with its first question.
    if (_state == STOPPED && !_todo.empty())
        _state = RUNNING;
    // A restored practice tells places of one name apart as the one that was set up did.
    markDoubleNames(_selected);
    const auto score = _controller.topoViewController()->practiceScoreView();
    score->setCurrentCount({});
    score->setTodoCount(QString::number(_selected.size()));
    score->setGoodCount(QString::number(_countGood));
    score->setWrongCount(QString::number(_countWrong));
    // When paused this asks nothing and leaves the question to continuePractice; when running with
    // an empty list it ends the practice.
    nextItem();
}

void TopoPracticeController::destroy()
{
    // Steps still booked would work on places and badges that are let go below.
    cancelSteps();
    for (const auto& answer : std::exchange(_answers, {}))
        answer->destroy();
    _todo.clear();
    _selected.clear();
    _check = {};
    _cross = {};
    _usedCategories.reset();
}

} // namespace vistrel
