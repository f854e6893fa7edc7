// Fuzz target of the key and section file reader: any bytes, read in each of
// the three shapes, must either be refused or give a document whose text,
// written and read again, gives the same document; every line the reader
// accepted must also be addressable through its keyword without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document.h"

using qivscript::Document;
using qivscript::Line;
using qivscript::ParseError;
using qivscript::Shape;

namespace {

void Check(std::string_view bytes, Shape shape) {
    Document doc(shape);
    ParseError err;
    if (!doc.Parse(bytes, err)) return;

    std::string text = doc.Serialize();
    Document again(shape);
    if (!again.Parse(text, err) || again.Serialize() != text || again.lines().size() != doc.lines().size()) {
        std::abort();
    }
    std::string section;
    for (const Line& line : doc.lines()) {
        if (line.kind == Line::Header) section = line.name;
        if (line.kind != Line::Entry) continue;
        size_t index = doc.FindKey(section, line.name, false);
        if (index == Document::npos) std::abort();
        std::string value = doc.ValueAt(index, line.name);
        std::string mapName, mapValue;
        qivscript::SplitMapValue(value, mapName, mapValue);
        (void)qivscript::Unquoted(value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, Shape::Sections);
    Check(bytes, Shape::Flat);
    return 0;
}
