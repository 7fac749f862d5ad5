/*
 * Wraps one self-sizing text field and switches the pointer off for the field, the sprite and its
 * children.
 */
#include "widgets/ui/labels/ZdLabelSimple.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

ZdLabelSimple::ZdLabelSimple(const QString& text)
    : _field(addChild(make<TextField>(
          {.text = text, .format = BaseStyles::uiTextFormat(), .autoSize = AutoSize::Left, .mouseEnabled = false})))
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

} // namespace vistrel
