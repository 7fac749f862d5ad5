#pragma once

#include "widgets/ui/tiles/ZdMediaGridTile.h"

namespace vistrel {

/// A broadcaster's video: its thumbnail, coloured bands for its age groups, a title and a line of description.
class ZdMediaGridTileNtr final : public ZdMediaGridTile {
public:
    struct AgeGroup {
        /// The text in the band.
        QString age;
        /// 0 to 5, which picks the band's colour.
        int id = 0;
    };

    struct Options {
        QString title;
        QString desc;
        QString imageUrl;
        /// The first two show.
        std::vector<AgeGroup> ageGroups;
        Callback<void()> onTileClick;
    };

    explicit ZdMediaGridTileNtr(const Options& options);

private:
    void addLine(const QString& text, const QString& font, double y);
    void addBands(const std::vector<AgeGroup>& groups);
};

} // namespace vistrel
