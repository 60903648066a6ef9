#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bake/origin.h"
#include "bake/table.h"

namespace pugi {
class xml_node;
}

namespace bake {

/// SVG text and where it comes from.
struct Drawing {
    std::string svg;
    Origin origin;
    /// True if the text is the file's own, so that a fault can be traced to its line; false if it was made
    /// from the row at `origin`.
    bool isWholeFile = false;

    static Drawing load(const fs::path& file);
    [[noreturn]] void failAt(std::size_t offset, std::string_view message) const;
};

/// What drawings share: templates, parts and clip art.
class DrawingLibrary {
public:
    explicit DrawingLibrary(const fs::path& clipArtCollection);

    void addTemplate(const fs::path& file);
    void addPart(const fs::path& file);

    /// Whether there is a "clip:NAME" or "part:NAME".
    bool has(std::string_view reference) const { return pieces_.contains(reference); }
    /// The source of one that the library has.
    const Drawing& piece(std::string_view reference) const { return pieces_.find(reference)->second.drawing; }

    /// The template's text with its marks filled. Values are taken as SVG, so they may hold markup.
    std::string fillTemplate(std::string_view name, const Fields& values, const Origin& origin) const;

    /// Checks the drawing, and returns a digest that changes with it and with everything that it places.
    std::string fingerprint(const Drawing& drawing);

    /// The drawing with its parts and clip art written out. It must have been through `fingerprint`.
    /// Safe to call from several threads.
    std::string expand(const Drawing& drawing) const;

private:
    /// A part or a subject of the clip art.
    struct Piece {
        Drawing drawing;
        std::optional<std::string> fingerprint;
        bool isBeingChecked = false;
    };

    void expandUses(pugi::xml_node parent, int& placed) const;

    std::map<std::string, Drawing, std::less<>> templates_;
    std::map<std::string, Piece, std::less<>> pieces_;
};

}  // namespace bake
