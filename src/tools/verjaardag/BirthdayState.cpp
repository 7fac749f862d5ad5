#include "tools/verjaardag/BirthdayState.h"

#include "platform/data/Values.h"

#include <cmath>

namespace vistrel::BirthdayState {

namespace {

int index(const Xml& root, const char* name, int count)
{
    const double value = toNumber(root.child(name).attribute("val"));
    return std::isfinite(value) ? int(std::clamp(std::trunc(value), 0.0, double(count - 1))) : 0;
}

} // namespace

QStringList ages()
{
    QStringList list;
    for (int age = 3; age < 3 + AGES; ++age)
        list.append(QString::number(age));
    return list;
}

QString write(const State& state)
{
    return QString(R"(<saveState><text val="%1" /><age val="%2" /><background val="%3" /><pie val="%4" /></saveState>)")
        .arg(escape(state.text))
        .arg(state.age)
        .arg(state.background)
        .arg(state.pie);
}

State read(const Xml& root)
{
    return {.text = unescape(root.child("text").attribute("val")),
            .age = index(root, "age", AGES),
            .background = index(root, "background", BACKGROUNDS),
            .pie = index(root, "pie", PIES)};
}

} // namespace vistrel::BirthdayState
