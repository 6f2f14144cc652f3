/*
 * Turns a publisher's JSON file into a PublisherSettings, or throws std::runtime_error at the
 * first fault. The text is read whole, parsed under a nesting limit and then walked from the root
 * by small readers, one for each kind of section. They see the JSON only through Value, which
 * carries the keys that led to it, so that a complaint can name the place. A key left out is an
 * ordinary Value that reads as an empty text, an empty list or no number; only required() makes a
 * fault of it.
 */
#include "engine/services/internal/readPublisherFile.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/services/Advertising.h"
#include "engine/services/Files.h"
#include "engine/services/Url.h"

namespace brenvale {
namespace {

using Json = nlohmann::json;

constexpr int kLastPort = 65535;
constexpr int kLongestAdSeconds = 120;
constexpr int kLargestNumber = 1'000'000;
/// Bytes of any one text: a title, a link or a path. Real ones are a hundredth of this, and a longer title
/// would stall the panel that lays it out.
constexpr std::size_t kLongestText = 4096;
/// Lists and objects within each other. The deepest key is an app's excludedGraphics, four levels down.
constexpr int kDeepestNesting = 8;
/// Bytes of a key that a warning quotes, so that it stays one line.
constexpr std::size_t kLongestQuotedKey = 60;

/// As JSON, so that no key can break the line, and cut short, at a whole character.
std::string quotedKey(std::string_view key) {
    if (key.size() <= kLongestQuotedKey) return Json(key).dump();
    // key[end] is the first byte to be left out. While it continues a UTF-8 character, the cut
    // would split that character, so it moves back: with a two-byte character at bytes 59 and 60,
    // end goes from 60 to 59 and the whole character is dropped. Half a character would make
    // dump() throw an exception of its own in place of the complaint.
    std::size_t end = kLongestQuotedKey;
    while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0U) == 0x80U) --end;
    return Json(std::string(key.substr(0, end)) + "...").dump();
}

/// A value of the file, or the lack of one, with the keys that lead to it.
class Value {
public:
    Value(const Json* json, std::string key, std::filesystem::path folder)
        : json_(json), key_(std::move(key)), folder_(std::move(folder)) {}

    // Only a key left out is false. A JSON null in the file is a value, which the typed readers
    // then reject.
    explicit operator bool() const { return json_ != nullptr; }

    // The root has an empty key, so its complaints speak of the file.
    [[noreturn]] void reject(const std::string& reason) const {
        throw std::runtime_error((key_.empty() ? "the file" : quotedKey(key_)) + " " + reason);
    }

    // An empty text counts as missing too. Any other type passes here and is left to the reader
    // that follows in the same expression: a title of 3 gets through, then text() says that it
    // must be a text.
    const Value& required() const {
        if (json_ == nullptr || (json_->is_string() && text().empty())) reject("is missing");
        return *this;
    }

    // A list or a number contains no keys, so asking one for a member gives an absent Value, not
    // an exception. The wrong type is caught by keys(), which allowOnly() calls first.
    Value operator[](const std::string& name) const {
        const Json* member = json_ != nullptr && json_->contains(name) ? &json_->at(name) : nullptr;
        return {member, key_.empty() ? name : key_ + "." + name, folder_};
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> names;
        if (json_ == nullptr) return names;
        if (!json_->is_object()) reject("must be an object");
        for (const auto& member : json_->items()) names.push_back(member.key());
        return names;
    }

    /// A misspelt key would otherwise switch its feature off without a word.
    void allowOnly(std::initializer_list<std::string_view> known) const {
        for (const std::string& name : keys()) {
            // Looked up again only so that the complaint has the whole path, such as "ads.banner".
            if (std::ranges::find(known, name) == known.end()) (*this)[name].reject("is not a known key");
        }
    }

    // The size before each addition is the index of the element, so the first app is called
    // promotedApps[0].
    std::vector<Value> elements() const {
        std::vector<Value> values;
        if (json_ == nullptr) return values;
        if (!json_->is_array()) reject("must be a list");
        for (const Json& element : *json_)
            values.emplace_back(&element, key_ + "[" + std::to_string(values.size()) + "]", folder_);
        return values;
    }

