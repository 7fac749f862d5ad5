#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"

#include <array>

namespace vistrel {

class FlyoutBuildingBlock;
class FlyoutLinkTo;
class FlyoutStyle;
class StageObjectExtended;
class Vistrel;
class ZdButton;
class ZdFlyoutArea;
struct GetLinkReturnModel;

/// Adds a building block, a sound, a link or a frame to the selection, or takes it away. None of it can be undone.
/// Whoever opens the window also scales and anchors it.
class FlyoutAttach final : public IContainsLanguage {
public:
    explicit FlyoutAttach(Vistrel& mainApp);

    Ref<ZdFlyoutArea> getFlyOut() const { return _flyout; }
    void close();
    void resetLanguage() override;

private:
    enum Addition { BLOCK, SOUND, LINK, FRAME, ADDITIONS };
    struct Row {
        Ref<ZdButton> add, remove;
        /// Empty for sounds, which have a browser of their own.
        Ref<ZdFlyoutArea> chooser;
    };

    /// Whether the target does, or a member of a multiple selection.
    bool carries(Addition addition) const;
    void opened();
    void showRows();
    void closeChoosers(const Ref<ZdFlyoutArea>& except = {});
    void choose(Addition addition);
    void remove(Addition addition);
    void chooseSound();
    void blockChosen(int id);
    void linkChosen(const GetLinkReturnModel& choice);
    void frameChosen(const QString& style);

    Vistrel& _mainApp;
    Ref<Sprite> _content = make<Sprite>();
    Ref<ZdFlyoutArea> _flyout;
    std::array<Row, ADDITIONS> _rows;
    Ref<FlyoutBuildingBlock> _blocks;
    Ref<FlyoutLinkTo> _links;
    Ref<FlyoutStyle> _frames;
    Weak<StageObjectExtended> _target;
};

} // namespace vistrel
