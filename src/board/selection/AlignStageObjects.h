#pragma once

#include "platform/object/Object.h"

#include <QString>

#include <vector>

namespace vistrel {

class StageObject;
class Vistrel;

/// Arranges objects that lie directly on the page, by their turned bounds and without their building blocks.
class AlignStageObjects final : public virtual Object {
public:
    using Objects = std::vector<Ref<StageObject>>;

    explicit AlignStageObjects(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// `alignType` is "alignLeft", "alignRight", "alignTop", "alignBottom", "alignVerticalCenter",
    /// "alignHorizontalCenter", "alignSameSize" (that of the smallest) or "alignDistribute" (shuffled over a grid of
    /// one sector). False, with nothing moved, for fewer than two objects or a grid that does not fit.
    bool align(const QString& alignType, const Objects& objects);

private:
    bool distribute(Objects objects);
    void reportTooLarge();

    Vistrel& _mainApp;
};

} // namespace vistrel
