/*
 * Turns a comma-separated text into a shuffled set of placed presents, and converts that text to
 * and from its saved XML form. The functions keep no state of their own. place takes a list such
 * as namesInPlay returns and leans on perRow, crowdFactor and the ROWS table for the layout, with
 * random draws for order, wrapping and position.
 */
#include "tools/surprise/SurpriseRules.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <cmath>

namespace vistrel::SurpriseRules {

namespace {

constexpr double AREA_WIDTH = 825;
constexpr double LEFT = 25;
constexpr double TOP = 250;
constexpr double MIN_X = 10;
constexpr double MAX_X = 800;

double uniform(double low, double high)
{
    return low + Random::next() * (high - low);
}

QStringList shuffled(QStringList names)
{
    QStringList out;
    out.reserve(names.size());
    // Each draw takes a name out of the list, so none can come up twice. The min keeps the index
    // in range should the product round up to the size.
    while (!names.isEmpty())
        out.append(names.takeAt(std::min(qsizetype(Random::next() * double(names.size())), names.size() - 1)));
    return out;
}

} // namespace

QStringList namesInPlay(const QString& text)
{
    QStringList names = text.split(',');
    for (QString& name : names)
        name = name.trimmed();
    return names;
}

bool hasNames(const QStringList& names)
{
    // Splitting an empty text gives one empty entry rather than an empty list, which is why this
    // form is tested.
    return !(names.size() == 1 && names.front().isEmpty());
}

double crowdFactor(int count)
{
    return count <= 10 ? 1 : count <= 20 ? 0.95 : count <= 30 ? 0.9 : 0.85;
}

int perRow(int count)
{
    // Rounds up, so the rows have room for every name: 9 names give (9 + 3) / 4 = 3.
    return (count + int(ROWS.size()) - 1) / int(ROWS.size());
}

std::vector<Present> place(const QStringList& names)
{
    const int count = int(names.size());
    const int slots = perRow(count);
    const double factor = crowdFactor(count);
    const QStringList order = shuffled(names);
    std::vector<Present> presents;
    presents.reserve(std::size_t(count));
    for (int row = 0; row < int(ROWS.size()); ++row) {
        const Row& line = ROWS.at(std::size_t(row));
        const double start = std::floor((AREA_WIDTH - line.width) / 2);
        const double spacing = std::floor(line.width / slots);
        // The count check stops a row early: 9 names fill three rows of three and leave the fourth
        // empty.
        for (int slot = 0; slot < slots && int(presents.size()) < count; ++slot) {
            // Frames 1 and 2 each come up a little more often than the third.
            const int frame = std::min(int(uniform(0, 2.9)) + 1, WRAPPINGS);
            // Shifts the present by up to a quarter of the spacing either way. With three slots in
            // the first row, start is 136 and spacing 184, so slot 1 lies at 345, give or take 46.
            double x = LEFT + start + spacing * slot + uniform(0, 1) * spacing * 0.5 - spacing * 0.25;
            if (x < MIN_X)
                x = 5 + uniform(0, 15);
            else if (x > MAX_X)
                x = 770 + uniform(0, 30);
            const double y = TOP + line.yOffset + uniform(0, 10) - 5;
            // The list's size before the push is the index of the next shuffled name.
            presents.push_back({.row = row,
                                .frame = frame,
                                .position = {x, y},
                                .scale = line.scale * factor,
                                .name = order.at(qsizetype(presents.size()))});
        }
    }
    return presents;
}

QString stateText(const QString& namesText)
{
    return QString(R"(<saveState><names array="%1" /></saveState>)").arg(escape(namesText));
}

std::optional<QString> readState(const Xml& state)
{
    const Xml names = state.child("names");
    if (!names)
        return std::nullopt;
    return unescape(names.attribute("array"));
}

} // namespace vistrel::SurpriseRules
