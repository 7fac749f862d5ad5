/*
 * Builds one command from two configured values, the default sound picture and its scale, and ties
 * the picture to the given medium through audioID.
 */
#include "board/media/SoundIllustration.h"

#include "board/commands/objects/StageObjectCommandFactory.h"
#include "core/config/Config.h"
#include "platform/data/Values.h"

namespace vistrel {

void placeSoundIllustration(const QString& audioID)
{
    // The scale is configured in thousandths: a setting of 1500 gives 1.5.
    StageObjectCommandFactory::getInstance()->createIllustrationCommandFrom(
        Config::setting("CONSTANTS", "DEFAULTAUDIOILLUSTRATION"),
        toNumber(Config::setting("CONSTANTS", "DEFAULTAUDIOILLUSTRATIONSCALE")) / 1000, "swf", BuildingBlockIds::AUDIO,
        {.audioID = audioID});
}

} // namespace vistrel
