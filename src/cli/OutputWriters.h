#pragma once
// Writers for the machine-readable outputs: JSON with every double at full precision (the shortest text
// that reads back to the same double) and CSV with proper quoting.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello::cli {

// The shortest decimal text that reads back to exactly `value` ("." separator, no locale).
std::string ExactNumber(double value);

// A JSON document built in memory and written to the stream by finish(), pretty-printed with two-space
// indents. Keys and values are given in order; the writer places commas and indents. An object or array
// begun with `oneLine` keeps its members on one line (the rows of long lists). Non-finite numbers are
// written as null. Text that is not valid UTF-8 is written with U+FFFD in place of the invalid bytes, and
// finish() then says so on standard error, so the document is always valid UTF-8 JSON.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}

    JsonWriter& beginObject(bool oneLine = false);
    JsonWriter& endObject();
    JsonWriter& beginArray(bool oneLine = false);
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(double number);
    JsonWriter& value(int number);
    JsonWriter& value(bool flag);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& null();

    // Shorthands for a member of the current object.
    template <typename T> JsonWriter& member(std::string_view name, const T& v) { return key(name).value(v); }

    // Writes out what has been built so far (a long document written as it is built).
    void flush();
    // Ends the document with a line break and writes it out.
    void finish();

private:
    void open(char bracket, bool oneLine);
    void close(char bracket);
    void beforeValue();
    void separator();
    void newline();
    void appendEscaped(std::string_view text);

    std::ostream& m_out;
    std::string m_text;
    struct Level {
        bool empty;
        bool oneLine;
    };
    std::vector<Level> m_levels;
    bool m_afterKey = false;
    bool m_replacedText = false;
};

// One CSV record per call, fields separated by commas, a field quoted when it holds a comma, a quote,
// a line break or leading or trailing blanks. A text that a spreadsheet would take for a formula (it starts
// with "=", "+", "-", "@", a tab or a carriage return and is not a number) is written quoted with a leading
// apostrophe, which spreadsheets show as text. Lines end with "\n".
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out) : m_out(out) {}
    void row(const std::vector<std::string>& fields);
    static std::string Quoted(std::string_view field);

private:
    std::ostream& m_out;
    std::string m_line;
};

} // namespace tarnello::cli
