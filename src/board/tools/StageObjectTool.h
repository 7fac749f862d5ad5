#pragma once

#include "board/stageObjects/StageObject.h"
#include "core/interfaces/input/IMouseInputShield.h"
#include "toolFramework/ToolAppBase.h"

namespace vistrel {

/// Holds one teaching tool on a page, and keeps the tool's state in the document. It knows nothing of what the tool
/// does.
class StageObjectTool final : public StageObject, public IMouseInputShield {
public:
    /// `onLoaded` is called as soon as the tool exists, before it has loaded its files.
    StageObjectTool(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, int id, bool saveStateEnabled = false,
                    bool locked = false, Callback<void()> onLoaded = {});

    /// Puts it on the layer and makes the tool. `file` is the record of the tool's own file, if it is opened from one.
    void render(bool autoPosition = true, const Ref<FileDataModel>& file = {});
    int id() const { return _toolID; }
    bool saveStateEnabled() const { return _saveStateEnabled; }
    const Ref<ToolAppBase>& tool() const { return _tool; }
    /// Where the tool's own row of controls along its foot lies on the stage, while it shows.
    std::optional<QRectF> controlsOnStage() const;

    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    QRectF getBounds(const Ref<const DisplayObject>& space = {}) const override;
    void snapShotMode(bool state) override;
    void closeTool() override;
    void resumeTool() override;
    void activateListeners(bool state) override;
    void setVisible(bool visible) override;
    void setActivated(bool activated) override;
    /// Its lesson went behind another tab, or came to the front again.
    void lessonShown(bool shown);
    /// Behind the start screen the tool waits, switched off, until the board shows again.
    void boardVisibilityChanged();
    void destroy() override;
    /// In the transform mode a press selects the tool, and none of its controls may react.
    bool shieldsControls() const override;

    /// Whether what the tool would save has changed since it was last asked, or since it was ready, after something
    /// reached it: a press, key or wheel in it, a state handed to it, or a classroom message for it. Without
    /// `whileAsking`, a tool that waits for the answer to a question of its own tells only what changed before the
    /// question until it has the answer.
    bool takeStateChange(bool whileAsking = true);

    /// The scale at which a new tool is placed.
    double scale = 1;

private:
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;
    bool toolIsReady() const { return _tool && _tool->ready(); }
    QString stateToSave(bool quiet = false);
    /// What the lesson stores: the tool's state, or the one it could not read while it still tells what it started
    /// with.
    QString stateToWrite();
    void noteStartState();
    /// A press, release, key or wheel whose target is in the tool reaches it.
    void reachedBy(Event& event);
    void listenAtStage(bool state);
    void announce();
    /// Logs and tells that the stored state could not be read, so that the tool starts fresh.
    void unreadableState();
    void center();
    void clearOfOtherTools();
    void bringControlsWithinReach();
    void pressed(MouseEvent& event);

    int _toolID;
    bool _saveStateEnabled;
    bool _autoPosition = true;
    bool _fromLesson = false;
    Callback<void()> _onLoaded;
    /// The state as it was read, which is written back for as long as the tool cannot tell its own.
    QString _readState;
    /// Whether the read state could not be read, so that the tool started fresh.
    bool _unreadable = false;
    bool _listening = false;
    /// What a tool that started fresh told once it was ready. Until it tells something else after the teacher reached
    /// it, the lesson keeps the state it could not read as it was.
    std::optional<QString> _freshState;
    /// Without saving of state, what the tool told once it was ready: a tool that the teacher changed since keeps
    /// its state all the same, so that a save loses none of her work.
    std::optional<QString> _startState;
    /// What the tool told when it was last asked whether it had changed.
    std::optional<QString> _seenState;
    Ref<ToolAppBase> _tool;
    Ref<Sprite> _thumbnail;
};

} // namespace vistrel
