#pragma once

#include "board/draw/models/DrawingModel.h"

namespace vistrel {

class Vistrel;

/// Puts freehand strokes on the page and, when the pen is put away, joins those written close together in time and
/// place, so that a word is one object.
class DrawGroupRecorder {
public:
    explicit DrawGroupRecorder(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Makes a stroke that was drawn on the stage a page object under the same pixels, and records it.
    void placeAndRecord(const Ref<DrawingModel>& stroke);
    /// The stroke has its release time, its bounds on the page and its page object.
    void recordDrawing(const Ref<DrawingModel>& stroke) { _recording.push_back(stroke); }
    /// Each group is one undo step. Empties the recording.
    void convertRecordedDrawingsToGroups();

private:
    Vistrel& _mainApp;
    std::vector<Ref<DrawingModel>> _recording;
};

} // namespace vistrel
