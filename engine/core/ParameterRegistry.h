#pragma once
// Binds the engine's tunable fields to configuration keys ("Class::key_name") so that
// a configuration text can set them. The entries stand in registration order, which
// is also the line order of the configuration texts: one entry per text line,
// including the section headings and blank lines.

#include <cstdint>
#include <istream>
#include <list>
#include <string>

struct OptimizerSettings;

struct ParameterEntry
{
    // Type codes of the configuration text format.
    enum Type : int32_t {
        BlankLine = 0,
        Char = 1,
        UnsignedChar = 2,
        Int = 3,
        Float = 4,
        Double = 5,
        Section = 6,
    };

    void* target = nullptr; // first element; null for blank lines and headings
    int32_t type = BlankLine;
    int32_t count = 0;       // elements; 0 for blank lines and headings
    int32_t leaderWidth = 0; // width of the name column when the entry was added
    std::string name;        // the key, " " for a blank line, the text of a heading
};

class ParameterRegistry
{
public:
    // Results of parse.
    enum ParseResult {
        ParsedToEnd = 0,
        StreamFailedOnEntry = 1,
        StoppedBeforeEnd = 2,
    };

    int32_t leaderWidth = 40;
    std::list<ParameterEntry> entries;

    void add(void* target, int32_t count, int32_t type, const std::string& name);
    void addInt(int32_t* field, const std::string& name) { addIntArray(field, 1, name); }
    void addFloat(float* field, const std::string& name) { addFloatArray(field, 1, name); }
    void addDouble(double* field, const std::string& name) { addDoubleArray(field, 1, name); }
    void addIntArray(int32_t* first, int32_t n, const std::string& name);
    void addFloatArray(float* first, int32_t n, const std::string& name);
    void addDoubleArray(double* first, int32_t n, const std::string& name);
    void addBlankLine();
    void addSection(const std::string& heading);

    // Reads a configuration text into the bound fields. Returns ParsedToEnd when the
    // whole text was read, StreamFailedOnEntry when the stream was already failed or
    // bad, and StoppedBeforeEnd when a value could not be read (the field keeps its
    // previous value, nothing after it is read) or a line was too long.
    int parse(std::istream& in);
    int parse(const std::string& text);

    // The first entry with this name, or null.
    const ParameterEntry* find(const std::string& name) const;

private:
    bool readValues(std::istream& in, const ParameterEntry& entry);
};

// Registers the 17 optimizer keys of one contour-smoothing phase, each named
// prefix + "." + field name.
void registerOptimizerParameters(ParameterRegistry& registry, OptimizerSettings& settings, const std::string& prefix);
