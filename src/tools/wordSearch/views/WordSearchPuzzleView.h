#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/wordSearch/rules/WordSearchGrid.h"

#include <map>

namespace vistrel {

class MouseEvent;
class Shape;
class Stage;
class TextField;
class TouchEvent;
class WordSearchDocClass_459;

namespace wordsearch {

class WordSearchRewardView;

/// The grid of letters with the list of words beside it. Pupils drag across the grid, with the mouse or several
/// fingers at once, to mark the words they find; the last one brings the reward.
class WordSearchPuzzleView final : public Sprite,
                                   public virtual IActivateListeners,
                                   public virtual IDestroyableComponent {
public:
    static constexpr double SPACING = 20;

    explicit WordSearchPuzzleView(WordSearchDocClass_459& tool);

    /// A new grid, unless the grid is a restored one.
    void createPuzzleFromSettings(const WordSearchSettingsModel& settings, bool fromLoadState = false);
    /// The same words in a new grid, none found.
    void resetPuzzle();
    void emptyPuzzle();
    void prepareToPrint(bool solution);
    void restoreAfterPrint(bool solution);
    void prepareForThumb();
    void restoreAfterThumb();
    void loadState(const Grid& grid, const WordSearchSettingsModel& settings);
    const Grid& saveState() const { return _grid; }
    void activateListeners(bool on) override;
    void destroy() override;

    WordSearchDocClass_459& doc() const { return _tool; }
    const Ref<Sprite>& sprLetterHolder() const { return _board; }
    const Ref<Sprite>& sprLinesHolder() const { return _lines; }
    const Ref<WordSearchRewardView>& sprRewardHolder() const { return _reward; }
    /// Without the closing animation.
    void removeReward();
    const std::vector<Ref<TextField>>& wordLabels() const { return _labels; }
    /// Where a cell's centre is on the stage.
    QPointF cellOnStage(Cell cell) const;

private:
    struct Selection {
        Cell start;
        Cell last;
        Ref<Shape> line;
    };

    void createLetterLabels();
    void createWordsList();
    void drawLine(Shape& line, Cell start, Cell end, Rgb color) const;
    void markFound(std::size_t used);
    void unmarkAll();
    void remark();
    Cell cellAt(QPointF stagePoint) const;
    void press(const QString& pointer, QPointF stagePoint);
    void move(const QString& pointer, QPointF stagePoint);
    void release(const QString& pointer);
    void showReward();
    void closeReward();
    void onMouseDown(MouseEvent& event);
    void onMouseMove(MouseEvent& event);
    void onMouseUp(MouseEvent& event);
    void onTouchBegin(TouchEvent& event);
    void onTouchMove(TouchEvent& event);
    void onTouchEnd(TouchEvent& event);

    WordSearchDocClass_459& _tool;
    WordSearchSettingsModel _settings;
    Grid _grid;
    Ref<Sprite> _board, _lines, _letters, _list, _strikes;
    std::vector<Ref<TextField>> _labels;
    std::vector<std::optional<std::size_t>> _labelWords;
    Ref<WordSearchRewardView> _reward;
    std::map<QString, Selection> _selections;
    Weak<Stage> _listenedStage;
    int _touchCount = 0;
    bool _listening = false;
    bool _mouseListening = false;
};

} // namespace wordsearch
} // namespace vistrel
