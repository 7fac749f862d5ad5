#include "tools/mozaiek/rules/MozaiekState.h"

#include "platform/data/Values.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace vistrel {

MozaiekImage MozaiekPicture::image() const
{
    MozaiekImage image;
    for (const char* row : rows) {
        auto& cells = image.emplace_back();
        for (const char* cell = row; *cell != 0; ++cell)
            cells.push_back(*cell - '0');
    }
    return image;
}

std::optional<MozaiekImage> MozaiekState::parsePainting(const QString& text, const MozaiekPicture& picture,
                                                        std::optional<int> colours)
{
    const int count = colours.value_or(int(picture.paletColors.size()));
    const QStringList rows = text.split('-');
    if (rows.size() != picture.size())
        return {};
    MozaiekImage painting;
    for (const QString& row : rows) {
        const QStringList cells = row.split(',');
        auto& indices = painting.emplace_back();
        // A row of another length names no cell for certain: it stays unpainted, and the other rows still come back.
        if (cells.size() != picture.size()) {
            indices.assign(std::size_t(picture.size()), -1);
            continue;
        }
        for (const QString& cell : cells) {
            bool number = false;
            const int index = cell.trimmed().toInt(&number);
            // A cell that names no colour stays unpainted; the rest of the painting still comes back.
            indices.push_back(number && index >= 0 && index < count ? index : -1);
        }
    }
    return painting;
}

std::optional<MozaiekState> MozaiekState::read(const QJsonObject& json)
{
    // Only the picture is needed to show the painting; a lost colour, numbers box or curtain takes its start value.
    if (!json.contains("image"))
        return {};
    MozaiekState state;
    state.imageType = toNumber(json.value("imageType")) == 10 ? 10 : 16;
    const QJsonValue number = json.value("image");
    const double image = toNumber(number);
    const bool isNumber = number.isDouble() || (number.isString() && parseNumber(number.toString()) == image);
    if (!isNumber || image != std::floor(image) || image < 0 || image >= MozaiekPictures::COUNT)
        return {};
    state.image = int(image);
    if (json.contains("selectedColor"))
        state.selectedColor = toUint(json.value("selectedColor")) & 0xFFFFFF;
    if (json.contains("numbersVisible"))
        state.numbersVisible = toBool(json.value("numbersVisible"));
    if (json.contains("curtainPosition"))
        state.curtainPosition = std::clamp(toNumber(json.value("curtainPosition")), CURTAIN_MIN, CURTAIN_MAX);

    // The indices count in the palette that they were saved with: each cell takes the place of its colour in the
    // picture's own palette, and one of a colour that the picture lacks, or of none, takes the background.
    const MozaiekPicture& picture = MozaiekPictures::set(state.imageType).at(std::size_t(state.image));
    if (!json.contains("selectedColor"))
        state.selectedColor = picture.paletColors.at(1);
    // A state without a palette counts in the picture's own.
    std::vector<int> own;
    if (!json.contains("paletColors"))
        for (std::size_t index = 0; index < picture.paletColors.size(); ++index)
            own.push_back(int(index));
    for (const QJsonValue colour : json.value("paletColors").toArray()) {
        const auto found = std::ranges::find(picture.paletColors, colour.isDouble() ? toUint(colour) : Rgb(-1));
        own.push_back(found == picture.paletColors.end() ? -1 : int(found - picture.paletColors.begin()));
    }
    if (json.value("savedImageData").isString())
        state.painting = parsePainting(json.value("savedImageData").toString(), picture, int(own.size()));
    if (state.painting)
        for (auto& row : *state.painting)
            for (int& cell : row)
                cell = cell >= 0 && own.at(std::size_t(cell)) >= 0 ? own.at(std::size_t(cell)) : picture.backIndex;
    return state;
}

QJsonObject MozaiekState::write(const QString& savedImageData) const
{
    QJsonObject json;
    const MozaiekPicture& picture = MozaiekPictures::set(imageType).at(std::size_t(image));
    QJsonArray palette;
    for (const Rgb colour : picture.paletColors)
        palette.append(double(colour));
    json.insert("image", image);
    json.insert("selectedColor", double(selectedColor));
    json.insert("imageType", imageType);
    json.insert("numbersVisible", numbersVisible);
    json.insert("savedImageData", savedImageData);
    json.insert("paletColors", palette);
    json.insert("curtainPosition", curtainPosition);
    return json;
}

} // namespace vistrel
