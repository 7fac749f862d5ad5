#include "widgets/ui/tiles/ZdMediaGridTileNtr.h"

#include "core/style/BaseStyles.h"
#include "platform/graphics/Geometry.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/tiles/TileParts.h"

namespace vistrel {

namespace {

constexpr int WIDTH = 184;
constexpr QSize BOX(177, 100);
constexpr QRectF BAND_ROW(TileLook::MARGIN, TileLook::MARGIN + BOX.height(), BOX.width(), 25);
constexpr double HALF_BAND_WIDTH = 87;
constexpr std::array<Rgb, 6> BAND_COLORS{0x69509D, 0x02418A, 0x0D8973, 0x8FB009, 0xFB9F00, 0xEF6000};
constexpr double TITLE_Y = 140, DESCRIPTION_Y = 160;

/// One centred line, shortened until it fits.
Ref<TextField> makeLine(const QString& text, const QString& font, Rgb color, double width)
{
    constexpr int MAX_LENGTH = 100, SHORTENING_STEP = 5;
    auto line = make<TextField>({.text = text.simplified().left(MAX_LENGTH),
                                 .format = {.font = font, .size = 11, .color = color, .align = TextAlign::Center},
                                 .width = width,
                                 .height = 18});
    while (line->textWidth() > width - 5 && line->length() > SHORTENING_STEP)
        line->setText(line->text().chopped(SHORTENING_STEP) + "...");
    return line;
}

} // namespace

ZdMediaGridTileNtr::ZdMediaGridTileNtr(const Options& options)
    : ZdMediaGridTile({.width = WIDTH, .imageUrl = options.imageUrl, .onTileClick = options.onTileClick},
                      {.box = BOX, .hasTitle = false})
{
    setMouseChildren(false);
    addLine(options.title, BaseStyles::defaultFont, TITLE_Y);
    addLine(options.desc, BaseStyles::defaultFontRegular, DESCRIPTION_Y);
    if (!options.ageGroups.empty())
        addBands(options.ageGroups);
}

void ZdMediaGridTileNtr::addLine(const QString& text, const QString& font, double y)
{
    addChild(makeLine(text, font, BaseStyles::defaultColorBlue, WIDTH - 2 * TileLook::TITLE_MARGIN))
        ->setPosition(TileLook::TITLE_MARGIN, y);
}

void ZdMediaGridTileNtr::addBands(const std::vector<AgeGroup>& groups)
{
    const auto row = addChild(make<Sprite>());
    row->graphics().fillRect(grown(BAND_ROW, 1), BaseStyles::colorBlue_25);
    const auto addBand = [&](const AgeGroup& group, double x, double width) {
        const bool known = group.id >= 0 && group.id < std::ssize(BAND_COLORS);
        row->graphics().fillRect({x, BAND_ROW.y(), width, BAND_ROW.height()},
                                 known ? BAND_COLORS[group.id] : BaseStyles::colorBlue);
        row->addChild(makeLine(group.age, BaseStyles::defaultFontRegular, BaseStyles::colorWhite, width))
            ->setPosition(x, BAND_ROW.y() + 5);
    };
    if (groups.size() == 1)
        return addBand(groups[0], BAND_ROW.x(), BAND_ROW.width());
    addBand(groups[0], BAND_ROW.x(), HALF_BAND_WIDTH);
    addBand(groups[1], BAND_ROW.right() - HALF_BAND_WIDTH, HALF_BAND_WIDTH);
}

} // namespace vistrel
