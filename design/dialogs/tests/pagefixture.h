// What the tests of the form-definition sheet's pages share: a definition
// filled from the built-in defaults in inches, and a run of the sheet whose
// script works on one page.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "initvalue.h"
#include "meddesinfo.h"
#include "plat/dialog.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "ppsmeddes.h"

namespace pagetest {

namespace seam = plat::msgseam;
using Sheet = plat::wnd::ScriptedSheet;

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        CInitValue init;
        init.SetDefault(&m_defaults);
        Fill(m_info);
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    // A document's definition: the defaults, inches, margins of a tenth of
    // an inch, partitions of at least one inch.
    void Fill(CMedDesInfo& info) {
        info.ExchangeRegistry(&m_defaults, FALSE);
        info.SetUnit(1);
        info.SetHorzMargin(72);
        info.SetVertMargin(72);
        info.SetMinPartHeight(720);
        info.SetEnableResizePart(TRUE);
    }

    // Runs the document's sheet (overlay: the overlay's) opened on page
    // 'index', whose template is 'page'; the script sees the sheet.
    INT_PTR Run(int index, UINT page, const std::function<void(Sheet&)>& script, bool overlay = false) {
        CPpsMedDes sheet("", nullptr, static_cast<UINT>(index));
        if (overlay)
            sheet.SetOvdPages(&m_info, nullptr);
        else
            sheet.SetMedPages(&m_info, nullptr);
        m_pSheet = &sheet;
        seam::SetDialogScript(page, [&](seam::ModalDialog& d) { script(dynamic_cast<Sheet&>(d)); });
        const INT_PTR result = sheet.DoModal();
        m_pSheet = nullptr;
        seam::ClearDialogScripts();
        return result;
    }

    // The message last shown (0 for none).
    static UINT LastMessage() {
        const auto boxes = seam::Recorded();
        return boxes.empty() ? 0 : boxes.back().number;
    }
    static std::string LastArgument() {
        const auto boxes = seam::Recorded();
        return boxes.empty() || boxes.back().args.empty() ? std::string() : boxes.back().args.front();
    }

    CRegistryData m_defaults;
    CMedDesInfo m_info;
    CPpsMedDes* m_pSheet = nullptr;
};

}  // namespace pagetest
