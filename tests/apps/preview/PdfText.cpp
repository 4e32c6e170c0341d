/*
 * Turns the bytes of a finished PDF into the lines of text drawn on each page, so tests can
 * compare them with what was to be printed. Read first checks that the file is whole, then has it
 * cut into numbered objects with their streams inflated. The page tree gives the order of the
 * pages, and each page's content is decoded through the ToUnicode maps of its fonts. It expects a
 * plain layout: references of generation 0, a one-level page tree and text as hexadecimal glyph
 * codes of four digits. Failures come back as an empty result with a message in error.
 */
#include "PdfText.h"

#include <cstdint>
#include <map>
#include <regex>
#include <zlib.h>

namespace {

// One numbered object. The dictionary is kept as raw text and searched by pattern; an object
// without a stream has its whole body there.
struct PdfObject {
    std::string dictionary;
    std::string stream; // inflated when it was compressed
};

using Objects = std::map<int, PdfObject>;
using UnicodeMap = std::map<unsigned, std::u32string>;

// Gives all the data or nothing. Input that is cut short makes inflate report an error instead of
// Z_STREAM_END, which ends the loop and yields no result.
std::optional<std::string> Inflate(const std::string& data) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    // The cast is needed because zlib's next_in is not const by default; inflate does not write to
    // its input.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        status = inflate(&zs, Z_NO_FLUSH);
        // Takes what this round produced: 20000 bytes arrive as 16384 and then 3616.
        out.append(buffer, sizeof buffer - zs.avail_out);
    }
    // Comes before the status check so that zlib's memory is released on both ways out.
    inflateEnd(&zs);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// Object by object from the start; a stream's data is skipped whole, so nothing in it is taken for an
// object.
std::optional<Objects> ReadObjects(const std::string& bytes, std::string& error) {
    Objects objects;
    static const std::regex start(R"((\d+) 0 obj\s*)");
    std::smatch match;
    auto from = bytes.cbegin();
    while (std::regex_search(from, bytes.cend(), match, start)) {
        const std::string number = match[1].str();
        const std::size_t body = static_cast<std::size_t>(match[0].second - bytes.cbegin());
        // May find the stream of a later object; it belongs to this one when it starts before the
        // first "endobj".
        const std::size_t stream = bytes.find("stream\n", body);
        const std::size_t plainEnd = bytes.find("endobj", body);
        if (plainEnd == std::string::npos) {
            error = "object " + number + " has no end";
            return std::nullopt;
        }
        PdfObject object;
        std::size_t end = plainEnd;
        if (stream != std::string::npos && stream < plainEnd) {
            object.dictionary = bytes.substr(body, stream - body);
            // Skips the 7 characters of "stream" and its line feed.
            const std::size_t data = stream + 7;
            const std::size_t stop = bytes.find("endstream", data);
            // The first "endobj" may lie inside the stream's data, so the real end is looked for
            // again after "endstream".
            end = stop == std::string::npos ? std::string::npos : bytes.find("endobj", stop);
            if (end == std::string::npos) {
                error = "the stream of object " + number + " has no end";
                return std::nullopt;
            }
            // May include the line break before "endstream"; for compressed data that does no
            // harm, as inflating stops at the data's own end mark.
            object.stream = bytes.substr(data, stop - data);
            if (object.dictionary.find("/FlateDecode") != std::string::npos) {
                std::optional<std::string> inflated = Inflate(object.stream);
                if (!inflated) {
                    error = "the stream of object " + number + " does not inflate";
                    return std::nullopt;
                }
                object.stream = std::move(*inflated);
            }
        } else {
            object.dictionary = bytes.substr(body, plainEnd - body);
        }
        // If a number occurs twice, the later object replaces the earlier one.
        objects[std::stoi(number)] = std::move(object);
        // Goes on behind the 6 characters of "endobj".
        from = bytes.cbegin() + static_cast<std::ptrdiff_t>(end + 6);
    }
    return objects;
}

