/*
 * Parses strict JSON text into a JsonValue tree by recursive descent. JsonParser holds the text
 * and one byte offset that every helper advances; document() parses a single value and then allows
 * only whitespace after it. Objects and arrays are built in shared_ptr containers and written
 * straight into JsonValue's variant, which the parser may reach as a friend. Every malformed input
 * throws std::runtime_error carrying the byte offset where parsing stopped.
 */
#include "JsonValue.h"

#include <cctype>
#include <charconv>

namespace tarnello::test {

class JsonParser {
public:
    // Only a reference to the text is kept, so the string must outlive the parser; Parse uses it
    // within one expression.
    explicit JsonParser(const std::string& text) : m_text(text) {}

    JsonValue document() {
        JsonValue value = parseValue();
        skipBlanks();
        if (m_pos != m_text.size()) fail("text after the document");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("invalid JSON at byte " + std::to_string(m_pos) + ": " + what);
    }
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\n' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    // Skips blanks before the test, so callers need not skip them first; on a mismatch the
    // position still moves past the blanks.
    bool take(char c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("expected '") + c + "'");
    }
    // Does not skip blanks itself; parseValue has already done so before it tries the literals.
    bool literal(const char* word) {
        std::string w(word);
        if (m_text.compare(m_pos, w.size(), w) == 0) {
            m_pos += w.size();
            return true;
        }
        return false;
    }

    JsonValue parseValue() {
        skipBlanks();
        if (m_pos >= m_text.size()) fail("unexpected end");
        JsonValue value;
        char c = m_text[m_pos];
        if (c == '{') {
            ++m_pos;
            auto object = std::make_shared<JsonValue::Object>();
            if (!take('}')) {
                do {
                    // parseString does not skip blanks, and after take(',') the next key may
                    // follow whitespace.
                    skipBlanks();
                    std::string key = parseString();
                    expect(':');
                    // emplace reports false when the key already exists, so a repeated key is an
                    // error rather than a silent overwrite.
                    if (!object->emplace(key, parseValue()).second) fail("duplicate key " + key);
                } while (take(','));
                expect('}');
            }
            value.m_value = object;
        } else if (c == '[') {
            ++m_pos;
            auto array = std::make_shared<JsonValue::Array>();
            if (!take(']')) {
                do
                    array->push_back(parseValue());
                while (take(','));
                expect(']');
            }
            value.m_value = array;
        } else if (c == '"') {
            value.m_value = parseString();
        } else if (literal("true")) {
            value.m_value = true;
        } else if (literal("false")) {
            value.m_value = false;
        } else if (literal("null")) {
            value.m_value = std::monostate{};
        } else {
            // Anything not recognised above is tried as a number, which fails with "not a value"
            // when no digit starts it.
            value.m_value = parseNumber();
        }
        return value;
    }

    double parseNumber() {
        std::size_t start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '-') ++m_pos;
        if (m_pos >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
            fail("not a value");
        // Rejects a zero followed by a digit, such as "012", while "0", "0.5" and "-0" pass.
        if (m_text[m_pos] == '0' && m_pos + 1 < m_text.size() &&
            std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1])))
            fail("leading zero");
        // The scan is loose and takes any run of digits and ".eE+-"; from_chars must then consume
        // that whole run, so text like "1-2" is rejected as a bad number.
        while (m_pos < m_text.size() && (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) ||
                                         std::string(".eE+-").find(m_text[m_pos]) != std::string::npos))
            ++m_pos;
        double value = 0;
        auto [end, error] = std::from_chars(m_text.data() + start, m_text.data() + m_pos, value);
        if (error != std::errc() || end != m_text.data() + m_pos) fail("bad number");
        return value;
    }

    std::string parseString() {
        if (m_pos >= m_text.size() || m_text[m_pos] != '"') fail("expected a string");
        ++m_pos;
        std::string out;
        while (true) {
            if (m_pos >= m_text.size()) fail("unterminated string");
            char c = m_text[m_pos++];
            if (c == '"') return out;
            // Raw bytes below 0x20 must be escaped; bytes from 0x80 up are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) fail("unterminated escape");
            char e = m_text[m_pos++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (m_pos + 4 > m_text.size()) fail("short \\u escape");
                unsigned code = static_cast<unsigned>(std::stoul(m_text.substr(m_pos, 4), nullptr, 16));
                m_pos += 4;
                // Encodes the code unit as UTF-8 by range, for example 0xE9 becomes 0xC0|3 = 0xC3
                // then 0x80|0x29 = 0xA9, while codes from 0x800 take three bytes.
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    out += static_cast<char>(0xC0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    out += static_cast<char>(0xE0 | (code >> 12));
                    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            default:
                fail("bad escape");
            }
        }
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

JsonValue JsonValue::Parse(const std::string& text) {
    return JsonParser(text).document();
}

// object() already throws when the value is not an object; a missing key throws with the key
// named, unlike has(), which only reports it.
const JsonValue& JsonValue::operator[](const std::string& key) const {
    const Object& members = object();
    auto found = members.find(key);
    if (found == members.end()) throw std::runtime_error("JSON object has no member '" + key + "'");
    return found->second;
}

} // namespace tarnello::test
