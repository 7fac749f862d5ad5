#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/mab/models/MABFinishSumModel.h"

#include <vector>

namespace vistrel {

class MABFinishRow;
class MABViewController;
class ZdLabelSizeColor;
class ZdThrowScroll;

/// The end of a practice: every exercise with the user's answer, the right one and a mark. A press on a line looks
/// back at that exercise. More than ten lines scroll.
class MABFinishView final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    static constexpr int FLAT_ROWS = 10;

    MABFinishView(MABViewController& controller, double width, double height);

    void buildView(const std::vector<MABFinishSumModel>& finishData, unsigned mode);
    const std::vector<MABFinishSumModel>& finishData() const { return _finishData; }
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void clear();

    MABViewController& _controller;
    std::vector<MABFinishSumModel> _finishData;
    Ref<Sprite> _panel = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _title, _practiceName, _nr, _sum, _userAnswer, _rightAnswer;
    Ref<Sprite> _list;
    Ref<ZdThrowScroll> _scroll;
    std::vector<Ref<MABFinishRow>> _rows;
};

} // namespace vistrel