// The page objects in the order of the page tree's kids.
std::vector<int> PageNumbers(const Objects& objects) {
    std::vector<int> pages;
    static const std::regex kid(R"((\d+) 0 R)");
    // Each entry under Kids is taken as a page itself, so a nested tree is not followed down.
    // "/Kids [5 0 R 9 0 R]" gives 5 and 9, in that order.
    for (const auto& [number, object] : objects) {
        const std::size_t at = object.dictionary.find("/Kids");
        if (object.dictionary.find("/Type /Pages") == std::string::npos || at == std::string::npos)
            continue;
        const std::string kids = object.dictionary.substr(at, object.dictionary.find(']', at) - at);
        for (auto m = std::sregex_iterator(kids.begin(), kids.end(), kid); m != std::sregex_iterator(); ++m)
            pages.push_back(std::stoi((*m)[1].str()));
    }
    return pages;
}

std::u32string Utf16(const std::string& hex) {
    std::u32string text;
    // Four digits make one character: "00410042" becomes "AB". A rest shorter than four digits is
    // ignored.
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
        text += static_cast<char32_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
    return text;
}

// The bfchar and bfrange entries of a ToUnicode map.
UnicodeMap ReadUnicodeMap(const std::string& cmap) {
    UnicodeMap map;
    static const std::regex single(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)");
    static const std::regex range(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(<[0-9A-Fa-f]+>|\[[^\]]*\]))");
    static const std::regex item(R"(<([0-9A-Fa-f]+)>)");
    // A map may hold several blocks, so the search resumes just behind the start of the last one
    // found.
    for (std::size_t at = cmap.find("beginbfchar"); at != std::string::npos;
         at = cmap.find("beginbfchar", at + 1)) {
        const std::string block = cmap.substr(at, cmap.find("endbfchar", at) - at);
        for (auto m = std::sregex_iterator(block.begin(), block.end(), single); m != std::sregex_iterator();
             ++m)
            map[std::stoul((*m)[1].str(), nullptr, 16)] = Utf16((*m)[2].str());
    }
    for (std::size_t at = cmap.find("beginbfrange"); at != std::string::npos;
         at = cmap.find("beginbfrange", at + 1)) {
        const std::string block = cmap.substr(at, cmap.find("endbfrange", at) - at);
        for (auto m = std::sregex_iterator(block.begin(), block.end(), range); m != std::sregex_iterator();
             ++m) {
            // A range takes two forms. "<0003> <0005> <0041>" counts upward from its target and
            // maps 3, 4 and 5 to A, B and C; a list in brackets names a target for each code.
            unsigned code = std::stoul((*m)[1].str(), nullptr, 16);
            const unsigned last = std::stoul((*m)[2].str(), nullptr, 16);
            const std::string target = (*m)[3].str();
            if (target[0] == '[') {
                // Ends with the list or with the last code, whichever comes first.
                for (auto i = std::sregex_iterator(target.begin(), target.end(), item);
                     i != std::sregex_iterator() && code <= last; ++i)
                    map[code++] = Utf16((*i)[1].str());
            } else {
                std::u32string first = Utf16(target.substr(1, target.size() - 2));
                // Only the last character counts up, the ones before it stay. The test for an
                // empty target comes before back(), which needs a character.
                for (; code <= last && !first.empty(); ++code, ++first.back())
                    map[code] = first;
            }
        }
    }
    return map;
}

// Finds the object number behind a key: "/Contents 12 0 R" gives 12. The -1 for no match is not a
// number ReadObjects can store, so callers can look it up and simply find nothing. The key becomes
// part of a regular expression.
int Reference(const std::string& dictionary, const std::string& key) {
    std::smatch match;
    if (std::regex_search(dictionary, match, std::regex(key + R"(\s+(\d+) 0 R)")))
        return std::stoi(match[1].str());
    return -1;
}

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        // One, two or three bytes by size: U+00B5 becomes C2 B5. Three are enough because Utf16
        // makes each character from four hex digits.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The page's font resources by name (/F7), each with its ToUnicode map.
