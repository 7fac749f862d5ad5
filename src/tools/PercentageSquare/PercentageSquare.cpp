/*
 * Describes a set of percentage squares as a table and registers it with TabletToolLoader under
 * 505. There is no behaviour here: piece reads a value out of an asset name, pieces collects such
 * pieces into a row, and ValueSquaresTool receives the finished table.
 */
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/valueContainers/ValueSquaresTool.h"

namespace vistrel {

namespace {

ValueSquaresTool::Piece piece(const char* name)
{
    // The value, in hundredths of a percent, ends the name.
    const QString asset(name);
    // Six characters stand before the number in each name, so "SquarB7500" gives 7500 just as
    // "Square7500" does. A name without a number from the seventh character on would get the value
    // 0.
    return {asset, asset.mid(6).toInt()};
}

std::vector<ValueSquaresTool::Piece> pieces(std::initializer_list<const char*> names)
{
    std::vector<ValueSquaresTool::Piece> row;
    for (const char* name : names)
        row.push_back(piece(name));
    return row;
}

// Pieces of equal value, such as Square5000 and SquarY5000, stay distinct through their asset
// names.
ValueSquaresTool::Table percentageSquares()
{
    return {
        .containerName = "PercentageSquare_SquareContainer",
        .containerSource = {117, 26},
        .fixedPieces = {{piece("Square10000"), {117, 73}}},
        .setsOrigin = {240, 26},
        .rowStep = 47,
        .sourceScale = 0.6,
        .sets = {{.key = "group0",
                  .rows = {pieces({"Square9500", "Square8500", "Square7500"}),
                           pieces({"Square6500", "Square5500", "Square4500", "Square3500", "Square2500", "Square1500",
                                   "Square500"})}},
                 {.key = "group1",
                  .rows = {pieces({"Square9000", "Square8000", "Square7000"}),
                           pieces(
                               {"Square6000", "Square5000", "Square4000", "Square3000", "Square2000", "Square1000"})}},
                 {.key = "group2",
                  .rows = {pieces({"Square8750", "SquarB7500", "Square6250"}),
                           pieces({"SquarY5000", "Square3750", "SquarR2500", "Square1250"})}},
                 {.key = "group3", .rows = {pieces({"Square6666", "Square3333"})}}},
        .switchableTexts = true,
    };
}

} // namespace

void registerPercentageSquare()
{
    TabletToolLoader::add<ValueSquaresTool>(505, percentageSquares());
}

} // namespace vistrel
