#pragma once

#include <string>
#include <vector>

#include "games/questions/riddle_library/resources_db_sqlite_manager.h"
#include "levels/page.h"

namespace fox {

/// What can be asked of the riddle database. It is open only during a question; one that cannot be read is
/// an empty library.
class RiddleLibrary {
public:
    struct Category {
        std::string typeId;
        std::string name;
    };
    struct Riddle {
        std::string title;
        std::string answer;
    };
    /// An empty field lets every riddle pass.
    struct Filter {
        std::string typeId;
        /// Looked for in the title. "%" stands for any text and "_" for any one character.
        std::string word;
    };

    std::vector<Category> categories();
    /// -1 if the database cannot be read.
    int count(const Filter& filter);
    std::vector<Riddle> riddles(const Filter& filter, const Page& page);

private:
    std::vector<ResourcesDbSqliteManager::Row> rows(const std::string& statement,
                                                    const ResourcesDbSqliteManager::Values& values);

    ResourcesDbSqliteManager reader_;
};

}  // namespace fox
