#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/drawings.h"
#include "bake/origin.h"
#include "bake/oven.h"

namespace bake {

/// Collects what the readers find in the sources. A product or a text key that is added twice stops the bake.
class Plan {
public:
    explicit Plan(DrawingLibrary& drawings) : drawings_(drawings) {}

    /// Entries of the text table.
    void addText(const std::string& key, std::string text, const Origin& origin);
    void addInteger(const std::string& key, int value, const Origin& origin);

    /// A ".png" or ".jpg" from SVG text, which may place parts and clip art.
    void addPicture(const std::string& name, std::string svg, const Origin& origin);
    void addPicture(const std::string& name, Drawing drawing);

    /// A product whose bytes are already known.
    void addFile(const std::string& name, std::string bytes, const Origin& origin);
    void addJob(Job job);

    const DrawingLibrary& drawings() const { return drawings_; }

    /// Ends the plan: returns its jobs, the text table's among them.
    std::vector<Job> finish() &&;

private:
    struct Text {
        const char* type;
        std::string value;
        Origin origin;
    };

    void addEntry(const std::string& key, const Text& text);
    std::string propertyList() const;

    DrawingLibrary& drawings_;
    std::map<std::string, Text> texts_;
    std::map<std::string, Origin> products_;
    std::vector<Job> jobs_;
};

}  // namespace bake
