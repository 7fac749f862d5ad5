#pragma once

#include "platform/events/InputEvents.h"

#include <QRectF>
#include <QTransform>

#include <vector>

namespace vistrel {

class DisplayObject;
class RubberBand;
class StageObject;
class StageObjectGroup;
class TransformTool;
class Vistrel;

/// Marks what lies among a page's objects but is never selected.
class IUnselectable : public virtual Object {};

/// Decides which page object the user works on. In the arrow mode a press drags an object or clicks it; in the
/// transform mode it puts a frame round it, and a drag from empty canvas takes several into a temporary group. The
/// event hub hears of each new selection, and the undo queue of each change that a frame makes.
class SelectAndTransform final : public virtual Object {
public:
    explicit SelectAndTransform(Vistrel& mainApp);

    /// Selects the object, or nothing. With `moveNewTarget`, a press that is under way goes on to drag it. In the
    /// arrow mode nothing stays selected, and a locked object is clicked.
    void transformToolSetTarget(const Ref<StageObject>& myTarget, bool moveNewTarget = true, Event* press = nullptr);
    /// Empties all frames and dissolves a temporary group.
    void deselectAll();
    /// The text that is being edited, else what is selected.
    Ref<StageObject> getCurrentTarget() const;
    /// Replicates the object, follows its link or works its building block; for a group, those of a member.
    void processClick(const Ref<StageObject>& item, Event* press = nullptr);

    /// Selects the objects as a temporary group.
    void selectTogether(const std::vector<Ref<StageObject>>& objects);
    /// The temporary group, if that is what is selected.
    Ref<StageObjectGroup> getTempGroupFromDragSelection() const;
    /// Dissolves it. Its members stay together at its place among the page's objects.
    void ungroupNow();
    /// Dissolves it and gives its members, the bottom one first.
    std::vector<Ref<StageObject>> cancelTempGroupAndGetObjectsForRealGroup();
    /// Makes it a lasting group and deselects that, so that it can be deleted and brought back as one.
    void deleteTempGroupTriggered();

    /// Whether presses on the stage select.
    void setupStageMouseDown();
    void removeStageMouseDown();
    /// Drops a rectangle that is being dragged out.
    void clearDragSelect();
    /// A tool's host listens with this while capturing: in the transform mode the tool's controls get no press.
    void transformSelectObjectTransformTool(MouseEvent& event);

    /// The frame that has a target, if any.
    Ref<TransformTool> getCurrentTool() const;
    /// The frame of the text that is being edited, whose target that text sets itself.
    Ref<TransformTool> textTool() const { return _textTool; }
    /// Fits the frames to targets that have moved, or whose view has.
    void redrawTools();

    /// Whether the change is just a finger's wobble: a shift of less than 5 units each way.
    static bool isWobble(const QTransform& start, const QTransform& end);

private:
    bool modeIs(const char* tool) const;
    void stagePressed(MouseEvent& event);
    Ref<StageObject> candidateFor(const Ref<DisplayObject>& pressed, QPointF stagePoint) const;
    void deselectAndStartRectangle();
    void selectInRectangle(const QRectF& rectangle);
    void selectClicked(const Ref<DisplayObject>& clicked);
    void moveEnded();
    void selectionScaled();
    void selectionChangeEnded();
    /// False if the frame's drag changed nothing.
    bool record(const TransformTool& tool);

    Vistrel& _mainApp;
    Ref<TransformTool> _textTool;
    Ref<TransformTool> _moveTool;
    Ref<TransformTool> _moveScaleRotateTool;
    std::vector<Ref<Object>> _buttons;
    Ref<RubberBand> _rubberBand;
    Ref<StageObjectGroup> _tempGroup;
};

} // namespace vistrel
