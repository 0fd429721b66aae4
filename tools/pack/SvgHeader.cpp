/*
 * Reads a picture's settings from the text of an SVG by searching and splitting, without an XML
 * parser. RootAttributes cuts the first svg tag into names and values, SvgAttribute converts a
 * value or fails with a message that quotes it, and Parse assigns the results to the header.
 * Attributes that Parse does not know are ignored unless they start with "data-". Linked files are
 * gathered from the whole text, not just from the root tag.
 */
#include "pack/SvgHeader.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/Format.h"

namespace pack {
namespace {

struct SvgAttribute {
    // Being noreturn, it lets callers use a value right after the check that would have failed.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(engine::Format("{0}=\"{1}\" {2}", name, value, problem));
    }

    std::vector<std::string> Words() const {
        std::istringstream stream(value);
        std::vector<std::string> words;
        // Splits at any run of white space, line breaks included. An empty value gives no words.
        for (std::string word; stream >> word;) words.push_back(word);
        return words;
    }

    std::vector<float> Numbers(std::size_t count) const {
        std::vector<float> numbers;
        for (const std::string& word : Words()) {
            const std::optional<float> number = engine::ParseFloat(word);
            if (!number) Fail("is not made of numbers");
            numbers.push_back(*number);
        }
        // The count must match exactly: "0.5" fails where two numbers are needed, and so does "0.5
        // 0.5 0.5".
        if (numbers.size() != count) Fail(engine::Format("needs {0} number(s)", count));
        return numbers;
    }

    float Positive() const {
        // Numbers(1) returns exactly one number or throws, so there is always a front.
        const float number = Numbers(1).front();
        if (number <= 0) Fail("must be above 0");
        return number;
    }

    std::string name;
    std::string value;
};

std::vector<SvgAttribute> RootAttributes(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error("has no <svg> element");
    // Takes what lies between "<svg" and the next ">". If there is none, the length is cut to the
    // rest of the text.
    const std::string_view tag = svg.substr(start + 4, svg.find('>', start) - start - 4);

    // Split at the quotes, the pieces are in turn `name=` and a value.
    const std::vector<std::string> pieces = engine::Split(engine::ReplaceAll(tag, "'", "\""), '"');
    std::vector<SvgAttribute> attributes;
    // From width="10" height="20" come the pairs width and 10, then height and 20. A last piece
    // without a partner, such as the space after the final quote, is left out.
    for (std::size_t index = 0; index + 1 < pieces.size(); index += 2) {
        const std::string name = engine::ReplaceAll(pieces[index], "=", "");
        attributes.push_back({std::string(engine::Trim(name)), pieces[index + 1]});
    }
    return attributes;
}

std::vector<SvgHeader::Variant> ParseVariants(const SvgAttribute& attribute) {
    std::vector<SvgHeader::Variant> variants;
    for (const std::string& word : attribute.Words()) {
        const std::vector<std::string> halves = engine::Split(word, ':');
        // "Night:dark.css+blue.css" is a variant Night with two sheets, while "Night" and "Night:"
        // have none. A second colon or an empty name is refused.
        if (halves.size() > 2 || halves.front().empty()) attribute.Fail("needs Name:sheet.css entries");
        variants.push_back({halves.front()});
        if (halves.size() == 2 && !halves[1].empty()) variants.back().stylesheets = engine::Split(halves[1], '+');
    }
    return variants;
}

std::vector<std::string> LinkedFiles(std::string_view svg) {
    constexpr std::string_view kLink = "href=\"";
    std::vector<std::string> files;
    for (std::size_t at = svg.find(kLink); at != std::string_view::npos; at = svg.find(kLink, at)) {
        // Moving past the match first makes the next search start behind it, or the loop would
        // find the same link for ever.
        at += kLink.size();
        // Stops at a fragment or at the closing quote: "parts.svg#glow" gives parts.svg, while
        // "#glow", a link within the same picture, gives an empty name and is skipped.
        const std::string file(svg.substr(at, svg.find_first_of("#\"", at) - at));
        if (!file.empty() && std::ranges::find(files, file) == files.end()) files.push_back(file);
    }
    return files;
}

}  // namespace

SvgHeader SvgHeader::Parse(const std::string& name, std::string_view svg) {
    // Without data-variants there is one variant, named after the source and without a stylesheet.
    // The attribute replaces this entry and does not add to it.
    SvgHeader header{.variants = {{name}}, .linkedFiles = LinkedFiles(svg)};
    engine::Sprite::Shape& shape = header.shape;
    for (const SvgAttribute& attribute : RootAttributes(svg)) {
        if (attribute.name == "width") {
            shape.size.x = attribute.Positive();
        } else if (attribute.name == "height") {
            shape.size.y = attribute.Positive();
        } else if (attribute.name == "data-ppu") {
            shape.pixelsPerUnit = attribute.Positive();
        } else if (attribute.name == "data-raster") {
            header.raster = attribute.Positive();
        } else if (attribute.name == "data-pivot") {
            const std::vector<float> pivot = attribute.Numbers(2);
            shape.pivot = {pivot[0], pivot[1]};
        } else if (attribute.name == "data-border") {
            const std::vector<float> border = attribute.Numbers(4);
            // The four numbers are left, top, right and bottom: "1 2 3 4" gives 1, 4 for the left
            // and bottom and 3, 2 for the right and top.
            shape.borderLeftBottom = {border[0], border[3]};
            shape.borderRightTop = {border[2], border[1]};
        } else if (attribute.name == "data-variants") {
            header.variants = ParseVariants(attribute);
        } else if (attribute.name == "data-trimmed") {
            header.trimmedName = attribute.value;
        } else if (attribute.name.starts_with("data-")) {
            // Refusing unknown names here brings a misspelt setting to light instead of leaving
            // its default in force.
            attribute.Fail("is not known");
        }
    }
    // Positive lets no 0 through, so a 0 here means that the attribute was absent.
    if (shape.size.x == 0 || shape.size.y == 0) throw std::runtime_error("needs a width and a height");
    return header;
}

}  // namespace pack
