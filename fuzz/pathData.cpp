// The path data of the shapes list, and the path syntax of the SVG libraries.
#include "fuzz/FuzzSupport.h"
#include "platform/library/SvgSyntax.h"
#include "widgets/draw/shapes/FxgToPathData.h"

namespace vistrel::fuzz {

int pathData(const std::uint8_t* data, std::size_t size)
{
    const PathData path = FxgToPathData::parse(text(data, size));
    FxgToPathData::extentOf(path);
    svg::parsePath(std::string_view(reinterpret_cast<const char*>(data), size)).boundingRect();
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::pathData)