    std::string text() const {
        if (json_ == nullptr) return "";
        if (!json_->is_string()) reject("must be a text");
        // A reference, so that the length is checked before anything is copied.
        const auto& value = json_->get_ref<const std::string&>();
        if (value.size() > kLongestText) reject("is longer than " + std::to_string(kLongestText) + " bytes");
        return value;
    }

    // An empty text skips the check: a key left blank means the same as one left out, unless
    // required() came first.
    std::string text(bool (*isValid)(std::string_view), const char* kind) const {
        std::string value = text();
        if (!value.empty() && !isValid(value)) reject(std::string("must be ") + kind);
        return value;
    }

    std::string link() const { return text(Url::isOpenable, "an http, https, mailto or market link"); }
    std::string webLink() const { return text(Url::isWeb, "an http or https link"); }
    // Taken from the publisher file's folder; an absolute path replaces that folder. Without the
    // test for an empty text, a missing key would give the folder itself.
    std::string path() const { return text().empty() ? "" : (folder_ / text()).string(); }

    std::optional<int> number(int least, int most) const {
        if (json_ == nullptr) return std::nullopt;
        // Compared as doubles, before the conversion to int: 4294967376 is 80 more than 2 to the
        // 32nd, and cut to 32 bits it would pass for port 80. A number written with a fraction,
        // even 80.0, is not an integer here.
        if (!json_->is_number_integer() || json_->get<double>() < least || json_->get<double>() > most)
            reject("must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
        return json_->get<int>();
    }

private:
    // Not owned: it points into the document that readPublisherFile() holds, which must outlive
    // the Value.
    const Json* json_;
    std::string key_;
    std::filesystem::path folder_;
};

bool isHost(std::string_view text) {
    return Url::percentEncode(text) == text;
}

// Printable ASCII with exactly one @ and none of the characters that have a meaning in a link. In
// a mailto link, the rest of "a@b?cc=c" would be read as a header field.
bool isMailAddress(std::string_view text) {
    const auto isSpecial = [](unsigned char c) {
        return c <= ' ' || c >= 0x7f ||
               std::string_view("?&#%/:").find(static_cast<char>(c)) != std::string::npos;
    };
    return std::ranges::count(text, '@') == 1 && std::ranges::none_of(text, isSpecial);
}

void readServer(const Value& server, PublisherSettings& settings) {
    server.allowOnly({"host", "httpPort", "httpsPort"});
    const std::string host = server["host"].required().text(isHost, "a host name, with no scheme or port");
    // Without a port the address is the bare host, which leaves the scheme's usual port.
    const auto withPort = [&](const char* key) {
        const std::optional<int> port = server[key].number(1, kLastPort);
        return port ? host + ":" + std::to_string(*port) : host;
    };
    settings.httpServer = "http://" + withPort("httpPort");
    settings.httpsServer = "https://" + withPort("httpsPort");
}

PublisherSettings::Ad readAd(const Value& value) {
    value.allowOnly({"picture", "clip", "link", "seconds"});
    PublisherSettings::Ad ad{value["picture"].path(), value["clip"].path(), value["link"].link()};
    // Either one will do, so the complaint names the ad and not one of the two keys.
    if (ad.picture.empty() && ad.clip.empty()) value.reject("needs a picture or a clip");
    // The default that Ad declares stays when the file gives no number.
    ad.seconds = value["seconds"].number(1, kLongestAdSeconds).value_or(ad.seconds);
    return ad;
}

void readAds(const Value& ads, PublisherSettings& settings) {
    ads.allowOnly({"secondsBetween", Advertising::kDefaultPlacement, Advertising::kRewardedPlacement});
    settings.secondsBetweenAds = ads["secondsBetween"].number(0, kLargestNumber);
    for (const char* placement : {Advertising::kDefaultPlacement, Advertising::kRewardedPlacement}) {
        // A placement that the file leaves out gets no entry, and an absent ads section passes
        // through here with nothing set.
        if (ads[placement]) settings.ads[placement] = readAd(ads[placement]);
    }
}

GraphicsApi readGraphicsApi(const Value& value) {
    const std::string name = value.text();
    if (name == "OpenGLES2") return GraphicsApi::OpenGLES2;
    if (name == "OpenGLES3") return GraphicsApi::OpenGLES3;
    if (name == "Vulkan") return GraphicsApi::Vulkan;
    if (name == "Metal") return GraphicsApi::Metal;
    // Also reached by an empty name. It never returns, so the function needs no return here.
    value.reject("must be OpenGLES2, OpenGLES3, Vulkan or Metal");
}

PublisherSettings::App readApp(const Value& value) {
    value.allowOnly({"title", "package", "clip", "clipLink", "thumbnail", "androidLink", "otherLink",
                     "preferenceKey", "minimumMemory", "excludedGraphics"});
    PublisherSettings::App app;
    app.title = value["title"].required().text();
    app.package = value["package"].text();
    app.clip = value["clip"].path();
    app.clipLink = value["clipLink"].webLink();
    app.thumbnail = value["thumbnail"].required().path();
    app.androidLink = value["androidLink"].link();
    app.otherLink = value["otherLink"].link();
    app.preferenceKey = value["preferenceKey"].required().text();
    app.minimumMemory = value["minimumMemory"].number(0, kLargestNumber);
    for (const Value& api : value["excludedGraphics"].elements())
        app.excludedGraphics.push_back(readGraphicsApi(api));
    return app;
}

PublisherSettings readSettings(const Value& root) {
    root.allowOnly({"server", "caFile", "store", "mail", "site", "tutorials", "ads", "promotedApps"});
    PublisherSettings settings;
    // Guarded, because readServer() requires a host: without the test, a file with no server
    // section would be rejected.
    if (root["server"]) readServer(root["server"], settings);
    settings.caFile = root["caFile"].path();
    settings.store = root["store"].link();
    settings.mail = root["mail"].text(isMailAddress, "a mail address");
    settings.site = root["site"].webLink();
    if (settings.site.ends_with('/')) settings.site.pop_back();
    // The keys are names of games, so there is no list of known ones to hold them to. An empty
    // link still makes an entry, which differs from having none.
    for (const std::string& game : root["tutorials"].keys())
        settings.tutorials[game] = root["tutorials"][game].webLink();
    readAds(root["ads"], settings);
    for (const Value& app : root["promotedApps"].elements()) settings.promotedApps.push_back(readApp(app));
    return settings;
}

/// A fault of syntax is placed by the last key read before it. Nesting past the deepest stops the parse at
/// once, so that a file of brackets costs no memory.
Json parse(const std::string& text) {
    std::string lastKey;
    const auto after = [&lastKey] { return lastKey.empty() ? "" : " after " + quotedKey(lastKey); };
    const auto watch = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::key) lastKey = parsed.get<std::string>();
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost bracket has depth 0, so eight levels pass and the ninth throws. This
        // exception is not a Json::exception, so it goes past the handler below with its own text.
        if (opens && depth >= kDeepestNesting)
            throw std::runtime_error("it nests deeper than " + std::to_string(kDeepestNesting) + " levels" +
                                     after());
        return true;
    };
    try {
        return Json::parse(text, watch);
    } catch (const Json::exception&) {
        throw std::runtime_error("it is not valid JSON" + after());
    }
}

}  // namespace

PublisherSettings readPublisherFile(const std::string& path) {
    const std::optional<std::string> text = Files::read(path);
    if (!text) {
        throw std::runtime_error("the file cannot be read, or is larger than " +
                                 std::to_string(Files::kLargestRead >> 20) + " MB");
    }
    // Kept in a variable of its own until readSettings() returns, since the Values point into it.
    // The settings hold copies.
    const Json json = parse(*text);
    return readSettings({&json, "", std::filesystem::path(path).parent_path()});
}

}  // namespace brenvale
