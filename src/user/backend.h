#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fox {

struct FormField {
    std::string_view name;
    std::string_view value;
};

/// Sends `fields` to `path` of the backend, as docs/backend.md tells. The answer is not read.
void postForm(const std::string& path, std::initializer_list<FormField> fields);

}  // namespace fox
