#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/topo/labelDataModel.h"

namespace vistrel {

class TextField;

/// A name on the simple map. A label with an icon is a button: pressing the icon shows or hides its name.
class topoLabel final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit topoLabel(labelDataModel model);

    void toggleLabel(bool show);
    /// Whether the icon takes presses.
    void toggleButton(bool on);
    bool labelShown() const;
    QString text() const { return _model.text; }
    /// The name on its white plate.
    Ref<Sprite> namePlate() const { return _name; }
    void destroy() override;

private:
    void pressed(class MouseEvent& event);

    labelDataModel _model;
    Ref<Sprite> _name = addChild(make<Sprite>());
    Ref<TextField> _field;
    bool _buttonOn = true;
};

} // namespace vistrel
