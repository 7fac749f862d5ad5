#pragma once

#include <QString>

#include <optional>

namespace vistrel {

/// A link text taken apart.
struct LinkModel {
    QString url;
    bool isGotoLink = false;
    /// Both count from 0; sectors run in reading order.
    int pageNumber = 0;
    int sector = 0;
};

/// The forms of link texts: "goto:page,sector", share links and web addresses.
namespace LinkUtil {

LinkModel getGotoLinkObject(const QString& link);
/// The text of a link to that page and sector, both counted from 0.
QString gotoLink(int pageNumber, int sector);
/// The key of the stored file that a share link names.
std::optional<QString> checkForShareLink(const QString& link);
/// What the user typed, with "http://" before it unless it is a web address or a page link.
QString validateLink(const QString& link);
/// The text as an address that is safe to hand to the system: it can name the web and nothing else.
QString webAddress(const QString& link);

} // namespace LinkUtil

} // namespace vistrel
