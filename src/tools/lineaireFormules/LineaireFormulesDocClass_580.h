#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/lineaireFormules/rules/LineairFormule.h"

#include <QJsonArray>
#include <array>

namespace vistrel {

class XRow;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdCoordinateSystem;
class ZdFlyoutArea;
class ZdHorizontalSlider;
class ZdInputField;
class ZdLabelSizeColor;
class ZdRadioButton;
class ZdRadioGroup;
class ZdTable;

/// Linear formulas: a line y = ax + b on a coordinate plane with a table of two points, worked through in steps in
/// the notes beside it: two points of the line, where it meets the y axis, its direction over the step triangle and
/// its slope as rise over run. In line mode the points are given and the formula is to be found.
class LineaireFormulesDocClass_580 final : public ToolAppBase {
public:
    LineaireFormulesDocClass_580();

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void destroy() override;

private:
    /// An answer: the input, and the label that takes its place once it is right.
    struct Answer {
        Ref<ZdInputField> input;
        Ref<ZdLabelSizeColor> label;
    };
    /// A row's tick and cross.
    struct Marks {
        Ref<Sprite> check;
        Ref<Sprite> wrong;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;

    // Screen and settings (LineaireFormulesDocClass_580.cpp)
    void setupToolMenu();
    void placeSettings();
    void setupFormuleRow();
    void setupNotes();
    void setupSettings();
    Ref<ZdLabelSizeColor> label(const QString& text, double size = 14, bool bold = false);
    Answer answer(Sprite& row, const QString& name, const QString& characters, int row_id = 0);
    Marks marks(const QString& name);
    Ref<ZdInputField> axisInput(XRow& row, const char* key, const QString& name,
                                void (LineaireFormulesDocClass_580::*handler)());
    void settingsUpdated();
    void btCenterClicked();
    void onInputNegXChange();
    void onInputPosXChange();
    void onInputNegYChange();
    void onInputPosYChange();
    void onZoomSliderChange(double fraction);
    void onCoordinationSystemDragged();
    void showAxes();
    void onNameXChange();
    void onNameYChange();
    void renameSteps(bool horizontal, const QString& name);
    void updateIntersectionTexts();
    void onLabelHideClick();
    void onUseRCClick();
    void onUseFractureClick();

    // Exercise (LineairExercise.cpp)
    void newFormule();
    void newFormule(const LineairFormule& formula);
    void loadFormule(const LineairFormule& formula);
    void resetGUI();
    void positionChecks();
    void layoutNotes();
    void updateNoteWindow();
    void goToNextPart(int part);
    void updateFormuleText();
    void closeUpToSlope();
    void updateIntersectionRow2();
    void redrawLine();
    bool checkIfAllDotsAreRight();
    bool checkIfAllTableValuesAreRight() const;
    void onFormuleChange(bool interceptEdited);
    void onCoordinateMouseUp(MouseEvent& event);
    void onCoordinateClick(QPointF point);
    void onTableChange(const QString& oldX, const QString& oldY, const QString& newX, const QString& newY);
    void onIntersectionValueChanged();
    void onIntersection2ValueChanged();
    void onDirectionValueChanged(int id);
    void onRcValueChanged(int id);
    void fix(const Answer& answer, std::optional<Rgb> color = {});
    void focus(const Answer& answer);
    void showMarks(const Marks& marks, std::optional<bool> right);
    void showInterceptFound();
    int directionLength() const;
    /// The formula of the exercise; there is one from the first exercise on.
    const LineairFormule& formule() const { return _currentFormule.value(); }

    // Saved state (LineaireFormulesDocClass_580.cpp)
    QJsonArray saveSettings() const;
    QJsonArray saveCoordinationSystem() const;
    QJsonArray saveNotesWindowInfo() const;
    void loadSettings(const QJsonArray& list);
    void loadCoordinationSystem(const QJsonArray& list);
    void loadNotesWindowInfo(const QJsonArray& list);
    void applyState();

    int _mode = 1;
    int _modePart = 1;
    std::optional<LineairFormule> _currentFormule;
    bool _useRC = true;
    bool _useFractures = true;
    bool _appInitialized = false;
    bool _stateLoaded = false;
    /// As it was read, so that keys of which the tool knows nothing are written back.
    QJsonObject _loadedStateData;
    /// The radio groups do not know the choice preset on their buttons, so a first press on one calls back too.
    bool _settingsFirstPress = true;

    // Menu and settings
    Ref<XRow> _myButtonRow;
    Ref<ZdButton> _btNew, _btCenter, _btSettings;
    Ref<ZdFlyoutArea> _foSettings;
    Ref<YColumn> _settingsColumn;
    Ref<ZdRadioButton> _cbFormuleMode, _cbLineMode, _cbLineModeZeroPoint, _cbLineModeRandomPoint;
    Ref<ZdRadioGroup> _modeGroup, _lineGroup;
    Ref<Sprite> _lineDivider;
    Ref<XRow> _lineModeRow;
    Ref<ZdInputField> _inputNegX, _inputPosX, _inputNegY, _inputPosY, _nameXInput, _nameYInput;
    Ref<ZdHorizontalSlider> _zoomSlider;
    Ref<ZdCheckbox> _cbLabelsVisible, _cbShowRC, _cbUseFracture;
    std::vector<Ref<XRow>> _settingsRows;

    // Formula row
    Ref<Sprite> _formuleFrame;
    Ref<XRow> _formuleRow;
    Ref<ZdLabelSizeColor> _lbFormule, _lbFormule3, _lbFormule4;
    double _lbFormuleRowX = 0; ///< where the row lays the label before the slope, before it closes up to the slope
    Ref<ZdInputField> _lbFormule2, _lbFormule5;
    Ref<Sprite> _formuleWrong;

    // Plane, table and notes
    Ref<ZdCoordinateSystem> _coordinateSystem;
    Ref<ZdTable> _table;
    Ref<ZdLabelSizeColor> _tutorialLabel;
    Ref<Sprite> _notes;
    Ref<Sprite> _tableRow, _intersectionRow, _directionRow, _directionLine, _directionRow2, _rcRow, _intersectionRow2;
    /// Every row and column of the notes, outer ones first, so that a layout from the back measures inner ones first.
    std::vector<Ref<Sprite>> _rowsAndColumns;
    Marks _tableMarks, _intersectionMarks, _directionMarks, _rcMarks;
    Answer _intersectionInput, _intersection2Input, _directionInput, _directionInput2, _rcInput1, _rcInput2;
    Ref<ZdLabelSizeColor> _intersectionInfo1, _intersectionInfo2, _lblDirectionLength, _directionTextUp,
        _directionTextUp2, _rcY, _rcX, _rcOutput, _intersectionFormule, _intersectionPoint, _intersectionFormule1,
        _intersectionFormule2, _intersectionFormule3, _directionLabel, _dusLabel;
};

} // namespace vistrel
