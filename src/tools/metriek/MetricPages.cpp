/*
 * Holds the fixed table of staircase pages and builds the help texts from a page's factor.
 */
#include "tools/metriek/MetricPages.h"

namespace vistrel::MetricPages {

namespace {

constexpr std::array<const char*, STEPS> LENGTHS{"km", "hm", "dam", "m", "dm", "cm", "mm"};

// The factor is 10 to the power of the exponent: 10 * 10 * 10 = 1000 for volume.
constexpr std::array<Page, COUNT> PAGES{{
    {"liter", {"kl", "hl", "dal", "l", "dl", "cl", "ml"}, "", 10},
    {"gewicht", {"kg", "hg", "dag", "g", "dg", "cg", "mg"}, "", 10},
    {"inhoudIsLengteMaalBreedteMaalHoogte", LENGTHS, "3", 1000},
    {"oppertvlakteLengteMaalBreedte", LENGTHS, "2", 100},
    {"lengte", LENGTHS, "", 10},
}};

} // namespace

const Page& page(int index)
{
    return PAGES.at(std::size_t(index));
}

bool isPage(double index)
{
    // The range test comes first, so only small numbers are converted to int; 2.5 becomes 2 and
    // fails.
    return index >= 0 && index < COUNT && index == double(int(index));
}

QString multiplyText(const Page& page)
{
    return QString("x %1").arg(page.factor);
}

QString divideText(const Page& page, const QString& divide)
{
    return QString("%1 %2").arg(divide).arg(page.factor);
}

} // namespace vistrel::MetricPages
