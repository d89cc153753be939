#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace brix::server {

/// One SQLite file. Every failure throws std::runtime_error.
class Database {
public:
    /// A number, or bytes that are stored and compared as they are.
    using Argument = std::variant<std::int64_t, std::string_view>;

    /// Rolls back unless it was committed. A commit is on the disk when it returns.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& database;
    };

    explicit Database(const std::string& path);

    /// Runs one statement with its `?` places filled, and returns the first column of each row.
    std::vector<std::string> Run(std::string_view sql, std::initializer_list<Argument> arguments = {});

private:
    [[noreturn]] void Fail() const;

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace brix::server
