/*
 * Keeps SVG templates, parts and clip art, and turns a drawing that refers to them into one that
 * stands alone. Pieces share one map under names that start with `clip:` or `part:`, and each use
 * element that links to such a name becomes a group around a copy of the piece, however deeply
 * pieces are nested. fingerprint has to run before expand: it checks that the pieces exist and do
 * not contain themselves, and expand relies on both.
 */
#include "bake/drawings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "bake/clip_art.h"
#include "bake/system.h"
#include "bake/text.h"

namespace bake {
namespace {

using namespace std::string_view_literals;

/// The attributes of a `<use>` that give the box of what it places.
constexpr std::array boxAttributes{"x"sv,       "y"sv, "width"sv, "height"sv, "preserveAspectRatio"sv,
                                   "overflow"sv};

pugi::xml_document parse(const Drawing& drawing) {
    pugi::xml_document document;
    // Spaces between the spans of a text are part of it.
    const pugi::xml_parse_result result =
        document.load_buffer(drawing.svg.data(), drawing.svg.size(),
                             pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) drawing.failAt(result.offset, result.description());
    if (!document.child("svg")) drawing.failAt(0, "no <svg> element");
    return document;
}

template <typename Visit>
void forEachElement(pugi::xml_node parent, const Visit& visit) {
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        visit(child);
        forEachElement(child, visit);
    }
}

bool isLink(pugi::xml_attribute attribute) {
    return attribute.name() == "href"sv || attribute.name() == "xlink:href"sv;
}

/// The "clip:NAME" or "part:NAME" that the element places, or nothing.
std::string_view referenceOf(pugi::xml_node element) {
    if (element.name() != "use"sv) return {};
    // The view points into the attribute's own text, so it must be used before the link is changed
    // or removed. Without a link it is empty.
    const std::string_view target = element.find_attribute(isLink).value();
    return target.starts_with("clip:") || target.starts_with("part:") ? target : ""sv;
}

void setAttribute(pugi::xml_node element, const char* name, const char* value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value;
}

/// Gives one placed copy ids of its own. Links to ids that it does not define still reach the host drawing.
void prefixIds(pugi::xml_node root, const std::string& prefix) {
    std::set<std::string> ids;
    // The ids are gathered before the links are rewritten, since a link may come before the
    // element that it points to.
    forEachElement(root, [&](pugi::xml_node element) {
        if (pugi::xml_attribute id = element.attribute("id")) {
            ids.insert(id.value());
            id = (prefix + id.value()).c_str();
        }
    });
    if (ids.empty()) return;

    const auto rewriteLinks = [&](pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string value = attribute.value();
            if (isLink(attribute)) {
                if (value.starts_with('#') && ids.contains(value.substr(1))) value.insert(1, prefix);
            } else if (value.find("url(#") != std::string::npos) {
                for (const std::string& id : ids) {
                    // The closing bracket is part of the search, so with the prefix `placed3-` the
                    // id `a` turns `url(#a)` into `url(#placed3-a)` and leaves `url(#ab)` alone.
                    value = replaceAll(std::move(value), fmt::format("url(#{})", id),
                                       fmt::format("url(#{}{})", prefix, id));
                }
            }
            attribute = value.c_str();
        }
    };
    // forEachElement leaves out the node it is given, and the root's attributes may hold links
    // too.
    rewriteLinks(root);
    forEachElement(root, rewriteLinks);
}

/// Turns a `<use>` into a group around a copy of the piece, and returns the copy. A copy rather than a link,
/// so that `currentColor` reaches the piece's gradients too.
pugi::xml_node place(pugi::xml_node use, pugi::xml_node piece) {
    pugi::xml_node copy = use.append_copy(piece);
    // A piece of 24 by 24 gets the viewBox `0 0 24 24`. Without one, a different width and height
    // on the use element would crop or pad the piece instead of scaling it.
    if (!copy.attribute("viewBox") && !copy.attribute("width").empty() && !copy.attribute("height").empty()) {
        const std::string box = fmt::format("0 0 {} {}", copy.attribute("width").as_double(),
                                            copy.attribute("height").as_double());
        setAttribute(copy, "viewBox", box.c_str());
    }
    use.set_name("g");
    use.remove_attribute(use.find_attribute(isLink));
    for (pugi::xml_attribute attribute : use.attributes()) {
        // What the piece's root says (its colour, say) is only a default.
        copy.remove_attribute(attribute.name());
        // An SVG group has no box, so these go on the copied root. The rest stay on the group, and
        // the copy inherits those that SVG passes down, such as fill, now that its own are gone.
        if (std::ranges::count(boxAttributes, attribute.name()) > 0) copy.append_copy(attribute);
    }
    return copy;
}

}  // namespace

