/*
 * Reads the curriculum's objectives and folder paths from JSON into plain value types. A main
 * category comes either with sub-categories or with a direct list of objectives, and offers all of
 * them in `items` both ways.
 */
#include "plugins/vistrelLoadSave/models/ReferenceModels.h"

#include "platform/data/Values.h"

namespace vistrel {

CoreObjectiveItemModel CoreObjectiveItemModel::fromJson(const QJsonObject& entry)
{
    // The "0x" marks the digits as hexadecimal: "FF8800" is converted as "0xFF8800".
    return {toInt(entry["id"]), toText(entry["number"]), toUint("0x" + toText(entry["color"])), toText(entry["text"])};
}

CoreObjectiveMainCatModel CoreObjectiveMainCatModel::fromJson(const QJsonObject& entry)
{
    CoreObjectiveMainCatModel category{toInt(entry["id"]), toText(entry["title"]), toText(entry["icon"])};
    category.children = readList(entry["children"], [](const QJsonObject& child) {
        return CoreObjectiveSubCatModel{toInt(child["id"]), toText(child["title"]),
                                        readList(child["items"], CoreObjectiveItemModel::fromJson)};
    });
    for (const CoreObjectiveSubCatModel& child : category.children)
        category.items.insert(category.items.end(), child.items.begin(), child.items.end());
    // Tests for the key, not for entries: an empty "children" array still leaves hasSubjects true.
    if (!entry.contains("children") && entry.contains("items")) {
        category.hasSubjects = false;
        category.items = readList(entry["items"], CoreObjectiveItemModel::fromJson);
    }
    return category;
}

const CoreObjectiveSubCatModel* CoreObjectiveMainCatModel::getCoreObjectiveSubCatByID(int subCatID) const
{
    // The result points into `children` and is valid only while that list stays unchanged.
    return findByID(children, subCatID);
}

std::vector<SimpleFolderModel> readFolderPath(const QJsonValue& list)
{
    return readList(list, [](const QJsonObject& entry) {
        return SimpleFolderModel{toText(entry["key"]), toText(entry["title"]), toUint(entry["right"]),
                                 toText(entry["icon"])};
    });
}

} // namespace vistrel
