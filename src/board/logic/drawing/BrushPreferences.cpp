#include "board/logic/drawing/BrushPreferences.h"

#include "core/config/PreferenceManager.h"
#include "platform/data/Values.h"

namespace vistrel {

void BrushPreferences::loadInto(BrushSettings& brush) const
{
    const auto load = [&](const char* name, auto& field, auto convert) {
        if (const QJsonValue value = PreferenceManager::getInstance()->getProperty(_prefix + name); !value.isNull())
            field = convert(value);
    };
    load("Color", brush.lineColor, toUint);
    load("FillColor", brush.fillColor, toUint);
    load("BrushSize", brush.brushSize, toNumber);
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
    PreferenceManager::getInstance()->setProperty(_prefix + "BrushSize", size);
}

} // namespace vistrel
