// A run of the input code over a form (a fixture form read through the
// provider seam, or a saved form read by the real reader): DATA FORMAT
// entries built from a compact list, the items' input prepared as the run
// driver prepares it, and the input file opened.
// Used by the tests of the input records and of the page writers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "enginetest.h"
#include "mediafixture.h"
#include "qivmedinf.h"
#include "qivrecin.h"
#include "scripttest.h"

namespace recordtest {

// One DATA FORMAT entry: item name, operator, input length, break level,
// first operand.
struct Def {
    const char* name;
    BYTE ope = OPE_NONE;
    int length = 0;
    int level = 0;
    const char* operand = "";
    int rep = 0;  // REP count, 0 none
};

// The run over a form file named by its path; FormRun below reads the
// in-memory fixture forms, a test of saved forms gives their paths.
class PathRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&m_env, 0, sizeof m_env);
        std::memset(&m_keEnv, 0, sizeof m_keEnv);
        m_env.cFieldType = SCPT_FIELD_CSV;
        m_env.cDelimiter = ',';
        iSheelf = 0;
        iTpage = 0;
        iTpgeNo = 0;
        pKeEnv = &m_keEnv;
        std::memset(pUsrTbl, 0, sizeof pUsrTbl);
    }
    void TearDown() override {
        if (pKeInFile) Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
        MedInfoFree();
        std::memset(pUsrTbl, 0, sizeof pUsrTbl);
        pKeEnv = nullptr;
        iKePrefixLen = 0;
        iFreep = 0;
        iRepeat = 1;
    }
    // Reads the form at `path` (a system path) and sets up the entries;
    // false after a message.
    bool LoadPath(const std::string& path, const std::vector<Def>& defs) {
        if (MedInfo(path.c_str(), &m_env) != 0) return false;
        // The table ends after these entries, whatever a form before had.
        std::memset(pUsrTbl, 0, sizeof pUsrTbl);
        m_entries.clear();
        for (size_t i = 0; i < defs.size(); ++i) {
            USRTBL& e = m_entries.emplace_back();
            std::memset(&e, 0, sizeof e);
            std::strncpy(e.caName, defs[i].name, sizeof e.caName - 1);
            e.cOpe = defs[i].ope;
            e.sLength = static_cast<uint16_t>(defs[i].length);
            e.sBreakLevel = static_cast<uint16_t>(defs[i].level);
            e.sRep = static_cast<uint16_t>(defs[i].rep);
            std::strncpy(e.caOpe1, defs[i].operand, sizeof e.caOpe1 - 1);
            pUsrTbl[i] = &e;
        }
        return KeItemInputSetup(&m_env) == 0;
    }
    // Opens the input file with these bytes.
    void Input(const std::string& bytes) {
        std::string path = enginetest::WriteFile("input.dat", bytes);
        pKeInFile = Qiv1Win32_fopen(path.c_str(), "r");
        ASSERT_NE(pKeInFile, nullptr);
    }
    MEDTBL* Item(const char* name) { return SubSearchMedTbl(&m_env, name); }
    // The input value of an item's slot.
    std::string In(const char* name, int slot = 0) {
        MEDTBL* m = Item(name);
        return std::string(m->pInput + static_cast<size_t>(slot) * m->sLength, m->sLength);
    }
    int FirstNumber() const {
        auto m = scripttest::Messages(m_events);
        return m.empty() ? 0 : m[0].number;
    }

    enginetest::EventCapture m_events;
    ENVTBL m_env;
    KEENVTbl m_keEnv;
    std::deque<USRTBL> m_entries;
};

class FormRun : public PathRun {
protected:
    // Reads the fixture form and sets up the entries; false after a message.
    bool Load(const std::string& form, const std::vector<Def>& defs) {
        const auto& h = m_forms.forms[form].header;
        return LoadPath(enginetest::WriteFile(form + ".pmd", std::string(h.lFileSize, 'p')), defs);
    }

    enginetest::FixtureProvider m_forms;
};

// A mixed item's value as it stands in a form without partition groups: the
// text's 16-bit length, then the text blank-padded.
inline std::string Mixed(const std::string& text, size_t length) {
    std::string out(2, '\0');
    out[0] = static_cast<char>(text.size() & 0xFF);
    out[1] = static_cast<char>(text.size() >> 8);
    out += text;
    out.resize(length, ' ');
    return out;
}

}  // namespace recordtest
