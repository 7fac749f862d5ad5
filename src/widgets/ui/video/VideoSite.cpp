/*
 * Builds each address from a configured base and a path, with the data service's address as the
 * base when the setting is empty.
 */
#include "widgets/ui/video/VideoSite.h"

#include "core/config/Config.h"
#include "platform/data/Values.h"

namespace vistrel::VideoSite {

namespace {

QString address(const char* setting, const QString& path)
{
    const QString given = Config::setting("VIDEOSITE", setting);
    const QString base = given.isEmpty() ? Config::BASEDATAURL : given;
    // Adds a slash only where the base lacks one: "site" and "site/" both give "site/watch?v=".
    return (base.endsWith('/') ? base : base + '/') + path;
}

} // namespace

QString watchAddress(const QString& videoId)
{
    return address("BASE", "watch?v=" + videoId);
}

QString infoAddress(const QString& query)
{
    return address("BASE", "get_video_info?" + query);
}

QString thumbnailAddress(const QString& videoId)
{
    return address("THUMBNAILS", "vi/" + encodeURIComponent(videoId) + "/hqdefault.jpg");
}

} // namespace vistrel::VideoSite
