#pragma once

#include <QJsonValue>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel::archives {

/// What one picture archive differs in; the three archive tabs are one engine over these rows.
struct Archive {
    QString pluginID;
    QString version;
    QString title;
    QString icon;
    QString logo;
    /// The member of a reply that holds the items.
    QString listKey;
    QSizeF viewSize;
    double scrollWidth = 0;
    /// The account chooser of the image window's top row.
    bool chooser = false;
    /// Its own search field with hints, in place of the image window's.
    bool ownSearchField = false;
    /// The account that every search names; nothing for an archive without accounts.
    std::optional<QString> fixedAccount;
    /// The next page is offered while the page count is above the index plus this.
    int nextPageMargin = 0;
    /// The thumbnail of a result is fetched through the media query service.
    bool thumbnailThroughService = false;
};

const Archive& flickr();
const Archive& nasa();
const Archive& rijksmuseum();

/// An account of the chooser.
struct Account {
    QString id;
    QString name;
    QString logo;
};
const std::vector<Account>& commonsAccounts();

/// The fixed start of every search: the service, the locale and the archive's fragment.
QString requestBase(const QString& mediaQueryUrl, const QString& locale, const QString& fragment);
/// A search for a page of results; the account is sent, even empty, where the archive has accounts.
QString searchAddress(const QString& base, const QString& text, int page, const std::optional<QString>& account);
/// Where search hints for typed text are asked: the typed text follows.
QString hintAddress(const QString& mediaQueryUrl, const QString& locale, const QString& fragment);
/// A picture of the archive fetched through the service.
QString itemPictureAddress(const QString& mediaQueryUrl, const QString& locale, const QString& address);

struct Item {
    QString title;
    QString thumbnail;
    QString url;
};

/// A page of the service holds a few dozen pictures; a reply of thousands would fetch as many, so the rest is passed
/// over.
inline constexpr std::size_t MAX_ITEMS = 100;

struct ResultPage {
    int pageCount = 0;
    std::vector<Item> items;
    /// Whether the reply held a list at all: one without is a failed search, not an empty one.
    bool readable = false;
};

/// A reply as a page of results, of at most `MAX_ITEMS`. A bare list counts as the items; anything else without the
/// list is unreadable.
ResultPage readReply(const Archive& archive, const QJsonValue& reply, const QString& mediaQueryUrl,
                     const QString& locale);
bool nextPageEnabled(const Archive& archive, int pageCount, int pageIndex);

} // namespace vistrel::archives
