/*
 * Searches places by the start of their name in an SQLite table built from a comma-separated list.
 * The first search that has a name opens the database, and fills the table if its stored version
 * is not the current one; later searches reuse that connection. Names are folded by SQLite's
 * `lower()` both when stored and when searched, so the two sides agree.
 */
#include "services/map/Places.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <fstream>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

/// Bumped when the table changes, so that an old copy is made again.
constexpr int VERSION = 1;

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The fields of one line of the list, which quotes those that hold a comma or a quote.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        // A doubled quote must be tested before a single one, which would end the quoting. `"Foo,
        // ""Bar""",X` gives the fields `Foo, "Bar"` and `X`.
        if (quoted && c == '"' && at + 1 < line.size() && line[at + 1] == '"')
            fields.back() += line[++at];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

/// Matches "%" and "_" as themselves.
std::string likeText(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        // The backslash is escaped too, since the query names it as its ESCAPE character: `50%`
        // becomes `50\%`.
        if (c == '%' || c == '_' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

Places::Places(fs::path list, fs::path database) : _list(std::move(list)), _file(std::move(database)) {}

Places::~Places() = default;

SQLite::Database& Places::database()
{
    // Held through the whole build, so searches that arrive together wait for one table instead of
    // each making their own.
    const std::lock_guard lock(_opening);
    if (_database)
        return *_database;
    fs::create_directories(_file.parent_path());
    auto made = std::make_unique<SQLite::Database>(_file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    made->exec("CREATE TABLE IF NOT EXISTS version (number INTEGER)");
    SQLite::Statement version(*made, "SELECT number FROM version");
    // A new file has no version row and is filled like an outdated one. With a matching number the
    // list is not even opened, so a changed list alone does not renew the table.
    if (!version.executeStep() || version.getColumn(0).getInt() != VERSION) {
        std::ifstream list(_list);
        if (!list)
            throw std::runtime_error("the list of places is not installed");
        // Table and version number are committed together; an exception on the way, such as a
        // latitude that is no number, rolls both back.
        SQLite::Transaction transaction(*made);
        made->exec("DROP TABLE IF EXISTS places");
        made->exec(
            "CREATE TABLE places (name TEXT, folded TEXT, country TEXT, population INTEGER, lat REAL, lon REAL)");
        SQLite::Statement insert(*made, "INSERT INTO places VALUES (?, lower(?), ?, ?, ?, ?)");
        std::string line;
        // The first line is skipped as it holds no place.
        std::getline(list, line);
        while (std::getline(list, line)) {
            const auto fields = fieldsOf(line);
            if (fields.size() != 6)
                continue;
            insert.bind(1, fields[0]);
            insert.bind(2, fields[0]);
            insert.bind(3, fields[1]);
            // The leading zero lets an empty population count as 0 and leaves "1200" at 1200.
            insert.bind(4, static_cast<std::int64_t>(std::stoll("0" + fields[3])));
            insert.bind(5, std::stod(fields[4]));
            insert.bind(6, std::stod(fields[5]));
            insert.exec();
            insert.reset();
        }
        made->exec("CREATE INDEX places_by_name ON places (folded)");
        made->exec("DELETE FROM version");
        made->exec("INSERT INTO version VALUES (" + std::to_string(VERSION) + ")");
        transaction.commit();
    }
    // Set only once the table is complete, so after a failure the next search tries again.
    _database = std::move(made);
    return *_database;
}

std::vector<Places::Place> Places::find(const std::string& query)
{
    const auto comma = query.find(',');
    const std::string name = trimmed(query.substr(0, comma));
    // "Paris, fr" gives the name "Paris" and the country "FR". Without a comma the country stays
    // empty, which the query takes as every country.
    std::string country = comma == std::string::npos ? std::string() : trimmed(query.substr(comma + 1));
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::toupper(c); });
    std::vector<Place> found;
    if (name.empty())
        return found;
    auto& places = database();
    // Whole names first, then names that begin with the text; the larger place first.
    SQLite::Statement select(places, "SELECT name, country, population, lat, lon FROM places "
                                     "WHERE folded LIKE lower(?) ESCAPE '\\' AND (? = '' OR country = ?) "
                                     "ORDER BY folded = lower(?) DESC, population DESC LIMIT ?");
    select.bind(1, likeText(name) + "%");
    select.bind(2, country);
    select.bind(3, country);
    // Unescaped, unlike the first value, because this one is compared with `=` and not LIKE.
    select.bind(4, name);
    select.bind(5, MAX_RESULTS);
    while (select.executeStep())
        found.push_back({select.getColumn(0).getString(), select.getColumn(1).getString(),
                         select.getColumn(3).getDouble(), select.getColumn(4).getDouble(),
                         select.getColumn(2).getInt64()});
    return found;
}

} // namespace vistrel::services
