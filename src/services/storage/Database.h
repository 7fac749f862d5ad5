#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vistrel::services {

/// What is bound to a "?" of a statement, or read from a column.
struct Value {
    Value(std::nullptr_t = nullptr) {}
    Value(std::integral auto number) : data(static_cast<std::int64_t>(number)) {}
    Value(double number) : data(number) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(std::string_view text) : data(std::string(text)) {}
    Value(std::string text) : data(std::move(text)) {}

    std::variant<std::monostate, std::int64_t, double, std::string> data;
};
using Values = std::vector<Value>;

/// One row of a result, read by column name. NULL reads as 0 or the empty text.
class Row {
public:
    Row(std::shared_ptr<const std::vector<std::string>> columns, Values values);

    std::int64_t integer(std::string_view column) const;
    double real(std::string_view column) const;
    std::string text(std::string_view column) const;

private:
    const Value& at(std::string_view column) const;

    std::shared_ptr<const std::vector<std::string>> _columns;
    Values _values;
};

/// The SQLite database of the services: write-ahead mode, full sync, prepared statements. Any thread may call it.
/// Failures throw.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Brings a group's tables up to date. Step n (one or more statements) leads to schema version n, so steps are
    /// only ever appended. Throws when the data is of a later version than the steps reach.
    void migrate(std::string_view group, const std::vector<const char*>& steps);

    std::vector<Row> query(const std::string& sql, const Values& values = {});
    std::optional<Row> first(const std::string& sql, const Values& values = {});
    /// Returns the number of rows changed.
    std::int64_t run(const std::string& sql, const Values& values = {});
    /// Returns the id of the new row.
    std::int64_t insert(const std::string& sql, const Values& values = {});

    /// Runs the work with the database to itself, and undoes all of it when it throws. Transactions nest.
    void transaction(const std::function<void()>& work);

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

/// Seconds since 1970, as the tables hold times.
std::int64_t currentTime();

} // namespace vistrel::services
