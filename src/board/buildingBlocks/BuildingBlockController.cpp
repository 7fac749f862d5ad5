/*
 * Maps a block's id to its class, colour and library symbols, and hands the finished block to its
 * object. Pictures and sounds come from one library file, which is read when a requested symbol is
 * not yet known.
 */
#include "board/buildingBlocks/BuildingBlockController.h"

#include "board/buildingBlocks/BuildingBlocks.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"

namespace vistrel {

namespace {

constexpr Rgb RIGHT_COLOR = 0x00A300, WRONG_COLOR = 0xFF0000;
constexpr auto LIBRARY = "/tablet_assets/assetLibrary/shared_assets_buildingBlocks.svg";

/// Gives the name back, once its library is loaded.
QString loaded(const QString& symbol)
{
    if (!ClassSpace::has(symbol))
        ClassSpace::add(Library::read(Paths::resolve(LIBRARY)));
    return symbol;
}

Ref<DisplayObject> art(const QString& symbol)
{
    // Each block gets an instance of its own, since a display object can have only one parent.
    return ClassSpace::get(loaded(symbol)).create();
}

Ref<BuildingBlockBase> create(const BuildingBlockBase::Setup& setup)
{
    switch (setup.id) {
    case BuildingBlockIds::LINK:
        return make<BuildingBlockLink>(setup);
    case BuildingBlockIds::AUDIO:
        return make<BuildingBlockBase>(setup);
    case BuildingBlockIds::QUESTION_COVER:
        return make<BuildingBlockHideWithQuestionMark>(setup, art("BuildingBlock_questionMark"));
    case BuildingBlockIds::COVER:
        // The same class without a mark gives the plain cover.
        return make<BuildingBlockHideWithQuestionMark>(setup, nullptr);
    case BuildingBlockIds::RIGHT_WITH_SOUND:
        // Only the name is passed on. The border looks the sound up when it appears, so the
        // library has to be loaded by then.
        return make<BuildingBlockGlowingBorder>(setup, RIGHT_COLOR, loaded("BuildingBlock_sound_good"));
    case BuildingBlockIds::RIGHT:
        return make<BuildingBlockGlowingBorder>(setup, RIGHT_COLOR);
    case BuildingBlockIds::CHECK_MARK:
        return make<BuildingBlockHideShowIcon>(setup, art("BuildingBlock_checkMark"));
    case BuildingBlockIds::WRONG_WITH_SOUND:
        return make<BuildingBlockGlowingBorder>(setup, WRONG_COLOR, loaded("BuildingBlock_sound_wrong"));
    case BuildingBlockIds::WRONG:
        return make<BuildingBlockGlowingBorder>(setup, WRONG_COLOR);
    case BuildingBlockIds::CROSS:
        return make<BuildingBlockHideShowIcon>(setup, art("BuildingBlock_redCross"));
    default:
        // The empty result makes addBuildingBlock return before it touches the object, so a block
        // already there stays.
        return {};
    }
}

} // namespace

void BuildingBlockController::addBuildingBlock(int id, const Ref<IBuildingBlockable>& target,
                                               const BuildingBlockSettingsModel& settings)
{
    const Ref<BuildingBlockBase> block = create({id, _mainApp, target});
    if (!block)
        return;
    // The sound is attached before the object receives the block, so the object gets it complete.
    // An empty ID leaves the block without sound controls.
    if (!settings.audioID.isEmpty())
        block->attachAudio(settings.audioID);
    block->addToMainItem();
}

} // namespace vistrel
