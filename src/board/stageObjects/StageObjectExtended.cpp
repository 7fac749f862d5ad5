/*
 * Gives a page object its decorations: a frame style, a building block such as a sound or a link
 * icon, and finger gestures. Loading takes two steps. readDecorations() notes what the element
 * says, and attachDecorations() creates it once the subclass has its content, because styles and
 * blocks are measured against contentBox(). In between, saving writes the noted values, so an
 * object that is still loading keeps its frame and sound. Afterwards subclasses call
 * refitDecorations() when their content changes.
 */
#include "board/stageObjects/StageObjectExtended.h"

#include "board/Vistrel.h"
#include "board/buildingBlocks/BuildingBlockController.h"
#include "board/buildingBlocks/IBuildingBlock.h"
#include "board/commands/CommandTransform.h"
#include "board/logic/Document.h"
#include "board/logic/LinkManager.h"
#include "board/logic/UndoQueue.h"
#include "board/multiTouch/ZdGestureTransformTouchPoint.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "board/stageObjects/support/Selecting.h"
#include "board/styles/IStageStyle.h"
#include "core/config/Config.h"
#include "core/constants/FrameStyles.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"

namespace vistrel {

StageObjectExtended::StageObjectExtended(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer,
                                         const QString& objectType, int buildingBlockID,
                                         const BuildingBlockSettingsModel& settings)
    : StageObject(mainApp, layer, objectType), _buildingBlockSettings(settings), _buildingBlockID(buildingBlockID)
{
    // A block named by its id waits for attachDecorations(), since the content has no size yet.
    _decorationsPending = hasBuildingBlock();
}

bool StageObjectExtended::hasLink() const
{
    // The text "null" in a document counts as no link.
    return !_linkTo.isEmpty() && _linkTo != "null";
}

// An object has one block at a time, so the icon takes the place of a sound's block and carries
// the sound on. With sound "s1", showing the icon attaches "s1" to the link block; hiding it
// requests an audio block for "s1" again.
void StageObjectExtended::setLinkVisibility(bool visible)
{
    _linkVisible = visible;
    const bool hasIcon = _buildingBlock && _buildingBlockID == BuildingBlockIds::LINK;
    if (visible && !hasIcon)
        requestBuildingBlock(BuildingBlockIds::LINK, {});
    else if (!visible && hasIcon)
        removeBuildingBlock(true);
}

QRectF StageObjectExtended::contentBox() const
{
    return content() ? content()->getBounds(this) : QRectF();
}

BuildingBlockDataModel StageObjectExtended::buildingBlockData()
{
    const QRectF box = contentBox();
    return {this, box.width(), box.height()};
}

void StageObjectExtended::requestBuildingBlock(int id, const BuildingBlockSettingsModel& settings)
{
    mainApp.myBuildingBlockControler->addBuildingBlock(id, this, settings);
}

void StageObjectExtended::addBuildingBlock(const Ref<IBuildingBlock>& block)
{
    // The sound is known to the old block alone, so it is read before that block goes.
    const QString sound = audioID();
    removeBuildingBlock(false);
    _buildingBlock = block;
    _buildingBlockID = block->id();
    // Noted after the old block is gone, which has put the object's own setting back. Read
    // earlier, it would be the true that the old block needed, and the object's setting would be
    // lost.
    _mouseChildrenWithoutBlock = mouseChildren();
    setMouseChildren(true);
    const auto view = block.as<DisplayObject>();
    view->setPosition(contentBox().topLeft());
    addChild(view);
    if (!sound.isEmpty())
        block->attachAudio(sound);
    block->activate(true);
}

void StageObjectExtended::removeBuildingBlock(bool keepAudio)
{
    if (!_buildingBlock)
        return;
    const QString sound = audioID();
    _buildingBlockID = BuildingBlockIds::NONE;
    // The view is a second reference to the block, because destroyAndReset() empties the field and
    // the view must still be taken off the object.
    const auto view = _buildingBlock.as<DisplayObject>();
    destroyAndReset(_buildingBlock);
    view->removeFromParent();
    setMouseChildren(_mouseChildrenWithoutBlock);
    if (keepAudio && !sound.isEmpty())
        requestBuildingBlock(BuildingBlockIds::AUDIO, {.audioID = sound});
}

void StageObjectExtended::setBuildingBlockAside()
{
    if (!_buildingBlock)
        return;
    // removeBuildingBlock() clears the id and takes the sound along, so both are noted first. With
    // the id put back, attachDecorations() can request the same block again.
    const int id = _buildingBlockID;
    _buildingBlockSettings = {.audioID = audioID()};
    removeBuildingBlock(false);
    _buildingBlockID = id;
}

void StageObjectExtended::dropUnknownBuildingBlock()
{
    // An id whose block was neither made nor is still awaited is cleared. While decorations are
    // pending it must stay, or attachDecorations() would have nothing to request.
    if (!_buildingBlock && !_decorationsPending)
        _buildingBlockID = BuildingBlockIds::NONE;
}

void StageObjectExtended::attachAudio(const QString& soundID)
{
    if (_buildingBlock)
        _buildingBlock->attachAudio(soundID);
    else
        requestBuildingBlock(BuildingBlockIds::AUDIO, {.audioID = soundID});
}

void StageObjectExtended::removeAudio()
{
    if (!_buildingBlock)
        return;
    _buildingBlock->removeAudio();
    // An audio block has no use without its sound and goes too; a block of another kind stays.
    if (_buildingBlockID == BuildingBlockIds::AUDIO)
        removeBuildingBlock();
}

void StageObjectExtended::stopSound()
{
    if (_buildingBlock)
        _buildingBlock->stopSound();
}

bool StageObjectExtended::hasAudio() const
{
    return _buildingBlock && _buildingBlock->hasAudio();
}

QString StageObjectExtended::audioID() const
{
    return hasAudio() ? _buildingBlock->audioID() : QString();
}

void StageObjectExtended::postOnRemovedFromStage()
{
    if (_buildingBlockID == BuildingBlockIds::AUDIO)
        stopSound();
}

void StageObjectExtended::setContentAlpha(double alpha)
{
    _contentAlpha = alpha;
    if (content())
        content()->setAlpha(alpha);
    communicateThatImChanged();
}

void StageObjectExtended::addStyle(const Ref<IStageStyle>& style)
{
    destroyAndReset(_style);
    // Were the name from the element kept, startElement() would save it in place of the style set
    // now.
    _pendingStyle.clear();
    // destroy() has already run and will not clean up a style that arrives late, so it is
    // destroyed here.
    if (style && destroyed()) {
        style->destroy();
    } else if (style) {
        _style = style;
        _style->init(this, contentBox());
    }
    communicateThatImChanged();
}

QString StageObjectExtended::predefinedStyle() const
{
    return _style ? _style->id() : FrameStyles::NOBORDER;
}

void StageObjectExtended::respondToTransformChanges()
{
    if (_style)
        _style->updateToScale();
    if (_buildingBlock)
        _buildingBlock->checkScale();
}

void StageObjectExtended::refitDecorations()
{
    if (_style)
        _style->updateSize(contentBox());
    if (_buildingBlock) {
        _buildingBlock.as<DisplayObject>()->setPosition(contentBox().topLeft());
        _buildingBlock->rescale();
    }
}

void StageObjectExtended::showDecorations(bool shown)
{
    if (_style)
        _style->setVisible(shown);
    // The block's view is taken out of the children instead of being hidden, while the block
    // itself stays set. Showing it again puts it on top.
    if (const auto view = _buildingBlock.as<DisplayObject>())
        shown ? void(addChild(view)) : removeChild(view);
}

// The block is left out, so that an icon or player reaching beyond the content does not enlarge
// the object. Without a given space the result is in the object's own coordinates.
QRectF StageObjectExtended::getBounds(const Ref<const DisplayObject>& space) const
{
    if (!_buildingBlock)
        return StageObject::getBounds(space);
    const Ref<const DisplayObject> target = space ? space : Ref<const DisplayObject>(this);
    QRectF bounds;
    for (const auto& child : children()) {
        if (child != _buildingBlock)
            bounds |= child->getBounds(target);
    }
    return bounds;
}

void StageObjectExtended::multiTouchTransformActive(bool state)
{
    if (!Config::SUPPORTSTOUCHPOINTS)
        return;
    // Inside a group the outermost group takes the gestures, so a member gets none of its own.
    // Calling this again with true keeps the gestures already there.
    _multiTouchActive = state && !destroyed() && highestStageObject() == this;
    if (!_multiTouchActive) {
        destroyAndReset(_gestures);
    } else if (!_gestures) {
        _gestures =
            make<ZdGestureTransformTouchPoint>({.object = this,
                                                .rotateGestureActive = rotatesWithFingers(),
                                                .allTouchPointsUp = {this, &StageObjectExtended::allTouchPointsUp}});
    }
}

void StageObjectExtended::allTouchPointsUp(bool transformed, const QTransform& startMatrix)
{
    // Fingers lifted without a transformation count as a click. Otherwise the matrices from before
    // and after become one undo step, provided the object still belongs to a document.
    if (!transformed) {
        Selecting::processClick(mainApp, this);
    } else if (const auto owner = document()) {
        owner->undoQueue()->addCommand(make<CommandTransform>(mainApp, this, startMatrix, matrix()));
        communicateThatImChanged();
    }
}

void StageObjectExtended::readDecorations(const Xml& element, const QString& defaultStyle)
{
    setLocked(element.attribute("locked") == "true");
    _linkTo = unescape(element.attribute("linkTo"));
    // Alpha and building block keep their present values if the element does not name them,
    // whereas a missing "locked" or "replicate" reads as false.
    if (element.hasAttribute("alpha"))
        setContentAlpha(element.number("alpha"));
    if (element.hasAttribute("buildingBlock")) {
        _buildingBlockID = element.integer("buildingBlock");
        _buildingBlockSettings = {.audioID = element.child("buildingBlockSettings").child("audioID").text()};
    }
    if (const auto replicable = as<IReplicateable>(this))
        replicable->setReplicate(element.attribute("replicate") == "true");
    // Only the name is kept here; the style is created in attachDecorations(). A name in the
    // element goes before the default of the subclass.
    _pendingStyle = element.hasAttribute("predefinedStyle") ? element.attribute("predefinedStyle") : defaultStyle;
    _decorationsPending = true;
}

void StageObjectExtended::attachDecorations()
{
    _decorationsPending = false;
    // Taking the name out of the field ends the waiting: from now on the style itself says what is
    // saved.
    if (const auto style = createFrameStyle(std::exchange(_pendingStyle, {})))
        addStyle(style);
    // A block that was added in the meantime is not replaced.
    if (hasBuildingBlock() && !_buildingBlock)
        requestBuildingBlock(_buildingBlockID, _buildingBlockSettings);
    if (hasLink() && mainApp.myLinkManager)
        mainApp.myLinkManager->checkObjectLinkIcon(this);
}

ElementWriter StageObjectExtended::startElement(int mediaReference, const std::optional<QString>& toolType) const
{
    ElementWriter element;
    if (mediaReference != NO_MEDIA_REFERENCE)
        element.add("ref", mediaReference);
    element.add("objectType", objectType());
    if (toolType)
        element.add("toolType", *toolType);
    element.add("locked", locked()).add("linkTo", escape(_linkTo));
    // While the style is still pending, predefinedStyle() would answer NOBORDER, and saving a
    // picture before it has arrived would lose its frame.
    return element.add("predefinedStyle", _pendingStyle.isEmpty() ? predefinedStyle() : _pendingStyle);
}

QString StageObjectExtended::buildingBlockSettingsElement() const
{
    QString settings;
    // A block writes its own settings. One that is still pending has just its sound to write, and
    // without a sound there is no element at all.
    if (_buildingBlock)
        settings = _buildingBlock->settingsXML();
    else if (_decorationsPending && !_buildingBlockSettings.audioID.isEmpty())
        settings = "<audioID>" + Xml::escaped(_buildingBlockSettings.audioID) + "</audioID>";
    else
        return {};
    return "<buildingBlockSettings>" + settings + "</buildingBlockSettings>";
}

void StageObjectExtended::destroy()
{
    // The sound is not kept, since that would request a new audio block for an object that is
    // going away.
    removeBuildingBlock(false);
    destroyAndReset(_style, _gestures);
    StageObject::destroy();
}

} // namespace vistrel
