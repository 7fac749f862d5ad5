/*
 * Pairs a sound with an illustration and has the command factory put both on the page as one audio
 * block.
 */
#include "board/view/mediaBrowser/SoundPlacement.h"

#include "board/commands/objects/StageObjectCommandFactory.h"
#include "core/config/Config.h"
#include "platform/data/Values.h"

namespace vistrel {

SoundIllustration SoundIllustration::standard()
{
    // The setting holds the scale in thousandths, so 500 becomes 0.5.
    return {.key = Config::setting("CONSTANTS", "DEFAULTAUDIOILLUSTRATION"),
            .type = "swf",
            .scale = toNumber(Config::setting("CONSTANTS", "DEFAULTAUDIOILLUSTRATIONSCALE")) / 1000};
}

void SoundIllustration::place(const QString& soundKey) const
{
    StageObjectCommandFactory::getInstance()->createIllustrationCommandFrom(key, scale, type, BuildingBlockIds::AUDIO,
                                                                            {.audioID = soundKey});
}

} // namespace vistrel
