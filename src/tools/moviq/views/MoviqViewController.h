#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MoviqCaseView;
class MoviqDocClass_601;
class MoviqDragger;
class MoviqGridView;
class MoviqInventoryView;
class MoviqOrderView;
class ZdButton;
class ZdFlyoutArea;
class ZdGridLayout;

/// The working area of the coding game: the grid, the program, the task, the inventory and the run buttons, and the
/// New, Character and Backgrounds buttons of the menu bar. It switches between editing and running, and between the
/// normal and the wide program.
class MoviqViewController final : public Sprite, public virtual IDestroyableComponent {
public:
    MoviqViewController(const Weak<MoviqDocClass_601>& doc, double width, double height);

    /// The New, Character and Backgrounds buttons with their choosers, once the area lies in the tool.
    void buildMenu();
    void onExpandViewClick(bool animated = true);
    /// Back to editing.
    void actionSequenceFinished();
    /// The Start button.
    void startRun();
    /// The program or its history changed.
    void programChanged();
    /// A word to the class over the grid, from a text key; after a success, with the next level where there is one.
    void showMessage(const QString& key, bool success);
    void clearMessage();
    bool messageShown() const;
    void keepBlockOnTop();

    Ref<MoviqDocClass_601> doc() const { return _doc; }
    const Ref<MoviqOrderView>& orderView() const { return _orderView; }
    const Ref<MoviqInventoryView>& inventoryView() const { return _inventoryView; }
    const Ref<MoviqGridView>& gridView() const { return _gridView; }
    const Ref<MoviqCaseView>& caseView() const { return _caseView; }
    const Ref<ZdButton>& btStart() const { return _btStart; }
    const Ref<ZdButton>& btForward() const { return _btForward; }
    const Ref<ZdButton>& btStop() const { return _btStop; }
    const Ref<ZdButton>& btUndo() const { return _btUndo; }
    const Ref<ZdButton>& btRedo() const { return _btRedo; }
    const Ref<ZdButton>& btBackgrounds() const { return _btBackgrounds; }
    const Ref<Sprite>& runBlock() const { return _block; }
    const Ref<Sprite>& alertHolder() const { return _alertHolder; }
    const Ref<MoviqDragger>& dragger() const { return _dragger; }
    bool viewExtended() const { return _viewExtended; }
    int currentDraggingItems() const { return _currentDraggingItems; }
    void setCurrentDraggingItems(int count);
    int countAnimatingOrders() const { return _countAnimatingOrders; }
    void setCountAnimatingOrders(int count) { _countAnimatingOrders = std::max(count, 0); }

    /// {"extendedView": flag}.
    QJsonObject saveState() const;
    void loadState(const QJsonObject& view);
    void destroy() override;

private:
    void buildBlock();
    Ref<ZdFlyoutArea> chooser(const Ref<ZdGridLayout>& layout, const char* title, const Ref<ZdButton>& button);
    void characterChosen(int skin);
    void levelChosen(int level);
    void setEditing(bool editing);
    void drawAlertHolder();

    Weak<MoviqDocClass_601> _doc;
    double _width;
    double _height;
    Ref<Shape> _panel = addChild(make<Shape>());
    Ref<MoviqInventoryView> _inventoryView;
    Ref<MoviqGridView> _gridView;
    Ref<MoviqCaseView> _caseView;
    Ref<MoviqOrderView> _orderView;
    Ref<Sprite> _block;
    Ref<Sprite> _alertHolder;
    Ref<Sprite> _message;
    Ref<ZdButton> _btStart;
    Ref<ZdButton> _btForward;
    Ref<ZdButton> _btStop;
    Ref<ZdButton> _btUndo;
    Ref<ZdButton> _btRedo;
    Ref<ZdButton> _btNew;
    Ref<ZdButton> _btCharacter;
    Ref<ZdButton> _btBackgrounds;
    Ref<ZdGridLayout> _characterLayout;
    Ref<ZdGridLayout> _backgroundLayout;
    Ref<ZdFlyoutArea> _characterFlyout;
    Ref<ZdFlyoutArea> _backgroundFlyout;
    Ref<MoviqDragger> _dragger;
    int _currentDraggingItems = 0;
    int _countAnimatingOrders = 0;
    bool _viewExtended = false;
};

} // namespace vistrel
