// Forms for the engine's tests and fuzz targets, delivered through the form
// reader's provider seam from memory: a card form, a column form with a
// control prefix, a label form and a summary-table form. A test may change a
// form before it is read; each form is opened from a file of the size its
// header records, so the size check sees a real file. Free of any test
// framework.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qivmedia.h"

namespace enginetest {

struct FixtureGroup {
    FRGROUP group{};
    std::vector<std::string> members;
};

struct FixtureForm {
    FRHEADER header{};
    std::vector<FRITEM> items;
    std::vector<FixtureGroup> groups;
};

// Copies a name into a terminated field, cut to its width.
inline void FixName(char* field, size_t size, const std::string& name) {
    size_t n = name.size() < size - 1 ? name.size() : size - 1;
    std::memcpy(field, name.data(), n);
    field[n] = '\0';
}

// One item; a data length of 0 makes it positioned by the layout.
inline FRITEM FixItem(BYTE type, const char* shortName, const char* name, int dataLength, int offset,
                      int layoutLength = 0, int places = 0) {
    FRITEM f{};
    f.cType = type;
    FixName(f.caShort, FR_SHORT, shortName);
    FixName(f.caName, FR_NAME, name);
    f.sDataLength = static_cast<uint16_t>(dataLength);
    f.sOffset = static_cast<uint16_t>(offset);
    f.sLayoutLength = static_cast<uint16_t>(layoutLength ? layoutLength : dataLength);
    f.sPlaces = static_cast<uint16_t>(places);
    return f;
}

inline FRHEADER FixHeader(BYTE format, int pageLength, int depth, int bodyLines, BYTE prefix) {
    FRHEADER h{};
    h.lFileSize = 1024;
    h.lItemArea = 2 + 64 * 8;
    h.lGroupArea = 2 + 6 * 8;
    h.sVersion = FR_VERSION_EXT;
    h.cCurrent = 1;
    h.cFormat = format;
    h.sLinePitch = 6;
    h.sBodyLinesExt = static_cast<uint16_t>(bodyLines);
    h.sPageLength = static_cast<uint16_t>(pageLength);
    h.sPageDepth = static_cast<uint16_t>(depth);
    h.cPaperCode = 4;
    h.cPrefix = prefix;
    return h;
}

inline FixtureGroup FixGroup(const char* name, const char* shortName, int start, int height,
                             std::vector<std::string> members) {
    FixtureGroup g;
    FixName(g.group.caName, FR_NAME, name);
    FixName(g.group.caShort, FR_SHORT, shortName);
    g.group.sStart = static_cast<uint16_t>(start);
    g.group.sHeight = static_cast<uint16_t>(height);
    g.members = std::move(members);
    return g;
}

// The card form: one record per page, no prefix, 64 bytes.
//   NAME mixed 12 @0, CODE numeric 6 @12, PRICE numeric 9.2 @18, KANA
//   Japanese 8 @27, PG numeric 4 @35, ZIP postal 7 @39, MARK control 'B' 10 @46.
inline FixtureForm CardForm() {
    FixtureForm f;
    f.header = FixHeader(0x00, 64, 66, 1, 0);
    f.items = {FixItem(FR_TYPE_ALNUM, "AN0001", "NAME", 12, 0),
               FixItem(FR_TYPE_NUMERIC, "NM0001", "CODE", 6, 12),
               FixItem(FR_TYPE_NUMERIC, "NM0002", "PRICE", 9, 18, 0, 2),
               FixItem(FR_TYPE_JAPANESE, "JP0001", "KANA", 8, 27),
               FixItem(FR_TYPE_NUMERIC, "NM0003", "PG", 4, 35),
               FixItem(FR_TYPE_POSTAL, "ZP0001", "ZIP", 7, 39),
               FixItem(FR_TYPE_CONTROL, "MK0001", "MARK", 10, 46)};
    f.items.back().cControl = 'B';
    return f;
}

// The column form: a 3-byte control prefix before every slot, 10 body lines
// of 19 bytes, 220 bytes.
//   TITLE mixed 10 @3, DEPT mixed 6 @16 (slots end at 22), then the body:
//   DNAME mixed 8 @25 and DQTY numeric 5 @36 by the layout (body line 19),
//   then PG numeric 4 by the layout after the 10 lines: @41 + 9 x 19 + 3 = 215.
inline FixtureForm ColumnForm() {
    FixtureForm f;
    f.header = FixHeader(0x40, 220, 66, 10, 1);
    FRITEM body = FixItem(FR_TYPE_RECORD, "RC0001", "BODY", 0, 0);
    body.cBody = 1;
    FRITEM pg = FixItem(FR_TYPE_NUMERIC, "NM0009", "PG", 0, 0, 4);
    pg.cBodyEnd = 1;
    f.items = {FixItem(FR_TYPE_ALNUM, "AN0001", "TITLE", 10, 3),
               FixItem(FR_TYPE_ALNUM, "AN0002", "DEPT", 6, 16),
               body,
               FixItem(FR_TYPE_ALNUM, "AN0003", "DNAME", 0, 0, 8),
               FixItem(FR_TYPE_NUMERIC, "NM0001", "DQTY", 0, 0, 5),
               pg};
    return f;
}

// The label form: a grouped form whose first group is LABEL; its record is
// the body and repeats 3 times (3 labels a row). LNAME mixed 10, LZIP
// postal 7 by the layout.
inline FixtureForm LabelForm() {
    FixtureForm f;
    f.header = FixHeader(0x20, 60, 66, 1, 0);
    FRITEM rec = FixItem(FR_TYPE_RECORD, "RC0001", "LBL", 0, 0);
    rec.sRepeat = 3;
    f.items = {rec, FixItem(FR_TYPE_ALNUM, "AN0001", "LNAME", 0, 0, 10),
               FixItem(FR_TYPE_POSTAL, "ZP0001", "LZIP", 0, 0, 7)};
    f.groups = {FixGroup("LABEL", "GR0001", 0, 1, {"AN0001", "ZP0001"})};
    return f;
}

// The summary-table form: a report head as tall as the page, a page head and
// a detail group; 40 lines a page.
inline FixtureForm SummaryForm() {
    FixtureForm f;
    f.header = FixHeader(0x20, 80, 40, 1, 0);
    f.items = {FixItem(FR_TYPE_ALNUM, "AN0001", "RTITLE", 20, 0),
               FixItem(FR_TYPE_ALNUM, "AN0002", "PTITLE", 20, 20),
               FixItem(FR_TYPE_ALNUM, "AN0003", "DNAME", 20, 40),
               FixItem(FR_TYPE_NUMERIC, "NM0001", "DAMT", 10, 60)};
    f.groups = {FixGroup("RH", "RH0001", 0, 40, {"AN0001"}),
                FixGroup("PH", "PH0001", 0, 3, {"AN0002", "AN0099"}),
                FixGroup("DE", "DE0001", 3, 1, {"AN0003", "NM0001", "AN0001"})};
    return f;
}

// The provider: forms by the base name of the path ("CARD" for
// ".../CARD.pmd").
class FixtureProvider : public qivmedia::FormProvider {
public:
    FixtureProvider() {
        forms["CARD"] = CardForm();
        forms["COLUMN"] = ColumnForm();
        forms["LABEL"] = LabelForm();
        forms["SUMMARY"] = SummaryForm();
        m_before = qivmedia::GetFormProvider();
        qivmedia::SetFormProvider(this);
    }
    // The provider that was there before (the real reader of form files)
    // comes back, so later code of the process still opens real forms.
    ~FixtureProvider() override { qivmedia::SetFormProvider(m_before); }
    FixtureProvider(const FixtureProvider&) = delete;
    FixtureProvider& operator=(const FixtureProvider&) = delete;

private:
    qivmedia::FormProvider* m_before = nullptr;

public:

