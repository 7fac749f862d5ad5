#pragma once

#include "core/models/FileDataModel.h"
#include "platform/graphics/Color.h"

#include <QJsonObject>

// The lists that the file service sends once, at the start.
namespace vistrel {

/// A kind of file; FileTypes names the ids.
struct FileTypeModel {
    int id = 0;
    QString title;
    /// The tool that opens it; 0 for the program itself.
    int toolID = 0;
    QString icon;
};

struct SortOrderModel {
    int id = 0;
    QString text;
};

/// A publisher whose material is in the store.
struct ExternalContentModel {
    int id = 0;
    QString title;
};

/// A goal of the curriculum, with which a file can be labelled.
struct CoreObjectiveItemModel {
    static CoreObjectiveItemModel fromJson(const QJsonObject& entry);

    int id = 0;
    /// Its short code.
    QString number;
    Rgb color = 0;
    QString text;
};

struct CoreObjectiveSubCatModel {
    int id = 0;
    QString title;
    std::vector<CoreObjectiveItemModel> items;
};

struct CoreObjectiveMainCatModel {
    static CoreObjectiveMainCatModel fromJson(const QJsonObject& entry);
    /// Null if there is none.
    const CoreObjectiveSubCatModel* getCoreObjectiveSubCatByID(int subCatID) const;

    int id = 0;
    QString title;
    QString icon;
    std::vector<CoreObjectiveSubCatModel> children;
    /// All its objectives, those of its children included.
    std::vector<CoreObjectiveItemModel> items;
    /// False when it lists its objectives directly.
    bool hasSubjects = true;
};

/// The first entry with that id, or null.
template <class Model>
const Model* findByID(const std::vector<Model>& list, int id)
{
    const auto found = std::ranges::find(list, id, &Model::id);
    return found == list.end() ? nullptr : &*found;
}

/// What `read` makes of each object of a JSON array; empty for anything but an array.
template <class Read>
auto readList(const QJsonValue& list, Read read)
{
    std::vector<decltype(read(QJsonObject()))> models;
    for (const QJsonValue entry : list.toArray())
        models.push_back(read(entry.toObject()));
    return models;
}

std::vector<SimpleFolderModel> readFolderPath(const QJsonValue& list);

} // namespace vistrel
