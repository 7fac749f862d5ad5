#pragma once

#include "board/view/toolbars/FloatingBar.h"

namespace vistrel {

class CameraPhoto;
class MouseEvent;
class ZdButton;
class ZdFlyoutArea;
class ZdGridLayout;
struct ToolModeChangeChangedEvent;

/// The palette of drawing and pointing modes. Its highlight follows the tool mode, whoever changes that. It stands
/// by itself and can be dragged, or lies in the menu bar.
class DrawToolBar final : public FloatingBar {
public:
    explicit DrawToolBar(Vistrel& mainApp);

    void activeTool(const QString& which) { selectTool(which); }
    /// 0 to 4: set square, ruler, compass, protractor, stopwatch.
    void updateMiniToolButton(int toolId, bool state);
    Ref<ZdFlyoutArea> miniToolsFlyout() const { return _miniTools.flyout; }
    /// Made at the first press of the camera button.
    Ref<CameraPhoto> cameraPhoto() const { return _cameraPhoto; }
    bool isWritingFlyoutOpen() const;
    /// Offers the writing tools that the signed-in user has.
    void reloadDrawToolBar();

    void verticalToolBar() { orient(Qt::Vertical); }
    void horizontalToolBar() { orient(Qt::Horizontal); }
    void drawToolbarUpdateDisplayState();
    /// Whether the ten main buttons take the pointer.
    void setInputEnabled(bool enabled);
    /// Presses the button at that height of the stage or, lying, at that x. Beside them it selects the arrow.
    void onExternalClick(QPointF stagePoint);

private:
    /// The main menu bar lies along the foot of the stage, and the bar's last button above it.
    double bottomRoom() const override;
    /// A mode that a flyout offers.
    struct Choice {
        const char* tool;
        const char* icon;
    };
    /// A main button with its flyout.
    struct Menu {
        Ref<ZdButton> button;
        Ref<ZdFlyoutArea> flyout;
        Ref<ZdGridLayout> grid;
        std::vector<Ref<ZdButton>> entries;
    };
    /// A menu whose first press returns to the mode last chosen in it.
    struct ToolMenu : Menu {
        std::vector<Choice> choices;
        QString lastTool;
    };

    Ref<ZdButton> addButton(const char* name, const char* icon, const Callback<void()>& onClick);
    void addModeButton(const char* tool, const char* icon);
    void addMenu(Menu& menu, const char* name, const char* icon, const Callback<void()>& onClick);
    void addEntry(Menu& menu, const Ref<DisplayObject>& icon, const Callback<void()>& onClick);
    void addEntry(Menu& menu, const char* icon, const Callback<void()>& onClick);
    static void fitFlyout(Menu& menu);

    void buildToolMenu(ToolMenu& menu, const char* name, std::vector<Choice> choices);
    void fillToolMenu(ToolMenu& menu, std::vector<Choice> choices);
    std::vector<Choice> writingChoices() const;
    void buildEraser();
    void buildShapes();
    void buildMiniTools();
    void toggleMiniTool(int toolId);
    void buildPan();
    void takePhoto();

    void toolModeChanged(ToolModeChangeChangedEvent& event);
    void orient(Qt::Orientation orientation);
    void pressed(MouseEvent& event);

    Ref<Sprite> _scaledHolder = addChild(make<Sprite>());
    /// The main buttons and their flyouts, which move into the menu bar as one.
    Ref<Sprite> _buttonBar = make<Sprite>();
    Ref<ZdGridLayout> _grid;
    /// The buttons that are lit in exactly one mode.
    std::vector<std::pair<QString, Ref<ZdButton>>> _modeButtons;
    ToolMenu _writing, _lines;
    Menu _erase, _shapes, _miniTools, _zoom;
    Ref<ZdButton> _camera;
    Ref<CameraPhoto> _cameraPhoto;
    int _lastShape = 0;
};

} // namespace vistrel