Drawing Drawing::load(const fs::path& file) {
    return {.svg = readFile(file), .origin = {file}, .isWholeFile = true};
}

void Drawing::failAt(std::size_t offset, std::string_view message) const {
    const int line = lineAt(svg, offset);
    if (isWholeFile) Origin{origin.file, line}.fail(message);
    origin.fail(fmt::format("{} (line {} of the drawing)", message, line));
}

DrawingLibrary::DrawingLibrary(const fs::path& clipArtCollection) {
    for (auto& [name, svg] : readClipArt(clipArtCollection)) {
        pieces_.emplace("clip:" + name, Piece{.drawing = {std::move(svg), {clipArtCollection}}});
    }
}

void DrawingLibrary::addTemplate(const fs::path& file) {
    const auto [first, isNew] = templates_.emplace(file.stem().string(), Drawing::load(file));
    if (!isNew) Origin{file}.fail("duplicate template, first at " + first->second.origin.toString());
}

void DrawingLibrary::addPart(const fs::path& file) {
    const auto [first, isNew] = pieces_.emplace("part:" + file.stem().string(), Piece{Drawing::load(file)});
    if (!isNew) Origin{file}.fail("duplicate part, first at " + first->second.drawing.origin.toString());
}

std::string DrawingLibrary::fillTemplate(std::string_view name, const Fields& values,
                                         const Origin& origin) const {
    const auto found = templates_.find(name);
    if (found == templates_.end()) origin.fail(fmt::format("unknown template \"{}\"", name));
    const std::string_view text = found->second.svg;

    std::string filled;
    std::size_t done = 0;
    // The search goes on in the template and not in the filled text, so braces inside a value are
    // not taken for marks.
    for (std::size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{", done)) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string_view::npos) found->second.failAt(open, "\"{{\" is never closed");
        const std::string_view mark = text.substr(open + 2, close - open - 2);
        const std::size_t bar = mark.find('|');
        const auto value = values.find(mark.substr(0, bar));

        filled += text.substr(done, open - done);
        // With `{{color|red}}` an absent or empty color gives red. With `{{color}}` an empty value
        // leaves nothing, and an absent column is an error.
        if (bar != std::string_view::npos && (value == values.end() || value->second.empty())) {
            filled += mark.substr(bar + 1);
        } else if (value != values.end()) {
            filled += value->second;
        } else {
            origin.fail(fmt::format(R"(missing column "{}" for the template "{}")", mark, name));
        }
        done = close + 2;
    }
    return filled += text.substr(done);
}

std::string DrawingLibrary::fingerprint(const Drawing& drawing) {
    std::string digests = digest(drawing.svg);
    const pugi::xml_document document = parse(drawing);
    forEachElement(document, [&](pugi::xml_node element) {
        const std::string_view reference = referenceOf(element);
        if (reference.empty()) return;
        const auto found = pieces_.find(reference);
        if (found == pieces_.end())
            drawing.failAt(element.offset_debug(), fmt::format("unknown \"{}\"", reference));
        Piece& piece = found->second;
        // The flag is set while a piece's contents are walked. If part a places b and b places a,
        // the second meeting with a finds it set and fails instead of recursing without end.
        if (piece.isBeingChecked) {
            drawing.failAt(element.offset_debug(), fmt::format("\"{}\" contains itself", reference));
        }
        // The digest is kept, so later drawings that place the piece need not walk it again. It
        // covers the pieces inside it, which carries a change at any depth up to the drawing.
        if (!piece.fingerprint) {
            piece.isBeingChecked = true;
            piece.fingerprint = fingerprint(piece.drawing);
            piece.isBeingChecked = false;
        }
        digests += *piece.fingerprint;
    });
    return digest(digests);
}

std::string DrawingLibrary::expand(const Drawing& drawing) const {
    pugi::xml_document document = parse(drawing);
    pugi::xml_node root = document.child("svg");
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    int placed = 0;
    expandUses(root, placed);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

void DrawingLibrary::expandUses(pugi::xml_node parent, int& placed) const {
    for (pugi::xml_node child : parent.children()) {
        if (const std::string_view reference = referenceOf(child); !reference.empty()) {
            // The lookup has to come before place() removes the link that `reference` points into.
            const pugi::xml_document piece = parse(pieces_.find(reference)->second.drawing);
            // One counter serves the whole drawing, so two copies of the same piece get different
            // ids, starting with `placed1-` and `placed2-`.
            prefixIds(place(child, piece.child("svg")), fmt::format("placed{}-", ++placed));
        }
        // The child now holds the copy, so this also expands the pieces placed inside it. They
        // come in after the renaming above, so their ids get one prefix, not two.
        expandUses(child, placed);
    }
}

}  // namespace bake
