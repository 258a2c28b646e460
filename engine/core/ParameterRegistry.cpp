#include "ParameterRegistry.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>

namespace {

// Numbers in configuration texts always use a decimal point, whatever locale the
// program or the caller's stream has.
class ClassicLocaleScope
{
public:
    explicit ClassicLocaleScope(std::istream& in)
        : in_(in)
        , previous_(in.imbue(std::locale::classic()))
    {}
    ~ClassicLocaleScope() { in_.imbue(previous_); }
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
    std::istream& in_;
    std::locale previous_;
};

// Formatted extraction into a temporary, so that a value that fails to read leaves
// the field as it was (a failed stream extraction would store 0).
template <typename T> bool readElements(std::istream& in, void* target, int32_t count)
{
    T* field = static_cast<T*>(target);
    for (int32_t i = 0; i < count; ++i) {
        T value;
        if (!(in >> value))
            return false;
        field[i] = value;
    }
    return true;
}

// Character fields: one character for a scalar, else one word into a buffer of
// count characters, cut to fit with its terminating zero.
template <typename T> bool readCharacters(std::istream& in, void* target, int32_t count)
{
    T* field = static_cast<T*>(target);
    if (count == 1) {
        char c;
        if (!(in >> c))
            return false;
        field[0] = T(c);
        return true;
    }
    std::string word;
    if (!(in >> word))
        return false;
    if (count <= 0)
        return true;
    const size_t n = std::min(word.size(), size_t(count - 1));
    std::memcpy(field, word.data(), n);
    field[n] = T(0);
    return true;
}

} // namespace

void ParameterRegistry::add(void* target, int32_t count, int32_t type, const std::string& name)
{
    ParameterEntry entry;
    entry.target = target;
    entry.type = type;
    entry.count = count;
    entry.leaderWidth = leaderWidth;
    entry.name = name;
    entries.push_back(std::move(entry));
}

void ParameterRegistry::addIntArray(int32_t* first, int32_t n, const std::string& name)
{
    add(first, n, ParameterEntry::Int, name);
}

void ParameterRegistry::addFloatArray(float* first, int32_t n, const std::string& name)
{
    add(first, n, ParameterEntry::Float, name);
}

void ParameterRegistry::addDoubleArray(double* first, int32_t n, const std::string& name)
{
    add(first, n, ParameterEntry::Double, name);
}

void ParameterRegistry::addBlankLine()
{
    add(nullptr, 0, ParameterEntry::BlankLine, " ");
}

void ParameterRegistry::addSection(const std::string& heading)
{
    add(nullptr, 0, ParameterEntry::Section, heading);
}

const ParameterEntry* ParameterRegistry::find(const std::string& name) const
{
    for (const ParameterEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

bool ParameterRegistry::readValues(std::istream& in, const ParameterEntry& entry)
{
    switch (entry.type) {
    case ParameterEntry::Int: return readElements<int32_t>(in, entry.target, entry.count);
    case ParameterEntry::Float: return readElements<float>(in, entry.target, entry.count);
    case ParameterEntry::Double: return readElements<double>(in, entry.target, entry.count);
    case ParameterEntry::Char: return readCharacters<char>(in, entry.target, entry.count);
    case ParameterEntry::UnsignedChar: return readCharacters<unsigned char>(in, entry.target, entry.count);
    default: return true; // blank lines and headings hold no values
    }
}

// Each line is: a key, a dot leader (any one word), the values; the rest of the line
// is skipped. A first word starting with "#" makes the line a comment. Values are
// read with formatted extraction, so an array may continue on the following lines.
int ParameterRegistry::parse(std::istream& in)
{
    if (in.fail())
        return StreamFailedOnEntry;
    ClassicLocaleScope classic(in);
    std::string key;
    std::string leader;
    char rest[1000];
    while (in.good()) {
        if (!(in >> key))
            break; // nothing but blanks was left
        if (key[0] != '#') {
            if (!(in >> leader))
                return StoppedBeforeEnd;
            // Every entry of that name, in registration order.
            for (const ParameterEntry& entry : entries)
                if (entry.name == key && !readValues(in, entry))
                    return StoppedBeforeEnd;
        }
        in.getline(rest, sizeof rest);
        // Failing without reaching the end means the rest of the line was longer
        // than the buffer; failing at the end only means nothing was left to skip.
        if (in.fail() && !in.eof())
            return StoppedBeforeEnd;
    }
    return in.bad() ? StoppedBeforeEnd : ParsedToEnd;
}

int ParameterRegistry::parse(const std::string& text)
{
    std::istringstream in(text);
    return parse(in);
}
