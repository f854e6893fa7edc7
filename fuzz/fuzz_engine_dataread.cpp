// Fuzzes the input records over a fixture form: the first bytes choose the
// form (card, or column with a control prefix; each either in memory or
// saved by the form model and read by the real reader; or the saved summary
// table with a shared item and a SHARED entry), the field type,
// delimiter, input code and null handling; the rest is one record, cut into
// fields by DataRead and StringDiv with the setters of every data kind, and
// moved into the page image by RecDataSet.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "enginefuzz.h"
#include "managemeditm.h"
#include "mediafixture.h"
#include "plat/kernel.h"
#include "qivmedia.h"
#include "qivmedinf.h"
#include "qivrecin.h"
#include "savedforms.h"

namespace {

// The fixture forms, each opened once from a file of its recorded size,
// and the saved forms, written once into the same folder. The real reader
// is kept aside while the fixture provider is registered.
struct Forms {
    qivmedia::FormProvider* real = qivmedia::GetFormProvider();
    enginetest::FixtureProvider provider;
    std::string folder;
    Forms() {
        folder = qivfuzz::ScratchFolder("fuzzdata");
        for (const char* name : {"CARD", "COLUMN"}) {
            std::FILE* f = std::fopen((folder + "/" + name + ".pmd").c_str(), "wb");
            if (!f) continue;
            std::string bytes(provider.forms[name].header.lFileSize, 'p');
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        // The form model's settings stay in the folder too.
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        setenv("QIV_USER_REGISTRY", (folder + "/user.reg").c_str(), 1);
        setenv("QIV_MACHINE_REGISTRY", (folder + "/machine.reg").c_str(), 1);
        savedforms::Save(*savedforms::BuildCard(), folder, "SAVEDCARD");
        savedforms::Save(*savedforms::BuildColumn(), folder, "SAVEDCOLUMN");
        savedforms::Save(*savedforms::BuildShared(), folder, "SAVEDSHARED");
    }
    std::string Path(const char* name) const { return plat::FromNativePath(folder + "/" + name + ".pmd"); }
    // Reads a form through the provider that knows it.
    int Read(const char* name, bool saved, ENVTBL* env) {
        qivmedia::SetFormProvider(saved ? real : &provider);
        const int rc = MedInfo(Path(name).c_str(), env);
        qivmedia::SetFormProvider(&provider);
        return rc;
    }
};

// The DATA FORMAT entries of each form: every item, one of them with an operator.
const char* const kCardNames[] = {"NAME", "CODE", "PRICE", "KANA", "ZIP", "MARK", "PG"};
const char* const kColumnNames[] = {"PG", "TITLE", "DEPT", "DNAME", "DQTY"};
const char* const kSavedCardNames[] = {"NAME", "CODE", "PRICE", "PG", "DAY", "ZIP", "JAN", "ADDON"};
const char* const kSavedColumnNames[] = {"PG", "TITLE", "LOGO", "DNAME", "DQTY"};
// Both placements of the shared item, the second one SHARED.
const char* const kSavedSharedNames[] = {"CUST", "CUST", "AMT"};

struct FormChoice {
    const char* name;
    bool saved;
    const char* const* entries;
    size_t count;
    size_t shared = SIZE_MAX;  // the entry that is SHARED, none by default
};
const FormChoice kForms[] = {
    {"CARD", false, kCardNames, std::size(kCardNames)},
    {"COLUMN", false, kColumnNames, std::size(kColumnNames)},
    {"SAVEDCARD", true, kSavedCardNames, std::size(kSavedCardNames)},
    {"SAVEDCOLUMN", true, kSavedColumnNames, std::size(kSavedColumnNames)},
    {"SAVEDSHARED", true, kSavedSharedNames, std::size(kSavedSharedNames), 1},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qivfuzz::QuietEngineOutput(), true);
    (void)quiet;
    static Forms forms;
    FuzzedDataProvider in(data, size);
    const FormChoice& form = kForms[in.ConsumeIntegralInRange<size_t>(0, std::size(kForms) - 1)];
    static const BYTE kFieldTypes[] = {SCPT_FIELD_VARIABLE, SCPT_FIELD_FIXED, SCPT_FIELD_CSV, SCPT_FIELD_PRO};
    static const BYTE kDelimiters[] = {0, ' ', ',', '\t', SCPT_DELIM_SPACES, ';'};
    static const BYTE kCodes[] = {KE_CODE_SJIS, KE_CODE_UTF8, KE_CODE_EUC};

    ENVTBL env;
    std::memset(&env, 0, sizeof env);
    KEENVTbl keEnv;
    std::memset(&keEnv, 0, sizeof keEnv);
    env.cFieldType = kFieldTypes[in.ConsumeIntegralInRange<size_t>(0, 3)];
    env.cDelimiter = kDelimiters[in.ConsumeIntegralInRange<size_t>(0, 5)];
    env.cCurrency = in.ConsumeBool() ? '\\' : '$';
    keEnv.kecInDataCode = kCodes[in.ConsumeIntegralInRange<size_t>(0, 2)];
    keEnv.kecOptFlags = in.ConsumeIntegral<BYTE>() & (KE_OPT_NUMNULL | KE_OPT_BARNULL);
    keEnv.kecBarNlEnd = in.ConsumeBool();
    pKeEnv = &keEnv;
    iSheelf = 0;

    if (forms.Read(form.name, form.saved, &env) != 0) return 0;
    std::deque<USRTBL> entries;
    const auto* names = form.entries;
    const size_t count = form.count;
    const size_t withOperator = in.ConsumeIntegralInRange<size_t>(0, count - 1);
    for (size_t i = 0; i < count; ++i) {
        USRTBL& e = entries.emplace_back();
        std::memset(&e, 0, sizeof e);
        ke::CopyField(e.caName, sizeof e.caName, names[i]);
        e.sLength = in.ConsumeIntegralInRange<uint16_t>(0, 40);
        if (i == form.shared) e.cOpe = OPE_SHARED;
        if (i == withOperator) e.cOpe = in.ConsumeBool() ? OPE_SPAGE : OPE_BODY;
        pUsrTbl[i] = &e;
    }
    pUsrTbl[count] = nullptr;
    std::string page(static_cast<size_t>(env.iPageLength), '\0');
    if (KeItemInputSetup(&env) == 0) {
        for (MEDTBL** p = pMedTbl; *p; ++p)
            if (!((*p)->cFlags & MED_FLAG_NODEF)) (*p)->pValue = page.data() + (*p)->sOffset;
        BufferInit(pMedTbl, env.iBodyLineLen, env.iBodyLines, 0, &env);
        // The record stands in the current line buffer and is parsed again
        // from there, as a re-read does.
        std::string record = in.ConsumeRemainingBytesAsString();
        if (record.size() > KE_INBUF_SIZE - 2) record.resize(KE_INBUF_SIZE - 2);
        std::memcpy(caInBuf, record.data(), record.size());
        caInBuf[record.size()] = '\0';
        cBunkaif = KE_REREAD_CURRENT;
        if (DataRead(&env, KE_READ_RECORD) == KE_READ_OK) {
            const int line = static_cast<int>(record.size() % static_cast<size_t>(env.iBodyLines > 0 ? env.iBodyLines : 1));
            for (MEDTBL** p = pMedTbl; *p; ++p)
                if (!((*p)->cFlags & MED_FLAG_NODEF)) RecDataSet(&env, *p, line, 1, line);
        }
    }
    std::memset(pUsrTbl, 0, sizeof(USRTBL*) * (count + 1));
    KeRecInFree();
    MedInfoFree();
    pKeEnv = nullptr;
    return 0;
}
