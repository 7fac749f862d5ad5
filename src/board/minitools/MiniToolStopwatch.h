#pragma once

#include "board/minitools/MiniTool.h"

namespace vistrel {

class StopwatchFace;
class ZdButton;

/// The stopwatch, with an analogue and a digital face. It runs on whatever the tool mode is.
class MiniToolStopwatch final : public MiniTool {
public:
    explicit MiniToolStopwatch(Vistrel& mainApp);

    /// Resets a running watch; a stopped one keeps its reading.
    void deactivateTool() override;
    void destroy() override;

private:
    Ref<ZdButton> addButton(const Callback<void()>& onClick, QPointF at);
    void toggleRunning() { setRunning(!_zeroTime); }
    void setRunning(bool running);
    void tick();
    void reset();
    void switchFace();
    void showFace();

    Ref<StopwatchFace> _shownFace;
    Ref<StopwatchFace> _otherFace;
    Ref<ZdButton> _startButton;
    Ref<ZdButton> _faceButton;
    /// Milliseconds.
    std::int64_t _reading = 0;
    /// While it runs: the clock time at which it would have read 0.
    std::optional<std::int64_t> _zeroTime;
};

} // namespace vistrel
