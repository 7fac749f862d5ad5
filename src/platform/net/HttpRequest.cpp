/*
 * Builds requests as plain values and encodes their fields; nothing is sent from here. The query,
 * the form body and the multipart body all take their fields from one flattening of the object, so
 * null and arrays mean the same in each.
 */
#include "platform/net/HttpRequest.h"

#include "platform/data/Values.h"

#include <QUuid>

namespace vistrel {

namespace {

// Names come in the sorted order of the object's keys, whatever order they were given in. {"b":
// null, "a": [1, null, 2]} gives a=1 and a=2; an empty array gives nothing.
std::vector<std::pair<QString, QString>> variablesOf(const QJsonObject& fields)
{
    std::vector<std::pair<QString, QString>> variables;
    for (const QString& name : fields.keys()) {
        for (const QJsonValue value : fields[name].isArray() ? fields[name].toArray() : QJsonArray{fields[name]}) {
            if (!value.isNull())
                variables.emplace_back(name, toText(value));
        }
    }
    return variables;
}

// Escapes what would end the quoted text or start a new header line: a"b becomes "a%22b".
QByteArray quoted(const QString& name)
{
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

} // namespace

QString HttpRequest::encodeForm(const QJsonObject& fields)
{
    QStringList pairs;
    for (const auto& [name, value] : variablesOf(fields))
        pairs.append(encodeURIComponent(name) + '=' + encodeURIComponent(value));
    return pairs.join('&');
}

QJsonObject HttpRequest::decodeForm(const QString& form)
{
    QJsonObject fields;
    // Plus signs turn into spaces before the percent escapes are decoded, so that a %2B still
    // comes out as a plus. Only the first equals sign divides: a=b=c gives a the text b=c. Of a
    // repeated name the last value stays.
    for (const QString& pair : QString(form).replace('+', ' ').split('&', Qt::SkipEmptyParts))
        fields[decodeURIComponent(pair.section('=', 0, 0))] = decodeURIComponent(pair.section('=', 1));
    return fields;
}

HttpRequest HttpRequest::get(const QString& url, const QJsonObject& fields)
{
    const QString query = encodeForm(fields);
    return {.url = query.isEmpty() ? url : url + (url.contains('?') ? '&' : '?') + query};
}

HttpRequest HttpRequest::post(const QString& url, const QJsonObject& fields)
{
    return {url, "POST", encodeForm(fields).toUtf8(), {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

HttpRequest HttpRequest::multipart(const QString& url, const QJsonObject& fields, const std::vector<FilePart>& files)
{
    // Random, so that no content can hold it.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray start = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QByteArray body;
    for (const auto& [name, value] : variablesOf(fields))
        body += start + quoted(name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    for (const FilePart& file : files) {
        body += start + quoted(file.field) + "; filename=" + quoted(file.fileName) +
                "\r\nContent-Type: " + file.contentType + "\r\n\r\n";
        body += file.bytes + "\r\n";
    }
    // The closing boundary has two more dashes; without fields and files it is the whole body.
    body += "--" + boundary + "--\r\n";
    return {url,
            "POST",
            body,
            {{"Content-Type", "multipart/form-data; boundary=" + boundary},
             {"Accept", "*/*"},
             {"Cache-Control", "no-cache"}}};
}

} // namespace vistrel
