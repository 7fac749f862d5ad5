#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MapItem;
class TopoController;
class TopoPracticeAnswerModel;

/// The practice: it names the items of the chosen categories one at a time, in random order, and judges the click
/// on the map; each item is asked once, and the answers are shown at the end.
class TopoPracticeController final : public virtual Object, public virtual IDestroyableComponent {
public:
    enum State { STOPPED = 0, RUNNING = 1, PAUSED = 2 };

    explicit TopoPracticeController(TopoController& controller) : _controller(controller) {}

    void init();
    void setupPractice(const std::vector<int>& useCategories);
    void startPractice();
    void nextItem();
    void clickedItem(const Ref<MapItem>& mapItem);
    void pausePractice();
    /// Runs on, and asks the next item when no step towards it is on its way.
    void continuePractice();
    void resetPractice(bool startAgain = false);
    void stopPractice();
    void finishPractice();
    void hideIcons(double seconds);
    void doGoodAnimation(const Ref<MapItem>& mapItem, double seconds = 0.5);
    void doWrongAnimation(const Ref<MapItem>& mapItem, double seconds = 0.5);

    State state() const { return _state; }
    int countGood() const { return _countGood; }
    int countWrong() const { return _countWrong; }
    const std::vector<Ref<MapItem>>& itemsTodo() const { return _todo; }
    const std::vector<Ref<MapItem>>& selectedItems() const { return _selected; }
    const std::vector<Ref<TopoPracticeAnswerModel>>& answers() const { return _answers; }
    Ref<Sprite> checkBadge() const { return _check; }
    Ref<Sprite> crossBadge() const { return _cross; }

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    Ref<Sprite> makeBadge(const char* icon, Rgb colour) const;
    void showBadge(const Ref<Sprite>& badge, const Ref<MapItem>& mapItem, double seconds);
    std::vector<Ref<MapItem>> itemsOf(const std::vector<int>& categories) const;
    void schedule(double seconds, const Callback<void()>& step);
    void cancelSteps();
    void fadeForAsked();
    static void markDoubleNames(const std::vector<Ref<MapItem>>& items);

    TopoController& _controller;
    State _state = STOPPED;
    std::optional<std::vector<int>> _usedCategories;
    int _countGood = 0, _countWrong = 0;
    std::vector<Ref<MapItem>> _todo;
    std::vector<Ref<MapItem>> _selected;
    std::vector<Ref<TopoPracticeAnswerModel>> _answers;
    Ref<Sprite> _check;
    Ref<Sprite> _cross;
    bool _animating = false;
    /// A step towards the next question is on its way.
    bool _nextDue = false;
    /// The places are still coming onto the map, and the first question waits for them.
    bool _opening = false;
    /// The practice was paused before its first question: going on asks it.
    bool _pausedInOpening = false;
    std::vector<std::uint64_t> _steps;
};

} // namespace vistrel
