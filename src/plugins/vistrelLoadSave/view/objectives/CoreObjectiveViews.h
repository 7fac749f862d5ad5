#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/models/ReferenceModels.h"

namespace vistrel {

class ZdButton;
class ZdFlyoutArea;
class ZdThrowScroll;

using CoreObjectives = std::vector<CoreObjectiveItemModel>;

/// A square in the objective's colour with its number on it.
Ref<Sprite> createObjectiveChip(const CoreObjectiveItemModel& objective, double side);

/// A box in which objectives scroll, each with its wording.
class CoreObjectivesListView final : public Sprite {
public:
    /// Without a callback the rows do not react.
    explicit CoreObjectivesListView(QSizeF size, const Callback<void(int id)>& onClicked = {});

    /// Starts at the top.
    void fill(const CoreObjectives& objectives);
    /// Dims the rows of those ids, and no others.
    void markChosen(const std::vector<int>& ids);
    void destroy() override;

private:
    Ref<ZdThrowScroll> _scroll;
    std::vector<std::pair<int, Ref<Sprite>>> _rows;
    Callback<void(int)> _onClicked;
};

/// A file's objectives as chips, with a button that shows their wording.
class SmallCoreObjectiveList final : public Sprite {
public:
    explicit SmallCoreObjectiveList(int chipsPerLine);

    void update(const CoreObjectives& objectives);
    void destroy() override;

private:
    void toggleList();

    Ref<Sprite> _chips = addChild(make<Sprite>());
    Ref<ZdButton> _info;
    Ref<CoreObjectivesListView> _list;
    Ref<ZdFlyoutArea> _flyout;
    int _chipsPerLine;
};

} // namespace vistrel
