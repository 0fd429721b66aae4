/*
 * Builds a Font from files named in the assets' font list, in the order the names are given.
 */
#pragma once

#include "SourceDirectory.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/draw/Font.h"

namespace engine {

/// A font of the game's font files, read without any package.
inline Font TestFont(std::initializer_list<std::string_view> names = {"Rounded", "Chinese"}) {
    const Json list = Json::Parse(ReadFile(TWINFORGE_SOURCE_DIR "/assets/font/Game.fonts.json").value());
    std::vector<Font::File> files;
    for (const std::string_view name : names) {
        const std::string& path = list["files"][name].AsString();
        // The closure owns the bytes, and its explicit reference return type hands them out
        // without a copy.
        files.push_back([bytes = ReadFile(path).value()]() -> const std::string& { return bytes; });
    }
    return Font("Test", std::move(files));
}

}  // namespace engine