std::map<std::string, UnicodeMap> PageFonts(const Objects& objects, const PdfObject& page) {
    std::map<std::string, UnicodeMap> fonts;
    const int resources = Reference(page.dictionary, "/Resources");
    // Resources may be an object of their own or stand in the page's dictionary; without a
    // reference the page itself is searched.
    const std::string& dictionary =
        objects.count(resources) != 0 ? objects.at(resources).dictionary : page.dictionary;
    const std::size_t at = dictionary.find("/Font");
    if (at == std::string::npos)
        return fonts;
    const std::string list = dictionary.substr(at, dictionary.find(">>", at) - at);
    // The number after the name is required, so the leading "/Font <<" is not taken for a font.
    static const std::regex entry(R"(/(\w+)\s+(\d+) 0 R)");
    for (auto m = std::sregex_iterator(list.begin(), list.end(), entry); m != std::sregex_iterator(); ++m) {
        const int font = std::stoi((*m)[2].str());
        const int unicode =
            objects.count(font) != 0 ? Reference(objects.at(font).dictionary, "/ToUnicode") : -1;
        // A font without a ToUnicode map is left out, and TextLines then shows its text as
        // question marks.
        if (objects.count(unicode) != 0)
            fonts[(*m)[1].str()] = ReadUnicodeMap(objects.at(unicode).stream);
    }
    return fonts;
}

std::vector<std::string> TextLines(const std::string& content,
                                   const std::map<std::string, UnicodeMap>& fonts) {
    std::vector<std::string> lines;
    // Three things matter in the content: Tf chooses the font, Tj with a hexadecimal string adds
    // text, and ET closes a text block, which counts as one line. A block without text gives an
    // empty line.
    static const std::regex token(R"(/(\w+)\s+[\d.]+\s+Tf|<([0-9A-Fa-f]*)>\s*Tj|\bET\b)");
    // Declared outside the loop because the font stays chosen across text blocks until the next
    // Tf. It is null when the chosen font has no map.
    const UnicodeMap* font = nullptr;
    std::u32string line;
    for (auto m = std::sregex_iterator(content.begin(), content.end(), token); m != std::sregex_iterator();
         ++m) {
        if ((*m)[1].matched) {
            const auto found = fonts.find((*m)[1].str());
            font = found != fonts.end() ? &found->second : nullptr;
        } else if ((*m)[2].matched) {
            const std::string hex = (*m)[2].str();
            for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
                const unsigned code = std::stoul(hex.substr(i, 4), nullptr, 16);
                // With no font the iterator is a mere placeholder; the test below checks font
                // first and so does not compare it.
                const auto glyph = font != nullptr ? font->find(code) : UnicodeMap::const_iterator();
                // Qt maps the space glyph to a tab.
                if (font != nullptr && glyph != font->end())
                    line += glyph->second == U"\t" ? std::u32string(U" ") : glyph->second;
                else
                    line += U'?';
            }
        } else {
            lines.push_back(Utf8(line));
            line.clear();
        }
    }
    return lines;
}

} // namespace

std::optional<std::vector<PdfText::Page>> PdfText::Read(const std::string& bytes, std::string& error) {
    // Searching backwards from position 0 tests the start of the file and nothing else. The end
    // mark has 5 characters and at most 3 bytes may follow it. If it is missing, npos + 8 wraps to
    // 7, which is less than the size of any file that passed the checks before, so that is refused
    // too.
    if (bytes.rfind("%PDF-1.", 0) != 0 || bytes.find("\nxref\n") == std::string::npos ||
        bytes.find("startxref") == std::string::npos || bytes.rfind("%%EOF") + 8 < bytes.size()) {
        error = "not a whole PDF (header, cross-reference table or end marker missing)";
        return std::nullopt;
    }
    const std::optional<Objects> objects = ReadObjects(bytes, error);
    if (!objects)
        return std::nullopt;
    std::vector<Page> pages;
    for (const int number : PageNumbers(*objects)) {
        const auto page = objects->find(number);
        // A page number without an object also gives -1 and so ends in the error below; past that
        // check page is known to point to an object.
        const int contents = page != objects->end() ? Reference(page->second.dictionary, "/Contents") : -1;
        if (objects->count(contents) == 0) {
            error = "page object " + std::to_string(number) + " has no contents";
            return std::nullopt;
        }
        pages.push_back({TextLines(objects->at(contents).stream, PageFonts(*objects, page->second))});
    }
    return pages;
}
