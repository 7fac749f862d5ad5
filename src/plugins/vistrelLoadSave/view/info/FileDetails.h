#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/DataController.h"

namespace vistrel {

class SmallCoreObjectiveList;
class TextField;

/// The column of texts on a file: title, description, rating, owner, date, ages and core objectives.
class FileDetails final : public Sprite {
public:
    FileDetails(const Ref<DataController>& data, double width);

    /// What a listing knows; an empty file clears the column.
    void showTitle(const Ref<FileModel>& file);
    void showAll(const Ref<FileModel>& file);
    void destroy() override;

    /// `pattern` holds "$min" and "$max".
    static QString ageText(QString pattern, int minAge, int maxAge);

private:
    void addRows(const FileModel& file);

    Ref<DataController> _data;
    double _width;
    Ref<Sprite> _texts = addChild(make<Sprite>());
    Ref<SmallCoreObjectiveList> _chips;
};

} // namespace vistrel
