#pragma once

#include "services/Services.h"
#include "services/media/Catalogue.h"
#include "services/media/MediaStore.h"
#include "services/media/VideoFolder.h"

namespace vistrel::services {

/// What the media routes share. Making it reads nothing.
class Media : public std::enable_shared_from_this<Media> {
public:
    explicit Media(Services& services);

    void route(std::string pattern, Reply (*answer)(const Media&, const Request&)) const;

    /// A random key of this data folder. Addresses to which the program adds no login get it from the server
    /// configuration, which only a signed-in user receives.
    const std::string& accessKey() const;
    /// Throws a Refusal with 403 unless the key is that one.
    void requireAccess(std::string_view key) const;
    /// A text of scripts/data/media/menus.py.
    std::string text(const char* key, const Locale& locale) const;

    Services& services;
    const std::filesystem::path installed;
    const MediaStore store;
    const Catalogue illustrations{installed / "illustrations.json"};
    const Catalogue backgrounds{installed / "backgrounds.json"};
    const Catalogue sounds{installed / "sounds.json"};
    const Catalogue toolMenu{installed / "toolMenu.json"};
    const VideoFolder videos;

private:
    mutable std::once_flag _accessKeyRead;
    mutable std::string _accessKey;
};

/// The address of a picture; the size is empty, "thumb" or "thumblarge".
std::string pictureAddress(const Request& request, std::string_view key, std::string_view size = {});
/// The reply with a picture, or a 404 without one.
Reply pictureReply(std::optional<std::string> bytes);
/// A picture of that kind under a file name: its number, "_" and an ending that may ask for a size.
Reply numberedPicture(const Media& media, const Request& request, const std::string& kind,
                      std::optional<PixelSize> box = {});

/// Each adds its routes and its part of the server configuration.
void addPictureAndSoundRoutes(const Media& media);
void addLibraryRoutes(const Media& media);
void addToolCatalogueRoutes(const Media& media);
void addVideoRoutes(const Media& media);
void addArchiveRoutes(const Media& media);
void addSeasonalRoutes(const Media& media);
void addSchoolTvRoutes(const Media& media);

/// The picture archives of the media query: a page of a search, or hints for typed text.
Reply archiveQuery(const Media& media, const Request& request);
/// The lists of the educational clips: methods, books, pages, words and clips.
Reply clipLists(const Media& media, const Request& request);
/// One of the archives' own pictures, by its whole address.
Reply itemPicture(const Media& media, const Request& request);
/// The file of an archive picture of these services at that address, if it is one.
std::optional<std::filesystem::path> ownArchivePicture(const Media& media, const Request& request,
                                                       std::string_view address);

} // namespace vistrel::services
