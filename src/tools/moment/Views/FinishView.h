#pragma once

#include "platform/display/Sprite.h"
#include "tools/moment/Interfaces/PracticeModeInterface.h"

namespace vistrel {

class MomentDocClass_476;

namespace moment {

struct ExerciseDataModel;

/// The results of a run: a row for each exercise with its number, whether it was good, both moments and, with
/// fewest weights, the pupil's number of weights beside the least. A press on a row opens that exercise again.
class FinishView final : public Sprite {
public:
    static constexpr int ROWS_A_COLUMN = 13;
    static constexpr double ROW_HEIGHT = 26, ROW_GAP = 3, COLUMN_WIDTH = 390;
    /// Room above the first row for the headings; the last row ends above the score card, which reaches up over the
    /// field's lower edge.
    static constexpr double TOP = 24, LAST_ROW_BOTTOM = 405;

    FinishView(const Ref<MomentDocClass_476>& tool, double width, double height);

    void buildView(const std::vector<ExerciseDataModel>& records, PracticeModeInterface::Mode mode);
    int rowCount() const { return int(_rows.size()); }
    Ref<Sprite> row(int index) const { return _rows.at(std::size_t(index)); }
    void destroy() override;

private:
    Ref<Sprite> makeRow(const ExerciseDataModel& record, int index, PracticeModeInterface::Mode mode);

    Weak<MomentDocClass_476> _tool;
    double _width;
    double _height;
    std::vector<Ref<Sprite>> _rows;
};

} // namespace moment
} // namespace vistrel
