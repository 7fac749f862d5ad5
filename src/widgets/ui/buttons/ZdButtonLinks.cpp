/*
 * Two preset buttons that differ from ZdButton only in the options handed to its constructor:
 * styled() fixes the colours and the sizing rule, and the base class does the rest.
 */
#include "widgets/ui/buttons/ZdButtonLinks.h"

namespace vistrel {

namespace {

using namespace BaseStyles;

constexpr ButtonStyle BUTTON_LINK{.outColor = 0xEBF2FA,
                                  .outTextColor = colorBlue,
                                  .overColor = colorAmber,
                                  .overTextColor = colorWhite,
                                  .disabledColor = 0x999999,
                                  .disabledTextColor = colorBlack};
// The idle and disabled faces are both white, so only the text colour tells these states apart.
constexpr ButtonStyle TEXT_LINK{.outColor = colorWhite,
                                .outTextColor = colorBlue,
                                .overColor = colorYellow,
                                .overTextColor = colorWhite,
                                .disabledColor = colorWhite,
                                .disabledTextColor = colorGrey};

ZdButton::Options styled(ZdButton::Options options, const ButtonStyle& style, bool autoSize)
{
    // The caller's own style and autoSize are lost here; the other options pass through unchanged.
    options.style = style;
    options.autoSize = autoSize;
    return options;
}

} // namespace

ZdButtonLink::ZdButtonLink(Options options) : ZdButton(styled(std::move(options), BUTTON_LINK, false)) {}

ZdTextLink::ZdTextLink(Options options) : ZdButton(styled(std::move(options), TEXT_LINK, true)) {}

} // namespace vistrel
