/*
 * Turns a JSON value into an indented text, one line for each member with its key, type and
 * content. Nested lists and records are written by recursion, one tab deeper each time. A record
 * whose member a is 1 gives "(object) {", then a tab and "[a] => (number) 1", then "}".
 */
#include "core/util/data/PrintR.h"

#include "platform/data/Values.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace vistrel::PrintR {

namespace {

constexpr int MAX_LEVEL = 10;

QString membersOf(const QJsonValue& value, int level)
{
    // Members at this depth are left out, and the empty text makes the caller write no braces.
    if (level == MAX_LEVEL)
        return {};
    const QString indent(level + 1, u'\t');
    const QStringList keys = value.toObject().keys();
    QString text;
    for (int index = 0; index < count(value); ++index) {
        const QString key = value.isArray() ? QString::number(index) : keys[index];
        const QJsonValue member = value.isArray() ? value[index] : value[key];
        text += indent + "[" + key + "] => (" + typeOf(member) + ") ";
        // Plain values have a count of 0 as well as empty lists and records, so this branch prints
        // them all; the empty ones add no text after their type.
        if (count(member) == 0)
            text += member.isDouble() ? numberText(member.toDouble())
                    : member.isNull() ? "null"
                                      : member.toVariant().toString();
        else if (const QString inner = membersOf(member, level + 1); !inner.isEmpty())
            text += "{\n" + inner + indent + "}";
        text += u'\n';
    }
    return text;
}

} // namespace

void pr(const QJsonValue& value)
{
    qDebug().noquote() << dump(value);
}

QString dump(const QJsonValue& value)
{
    return "(" + typeOf(value) + ") {\n" + membersOf(value, 0) + "}\n";
}

QString typeOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Array:
        return "array";
    case QJsonValue::String:
        return "string";
    case QJsonValue::Double:
        return "number";
    case QJsonValue::Bool:
        return "boolean";
    case QJsonValue::Undefined:
        return "undefined";
    // Null lands here along with records.
    default:
        return "object";
    }
}

int count(const QJsonValue& value)
{
    return int(value.isArray() ? value.toArray().size() : value.toObject().size());
}

} // namespace vistrel::PrintR
