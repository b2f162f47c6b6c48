/*
 * Converts between text and Json through an nlohmann document that keeps members in order. Numbers
 * are held as doubles on the way in and written as integers where they are whole and fit an int.
 * Parse reports malformed and too deeply nested text alike, as an empty result with an optional
 * message.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// Deeper text is damaged, and converting it would overflow the stack.
constexpr int kDeepest = 64;

Json FromDocument(const Document& document, int depth = 0) {
    // The root has depth 0, so a value inside 64 containers still converts and one inside 65
    // throws, which Parse catches.
    if (depth > kDeepest) throw std::runtime_error("nested too deeply");
    if (document.is_boolean()) return {document.get<bool>()};
    if (document.is_number()) return {document.get<double>()};
    if (document.is_string()) return {document.get<std::string>()};
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) items.push_back(FromDocument(item, depth + 1));
        return {std::move(items)};
    }
    if (!document.is_object()) return {};
    Json::Members members;
    for (const auto& member : document.items())
        members.emplace_back(member.key(), FromDocument(member.value(), depth + 1));
    return {std::move(members)};
}

Document ToDocument(const Json& json) {
    // Tried before the double, or 3 would be written as 3.0; 2.5 yields no int and falls through.
    if (const auto whole = json.AsInt()) return *whole;
    if (const auto* number = json.As<double>()) return *number;
    if (const auto* flag = json.As<bool>()) return *flag;
    if (const auto* text = json.As<std::string>()) return *text;
    Document document;
    if (const auto* items = json.As<Json::Array>()) {
        document = Document::array();
        for (const Json& item : *items) document.push_back(ToDocument(item));
    } else if (const auto* members = json.As<Json::Members>()) {
        document = Document::object();
        // A repeated key is written once, in its first place with its last value.
        for (const auto& [key, member] : *members) document[key] = ToDocument(member);
    }
    return document;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return FromDocument(Document::parse(text));
    } catch (const std::exception& fault) {
        if (error) *error = fault.what();
        return std::nullopt;
    }
}

// Invalid UTF-8 is replaced, as dump would otherwise throw.
std::string Json::Dump() const { return ToDocument(*this).dump(4, ' ', false, Document::error_handler_t::replace); }

std::optional<int> Json::AsInt() const {
    const double* number = As<double>();
    using Limits = std::numeric_limits<int>;
    // Checked before the cast, which is undefined outside the range of int. NaN fails the first
    // comparison, and infinity the range.
    if (!number || *number != std::floor(*number) || *number < Limits::min() || *number > Limits::max())
        return std::nullopt;
    return int(*number);
}

const Json* Json::Find(std::string_view key) const {
    if (const auto* members = As<Members>()) {
        for (const auto& member : *members) {
            if (member.first == key) return &member.second;
        }
    }
    return nullptr;
}

}  // namespace engine
