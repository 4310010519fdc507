/*
 * Turns a template's text into a tree of pieces by recursive descent. readBlock() cuts the
 * remaining text at the next marker; for a repeat or an if, readDirective() calls it again to read
 * the body, until an else or end hands control back. Text is consumed through take() alone, which
 * keeps the line number in step with the position.
 */
#include "bake/art/template.h"

#include <algorithm>
#include <map>

#include "bake/core/files.h"
#include "bake/core/text.h"

namespace bake {
namespace {

using Kind = Piece::Kind;

class Parser {
public:
    explicit Parser(const fs::path& file) : source_(readFile(file)), rest_(source_), where_{file, 1} {}

    std::vector<Piece> parse() {
        std::vector<Piece> pieces;
        const std::string closer = readBlock(pieces);
        if (!closer.empty()) throw SourceError(where_, "<?" + closer + "?> closes nothing");
        return pieces;
    }

private:
    /// Reads up to the next "else" or "end" of this depth and returns that word; nothing at the file's end.
    std::string readBlock(std::vector<Piece>& pieces) {
        while (!rest_.empty()) {
            // Noted before anything is taken, so that a piece carries the line on which it starts.
            const int line = where_.line;
            if (rest_.starts_with("<!--")) {
                takeBetween("<!--", "-->");
            } else if (rest_.starts_with("{{")) {
                pieces.push_back({Kind::Placeholder, line, takeBetween("{{", "}}")});
            } else if (rest_.starts_with("<?")) {
                std::string directive = takeBetween("<?", "?>");
                if (directive == "else" || directive == "end") return directive;
                // An XML declaration may only open a document, and this text ends up inside
                // another one.
                if (!directive.starts_with("xml")) pieces.push_back(readDirective(directive, line));
            } else {
                // An absent marker gives npos, so with none left the rest is taken. The result is
                // never 0, since the branches above handle a marker at the front.
                const size_t end = std::min({rest_.find("<!--"), rest_.find("{{"), rest_.find("<?")});
                pieces.push_back({Kind::Text, line, take(end)});
            }
        }
        return {};
    }

    Piece readDirective(const std::string& directive, int line) {
        static const std::map<std::string, Kind> kinds = {{"default", Kind::Default},
                                                          {"set", Kind::Set},
                                                          {"include", Kind::Include},
                                                          {"repeat", Kind::Repeat},
                                                          {"if", Kind::If}};
        const std::string word = directive.substr(0, directive.find_first_of(" \t\r\n"));
        if (!kinds.contains(word))
            throw SourceError({where_.file, line}, "unknown directive <?" + word + "?>");

        Piece piece{kinds.at(word), line, std::string(trim(directive.substr(word.size())))};
        if (piece.kind == Kind::Repeat || piece.kind == Kind::If) {
            std::string closer = readBlock(piece.body);
            // A second else, or one in a repeat, stays in `closer` and fails the test below, as
            // does the file's end.
            if (closer == "else" && piece.kind == Kind::If) closer = readBlock(piece.otherwise);
            if (closer != "end") throw SourceError({where_.file, line}, "<?" + word + "?> lacks its <?end?>");
        }
        return piece;
    }

    std::string take(size_t length) {
        std::string taken(rest_.substr(0, length));
        // Not `length`, which may be npos; substr() has cut it to what is left.
        rest_.remove_prefix(taken.size());
        where_.line += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    std::string takeBetween(const std::string& open, const std::string& close) {
        // The search begins past the opener and stops at the first closer, so markers of one kind
        // do not nest. {{ w/2 }} gives w/2.
        const size_t end = rest_.find(close, open.size());
        if (end == std::string_view::npos) throw SourceError(where_, open + " is never closed");
        return std::string(trim(take(end + close.size()).substr(open.size(), end - open.size())));
    }

    std::string source_;
    // A view of source_, so it must be declared after it, and the parser must not be copied or
    // moved.
    std::string_view rest_;
    Where where_;
};

}  // namespace

std::vector<Piece> parseTemplate(const fs::path& file) {
    return Parser(file).parse();
}

}  // namespace bake
