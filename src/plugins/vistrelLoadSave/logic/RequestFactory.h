#pragma once

#include "platform/net/HttpRequest.h"

namespace vistrel {

class FileDataModel;
struct SearchController;

/// Files by id and folders by key, each joined by commas.
struct ItemSelection {
    QString ids;
    QString keys;
};

/// What a listing asks for besides its folder.
struct ListingOptions {
    int page = 0;
    /// A position in DataController::sortOptions().
    int sortOrderID = 0;
    /// What a folder chooser is about to place.
    ItemSelection moving;
    bool copy = false;
    int externalContentID = 0;
};

/// Forms the calls to the file service, for the signed-in user.
namespace RequestFactory {

/// A name with a value that is encoded already.
using Parameter = std::pair<const char*, QString>;

/// A GET of a path such as "file/open": the parameters in their order, the user's, then those of the search.
HttpRequest call(const char* path, const std::vector<Parameter>& parameters = {},
                 const SearchController* search = nullptr);
HttpRequest init();
HttpRequest sharingTerms();
/// `order` is a sort option's id; a limit of 0 leaves the page size to the service.
HttpRequest folder(const QString& key, const ListingOptions& options, int order, int limit,
                   const SearchController& search);
HttpRequest moveItems(const QString& parentKey, const ItemSelection& items, bool copy, const SearchController& search);
HttpRequest deleteItems(bool intoBin, const ItemSelection& items);
/// Without content it changes only what describes the file.
HttpRequest save(const FileDataModel& file, const std::optional<QByteArray>& content, bool asNewFile);

} // namespace RequestFactory
} // namespace vistrel
