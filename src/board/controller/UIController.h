#pragma once

#include "core/constants/LocalDataTypes.h"
#include "core/models/BuildingBlockSettingsModel.h"
#include "platform/graphics/Color.h"
#include "platform/object/Callback.h"

namespace vistrel {

class IAddStyleable;
class IAlpha;
class IAudioAttachable;
class IBuildingBlockable;
class ILinkable;
class IReplicateable;
class SelectMediaModel;
class StageObject;
class Vistrel;

/// What a remote control can do with the board.
class IRemoteControlInterface : public virtual Object {
public:
    virtual void toggleRemotePresentationMode() = 0;
    virtual void previousPage() = 0;
    virtual void nextPage() = 0;
    /// 1 to 9, row by row from the top left.
    virtual void navigateToSector(int id) = 0;
};

/// The front of everything that menus, toolbars and keys ask for. It keeps no state, and an action that does not
/// apply does nothing. Where no object is given, the selection is meant; a multiple selection passes links, sounds,
/// blocks and frames on to its members.
class UIController final : public IRemoteControlInterface {
public:
    /// The ink of the page, the whole page, the document, or the background.
    enum class Clear { Writing, Page, Document, Background };

    explicit UIController(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Asks first, except for the background. Clearing cannot be undone.
    void wisModeClicked(Clear what);
    void clearCanvasPaint();
    void clearCurrentPage();
    void clearDocument();

    void undo();
    void redo();
    void cropSelection();
    void copySelection();
    void pasteSelection();
    void duplicateSelection();
    void cutSelection();
    void addReplicator(const Ref<IReplicateable>& object = {});
    void removeReplicator(const Ref<IReplicateable>& object = {});

    void previousPage() override;
    void nextPage() override;
    void navigateToSector(int id) override;

    void modeIsPresentMode();
    void toggleRemotePresentationMode() override;
    void toggleFullscreenMode();
    /// Leaves full screen where a file dialog would otherwise open behind it.
    void checkFullScreenReturn();

    // For the active mode's engine, or the selected strokes. Each closes all flyouts.
    void frontColorClicked(Rgb color);
    void fillColorClicked(Rgb color, bool colorSelected);
    void brushSizeClicked(double size);

    void deleteSelection(const Ref<StageObject>& target = {});
    void lockItem(const Ref<StageObject>& object = {});
    void unlockItem(const Ref<StageObject>& object = {});
    void sendToFront();
    void sendOneFront();
    void sendOneBack();
    void sendToBack();

    void makeGroup();
    void unGroup();
    /// Ignores 0.1 and less, so that nothing becomes invisible.
    void transparentObject(double value);
    double getObjectAlpha(const Ref<IAlpha>& object = {}) const;
    /// Such as "alignLeft".
    void alignObjects(const QString& alignType);

    void addLink(const QString& link, const Ref<ILinkable>& target = {});
    /// Asks first, for a target whose building block the link would replace.
    void showAddLinkWarning(const QString& link, const Ref<ILinkable>& target = {});
    /// Opens a web address in the browser; any other text gets "http://" in front.
    void startLink(const QString& link);
    /// Goes to a web address in the program's own page, and refuses anything else.
    void gotoLink(const QString& link);
    void addLinkIcon(const Ref<ILinkable>& object = {});
    void removeLinkIcon(const Ref<ILinkable>& object = {});
    void checkLinkIcon(const Ref<ILinkable>& object = {});

    void addAudio(const QString& audioID, const Ref<IAudioAttachable>& target = {});
    void removeAudio(const Ref<IAudioAttachable>& target = {});

    void addBuildingBlock(int id, const Ref<IBuildingBlockable>& object = {},
                          const BuildingBlockSettingsModel& settings = {});
    /// Keeps the block's sound.
    void removeBuildingBlock(const Ref<IBuildingBlockable>& object = {});
    /// Asks first, for an object whose link the block would replace.
    void showAddBuildingBlockWarning(int id, const Ref<IBuildingBlockable>& object = {},
                                     const BuildingBlockSettingsModel& settings = {});
    /// One of FrameStyles; any other name removes the frame.
    void addStyleToObject(const QString& styleName, const Ref<IAddStyleable>& target = {});

    void canvasMode43();
    void canvasMode169();
    QString currentCanvasMode() const;
    void toolbarStaand();
    void toolbarLiggend();
    /// "liggend" while the drawing toolbar lies in the menu bar, else "staand".
    QString currentToolbarPosition() const;

    /// Opens the camera, or the chooser for local files of that kind.
    void selectLocalMedia(const Callback<void(const QString& key)>& onLoaded, LocalDataTypes loadType,
                          const Ref<SelectMediaModel>& model = {}, bool returnOnSelected = false);
    /// Asks first; `onRefused` when the user keeps working.
    void logout(const Callback<void()>& onRefused = {});

private:
    Ref<StageObject> selection() const;
    /// The object, or else the selection.
    Ref<StageObject> subject(Object* object) const;
    /// In the transform mode the selection, or the members of a selected group of strokes.
    std::vector<Ref<StageObject>> selectedInk() const;
    void select(const Ref<StageObject>& object);
    /// Has the selection frame fit the object again, if it is the selected one.
    void refreshSelection(const Ref<StageObject>& object);
    void moveInLayer(int steps);
    void setCanvasMode(const QString& size);
    void confirm(const QString& title, const QString& description, const QString& yesKey,
                 const Callback<void()>& action, const Callback<void()>& onRefused = {});

    Vistrel& _mainApp;
};

} // namespace vistrel
