#pragma once

#include "toolFramework/ToolAppBase.h"

#include <array>
#include <set>

namespace vistrel {

class Bitmap;
class ButtonGroup;
class XRow;
class ZdButton;
class ZdFlyoutArea;
namespace subtool {
class TransformTool;
}

/// A traffic board: a road seen from above, on which the teacher drags road users and signs, turns them in steps of
/// 45 degrees, shows another look of them, and loads ready-made situations. The board is saved as XML.
class VerkeerDocClass_400 final : public ToolAppBase {
public:
    /// Every item class of the board begins with this.
    static constexpr auto PREFIX = "verkeerTalvenor_assets_";
    /// The road shown on a new board.
    static constexpr int START_ROAD = 8;
    static constexpr int ROADS = 12;

    VerkeerDocClass_400();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// Frame 1 to 12 of the roads; the placed items stay where they are.
    void switchRoad(int frame);
    /// Puts a new item of that class (without the asset prefix) under the pointer, and drags it along.
    void placeItem(const QString& name);
    /// Gives the item to the transform tool that fits it; none or the road lets both go.
    void transformToolSetTarget(const Ref<DisplayObject>& object);
    /// Takes every item off the road.
    void reset();
    /// 1 to 6.
    void chooseSituation(int number);

    const Ref<MovieClip>& map() const { return _map; }
    const Ref<MovieClip>& background() const { return _background; }
    const Ref<Sprite>& snapshot() const { return _snapshot; }
    const Ref<subtool::TransformTool>& fullTool() const { return _fullTool; }
    const Ref<subtool::TransformTool>& simpleTool() const { return _simpleTool; }
    /// Reset, situations, roads, road users, signs.
    const std::array<Ref<ZdButton>, 5>& buttons() const { return _buttons; }
    /// Situations, roads, road users, signs.
    const std::array<Ref<ZdFlyoutArea>, 4>& flyouts() const { return _flyouts; }
    /// Situations, roads inside a built-up area, roads outside one, road users, signs.
    const std::array<Ref<ButtonGroup>, 5>& grids() const { return _grids; }

private:
    void keepOnRoad(const Ref<MovieClip>& item, QPointF saved, const QRectF& road);
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void applyState(const Xml& state);
    Ref<subtool::TransformTool> makeTransformTool(bool withNextFrame);
    /// The button row, shown from the start.
    void buildMenu();
    /// The flyouts with their grids, once.
    void buildFlyouts();
    Ref<ZdFlyoutArea> makeFlyout(const Ref<DisplayObject>& content, const QString& title);
    struct Grid {
        std::vector<QString> sources;
        std::vector<QJsonValue> params;
        double cellSize = 50;
        int columns = 6;
    };
    enum class GridKind { Situations, RoadsInside, RoadsOutside, RoadUsers, Signs };
    /// Each button keeps its own param, also where a missing picture leaves a gap.
    Ref<ButtonGroup> makeGrid(const Grid& grid, GridKind kind);
    /// The configured signs, of which the board may make the items.
    Grid signsGrid() const;
    void gridChosen(GridKind kind, const QJsonValue& param);
    Ref<MovieClip> makeItem(const QString& name);
    void takeSnapshot();
    void pressed(MouseEvent& event);
    void closeFlyouts();

    QString _preName;
    /// The classes that the board may make: the road users and the configured signs.
    std::set<QString> _itemClasses;
    std::array<QString, 6> _situations;
    Ref<MovieClip> _map;
    Ref<MovieClip> _background;
    Ref<Sprite> _snapshot;
    Ref<Bitmap> _snapshotPicture;
    Ref<subtool::TransformTool> _fullTool;
    Ref<subtool::TransformTool> _simpleTool;
    Ref<XRow> _row;
    std::array<Ref<ZdButton>, 5> _buttons;
    std::array<Ref<ZdFlyoutArea>, 4> _flyouts;
    std::array<Ref<ButtonGroup>, 5> _grids;
    bool _listening = false;
    bool _gridsListening = true;
};

} // namespace vistrel
