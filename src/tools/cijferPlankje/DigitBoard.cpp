#include "tools/cijferPlankje/DigitBoard.h"

#include <algorithm>
#include <cmath>

namespace vistrel::DigitBoard {

namespace {

const QStringList DEFAULT_CHARACTERS{"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                     "9", "+", "-", "x", ":", "=", ",", ">", "<"};

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

QStringList characters(const std::optional<QString>& given)
{
    if (!given)
        return DEFAULT_CHARACTERS;
    return given->split('|');
}

QPointF snap(QPointF position)
{
    return {std::floor(position.x() / CELL_WIDTH) * CELL_WIDTH + TILE_X,
            std::floor(position.y() / CELL_HEIGHT) * CELL_HEIGHT + TILE_Y};
}

QPointF restored(QPointF position)
{
    // Along each axis on its own: a cell index within the ring round the zone stands, any other is brought to the
    // zone's nearest cell.
    const auto cell = [](double value, double size, int count) {
        const double index = std::floor(value / size);
        return index >= -1 && index <= count ? index : std::clamp(index, 0.0, count - 1.0);
    };
    return {cell(position.x(), CELL_WIDTH, ZONE_COLUMNS) * CELL_WIDTH + TILE_X,
            cell(position.y(), CELL_HEIGHT, ZONE_ROWS) * CELL_HEIGHT + TILE_Y};
}

QString write(const std::vector<Tile>& tiles)
{
    QString out = "<xml><items>";
    for (const auto& tile : tiles) {
        // A CDATA section cannot hold its own end, so that end is split over two sections.
        QString text = tile.text;
        text.replace("]]>", "]]]]><![CDATA[>");
        out += "<item x='" + number(tile.position.x()) + "' y='" + number(tile.position.y()) + "'><![CDATA[" + text +
               "]]></item>";
    }
    return out + "</items></xml>";
}

std::vector<Tile> read(const Xml& root)
{
    std::vector<Tile> tiles;
    const Xml items = root.child("items");
    if (!items)
        return tiles;
    for (const Xml& item : items.children("item")) {
        if (tiles.size() >= MAX_TILES)
            break;
        const double x = item.number("x", NAN);
        const double y = item.number("y", NAN);
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        tiles.push_back({restored({x, y}), item.text().left(MAX_TEXT)});
    }
    return tiles;
}

} // namespace vistrel::DigitBoard
