#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/valueContainers/ValueSquaresTool.h"

namespace vistrel {

namespace {

ValueSquaresTool::Table fractionSquares()
{
    std::vector<ValueSquaresTool::Piece> row;
    for (const int denominator : {1, 2, 3, 4, 5, 6, 8, 10, 12}) {
        // In ten-thousandths, rounded down, so that n pieces of 1/n always fit in one whole.
        const int value = ValueSquaresTool::WHOLE / denominator;
        row.push_back({QString("FractionSquare_Square%1").arg(value), value});
    }
    return {.containerName = "ZdValueContainerRectangle",
            .containerSource = {117, 50},
            .setsOrigin = {250, 50},
            .sourceScale = 0.52,
            .sets = {{.rows = {row}}}};
}

} // namespace

void registerFractionSquare()
{
    TabletToolLoader::add<ValueSquaresTool>(498, fractionSquares());
}

} // namespace vistrel
