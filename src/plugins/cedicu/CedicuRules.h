#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace vistrel::cedicu {

/// Builds the list requests of the clip service, and remembers the book whose pages are being browsed.
class CedicuRequests {
public:
    explicit CedicuRequests(QString mediaQueryUrl) : _service(std::move(mediaQueryUrl)) {}

    /// The request that a record of a list asks for; empty for a clip or an unknown type.
    QString addressOf(const QJsonObject& record);
    /// A clip's picture, fetched through the service.
    QString pictureOf(const QJsonObject& clip) const;
    int bookId() const { return _bookId; }

private:
    QString _service;
    int _bookId = 0;
};

/// Whether a pressed item is a clip to place rather than a record to ask for.
bool isClip(const QJsonObject& item);
/// The entries of a reply, at most five hundred: a list of words or clips is a few dozen, and each clip fetches its
/// picture.
QJsonArray resultEntries(const QJsonValue& reply);
/// The page object of the clip player, with the clip's name and path as its saved state.
QString playerElement(const QJsonObject& clip);

} // namespace vistrel::cedicu
