/*
 * Writes the birthday choices as a short XML text and reads them back, with age, background and
 * pie as indexes that are held in range on reading.
 */
#include "tools/verjaardag/BirthdayState.h"

#include "platform/data/Values.h"

#include <cmath>

namespace vistrel::BirthdayState {

namespace {

int index(const Xml& root, const char* name, int count)
{
    const double value = toNumber(root.child(name).attribute("val"));
    // With a count of 4, 7.9 gives 3 and -2 gives 0. The limits come before the cast, because a
    // huge number would not fit an int.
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
    // A message that was never set leaves its element out, so read() can tell it from an empty
    // one.
    const QString text = state.text ? QString(R"(<text val="%1" />)").arg(escape(*state.text)) : QString();
    // In one pass: the escaped message holds percent signs, which a later arg() would take for its own markers.
    return QString(R"(<saveState>%1<age val="%2" /><background val="%3" /><pie val="%4" /></saveState>)")
        .arg(text, QString::number(state.age), QString::number(state.background), QString::number(state.pie));
}

State read(const Xml& root)
{
    const Xml text = root.child("text");
    return {.text = text ? std::optional(unescape(text.attribute("val"))) : std::nullopt,
            .age = index(root, "age", AGES),
            .background = index(root, "background", BACKGROUNDS),
            .pie = index(root, "pie", PIES)};
}

} // namespace vistrel::BirthdayState
