#pragma once

#include "plugins/vistrelLoadSave/view/VistrelLoadSaveWidget.h"

namespace vistrel {

class SearchBarView;

/// The screen on which a file is searched for and opened.
class VistrelLoadWidget final : public VistrelLoadSaveWidget {
public:
    VistrelLoadWidget(VistrelLoadSaveDocClass& browser, QSizeF size);

    /// Does nothing while the hits of a search in all folders show.
    void clearSearch();
    /// Ends any search, and lists only those kinds of file, or without any all. A single kind cannot be changed.
    void offerFileTypes(const std::vector<int>& ids);

protected:
    void folderChanged() override;

private:
    Ref<SearchBarView> _searchBar;
};

} // namespace vistrel
