#pragma once

#include <QString>

/// The addresses of the video site. The server configuration may name them in its section "VIDEOSITE", as "BASE" and
/// "THUMBNAILS"; otherwise the data service stands in for it.
namespace vistrel::VideoSite {

/// The id stands in it as it is, for YouTubeLinkParser to check.
QString watchAddress(const QString& videoId);
QString infoAddress(const QString& query);
QString thumbnailAddress(const QString& videoId);

} // namespace vistrel::VideoSite
