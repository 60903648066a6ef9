/*
 * Encodes form fields into one body and posts it over HTTPS to the backend host.
 */
#include "user/backend.h"

#include <fmt/core.h>

#include "app/build_settings.h"
#include "engine/engine.h"

namespace fox {
namespace {

bool needsNoEscape(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("*-._").find(c) != std::string_view::npos;
}

// Works byte by byte, so a UTF-8 character becomes several escapes: "a b&é" gives "a+b%26%C3%A9".
std::string formEncoded(std::string_view value) {
    std::string encoded;
    for (const char byte : value) {
        if (needsNoEscape(byte)) {
            encoded += byte;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            // Where char is signed, bytes from 0x80 up would be negative without the cast.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace

void postForm(const std::string& path, std::initializer_list<FormField> fields) {
    std::string body;
    // Only values are encoded, so field names must need no escaping.
    for (const FormField& field : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", field.name, formEncoded(field.value));
    platform().http.post("https://" + settings().text("backend_host", build::backendHost) + path, body);
}

}  // namespace fox
