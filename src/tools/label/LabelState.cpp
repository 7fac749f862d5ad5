/*
 * Turns a label into a one-element XML state and back. The text is escaped on writing and
 * unescaped on reading, and only the exact word "true" reads as visible.
 */
#include "tools/label/LabelState.h"

#include "platform/data/Values.h"

namespace vistrel::LabelState {

QString stateText(const Label& label)
{
    return QString(R"(<saveState><labelText myLabelText="%1" visible="%2" /></saveState>)")
        .arg(escape(label.text), label.visible ? "true" : "false");
}

std::optional<Label> read(const Xml& state)
{
    const Xml element = state.child("labelText");
    if (!element || !element.hasAttribute("myLabelText"))
        return std::nullopt;
    return Label{.text = unescape(element.attribute("myLabelText")), .visible = element.attribute("visible") == "true"};
}

} // namespace vistrel::LabelState
