#pragma once

#include "platform/data/Values.h"
#include <QJsonObject>

namespace vistrel {

/// One user type in one target group, such as a teacher in primary education.
struct TargetTypeModel {
    static TargetTypeModel fromJson(const QJsonObject& entry)
    {
        return {toInt(entry["id"]), toText(entry["type"]).toUpper(), toText(entry["targetgroup"]).toUpper(),
                toText(entry["type_title"]), toText(entry["targetgroup_title"])};
    }

    int id = 0;
    QString userTypeID;
    QString targetGroupID;
    QString userTypeTitle;
    QString targetGroupTitle;
};

} // namespace vistrel
