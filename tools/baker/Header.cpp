/*
 * Turns source files into the text of a C++ header. Every source adds constants to one of two
 * collections, pictures for .svg files and sounds for the rest, and each collection then becomes a
 * namespace of its own.
 */
#include "tools/baker/Header.h"

#include <set>

#include "tools/baker/art/Picture.h"
#include "tools/baker/sound/SoundBaker.h"

namespace brenvale::baker {
namespace {

/// The constants of one namespace.
class Declarations {
public:
    Declarations(std::string type, std::string folder) : type_(std::move(type)), folder_(std::move(folder)) {}

    /// One id gives a plain constant, several give an array.
    void add(const std::string& name, const std::vector<std::string>& ids) {
        // Names must be unique within one collection, but a picture and a sound may share one.
        // Files cue-ball.svg and cue_ball.svg would both give cueBall, and the error falls on the
        // one read second.
        if (!names_.insert(name).second) throw BakeError("another file is already called '" + name + "'");
        // With type AudioClip, folder pool and ids a and b, the value becomes
        // std::array{AudioClip{"pool/a"}, AudioClip{"pool/b"}}.
        std::string values;
        for (const std::string& id : ids)
            values += (values.empty() ? "" : ", ") + type_ + "{\"" + folder_ + "/" + id + "\"}";
        if (ids.size() > 1) values = "std::array{" + values + "}";
        text_ += "inline constexpr auto " + name + " = " + values + ";\n";
    }

    std::string inNamespace(const std::string& name) const {
        return "\nnamespace " + name + " {\n" + text_ + "}\n";
    }

private:
    std::string type_;
    std::string folder_;
    std::set<std::string> names_;
    std::string text_;
};

constexpr const char* kPreamble = R"(// Generated from the files in art/ and sound/. See docs/content.md.
#pragma once

#include <array>

#include "engine/content/AudioClip.h"
#include "engine/content/Sprite.h"
)";

}  // namespace

std::string generateHeader(const std::string& folder, const std::string& nameSpace,
                           const std::vector<Source>& sources) {
    Declarations art("Sprite", folder);
    Declarations sound("AudioClip", folder);
    for (const Source& source : sources) {
        source.blame([&] {
            // A sound file gives one constant that holds all its clips, while a picture file gives
            // one constant for each picture in it.
            if (source.path.extension() != ".svg") return sound.add(source.name(), clipNames(source));
            for (const std::string& name : pictureNames(source)) art.add(name, {name});
        });
    }
    // Both namespaces are written even when they have no constants.
    return kPreamble + art.inNamespace(nameSpace + "::art") + sound.inNamespace(nameSpace + "::sound");
}

}  // namespace brenvale::baker
