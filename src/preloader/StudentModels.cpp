/*
 * Turns the JSON of one school into its model, with the classes inside it and the pupils inside
 * those. Missing lists give empty vectors, as toArray() yields an empty array for them.
 */
#include "preloader/StudentModels.h"

#include "platform/data/Values.h"

namespace vistrel::preloader {

namespace {

StudentModel entryOf(const QJsonValue& entry, const char* titleKey)
{
    return {toInt(entry["id"]), toText(entry[titleKey]).trimmed(), toText(entry["avatar"])};
}

} // namespace

StudentGroupModel StudentGroupModel::fromJson(const QJsonObject& school)
{
    // Only the title of the base part is filled, so a school keeps id 0 and an empty avatar.
    StudentGroupModel model{{.title = toText(school["title"]).trimmed()},
                            toText(school["targetgroup"]).toUpper(),
                            toText(school["schoolkey"])};
    for (const QJsonValue group : school["student_groups"].toArray()) {
        model.classes.push_back({entryOf(group, "title"), toText(group["login_type"]).toUpper() == "PASSWORD"});
        // The class is already in the vector, so back() is the one these pupils belong to.
        for (const QJsonValue pupil : group["students"].toArray())
            model.classes.back().students.push_back(entryOf(pupil, "fullname"));
    }
    return model;
}

} // namespace vistrel::preloader
