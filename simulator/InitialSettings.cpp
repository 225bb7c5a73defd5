/*
 * Fills the settings from the XML files. loadInitialSettings turns the options into variables and
 * passes each record to loadRecord, which works out the indexes and stores one expanded element
 * for each. expand recurses through the children, sending attribute values through evaluate and
 * names through namesOf; text content is copied as it is. Mistakes surface as std::logic_error and
 * are thrown again with the file's name.
 */
#include "simulator/InitialSettings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "simulator/Options.h"
#include "simulator/Settings.h"

namespace sim {
namespace {

constexpr char kDigits[] = "0123456789";
constexpr char kPack[] = "pack(";

// With port 8000, "a${port}b" becomes "a8000b" and the search goes on at the b. Skipping the
// inserted value means that a password containing "${" is not expanded again.
std::string substitute(std::string text, const Variables& variables) {
    for (std::size_t at = 0; (at = text.find("${", at)) != std::string::npos;) {
        const std::size_t end = text.find('}', at);
        const auto variable = variables.find(text.substr(at + 2, end - at - 2));
        if (end == std::string::npos || variable == variables.end()) {
            throw std::invalid_argument("unknown variable in " + text);
        }
        text.replace(at, end + 1 - at, variable->second);
        at += variable->second.size();
    }
    return text;
}

// Reads 64 bits and keeps 32, so "0xFFFFFFFF" gives -1. Text after the number is ignored, which
// pack relies on for its closing parenthesis; text without a number throws.
std::int32_t parseNumber(const std::string& text) {
    return static_cast<std::int32_t>(std::stoll(text, nullptr, text.find("0x") == std::string::npos ? 10 : 16));
}

std::int32_t pack(const std::string& list) {
    // The items share 32 bits equally: four get 8 bits each, two get 16.
    const auto width = 32 / (std::count(list.begin(), list.end(), ',') + 1);
    std::uint64_t packed = 0;
    for (std::size_t at = 0, comma = 0; comma != std::string::npos; at = comma + 1) {
        comma = list.find(',', at);
        // 8,30,17,45 gives 0x081E112D, which is 136188205. The mask keeps a negative item from
        // spilling into its neighbours, and the 64-bit total allows the shift by 32 that a single
        // item needs.
        packed = packed << width | (parseNumber(list.substr(at, comma - at)) & ((1ULL << width) - 1));
    }
    return static_cast<std::int32_t>(packed);
}

std::string evaluate(const std::string& value, const Variables& variables) {
    std::string text = substitute(value, variables);
    // The prefix is looked for in the value as written, not after substitution, so a user name or
    // password that happens to begin with "0x" or "pack(" stays text.
    if (value.rfind(kPack, 0) == 0) {
        return std::to_string(pack(text.substr(std::strlen(kPack))));
    }
    return value.rfind("0x", 0) == 0 ? std::to_string(parseNumber(text)) : text;
}

// A missing attribute evaluates to empty text and so throws; a record without "get" is therefore
// an error.
int numberOf(const Element& element, const char* attribute, const Variables& variables) {
    return parseNumber(evaluate(element.text(attribute), variables));
}

// `count` names numbered from `first`, whose length is the least number of digits.
std::vector<std::string> numbered(const std::string& stem, const std::string& first, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(std::stoi(first) + i);
        // Pads with zeros to the length of `first`: from "00", 6 gives "06". The minimum keeps the
        // padding at zero when a number grows longer, as from "8" to "10".
        names.push_back(stem + std::string(first.size() - std::min(first.size(), number.size()), '0') + number);
    }
    return names;
}

// "T0-2" gives T0, T1 and T2; a name without a range gives itself.
std::vector<std::string> namesOf(const std::string& name) {
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos) {
        return {name};
    }
    // Searches back from the dash for the last character that is not a digit. In "A00-02" that is
    // the A, so the stem is "A", the first number "00" and the count 2 - 0 + 1 = 3. A dash without
    // digits on both sides throws.
    const std::size_t stemSize = name.find_last_not_of(kDigits, dash - 1) + 1;
    const std::string first = name.substr(stemSize, dash - stemSize);
    return numbered(name.substr(0, stemSize), first, std::stoi(name.substr(dash + 1)) - std::stoi(first) + 1);
}

std::vector<std::string> namesOf(const Element& element, const Variables& variables) {
    if (!element.has("repeat")) {
        return namesOf(element.name);
    }
    const int count = numberOf(element, "repeat", variables);
    return element.has("numberedFrom") ? numbered(element.name, element.text("numberedFrom"), count)
                                       : std::vector<std::string>(count, element.name);
}

// Works on a copy, so inner repeats hide the outer index and number only for their own subtree.
Variables atPlace(Variables variables, int index) {
    variables["index"] = std::to_string(index);
    variables["number"] = std::to_string(index + 1);
    return variables;
}

void loadRecord(Settings& settings, const Element& record, const Variables& variables) {
    const int type = numberOf(record, "get", variables);
    for (const Element& parameters : record.children) {
        const auto put = [&](int index) { settings.put(type, index, expand(parameters, atPlace(variables, index))); };
        // "for" wins over the record's count, and its value is evaluated before any index is set.
        if (parameters.has("for")) {
            put(numberOf(parameters, "for", variables));
        } else if (record.has("count")) {
            // A count of 0 stores nothing.
            for (int index = 0, count = numberOf(record, "count", variables); index < count; ++index) {
                put(index);
            }
        } else {
            put(Settings::kDeviceWide);
        }
    }
}

}  // namespace

Element expand(const Element& shorthand, const Variables& variables) {
    Element element{shorthand.name, {}, {}, shorthand.content};
    for (const auto& [name, value] : shorthand.attributes) {
        // These three steer the expansion and must not reach the client as attributes.
        if (name != "for" && name != "repeat" && name != "numberedFrom") {
            const std::string text = evaluate(value, variables);
            for (std::string& each : namesOf(name)) {
                element.attributes.emplace_back(std::move(each), text);
            }
        }
    }
    for (const Element& child : shorthand.children) {
        // Only a repeated child gets a place of its own; a single one keeps the index and number
        // of what surrounds it.
        const bool repeated = child.has("repeat") || child.name.find('-') != std::string::npos;
        int index = 0;
        for (std::string& name : namesOf(child, variables)) {
            element.children.push_back(repeated ? expand(child, atPlace(variables, index++))
                                                : expand(child, variables));
            // expand leaves the shorthand name, such as "Date1-7", which is replaced here by the
            // single name.
            element.children.back().name = std::move(name);
        }
    }
    return element;
}

void loadInitialSettings(Settings& settings, const Options& options) {
    const Variables variables = {
        {"port", std::to_string(options.port)},
        {"user", options.user},
        {"password", options.password},
        {"serial", options.serial},
        {"channels", std::to_string(options.channels)},
        {"firstChannel", std::to_string(options.firstChannel)},
        {"alarmInputs", std::to_string(options.alarmInputs)},
        {"alarmOutputs", std::to_string(options.alarmOutputs)},
        {"serverVersion", std::to_string(options.serverVersion)},
        {"playbackVersion", std::to_string(options.playbackVersion)},
    };
    for (const SettingsFile& file : settingsFiles()) {
        try {
            for (const Element& record : Element::parse(file.text).children) {
                loadRecord(settings, record, variables);
            }
        } catch (const std::logic_error& mistake) {
            // Both std::invalid_argument and std::out_of_range are logic errors, so bad numbers
            // from the standard conversions are caught here as well.
            throw std::invalid_argument(std::string(file.name) + ": " + mistake.what());
        }
    }
}

}  // namespace sim
