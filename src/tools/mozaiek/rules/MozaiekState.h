#pragma once

#include "tools/mozaiek/rules/MozaiekPictures.h"

#include <QJsonObject>
#include <optional>

namespace vistrel {

/// The mosaic's saved state, read with the bounds that a document must keep, and written back.
struct MozaiekState {
    /// The curtain's height, from above the grids to over all their rows.
    static constexpr double CURTAIN_MIN = 11;
    static constexpr double CURTAIN_MAX = 410;

    int imageType = 10;
    int image = 0;
    Rgb selectedColor = 0;
    bool numbersVisible = true;
    /// Empty when none was saved or its rows do not fit the picture: the grid then starts empty. A cell of a colour
    /// that the picture lacks takes its background.
    std::optional<MozaiekImage> painting;
    double curtainPosition = CURTAIN_MIN;

    /// Refuses a state without the keys that every state has, or of a picture that is not there.
    static std::optional<MozaiekState> read(const QJsonObject& json);
    /// The painting as the grid writes it: indices joined by "," within a row and rows joined by "-", in a palette of
    /// `colours` (the picture's own by default). None when its rows do not fit the picture; a cell that names no
    /// colour, or any of a row of another length, is -1, unpainted.
    static std::optional<MozaiekImage> parsePainting(const QString& text, const MozaiekPicture& picture,
                                                     std::optional<int> colours = {});
    QJsonObject write(const QString& savedImageData) const;
};

} // namespace vistrel
