#include "platform/data/Json.h"

namespace vistrel {

namespace {

constexpr qsizetype MAX_BYTES = 128 << 20;

} // namespace

QJsonValue parseJson(const QByteArray& utf8)
{
    if (utf8.size() > MAX_BYTES)
        return QJsonValue::Undefined;
    // Qt reads only arrays and objects at the top. It limits the depth itself.
    const QJsonArray wrapper =
        QJsonDocument::fromJson('[' + utf8.mid(utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0) + ']').array();
    return wrapper.size() == 1 ? wrapper.first() : QJsonValue::Undefined;
}

QJsonValue parseJson(const QString& text)
{
    return parseJson(text.toUtf8());
}

QString jsonText(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

} // namespace vistrel
