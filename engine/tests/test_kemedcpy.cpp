// The form copy and the lines it adds to the printer information file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enginetest.h"
#include "kemedcpy.h"
#include "qivlib.h"
#include "qivwin32.h"

namespace {

// The printer information file's lines as the layer wrote them (CR LF on
// disk) with LF ends.
std::string Lines(const std::string& name) {
    std::string text = enginetest::ReadFile(name), out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

class FormCopy : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(enginetest::NativePath("work"));
        KeSetWorkFolder(enginetest::SysPath("work").c_str());
        m_form = enginetest::WriteFile("forms/F1.pmd", "form bytes");
        m_info = enginetest::WriteFile("prtinf", "");
    }
    void TearDown() override {
        KeDelTmpFile(&m_env);
        KeFree(&m_env);
        KeSetWorkFolder(nullptr);
    }
    KEENVTbl m_env{};
    std::string m_form, m_info;
};

TEST_F(FormCopy, CopyOverlayAndLines) {
    ASSERT_EQ(0, KeMedCopy(m_form.c_str(), m_info.c_str(), &m_env));
    const std::string first = m_env.kecMedCopyPath;
    EXPECT_EQ("form bytes", enginetest::ReadFile("work/" + first.substr(first.find_last_of('\\') + 1)));
    EXPECT_STREQ("        ", m_env.kecOvlName);  // no overlay beside the form
    const std::string work = enginetest::SysPath("work"), forms = enginetest::SysPath("forms");
    EXPECT_EQ("MEDDIR  " + work + "\nMEDSUF  pmd\nOVLPSUF  ovd\nOVLPDIR  " + forms + "\n",
              Lines("prtinf"));

    // A second run never takes the first run's name; with an overlay of the
    // form's name beside it, the overlay is named; metafile lines follow the
    // call record.
    enginetest::WriteFile("forms/F1.ovd", "overlay");
    enginetest::WriteFile("prtinf", "");
    QivCallRecord record{};
    record.metaOut = 3;
    record.prtDialog = 1;
    record.editPat = 1;
    record.metaDc = 1;
    m_env.kecCallRecord = &record;
    ASSERT_EQ(0, KeMedCopy(m_form.c_str(), m_info.c_str(), &m_env));
    EXPECT_NE(first, m_env.kecMedCopyPath);
    EXPECT_STREQ("F1      ", m_env.kecOvlName);
    EXPECT_EQ("MEDDIR  " + work + "\nMEDSUF  pmd\nOVLPSUF  ovd\nOVLPDIR  " + forms +
                  "\nMETAOUT MP\nPRTDIALG Y\nEDITPAT N\nMETADC DSP\n",
              Lines("prtinf"));

    const std::string copy = m_env.kecMedCopyPath, tmp = m_env.kecMedTmpName;
    KeDelTmpFile(&m_env);
    EXPECT_EQ(nullptr, m_env.kecMedCopyPath);
    for (const std::string& p : {copy, tmp})
        EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath("work/" + p.substr(p.find_last_of('\\') + 1))));
}

}  // namespace
