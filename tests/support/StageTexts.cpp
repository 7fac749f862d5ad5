/*
 * Looks up text fields among the shown objects, so hidden ones do not count; an exact match is
 * needed, and the topmost wins.
 */
#include "platform/text/TextField.h"
#include "support/StageTest.h"

namespace vistrel {

Ref<DisplayObject> StageDriver::findByText(const QString& text) const
{
    auto fields = findAll<TextField>();
    std::erase_if(fields, [&](const auto& field) { return field->text() != text; });
    return fields.empty() ? nullptr : fields.back();
}

QStringList StageDriver::shownTexts() const
{
    QStringList texts;
    for (const auto& field : findAll<TextField>()) {
        // Empty fields would only clutter the list.
        if (field->length() > 0)
            texts.append(field->text());
    }
    return texts;
}

} // namespace vistrel
