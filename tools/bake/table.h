#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/origin.h"

namespace bake {

/// Values by name: the cells of a row, or what fills a template.
using Fields = std::map<std::string, std::string, std::less<>>;

/// One line of a table. Whatever it cannot give stops the bake at that line.
class Row {
public:
    Row(Origin origin, Fields cells) : origin_(std::move(origin)), cells_(std::move(cells)) {}

    /// A cell that may be empty.
    const std::string& operator[](std::string_view column) const;
    /// A cell that must not be empty.
    const std::string& text(std::string_view column) const;
    /// A cell that must not be empty, nor have more characters than `longest`.
    const std::string& text(std::string_view column, std::size_t longest) const;
    int integer(std::string_view column) const;
    int integer(std::string_view column, int least, int most) const;

    const Fields& cells() const { return cells_; }
    const Origin& origin() const { return origin_; }
    [[noreturn]] void fail(std::string_view message) const { origin_.fail(message); }

private:
    Origin origin_;
    Fields cells_;
};

/// A tab-separated file with a header row. A row may leave out empty cells at its end.
class Table {
public:
    Table(const fs::path& file, std::initializer_list<std::string_view> requiredColumns);

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    int size() const { return static_cast<int>(rows_.size()); }

    /// Stops the bake at the first row that repeats a value of the column.
    void requireUnique(std::string_view column) const;
    /// Stops the bake unless the table has exactly so many rows.
    void requireSize(int rows) const;
    /// Stops the bake at the header row.
    [[noreturn]] void fail(std::string_view message) const { header_.fail(message); }

private:
    void readHeader(const Origin& origin, std::string_view line);
    void readRow(const Origin& origin, std::string_view line);

    Origin header_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
};

}  // namespace bake
