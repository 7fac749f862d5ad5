#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace vistrel::services {

/// The towns and cities of the world by name, for the street map's address search. The table is read once from the
/// installed list into a database of the data folder.
class Places {
public:
    struct Place {
        std::string name;
        std::string country;
        double lat = 0, lon = 0;
        std::int64_t population = 0;
    };
    static constexpr int MAX_RESULTS = 10;

    Places(std::filesystem::path list, std::filesystem::path database);
    ~Places();

    /// "Utrecht" or "Utrecht, NL": the places of that name, or beginning with it, the largest first.
    std::vector<Place> find(const std::string& query);

private:
    SQLite::Database& database();

    std::filesystem::path _list, _file;
    std::mutex _opening;
    std::unique_ptr<SQLite::Database> _database;
};

} // namespace vistrel::services
