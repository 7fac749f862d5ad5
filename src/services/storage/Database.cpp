/*
 * Wraps one SQLite connection behind a recursive mutex. Statements go through query(), which
 * compiles each SQL text once, binds the values and copies all rows out before it returns;
 * first(), run() and insert() build on it. transaction() holds the mutex for the whole of its
 * work, and migrate() uses it to raise a group's schema together with its stored version.
 */
#include "services/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <ctime>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>

namespace vistrel::services {
namespace {

/// Two running copies of the program share one data folder.
constexpr int busyTimeoutMs = 20'000;

// Placeholders count from 1. A null value is skipped and reads as NULL because query() clears the
// old bindings first.
void bind(SQLite::Statement& statement, const Values& values)
{
    int index = 0;
    for (const auto& value : values) {
        ++index;
        if (const auto* integer = std::get_if<std::int64_t>(&value.data))
            statement.bind(index, *integer);
        else if (const auto* real = std::get_if<double>(&value.data))
            statement.bind(index, *real);
        else if (const auto* text = std::get_if<std::string>(&value.data))
            statement.bind(index, *text);
    }
}

Value valueOf(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.getString();
}

std::vector<Row> rowsOf(SQLite::Statement& statement)
{
    // The rows of one result share a single list of names, which stays alive as long as one of
    // them does.
    auto columns = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < statement.getColumnCount(); ++i)
        columns->emplace_back(statement.getColumnName(i));
    std::vector<Row> rows;
    while (statement.executeStep()) {
        Values values;
        values.reserve(columns->size());
        for (int i = 0; i < statement.getColumnCount(); ++i)
            values.push_back(valueOf(statement.getColumn(i)));
        rows.emplace_back(columns, std::move(values));
    }
    return rows;
}

} // namespace

Row::Row(std::shared_ptr<const std::vector<std::string>> columns, Values values)
    : _columns(std::move(columns)), _values(std::move(values))
{}

const Value& Row::at(std::string_view column) const
{
    // An unknown column yields an index one past the end, so at() throws instead of reading as
    // empty.
    return _values.at(std::find(_columns->begin(), _columns->end(), column) - _columns->begin());
}

std::int64_t Row::integer(std::string_view column) const
{
    const auto* value = std::get_if<std::int64_t>(&at(column).data);
    return value ? *value : 0;
}

double Row::real(std::string_view column) const
{
    // SQLite may hand back a whole number as an integer, so that is tried next.
    const auto* value = std::get_if<double>(&at(column).data);
    return value ? *value : static_cast<double>(integer(column));
}

std::string Row::text(std::string_view column) const
{
    const auto* value = std::get_if<std::string>(&at(column).data);
    return value ? *value : "";
}

struct Database::Connection {
    explicit Connection(const std::filesystem::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs)
    {}

    SQLite::Database database;
    // Declared after the database so that it is destroyed first: statements must be finalized
    // before their connection closes.
    std::unordered_map<std::string, SQLite::Statement> statements;
    // Recursive because run(), insert() and the work of a transaction call query() while their
    // thread already holds it.
    std::recursive_mutex mutex;
};

Database::Database(const std::filesystem::path& file) : _connection(std::make_unique<Connection>(file))
{
    _connection->database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                               "CREATE TABLE IF NOT EXISTS schema_versions (name TEXT PRIMARY KEY, version INTEGER)");
}

// Defined here, where Connection is complete, as the unique_ptr needs for deleting it.
Database::~Database() = default;

void Database::migrate(std::string_view group, const std::vector<const char*>& steps)
{
    const auto storedVersion = [&] {
        const auto row = first("SELECT version FROM schema_versions WHERE name = ?", {group});
        return static_cast<std::size_t>(row ? row->integer("version") : 0);
    };
    // Spares the usual start a write transaction. The version is read again inside the
    // transaction, since another process may have migrated in between.
    if (storedVersion() == steps.size())
        return;
    transaction([&] {
        if (storedVersion() > steps.size())
            throw std::runtime_error("the data folder was written by a newer version of the services");
        // With version 2 stored and four steps, steps[2] and steps[3] run and 4 is stored. A
        // failing step rolls back all of them.
        for (auto step = storedVersion(); step < steps.size(); ++step)
            _connection->database.exec(steps[step]);
        run("REPLACE INTO schema_versions VALUES (?, ?)", {group, steps.size()});
    });
}

std::vector<Row> Database::query(const std::string& sql, const Values& values)
{
    const std::lock_guard lock(_connection->mutex);
    // The SQL text is the cache key and entries are never dropped, so varying values belong in the
    // bindings, not in the text.
    auto& statement = _connection->statements.try_emplace(sql, _connection->database, sql).first->second;
    try {
        statement.clearBindings();
        services::bind(statement, values);
        auto rows = rowsOf(statement);
        // A statement left unreset could keep its read transaction open and hold back checkpoints
        // of the write-ahead log.
        statement.reset();
        return rows;
    } catch (...) {
        statement.tryReset();
        throw;
    }
}

std::optional<Row> Database::first(const std::string& sql, const Values& values)
{
    // Fetches the whole result before taking one row, so a query that may match many is better
    // given a LIMIT.
    auto rows = query(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::int64_t Database::run(const std::string& sql, const Values& values)
{
    // Held across both calls, or another thread's statement could change the count in between.
    // insert() does the same for the row id.
    const std::lock_guard lock(_connection->mutex);
    query(sql, values);
    return _connection->database.getChanges();
}

std::int64_t Database::insert(const std::string& sql, const Values& values)
{
    const std::lock_guard lock(_connection->mutex);
    query(sql, values);
    return _connection->database.getLastInsertRowid();
}

void Database::transaction(const std::function<void()>& work)
{
    const std::lock_guard lock(_connection->mutex);
    auto& database = _connection->database;
    // Autocommit is off exactly while a transaction is open, and the mutex ensures that it is this
    // thread's own.
    const bool outermost = sqlite3_get_autocommit(database.getHandle());
    // IMMEDIATE takes the write lock at the start, where the busy timeout can wait for it. Deeper
    // levels may share one savepoint name, since SQLite picks the most recent.
    database.exec(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    try {
        work();
        database.exec(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        // ROLLBACK TO leaves the savepoint on the stack, hence the RELEASE. tryExec() does not
        // throw, so the work's own exception is the one that travels on.
        database.tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
        throw;
    }
}

std::int64_t currentTime()
{
    return std::time(nullptr);
}

} // namespace vistrel::services
