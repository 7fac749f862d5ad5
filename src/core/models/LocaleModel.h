#pragma once

#include "platform/data/Values.h"
#include <QJsonObject>

namespace vistrel {

/// A language that the user may choose.
struct LocaleModel {
    static LocaleModel fromJson(const QJsonObject& entry)
    {
        return {toInt(entry["id"]), toText(entry["title"]), toText(entry["code"])};
    }

    int id = 0;
    QString title;
    /// Such as "nl_NL".
    QString code;
};

} // namespace vistrel
