#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

/// The search settings that every listing carries. The search bar writes them.
struct SearchController final : virtual Object {
    void setAge(int min, int max)
    {
        minAge = min;
        maxAge = max;
    }
    /// Ends the search; kinds and ages stay.
    void clear()
    {
        keyword.clear();
        searching = searchOnUsername = searchInAllFolders = false;
    }

    /// Off, requests carry none of these.
    bool enabled = true;
    bool searching = false;
    QString keyword;
    /// The ids of the kinds to list, joined by commas; empty for all.
    QString searchTypes;
    int minAge = 0, maxAge = 0;
    bool searchOnUsername = false;
    bool searchInAllFolders = false;
};

} // namespace vistrel
