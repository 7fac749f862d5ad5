#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/DataController.h"
#include "plugins/vistrelLoadSave/logic/SearchController.h"

namespace vistrel {

class FileTypeRow;
class ZdCheckbox;
class ZdStepSlider;

/// The panel under the search bar: kinds of file, where and what to search, and ages. Kinds and ages go to the search
/// controller as they change.
class SearchBarAdvancedView final : public Sprite {
public:
    static constexpr QSizeF SIZE{534, 418};

    SearchBarAdvancedView(const Ref<DataController>& data, const Callback<void()>& onSearch);
    ~SearchBarAdvancedView() override;

    /// Without any, all of them. A single kind cannot be changed.
    void selectTypeItemsByID(const std::vector<int>& ids);
    void clearAges();
    const Ref<ZdCheckbox>& cbSearchInAllFolders() const { return _allFolders; }
    const Ref<ZdCheckbox>& cbSearchOnUsername() const { return _userName; }

    void destroy() override;

private:
    void addTypeList(const std::vector<FileTypeModel>& types);
    void reportTypes();
    void reportAges();

    Ref<SearchController> _search;
    Ref<FileTypeRow> _selectAll;
    std::vector<Ref<FileTypeRow>> _types;
    Ref<ZdCheckbox> _allFolders, _userName;
    Ref<ZdStepSlider> _ages;
};

} // namespace vistrel
