#include "tools/mozaiek/rules/MozaiekState.h"

#include "platform/data/Values.h"

#include <QJsonArray>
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

std::optional<MozaiekImage> MozaiekState::parsePainting(const QString& text, const MozaiekPicture& picture)
{
    const QStringList rows = text.split('-');
    if (rows.size() != picture.size())
        return {};
    MozaiekImage painting;
    for (const QString& row : rows) {
        const QStringList cells = row.split(',');
        if (cells.size() != picture.size())
            return {};
        auto& indices = painting.emplace_back();
        for (const QString& cell : cells) {
            bool number = false;
            const int index = cell.trimmed().toInt(&number);
            if (!number || index < 0 || index >= int(picture.paletColors.size()))
                return {};
            indices.push_back(index);
        }
    }
    return painting;
}

std::optional<MozaiekState> MozaiekState::read(const QJsonObject& json)
{
    for (const char* key : {"image", "selectedColor", "numbersVisible", "curtainPosition"})
        if (!json.contains(key))
            return {};
    MozaiekState state;
    state.imageType = toNumber(json.value("imageType")) == 10 ? 10 : 16;
    const QJsonValue number = json.value("image");
    const double image = toNumber(number);
    const bool isNumber = number.isDouble() || (number.isString() && parseNumber(number.toString()) == image);
    if (!isNumber || image != std::floor(image) || image < 0 || image >= MozaiekPictures::COUNT)
        return {};
    state.image = int(image);
    state.selectedColor = toUint(json.value("selectedColor")) & 0xFFFFFF;
    state.numbersVisible = toBool(json.value("numbersVisible"));
    state.curtainPosition = std::clamp(toNumber(json.value("curtainPosition")), CURTAIN_MIN, CURTAIN_MAX);

    // The indices count only in the palette that they were saved with, which must be the picture's own.
    const MozaiekPicture& picture = MozaiekPictures::set(state.imageType).at(std::size_t(state.image));
    const QJsonArray palette = json.value("paletColors").toArray();
    bool samePalette = palette.size() == qsizetype(picture.paletColors.size());
    for (qsizetype index = 0; samePalette && index < palette.size(); ++index)
        samePalette = palette.at(index).isDouble() &&
                      palette.at(index).toDouble() == double(picture.paletColors.at(std::size_t(index)));
    if (samePalette && json.value("savedImageData").isString())
        state.painting = parsePainting(json.value("savedImageData").toString(), picture);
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
