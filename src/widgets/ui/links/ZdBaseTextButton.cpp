/*
 * Builds the text field that is the button's whole face, sized to its HTML and set in the house
 * format unless one is passed.
 */
#include "widgets/ui/links/ZdBaseTextButton.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

ZdBaseTextButton::ZdBaseTextButton(const QString& html, const std::optional<TextFormat>& format)
    : _field(addChild(make<TextField>({.text = html,
                                       .format = format.value_or(BaseStyles::uiTextFormat()),
                                       .autoSize = AutoSize::Left,
                                       .html = true})))
{}

} // namespace vistrel
