/*
 * Wraps files, checksums, child processes and temporary directories so that failures surface as
 * exceptions. GLib allocates the strings it returns; each is copied into a C++ value before its
 * automatic release.
 */
#include "bake/system.h"

#include <fmt/format.h>
#include <glib.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // caught by the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string digest(std::string_view bytes) {
    g_autofree gchar* digits = g_compute_checksum_for_data(
        G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    return digits;
}

fs::path findProgram(const std::string& name) {
    g_autofree gchar* found = g_find_program_in_path(name.c_str());
    if (found == nullptr) throw std::runtime_error(name + " is not installed");
    return found;
}

std::string runProgram(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    // The pointers borrow from `command`, which must stay unchanged until the call returns. The
    // list has to end in a null pointer.
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    g_autofree gchar* out = nullptr;
    g_autofree gchar* err = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err,
                      &status, &error)) {
        throw std::runtime_error(error->message);
    }
    std::string output = std::string(out) + err;
    // A program that ran but failed is told apart from one that could not be started, which has no
    // output to quote.
    if (!g_spawn_check_wait_status(status, &error)) {
        throw std::runtime_error(fmt::format("{}: {}\n{}", command.front(), error->message, output));
    }
    return output;
}

ScratchDir::ScratchDir(const fs::path& parent) {
    std::string name = (parent / "baking-XXXXXX").string();
    // `mkdtemp` writes the chosen name over the X's, so it needs a mutable string.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor that may run while another exception unwinds.
    fs::remove_all(path_, ignored);
}

}  // namespace bake
