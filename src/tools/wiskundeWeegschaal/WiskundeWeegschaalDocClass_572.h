#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/wiskundeWeegschaal/rules/BalanceTask.h"

#include <array>

namespace vistrel {

class DragItem;
class SimpleDraggableSprite;
class TextField;
class XRow;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdInputField;
class ZdLabelSizeColor;
class ZdRadioButton;
class ZdRadioGroup;

/// The equation balance: a linear equation stands on a two-pan balance as x boxes and unit boxes, and the pupil takes
/// boxes off in the order of the written steps until one x remains, while a memo writes each step down; or the same
/// task is solved by typing the steps, with a hint and the correct step for each row.
class WiskundeWeegschaalDocClass_572 final : public ToolAppBase {
public:
    WiskundeWeegschaalDocClass_572();

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void destroy() override;

private:
    using Terms = BalanceTask::Terms;
    using Box = BalanceTask::Box;
    using Side = BalanceTask::Side;

    struct WrittenRowView {
        Ref<Sprite> row;
        Ref<ZdLabelSizeColor> hint;
        Ref<Sprite> hintButton;
        Ref<ZdInputField> answer;
        Ref<Sprite> correctRow;
        Ref<Sprite> correctButton;
        Ref<ZdLabelSizeColor> correct;
        Ref<Sprite> correctArrow;
        Ref<ZdLabelSizeColor> correctOperation;
    };
    struct MemoArrow {
        Ref<Sprite> row;
        Ref<ZdLabelSizeColor> label;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;

    // Page and balance (WeegschaalBoard.cpp)
    void setupPage();
    Ref<Sprite> createPanel(double x, double y, double w, double h, bool fillOn, Rgb lineColor);
    Ref<SimpleDraggableSprite> createMoveBox(int index, Side side, Box type, double x, double y);
    void pickBoxes();
    void moveWeight();
    void reCalculate();
    void pickupObj(const Ref<DragItem>& item);
    void dropObj(const Ref<DragItem>& item);
    /// Lifts a box from the tray or from the removed rows, keeping where it came from.
    void pickupLoose(const Ref<DragItem>& item);
    void dropSupply(const Ref<DragItem>& item);
    void dropBack(const Ref<DragItem>& item);
    /// One more box of that kind on the pan, gliding in from where it was let go.
    void addToPan(Side side, Box type, QPointF dropped);
    Ref<SimpleDraggableSprite> addRemoved(Side side, Box type, QPointF at, double tier);
    void shiftBoxDown();
    void emptyRemovedBox();
    void updateCounter(Side side, Box type);
    /// A counter as it was saved: its number, colour and place.
    void restoreCounter(Side side, const QJsonObject& saved);
    void orderToFront(const Ref<DisplayObject>& item);
    void writeToMemo();
    void turnOffPanel();
    Ref<Sprite> boxesOf(Side side) const;
    bool onPan(const DisplayObject& item, Side side) const;
    Ref<Sprite> removedOf(Side side) const;

    // Menu, settings, written rows and state (WiskundeWeegschaalDocClass_572.cpp)
    void setupToolMenu();
    void setupWritten();
    void reNew();
    void showTask(const Terms& task);
    void generateQC();
    void checkWriting(int row);
    void checkCorrect();
    void showHint(int row);
    void showCorrect(int row);
    /// Opens the row after a right step; `typing` moves the keyboard there, as a step typed just now does.
    void showNext(int row, bool typing = true);
    void openTypedRows();
    void setAll();
    void setAutoFill();
    void setType();
    void opnieuwClicked();
    void loadTool();
    int& count(Side side, Box type);
    int keep(Side side, Box type) const;

    Terms _task{6, 4, 4, 8};
    Terms _counts;
    int _result = 0;
    int _left = 0;
    int _right = 0;
    int _functionType = 2;
    bool _start = true;
    bool _isLastStep = false;
    bool _readyMoveBoxDown = false;
    bool _balansOn = true;
    bool _schalenAutoVullenOn = true;
    bool _displayOn = true;
    bool _memoOn = true;
    bool _selectingType = false;

    // Menu
    Ref<XRow> _buttons;
    Ref<ZdButton> _settingsButton;
    Ref<ZdFlyoutArea> _settings;
    Ref<YColumn> _settingsColumn;
    Ref<ZdCheckbox> _checboxBalans, _checboxSchalenVullen, _checboxDisplay, _checboxMemo;
    std::array<Ref<ZdRadioButton>, 4> _typeButtons;
    Ref<ZdRadioGroup> _checkBoxGroup;

    // Page
    Ref<Sprite> _middlePanel, _balansPanel, _balansPanel2, _rightPanel, _rightPanel2;
    Ref<TextField> _textBoxFunctie, _textBoxWeeg, _memoTextfield;
    Ref<DisplayObject> _weeghand;
    Ref<Sprite> _leftWeeg, _rightWeeg, _leftBoxes, _rightBoxes, _leftRemove1, _rightRemove1;
    Ref<DisplayObject> _weegled, _weegledRed;
    Ref<SimpleDraggableSprite> _objBoxX, _objBox1;
    Ref<ZdLabelSizeColor> _textRemoveL1, _textRemoveR1;
    std::array<MemoArrow, 3> _labelArrow;
    std::array<WrittenRowView, 3> _rows;
    Ref<ZdLabelSizeColor> _labelTask;
    std::array<BalanceTask::WrittenRow, 3> _written;
    /// The memo's lines, apart from the field, which writes its line breaks in its own way.
    QString _memo;
    double _leftY = 0, _rightY = 0;

    QJsonObject _loadedStatsData;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
