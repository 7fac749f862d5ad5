#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace vistrel {

/// A bare caption, as large as its text, that never takes the pointer.
class ZdLabelSimple : public Sprite, public virtual IDestroyableComponent {
public:
    explicit ZdLabelSimple(const QString& text = {});

    QString text() const { return _field->text(); }
    void setText(const QString& text) { _field->setText(text); }
    void destroy() override { removeChildren(); }

private:
    Ref<TextField> _field;
};

} // namespace vistrel
