/*
 * Wraps a SQLite connection so that each statement is prepared, bound, stepped to its end and
 * finalized within one call, and a failing status becomes an exception that names the file. A
 * transaction is a scope on the same connection: statements run through the Database while it is
 * open belong to it.
 */
#include "server/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace brix::server {
namespace {

// How long SQLite retries a lock held by another connection before the statement fails and Run
// throws.
constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int place, const Database::Argument& argument) {
    if (const auto* number = std::get_if<std::int64_t>(&argument)) return sqlite3_bind_int64(statement, place, *number);
    const auto bytes = std::get<std::string_view>(argument);
    // SQLITE_STATIC means that SQLite makes no copy, so the bytes must live until stepping ends;
    // temporaries in the call to Run do. An empty view may hold a null pointer, which would be
    // bound as NULL instead of as an empty blob.
    return sqlite3_bind_blob64(statement, place, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

}  // namespace

Database::Database(const std::string& path) : path(path), connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the status is checked: a failed open usually still yields a handle, which Fail
    // reads the message from and which has to be closed.
    connection.reset(opened);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

std::vector<std::string> Database::Run(std::string_view sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // A failed prepare leaves the pointer null, so this check stands in for its status.
    if (!statement) Fail();

    int place = 0;
    for (const Argument& argument : arguments) {
        if (Bind(prepared, ++place, argument) != SQLITE_OK) Fail();
    }

    std::vector<std::string> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
        // A blob of length zero comes back as a null pointer. Numbers are converted to text here,
        // which is what lets a caller apply std::stoi to a count.
        rows.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(prepared, 0));
    }
    if (status != SQLITE_DONE) Fail();
    return rows;
}

void Database::Fail() const {
    throw std::runtime_error(fmt::format("{}: {}", path, sqlite3_errmsg(connection.get())));
}

Database::Transaction::Transaction(Database& database) : database(database) {
    // IMMEDIATE takes the write lock at once, so no other connection can write between a read in
    // this transaction and the write that depends on it.
    database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a commit. The
    // plain sqlite3_exec is used because Run can throw, which a destructor must not do.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.Run("COMMIT");
}

}  // namespace brix::server
