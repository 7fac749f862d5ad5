#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class ZdLabelSizeColor;

/// One line of the finish list: the exercise's number, its sum where there is one, the two answers and a mark. A
/// press on it calls back with the exercise's index.
class MABFinishRow final : public Sprite, public virtual IDestroyableComponent {
public:
    struct Options {
        double width = 730;
        QString number;
        QString userAnswer;
        QString rightAnswer;
        Ref<DisplayObject> mark;
        Callback<void(int)> onPress;
        /// Empty outside the practice of sums.
        QString sum;
    };

    explicit MABFinishRow(const Options& options);

    Ref<ZdLabelSizeColor> lblSum, lblUserAnswer, lblRightAnswer;
    void destroy() override;

private:
    Callback<void(int)> _onPress;
    int _index;
};

} // namespace vistrel
