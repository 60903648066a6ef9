#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/sqlite.h"

namespace fox {

/// Reads the copy of the riddle database in the writable folder. `values` are bound to a statement's
/// parameters, in order.
class ResourcesDbSqliteManager {
public:
    /// Texts by column name. NULL is the empty text.
    using Row = std::map<std::string, std::string>;
    using Values = std::vector<std::string>;

    /// Waits for the first-run copy and opens it read-only. False if it is missing, cut short, damaged or no
    /// database.
    bool openSqliteDatebase();
    void closeDataBase() { database_.reset(); }

    /// The rows that the statement yields before it ends or fails.
    std::vector<Row> searchData(const std::string& statement, const Values& values) const;
    /// The first value of the first row, or -1 if there is none.
    int searchCount(const std::string& statement, const Values& values) const;

private:
    sqlite::Statement prepare(const std::string& statement, const Values& values) const;

    sqlite::Database database_;
};

}  // namespace fox
