#pragma once
// A small JSON reader for the tests: parses a whole document into a tree, and fails loudly on anything
// that is not strict JSON, so a test that reads the tool's output also checks that it is valid JSON.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tarnello::test {

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue>;

    JsonValue() = default;
    static JsonValue Parse(const std::string& text);

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isNumber() const { return std::holds_alternative<double>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    double number() const { return get<double>("number"); }
    bool boolean() const { return get<bool>("boolean"); }
    const std::string& string() const { return get<std::string>("string"); }
    const Array& array() const { return *get<std::shared_ptr<Array>>("array"); }
    const Object& object() const { return *get<std::shared_ptr<Object>>("object"); }

    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](std::size_t index) const { return array().at(index); }
    bool has(const std::string& key) const { return object().count(key) != 0; }

private:
    template <typename T> const T& get(const char* kind) const {
        if (const T* v = std::get_if<T>(&m_value)) return *v;
        throw std::runtime_error(std::string("JSON value is not a ") + kind);
    }

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>>
        m_value;
    friend class JsonParser;
};

} // namespace tarnello::test