    int Open(const char* path, std::unique_ptr<qivmedia::FormSource>* source) override {
        std::string p(path);
        size_t slash = p.find_last_of("\\/");
        std::string base = p.substr(slash == std::string::npos ? 0 : slash + 1);
        base = base.substr(0, base.find('.'));
        auto it = forms.find(base);
        if (it == forms.end()) return openCode;
        *source = std::make_unique<Source>(it->second);
        return FR_OK;
    }

    std::map<std::string, FixtureForm> forms;
    int openCode = FR_ERR_NOTFOUND;  // the result for a form it does not know

private:
    class Source : public qivmedia::FormSource {
    public:
        explicit Source(const FixtureForm& form) : m_form(form) {}
        void Header(FRHEADER* h) override { *h = m_form.header; }
        int NextItem(FRITEM* item) override {
            if (m_item >= m_form.items.size()) return FR_NOMORE;
            *item = m_form.items[m_item++];
            return FR_DELIVERED;
        }
        int NextGroup(FRGROUP* group) override {
            if (m_group >= m_form.groups.size()) return FR_NOMORE;
            *group = m_form.groups[m_group++].group;
            m_member = 0;
            return FR_DELIVERED;
        }
        int NextMember(char* name) override {
            const auto& members = m_form.groups[m_group - 1].members;
            if (m_member >= members.size()) return FR_NOMORE;
            FixName(name, FR_SHORT, members[m_member++]);
            return FR_DELIVERED;
        }

    private:
        FixtureForm m_form;
        size_t m_item = 0, m_group = 0, m_member = 0;
    };
};

}  // namespace enginetest
