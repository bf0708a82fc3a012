/*
 * Writes values into a JSON tree and reads them out of one, for the templates in the header. Each
 * writer or reader points at one node of a tree that `Document` owns, so none may outlive the
 * callback it is handed to. Readers check the kind of a node before they take its value. Records
 * go through reflection, where `VisitType` turns a field's run-time type into a compile-time one.
 */
#include "engine/reflect/json_serializer.h"

#include <nlohmann/json.hpp>

namespace Engine::Detail {
namespace {

// The fold stops at the first type that matches, and yields false if none does.
template <class... Each>
bool VisitAs(const std::type_info& id, const auto& visit) {
    return ((id == typeid(Each) && (visit(std::type_identity<Each>{}), true)) || ...);
}

/// Calls `visit` with the `std::type_identity` of the field's type.
void VisitType(const Field& field, const auto& visit) {
    // A field of any other type is refused, both in writing and in reading; a new type must be
    // added here.
    if (!VisitAs<bool, int, std::int64_t, float, double, std::string, std::vector<int>, std::vector<std::string>,
                 TextPairs>(field.valueType->id, visit)) {
        throw SerializationError("The field '" + field.name + "' has no JSON form");
    }
}

/// Those of the bases come first.
std::vector<const Field*> FieldsOf(const Type& type) {
    auto fields = type.base ? FieldsOf(*type.base) : std::vector<const Field*>{};
    for (const Field& field : type.fields) fields.push_back(&field);
    return fields;
}

// `what` is a fixed phrase, which keeps the document's text out of the message.
void Expect(bool holds, const char* what) {
    if (!holds) throw SerializationError(std::string("Expected ") + what);
}

}  // namespace

std::string JsonWriter::Document(const std::function<void(JsonWriter)>& write) {
    nlohmann::ordered_json json;
    write(JsonWriter(json));
    // No indent gives compact text, and non-ASCII characters stay as they are. Invalid UTF-8 is
    // replaced, where the default would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonWriter::Text(std::string_view text) const {
    *_json = text;
}

void JsonWriter::Bool(bool flag) const {
    *_json = flag;
}

void JsonWriter::Integer(std::int64_t number) const {
    *_json = number;
}

void JsonWriter::Number(double number) const {
    // The library would write null instead, which a record skips when it is read back, so the
    // value would be lost unnoticed.
    if (!std::isfinite(number)) throw SerializationError("A number that is not finite has no JSON form");
    *_json = number;
}

// Needed even when no member follows: an untouched node is null, and an empty map must come out as
// {}.
void JsonWriter::BeginObject() const {
    *_json = nlohmann::ordered_json::object();
}

// An ordered object stores its members in a vector, so adding one may move the others. Finish with
// one member's writer before asking for the next; the same goes for `NextItem`.
JsonWriter JsonWriter::Member(const std::string& key) const {
    return JsonWriter((*_json)[key]);
}

void JsonWriter::BeginList() const {
    *_json = nlohmann::ordered_json::array();
}

JsonWriter JsonWriter::NextItem() const {
    return JsonWriter(_json->emplace_back());
}

void JsonWriter::Record(Reflected record) const {
    BeginObject();
    for (const Field* field : FieldsOf(*record.type)) {
        VisitType(*field, [&]<class T>(std::type_identity<T>) {
            // The cast needs the exact type, which `VisitType` has just matched. If a derived type
            // repeats a base's field name, the later value replaces the earlier one.
            Member(field->name).Write(std::any_cast<T>(record.Get(*field)));
        });
    }
}

void JsonReader::Document(std::string_view text, const std::function<void(JsonReader)>& read) {
    // Without exceptions a failure gives a discarded value, so the parser's own message, which may
    // quote the text, never arises.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    Expect(!json.is_discarded(), "JSON text");
    read(JsonReader(json));
}

std::string JsonReader::Text() const {
    Expect(_json->is_string(), "a text");
    return _json->get<std::string>();
}

bool JsonReader::Bool() const {
    Expect(_json->is_boolean(), "true or false");
    return _json->get<bool>();
}

std::int64_t JsonReader::Integer() const {
    // The library holds large positive numbers as unsigned, and 9223372036854775808 would turn
    // negative in the conversion. A number such as 1.0 is refused too, being stored as
    // floating-point.
    const bool isTooLarge = _json->is_number_unsigned() && !std::in_range<std::int64_t>(_json->get<std::uint64_t>());
    Expect(_json->is_number_integer() && !isTooLarge, "a whole number");
    return _json->get<std::int64_t>();
}

// Whole numbers are welcome as well: 3 reads as 3.0.
double JsonReader::Number() const {
    Expect(_json->is_number(), "a number");
    return _json->get<double>();
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    Expect(_json->is_object(), "an object");
    std::vector<std::pair<std::string, JsonReader>> members;
    for (const auto& member : _json->items()) members.emplace_back(member.key(), JsonReader(member.value()));
    return members;
}

std::vector<JsonReader> JsonReader::Items() const {
    Expect(_json->is_array(), "a list");
    std::vector<JsonReader> items;
    for (const auto& item : *_json) items.push_back(JsonReader(item));
    return items;
}

// Goes by the members in the text, not by the fields of the type, so a field that is not mentioned
// is never touched. Members without a field, fields without a setter and nulls are passed over.
void JsonReader::Record(Reflected record) const {
    for (const auto& member : Members()) {
        const Field* field = record.type->FindField(member.first);
        if (!field || !field->set || member.second._json->is_null()) continue;
        VisitType(*field, [&]<class T>(std::type_identity<T>) { record.Set(*field, member.second.Read<T>()); });
    }
}

}  // namespace Engine::Detail

namespace Engine::JsonSerializer {

// Checks the grammar without building a tree or throwing.
bool IsJson(std::string_view text) {
    return nlohmann::json::accept(text);
}

}  // namespace Engine::JsonSerializer
