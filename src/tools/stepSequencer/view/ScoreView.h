#pragma once

#include "platform/display/Sprite.h"
#include "tools/stepSequencer/rules/MusicScore.h"

#include <map>

namespace vistrel {

class BitmapData;
class MouseEvent;
class Shape;
class Stage;

/// The window onto the music paper: 38 of its 240 columns at a time, on which a press paints or erases notes for the
/// whole stroke, with the playhead over the column that sounds.
class ScoreView final : public Sprite {
public:
    static constexpr double CELL = 20;
    static constexpr double VISIBLE_WIDTH = 760;
    static constexpr double HEIGHT = CELL * MusicScore::ROWS;
    static constexpr double MEASURE_WIDTH = CELL * MusicScore::STEPS_PER_MEASURE;
    static constexpr double MAX_OFFSET = CELL * MusicScore::COLUMNS - VISIBLE_WIDTH;
    static constexpr std::uint32_t NOTE_COLOUR = 0x2265AE;
    static constexpr double NOTE_ALPHA = double(0x88) / 0xFF;
    static constexpr std::uint32_t PLAYHEAD_COLOUR = 0xFCBD2D;

    explicit ScoreView(const Ref<BitmapData>& measure);

    const MusicScore& score() const { return _score; }
    /// Replaces every cell at once; the next stroke paints.
    void load(const MusicScore& score);
    void clear() { load({}); }

    void setPlayhead(int column);
    int playhead() const { return _playhead; }
    /// Pixels of score scrolled out of sight to the left, from 0 to MAX_OFFSET.
    void setOffset(double offset);
    double offset() const { return _offset; }
    std::size_t squareCount() const { return _squares.size(); }

    void destroy() override;

private:
    void press(MouseEvent& event);
    void move(MouseEvent& event);
    void release(MouseEvent& event);
    void endStroke();
    /// The cell under a point of the stage, if it lies on the visible score.
    std::optional<std::pair<int, int>> cellAt(QPointF stagePoint) const;
    void paint(int column, int row, bool on);

    MusicScore _score;
    Ref<BitmapData> _measure;
    Ref<Shape> _background;
    Ref<Sprite> _sheet;
    Ref<Sprite> _notes;
    Ref<Shape> _playheadShape;
    std::map<int, Ref<Shape>> _squares;
    Weak<Stage> _strokeStage;
    bool _paintValue = true;
    double _offset = 0;
    int _playhead = 0;
};

} // namespace vistrel
