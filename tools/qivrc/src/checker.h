// Reading the values of resource statements: numbers and ids, texts in
// Shift-JIS, attributes, with errors reported at their place. Shared by the
// compilers of every kind of resource.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "compiler.h"
#include "diag.h"
#include "encoding.h"
#include "parser.h"

namespace qivrc {

// The readers hand back an empty optional or false after a mistake, so a caller can skip the
// faulty item and go on to find further ones. The document and the diagnostics are held by
// reference and must outlive this object.
class Checker {
public:
    Checker(Document& doc, Diagnostics& diag) : m_doc(doc), m_diag(diag) {}
    Document& doc() { return m_doc; }
    Diagnostics& diag() { return m_diag; }

    // The range is tested against 64-bit bounds before the value is narrowed, so callers must keep
    // lo at 0 or above and hi at 0xFFFFFFFF or below. With such bounds -1 or 0x100000000 is
    // refused instead of wrapping round. Both bounds are themselves allowed.
    std::optional<uint32_t> Number(const Value& v, const char* what, int64_t lo, int64_t hi) {
        if (v.kind != Value::Expression) {
            m_diag.Error(v.loc, std::string("expected ") + what + " (a number or a constant name)");
            return std::nullopt;
        }
        auto r = m_doc.symbols.Eval(v.expr, m_diag);
        // Eval was handed m_diag, so no second message is added when it yields nothing.
        if (!r) return std::nullopt;
        if (*r < lo || *r > hi) {
            m_diag.Error(v.loc, std::string(what) + " " + std::to_string(*r) + " must lie between " +
                                    std::to_string(lo) + " and " + std::to_string(hi));
            return std::nullopt;
        }
        return static_cast<uint32_t>(*r);
    }

    // The default bound admits full 32-bit ids; embedded files pass 0xFFFF to narrow it.
    std::optional<uint32_t> Id(const Value& v, int64_t hi = 0xFFFFFFFF) { return Number(v, "the id", 0, hi); }

    // A signed number (positions, sizes) within lo ... hi.
    std::optional<int64_t> Signed(const Value& v, const char* what, int64_t lo, int64_t hi) {
        if (v.kind != Value::Expression) {
            m_diag.Error(v.loc, std::string("expected ") + what + " (a number or a constant name)");
            return std::nullopt;
        }
        auto r = m_doc.symbols.Eval(v.expr, m_diag);
        if (!r) return std::nullopt;
        if (*r < lo || *r > hi) {
            m_diag.Error(v.loc, std::string(what) + " " + std::to_string(*r) + " must lie between " +
                                    std::to_string(lo) + " and " + std::to_string(hi));
            return std::nullopt;
        }
        return r;
    }

    std::optional<std::string> Text(const Value& v, const char* what) {
        if (v.kind != Value::String) {
            m_diag.Error(v.loc, std::string("expected ") + what + " in double quotes");
            return std::nullopt;
        }
        std::string out;
        std::string why;
        if (!ToShiftJis(v.pieces, out, why)) {
            m_diag.Error(v.loc, why);
            return std::nullopt;
        }
        // The limit counts bytes after conversion, not characters: 40000 two-byte kanji make 80000
        // bytes and are refused, though 40000 ASCII letters pass.
        if (out.size() > kMaxTextBytes) {
            m_diag.Error(v.loc, std::string(what) + " is " + std::to_string(out.size()) +
                                    " bytes long; at most " + std::to_string(kMaxTextBytes) + " are allowed");
            return std::nullopt;
        }
        return out;
    }

    // Splits a statement's items into positional values and keyed ones; a
    // key not in 'allowed' is reported.
    bool Split(const Node& n, size_t skip, std::vector<const Value*>& positional,
               std::map<std::string, const Item*>& keyed, std::initializer_list<const char*> allowed,
               const char* where) {
        // A mistake clears ok but does not end the loop, so one pass reports them all. The
        // collected pointers lead into n.items, so the node must stay unchanged while they are in
        // use. Both containers must come in empty, as a key left from an earlier call would count
        // as given here.
        bool ok = true;
        for (size_t i = skip; i < n.items.size(); ++i) {
            const Item& it = n.items[i];
            if (it.key.empty()) {
                // Unknown keys are not stored in keyed, so a plain value that follows only an
                // unknown attribute draws no error of its own.
                if (!keyed.empty()) {
                    m_diag.Error(it.value.loc, "plain values come before the 'name = value' attributes");
                    ok = false;
                }
                positional.push_back(&it.value);
                continue;
            }
            bool known =
                std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key == a; });
            if (!known) {
                std::string list;
                for (const char* a : allowed) list += list.empty() ? std::string(a) : ", " + std::string(a);
                m_diag.Error(it.keyLoc,
                             "unknown attribute '" + it.key + "' " + where +
                                 (list.empty() ? std::string(" (it takes none)") : " (known: " + list + ")"));
                ok = false;
            } else if (!keyed.emplace(it.key, &it).second) {
                // emplace keeps the first occurrence, so the repeated one does not replace it.
                m_diag.Error(it.keyLoc, "attribute '" + it.key + "' is given twice");
                ok = false;
            }
        }
        return ok;
    }

    bool NoBlock(const Node& n, const char* what) {
        if (!n.hasBlock) return true;
        m_diag.Error(n.loc, std::string(what) + " takes no block");
        return false;
    }

    bool Unique(std::map<uint64_t, Location>& seen, uint64_t key, const Location& loc,
                const std::string& what) {
        // emplace leaves an existing entry alone, so a third definition is also noted against the
        // first. The 64-bit key leaves room for a type above a 32-bit id.
        auto [it, fresh] = seen.emplace(key, loc);
        if (fresh) return true;
        m_diag.Error(loc, what + " is defined twice");
        m_diag.Note(it->second, "first defined here");
        return false;
    }

protected:
    Document& m_doc;
    Diagnostics& m_diag;
};

}  // namespace qivrc
