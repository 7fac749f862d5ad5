#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class TopoViewController;
class ZdButton;
class ZdCheckbox;

/// The choice of categories before a practice, with a box that chooses them all and the start button.
class TopoStartPracticeView final : public Sprite, public virtual IDestroyableComponent {
public:
    TopoStartPracticeView(TopoViewController& views, double width, double height);

    std::vector<int> chosen() const;
    void choose(int index, bool on);
    void start();
    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    void changed();

    TopoViewController& _views;
    std::vector<Ref<ZdCheckbox>> _boxes;
    Ref<ZdCheckbox> _all;
    Ref<ZdButton> _start;
};

} // namespace vistrel
