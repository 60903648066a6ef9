/*
 * Gathers text entries and products, and hands them over as jobs for the oven. Pictures and
 * ready-made files both pass through `addJob`, which checks names, while texts wait in a map until
 * `finish` writes them out as one more file. So `finish` has to come after the last text.
 */
#include "bake/plan.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "bake/raster.h"
#include "bake/system.h"

namespace bake {
namespace {

constexpr const char* textTableName = "strings.plist";

}  // namespace

void Plan::addText(const std::string& key, std::string text, const Origin& origin) {
    // The type becomes an element name in `propertyList`. It is kept as a bare pointer, so pass a
    // literal.
    addEntry(key, {"string", std::move(text), origin});
}

void Plan::addInteger(const std::string& key, int value, const Origin& origin) {
    addEntry(key, {"integer", std::to_string(value), origin});
}

void Plan::addEntry(const std::string& key, const Text& text) {
    const auto [first, isNew] = texts_.emplace(key, text);
    if (!isNew) {
        text.origin.fail(
            fmt::format("duplicate text key \"{}\", first at {}", key, first->second.origin.toString()));
    }
}

void Plan::addPicture(const std::string& name, std::string svg, const Origin& origin) {
    addPicture(name, Drawing{std::move(svg), origin});
}

void Plan::addPicture(const std::string& name, Drawing drawing) {
    // Copied first, because the drawing is moved into the job below.
    const Origin origin = drawing.origin;
    if (!name.ends_with(".png") && !name.ends_with(".jpg")) {
        origin.fail(fmt::format("\"{}\" is neither .png nor .jpg", name));
    }
    const std::string recipe = "picture " + drawings_.fingerprint(drawing);
    // The drawing is expanded only when the job runs, on a worker thread, so the library must
    // outlive the jobs.
    addJob({name, recipe, origin,
            [&library = drawings_, source = std::move(drawing)](const fs::path& file) {
                rasterise(library.expand(source), file);
            },
            pictureTools()});
}

void Plan::addFile(const std::string& name, std::string bytes, const Origin& origin) {
    // The digest stands for the bytes, so the job needs no tools. It must be taken before they are
    // moved.
    const std::string recipe = "file " + digest(bytes);
    addJob({name, recipe, origin,
            [content = std::move(bytes)](const fs::path& file) { writeFile(file, content); }});
}

void Plan::addJob(Job job) {
    // Products lie side by side in one folder, so a slash would point outside it or into a
    // subfolder.
    if (job.name.empty() || job.name.find('/') != std::string::npos) {
        job.origin.fail(fmt::format("\"{}\" is not a plain file name", job.name));
    }
    const auto [first, isNew] = products_.emplace(job.name, job.origin);
    if (!isNew) {
        job.origin.fail(
            fmt::format("duplicate product \"{}\", first at {}", job.name, first->second.toString()));
    }
    jobs_.push_back(std::move(job));
}

std::string Plan::propertyList() const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = list.append_child("dict");
    // The map is sorted by key, so the order of adding does not alter the bytes, nor with them the
    // cache name.
    for (const auto& [key, text] : texts_) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child(text.type).text() = text.value.c_str();
    }
    std::ostringstream xml;
    document.save(xml);
    return std::move(xml).str();
}

std::vector<Job> Plan::finish() && {
    // Goes through the same check as the rest: a product that already has this name stops the bake
    // here.
    addFile(textTableName, propertyList(), {textTableName});
    return std::move(jobs_);
}

}  // namespace bake
