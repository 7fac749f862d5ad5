#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vistrel::MetricPages {

inline constexpr int COUNT = 5;
inline constexpr int STEPS = 7;

/// One page of the staircase: what it measures and the units on its steps, the largest at the top.
struct Page {
    const char* titleKey;
    std::array<const char*, STEPS> unitKeys;
    /// Written raised after every unit; empty for none.
    const char* exponent;
    /// By which a value is multiplied one step down, and divided one step up.
    int factor;
};

/// The five pages in the order of their buttons: litres, weight, volume, area and length.
const Page& page(int index);
/// Whether a stored page number names a page.
bool isPage(double index);
/// The help's two lines: "x 1000" above, the division below.
QString multiplyText(const Page& page);
QString divideText(const Page& page, const QString& divide);

} // namespace vistrel::MetricPages
