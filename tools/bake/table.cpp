/*
 * Loads a tab-separated file and checks it while reading, so that an error names its place. The
 * constructor does all the parsing: the first line that is neither blank nor a comment becomes the
 * header, and later ones become rows. Each row keeps its origin, which lets checks made long after
 * loading still point at the right line.
 */
#include "bake/table.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>

#include "bake/system.h"
#include "bake/text.h"

namespace bake {

const std::string& Row::operator[](std::string_view column) const {
    const auto cell = cells_.find(column);
    // `readRow` fills in every column, so a cell can be absent only if the header lacks its
    // column.
    if (cell == cells_.end()) fail(fmt::format("missing column \"{}\"", column));
    return cell->second;
}

const std::string& Row::text(std::string_view column) const {
    const std::string& cell = (*this)[column];
    if (cell.empty()) fail(fmt::format("\"{}\" is empty", column));
    return cell;
}

const std::string& Row::text(std::string_view column, std::size_t longest) const {
    const std::string& cell = text(column);
    // Counts characters rather than bytes: "é" takes two bytes but counts once.
    if (characters(cell).size() > longest)
        fail(fmt::format("\"{}\" is longer than {} characters", column, longest));
    return cell;
}

int Row::integer(std::string_view column) const {
    const std::string& cell = (*this)[column];
    const std::optional<int> value = parseInteger(cell);
    // An empty cell fails here too, since it does not parse as a number.
    if (!value) fail(fmt::format(R"("{}" must be an integer, not "{}")", column, cell));
    return *value;
}

int Row::integer(std::string_view column, int least, int most) const {
    const int value = integer(column);
    if (value < least || value > most) {
        fail(fmt::format("\"{}\" must be from {} to {}, not {}", column, least, most, value));
    }
    return value;
}

Table::Table(const fs::path& file, std::initializer_list<std::string_view> requiredColumns) : header_{file} {
    Origin origin{file, 0};
    for (std::string& line : split(readFile(file), '\n')) {
        // Counted before anything is skipped, so that numbers match the file, blank lines and
        // comments included.
        ++origin.line;
        // Has to come before the test for an empty line, or a blank line ending in CR LF would be
        // taken for content.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        if (!g_utf8_validate_len(line.data(), line.size(), nullptr)) origin.fail("not valid UTF-8");
        if (columns_.empty()) {
            readHeader(origin, line);
        } else {
            readRow(origin, line);
        }
    }
    for (const std::string_view column : requiredColumns) {
        if (std::ranges::count(columns_, column) == 0) fail(fmt::format("missing column \"{}\"", column));
    }
}

void Table::readHeader(const Origin& origin, std::string_view line) {
    // Set before the checks, so that `fail` points at this line.
    header_ = origin;
    columns_ = split(line, '\t');
    for (const std::string& column : columns_) {
        if (std::ranges::count(columns_, column) > 1) fail(fmt::format("duplicate column \"{}\"", column));
    }
}

void Table::readRow(const Origin& origin, std::string_view line) {
    std::vector<std::string> values = split(line, '\t');
    if (values.size() > columns_.size()) {
        origin.fail(fmt::format("{} cells for {} columns", values.size(), columns_.size()));
    }
    // Pads a short row: with three columns, a line of two cells gets an empty third.
    values.resize(columns_.size());
    Fields cells;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Turns a written backslash and n into a line break, which a cell cannot hold directly
        // because the file is split at line breaks.
        cells.emplace(columns_[i], replaceAll(std::move(values[i]), "\\n", "\n"));
    }
    rows_.emplace_back(origin, std::move(cells));
}

void Table::requireUnique(std::string_view column) const {
    std::map<std::string_view, int> lines;
    for (const Row& row : rows_) {
        // The keys are views into the rows' own cells, so no text is copied. On a repeat, `first`
        // is the earlier entry. Empty cells count as equal values.
        const auto [first, isNew] = lines.emplace(row[column], row.origin().line);
        if (!isNew) {
            row.fail(
                fmt::format("duplicate {} \"{}\", first on line {}", column, first->first, first->second));
        }
    }
}

void Table::requireSize(int rows) const {
    if (size() != rows) fail(fmt::format("{} rows where {} are needed", size(), rows));
}

}  // namespace bake
