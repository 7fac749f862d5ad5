#pragma once

#include "plugins/vistrelLoadSave/logic/PathController.h"
#include "plugins/vistrelLoadSave/view/search/SearchBarAdvancedView.h"

namespace vistrel {

class KeyboardEvent;
class MouseEvent;
class ZdButton;
class ZdInputField;

/// The keyword field with its buttons, at the right end of its width, and the panel that slides out under it.
class SearchBarView final : public Sprite {
public:
    static constexpr double WIDTH = SearchBarAdvancedView::SIZE.width();

    explicit SearchBarView(const Ref<PathController>& path);

    /// Ends the search, goes back to the kinds on offer, and closes the panel at once.
    void clear();
    /// Also clears.
    void offerFileTypes(const std::vector<int>& ids);
    void setEnabled(bool enabled);

    void destroy() override;

private:
    SearchController& settings() const { return *_path->dataController()->searchController(); }
    void slidePanel(bool open, bool animate = true);
    double shownHeight() const { return _panel->scrollRect()->height(); }
    void showPanelTo(double height);
    void releasedOnStage(MouseEvent& event);
    void keyReleased(KeyboardEvent& event);
    void search();

    Ref<PathController> _path;
    Ref<SearchBarAdvancedView> _panel;
    Ref<ZdInputField> _keyword;
    Ref<ZdButton> _toggle, _search;
    Weak<Stage> _watchedStage;
    std::vector<int> _offeredTypes;
    bool _open = false;
};

} // namespace vistrel
