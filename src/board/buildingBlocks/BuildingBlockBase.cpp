/*
 * Keeps a block fitted to its object and its buttons level on the screen. rescale measures the
 * object, lets the subclass draw in the object's coordinates through drawTo, and ends in
 * checkScale. checkScale uses the last measured box and only places the buttons again, which is
 * why it can also answer the stage scale event and activation.
 */
#include "board/buildingBlocks/BuildingBlockBase.h"

#include "board/Vistrel.h"
#include "board/buildingBlocks/BlockSoundControls.h"
#include "board/media/MediaController.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/data/Xml.h"

namespace vistrel {

namespace {

constexpr double BUTTON_DISTANCE = 10;

} // namespace

BuildingBlockBase::BuildingBlockBase(const Setup& setup)
    : mainApp(setup.mainApp), _id(setup.id), _mainItem(setup.target)
{
    upright->setMouseEnabled(false);
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &BuildingBlockBase::checkScale});
}

void BuildingBlockBase::activate(bool state)
{
    if (state)
        checkScale();
}

void BuildingBlockBase::rescale()
{
    const BuildingBlockDataModel measured = _mainItem->buildingBlockData();
    _box = {0, 0, measured.width, measured.height};
    graphics().clear();
    // A fill without opacity shows nothing, but gives the block a surface to press.
    graphics().fillRect(_box, 0, 0);
    drawTo(_box);
    checkScale();
}

void BuildingBlockBase::checkScale()
{
    const QTransform toStage = concatenatedMatrix();
    // An object scaled to zero has no inverse matrix, so the buttons keep their last place.
    if (upright->numChildren() == 0 || !toStage.isInvertible())
        return;
    // The inverse cancels all scaling and rotation above. For an object of 200 by 100 shown at
    // scale 2, upright gets scale 0.5 and its origin at 100, 50; the box there runs from -200,
    // -100 to 200, 100, and its foot then moves to 110.
    upright->setMatrix(toStage.inverted());
    upright->setPosition(_box.center());
    const QRectF box = upright->matrix().inverted().mapRect(_box).adjusted(0, 0, 0, BUTTON_DISTANCE);
    if (_sound)
        _sound->placeUnder(box, mainApp.getMenuScalingFactor());
    placeButtons(box, mainApp.getMenuScalingFactor());
}

void BuildingBlockBase::processClick()
{
    if (_sound)
        _sound->togglePlaying();
}

QString BuildingBlockBase::settingsXML() const
{
    return _sound ? "<audioID>" + Xml::escaped(mainApp.myMediaController->getSoundKey(audioID())) + "</audioID>"
                  : QString();
}

void BuildingBlockBase::removeFromParent()
{
    // A second call finds no parent and keeps the container remembered by the first.
    if (parent())
        _leftContainer = parent();
    Sprite::removeFromParent();
}

void BuildingBlockBase::addToParent()
{
    if (const auto container = std::exchange(_leftContainer, nullptr))
        container->addChild(this);
}

void BuildingBlockBase::attachAudio(const QString& soundID)
{
    destroyAndReset(_sound);
    _sound = upright->addChild(make<BlockSoundControls>(mainApp, soundID));
    checkScale();
}

void BuildingBlockBase::removeAudio()
{
    destroyAndReset(_sound);
    // Other buttons, such as the link icon, move into the room that the sound controls leave.
    checkScale();
}

void BuildingBlockBase::stopSound()
{
    if (_sound)
        _sound->stop();
}

QString BuildingBlockBase::audioID() const
{
    return _sound ? _sound->soundID() : QString();
}

void BuildingBlockBase::destroy()
{
    EventCentral::removeEventListeners(this);
    destroyAndReset(_sound);
    _leftContainer.reset();
    // The base version is called because the override would remember the container that was just
    // forgotten.
    Sprite::removeFromParent();
}

} // namespace vistrel
