/*
 * Answers text lookups from the language reply last taken, and spreads that reply's update notice,
 * button flag and pupils over the public fields that the views read.
 */
#include "preloader/PreloaderSharedConfig.h"

#include "core/util/text/LanguageObject.h"

namespace vistrel::preloader {

QString PreloaderSharedConfig::text(const QString& key) const
{
    return _lang.contains(key) ? toText(_lang[key]) : LanguageObject::MISSING_MARKER + key;
}

void PreloaderSharedConfig::setLang(const QJsonObject& language)
{
    _lang = language;
    const int update = toInt(language["updateType"]);
    // Any number but 0 and 2 counts as an offer, so 1 and 3 both do.
    updateType = update == 0 ? Update::None : update == 2 ? Update::Required : Update::Offered;
    if (language.contains("show_schools_button"))
        showStudentButton = language["show_schools_button"].toBool();
    const QJsonValue pupils = language["student_data"];
    // An object without a groups array keeps the earlier schools, and the loop below then adds
    // none.
    if (!pupils.isObject() || pupils["groups"].isArray())
        studentGroups.clear();
    for (const QJsonValue school : pupils["groups"].toArray())
        studentGroups.push_back(StudentGroupModel::fromJson(school.toObject()));
}

} // namespace vistrel::preloader
