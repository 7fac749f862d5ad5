#pragma once

#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/data/Values.h"
#include "platform/display/Sprite.h"
#include "tools/clock/rules/ClockWords.h"

#include <QJsonObject>

namespace vistrel {

/// What the views of a clock tool need of it.
struct ClockContext {
    Ref<LanguageObject> lang;
    QJsonObject config;
    Weak<IIconsIntFace> icons;
    /// The strip along the bottom, if the tool has one.
    Weak<Sprite> menu;

    QString text(const QString& key) const { return lang->get(key); }
    ClockWords words() const { return {lang, toBool(config["englishClock"])}; }
    bool startsWith12Hours() const { return toBool(config["startWith12HourClock"]); }
};

} // namespace vistrel
