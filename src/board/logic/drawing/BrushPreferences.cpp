/*
 * Reads and writes a tool's colours and brush size through the shared PreferenceManager, under
 * keys made of the tool's prefix and a fixed ending. The store methods pass values on unchecked;
 * loadInto() checks each one by itself, so one bad value does not keep the others from loading.
 */
#include "board/logic/drawing/BrushPreferences.h"

#include "board/stageObjects/support/StrokeElement.h"
#include "core/config/PreferenceManager.h"
#include "platform/data/Values.h"

#include <optional>

namespace vistrel {

void BrushPreferences::loadInto(BrushSettings& brush) const
{
    // Stored preferences come from the account service: a value that no menu can choose leaves the tool's own.
    const auto stored = [&](const char* name, double least, double most) -> std::optional<double> {
        const QJsonValue value = PreferenceManager::getInstance()->getProperty(_prefix + name);
        const double number = toNumber(value);
        // Null is tested by itself because 0 is a valid colour, black. NaN fails both comparisons
        // and is refused too.
        return !value.isNull() && number >= least && number <= most ? std::optional(number) : std::nullopt;
    };
    if (const auto color = stored("Color", 0, 0xFFFFFF))
        brush.lineColor = Rgb(*color);
    if (const auto color = stored("FillColor", 0, 0xFFFFFF))
        brush.fillColor = Rgb(*color);
    if (const auto size = stored("BrushSize", 0.1, StrokeElement::WIDEST_BRUSH))
        brush.brushSize = *size;
}

void BrushPreferences::storeLineColor(Rgb color) const
{
    PreferenceManager::getInstance()->setProperty(_prefix + "Color", qint64(color));
}

void BrushPreferences::storeFillColor(Rgb color) const
{
    PreferenceManager::getInstance()->setProperty(_prefix + "FillColor", qint64(color));
}

void BrushPreferences::storeBrushSize(double size) const
{
    // A size below 0.1 is stored as it is, but loadInto() will pass over it.
    PreferenceManager::getInstance()->setProperty(_prefix + "BrushSize", size);
}

} // namespace vistrel
