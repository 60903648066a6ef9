/*
 * Turns questions about riddles into SQL, and rows into plain structs. Each question opens the
 * database and closes it before returning. count() and riddles() share one condition, so the count
 * fits the pages taken from it.
 */
#include "games/questions/riddle_library/riddle_library.h"

namespace fox {
namespace {

/// Parameter 1 is the filter's type id and parameter 2 its word.
const std::string matchingRiddles =
    " from t_list where (?1 = '' or typeId = ?1) and (?2 = '' or title like '%' || ?2 || '%')";

}  // namespace

std::vector<RiddleLibrary::Category> RiddleLibrary::categories() {
    std::vector<Category> found;
    // Not const, because operator[] of a map may insert; a missing column gives an empty text.
    for (auto& row : rows("select distinct typeId,typeName from t_list order by typeId asc", {}))
        found.push_back({row["typeId"], row["typeName"]});
    return found;
}

int RiddleLibrary::count(const Filter& filter) {
    if (!reader_.openSqliteDatebase()) return -1;
    const int found = reader_.searchCount("select count(*)" + matchingRiddles, {filter.typeId, filter.word});
    reader_.closeDataBase();
    return found;
}

std::vector<RiddleLibrary::Riddle> RiddleLibrary::riddles(const Filter& filter, const Page& page) {
    std::vector<Riddle> found;
    // Sorting by id gives successive pages one common order. Limit and offset are bound as texts,
    // which SQLite turns into numbers.
    for (auto& row : rows("select *" + matchingRiddles + " order by id asc limit ?3 offset ?4",
                          {filter.typeId, filter.word, std::to_string(page.getPageRecordCount()),
                           std::to_string(page.getPageRecordNo())})) {
        found.push_back({row["title"], row["answer"]});
    }
    return found;
}

std::vector<ResourcesDbSqliteManager::Row> RiddleLibrary::rows(
    const std::string& statement, const ResourcesDbSqliteManager::Values& values) {
    if (!reader_.openSqliteDatebase()) return {};
    auto found = reader_.searchData(statement, values);
    reader_.closeDataBase();
    return found;
}

}  // namespace fox
