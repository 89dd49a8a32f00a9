/*
 * Writes the machine-readable outputs. JsonWriter builds a JSON document as text in memory and
 * keeps one Level per open object or array, so that separator can place commas, line breaks and
 * two-space indents; key sets a flag so the value after it skips its separator. Strings go through
 * appendEscaped, which replaces invalid UTF-8 and escapes quotes, backslashes and control
 * characters, and finish writes the text and reports any replacement on standard error. CsvWriter
 * quotes a field only when needed and marks texts a spreadsheet would read as formulas. Doubles
 * are written with std::to_chars, whose shortest form reads back to the same double.
 */
#include "cli/OutputWriters.h"

#include "base/TextEncoding.h"
#include "cli/NumberInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace tarnello::cli {

std::string ExactNumber(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

JsonWriter& JsonWriter::beginObject(bool oneLine) {
    open('{', oneLine);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray(bool oneLine) {
    open('[', oneLine);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

// An object or array nested in a one-line one stays on that line.
void JsonWriter::open(char bracket, bool oneLine) {
    beforeValue();
    m_text += bracket;
    // A new level starts empty, so its first member gets no comma, and a level opened inside a
    // one-line level inherits oneLine.
    m_levels.push_back({true, oneLine || (!m_levels.empty() && m_levels.back().oneLine)});
}

void JsonWriter::close(char bracket) {
    // Expects a matching begin call. An empty container closes as "{}" or "[]" with no line break.
    // A multi-line one puts its closing bracket on a new line, indented to the parent level
    // because the level has already been popped.
    const Level level = m_levels.back();
    m_levels.pop_back();
    if (!level.empty && !level.oneLine) newline();
    m_text += bracket;
}

// The comma and line break (or blank, on one line) before the next member or element.
void JsonWriter::separator() {
    // On one line the first element gets nothing before it and each later one gets ", ", which
    // gives "[1, 2, 3]".
    Level& level = m_levels.back();
    if (!level.empty) m_text += ',';
    if (level.oneLine) {
        if (!level.empty) m_text += ' ';
    } else {
        newline();
    }
    level.empty = false;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separator();
    m_text += '"';
    appendEscaped(name);
    m_text += "\": ";
    // The flag tells beforeValue that the key already placed the separator, so the value follows
    // ": " directly.
    m_afterKey = true;
    return *this;
}

void JsonWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A value outside any container, such as the document's top object, gets no separator.
    if (!m_levels.empty()) separator();
}

void JsonWriter::newline() {
    m_text += '\n';
    m_text.append(2 * m_levels.size(), ' ');
}

JsonWriter& JsonWriter::value(double number) {
    // JSON has no NaN or infinity, so non-finite numbers are written as null.
    if (!std::isfinite(number)) return null();
    beforeValue();
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_text.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    beforeValue();
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_text.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    m_text += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    m_text += '"';
    appendEscaped(text);
    m_text += '"';
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    m_text += "null";
    return *this;
}

void JsonWriter::flush() {
    m_out << m_text;
    // Clearing the buffer lets a long document go out in pieces. The levels and flags are kept, so
    // building can continue after a flush.
    m_text.clear();
}

void JsonWriter::finish() {
    m_text += '\n';
    flush();
    if (m_replacedText)
        std::cerr << "tarnello-cli: notice: text that is not UTF-8 was written with replacement characters "
                     "(U+FFFD)\n";
}

void JsonWriter::appendEscaped(std::string_view raw) {
    std::string sanitized;
    std::string_view text = raw;
    // Only a byte at 0x80 or above can make text invalid UTF-8, so pure ASCII skips the sanitizing
    // copy. The replacement flag is set only when sanitizing actually changed the text.
    if (std::any_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        sanitized = SanitizeUtf8(raw);
        if (sanitized != raw) {
            m_replacedText = true;
            text = sanitized;
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A run of characters that need no escape at once.
        std::size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x20 && text[end] != '"' &&
               text[end] != '\\')
            ++end;
        if (end > i) {
            m_text.append(text.substr(i, end - i));
            // Set to the last byte of the run because the loop's increment then moves on to the
            // byte after it.
            i = end - 1;
            continue;
        }
        const char ch = text[i];
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\b':
            m_text += "\\b";
            break;
        case '\f':
            m_text += "\\f";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\r':
            m_text += "\\r";
            break;
        case '\t':
            m_text += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                m_text += buffer;
            } else {
                m_text += ch; // UTF-8 passes through unchanged
            }
        }
    }
}

void CsvWriter::row(const std::vector<std::string>& fields) {
    // The member buffer is reused for every line, and each record goes to the stream in a single
    // write.
    m_line.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) m_line += ',';
        m_line += Quoted(fields[i]);
    }
    m_line += '\n';
    m_out << m_line;
}

std::string CsvWriter::Quoted(std::string_view field) {
    // A leading =, +, -, @, tab or carriage return marks a formula only if the whole field is not
    // a number. So "-3.5" stays plain, while "-x" is written as "'-x" inside quotes.
    const bool formula = !field.empty() &&
                         std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos &&
                         ReadNumberText(field).refusal != NumberRefusal::None;
    // Besides formulas, a comma, quote, carriage return, line feed, or a leading or trailing space
    // forces quotes.
    bool needsQuotes = formula || field.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!needsQuotes) return std::string(field);
    std::string out = formula ? "\"'" : "\"";
    for (char ch : field) {
        // An embedded quote is doubled, the usual CSV escape.
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

} // namespace tarnello::cli
