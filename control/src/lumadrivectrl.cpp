// The control object: properties, methods by name or id, the status event.
#include "qivctrlx.h"

#include <strings.h>

namespace {

bool SameName(std::string_view a, const char* b)
{
    std::string_view bv(b);
    return a.size() == bv.size() && strncasecmp(a.data(), b, a.size()) == 0;
}

} // namespace

CLumadriveCtrl::CLumadriveCtrl() = default;

CLumadriveCtrl::~CLumadriveCtrl() = default;

const std::vector<QivMethodDef>& CLumadriveCtrl::Methods()
{
    // The run, data and preview methods come with the engine binding, the
    // data hand-over and the preview window; until then they answer -1.
    static const std::vector<QivMethodDef> kMethods = {
        {127, "PageCount", 0, &CLumadriveCtrl::NotBuilt},
        {128, "PrintOut", 0, &CLumadriveCtrl::NotBuilt},
        {129, "View", 0, &CLumadriveCtrl::NotBuilt},
        {130, "StartData", 0, &CLumadriveCtrl::NotBuilt},
        {131, "EndData", 0, &CLumadriveCtrl::NotBuilt},
        {132, "StopData", 0, &CLumadriveCtrl::NotBuilt},
        {133, "DataWrite", 1, &CLumadriveCtrl::NotBuilt},
        {134, "GetNowViewPage", 0, &CLumadriveCtrl::NotBuilt},
        {135, "GetNowViewRate", 0, &CLumadriveCtrl::NotBuilt},
        {136, "SetViewPage", 1, &CLumadriveCtrl::NotBuilt},
        {137, "SetViewRate", 1, &CLumadriveCtrl::NotBuilt},
        {138, "PreviewPrint", 0, &CLumadriveCtrl::NotBuilt},
        {139, "ShowSlctPage", 0, &CLumadriveCtrl::NotBuilt},
        {140, "SelectPrinter", 0, &CLumadriveCtrl::NotBuilt},
        {-552, "AboutBox", 0, &CLumadriveCtrl::NotBuilt},
    };
    return kMethods;
}

void CLumadriveCtrl::OnResetState()
{
    m_props.ResetToDefaults();
}

bool CLumadriveCtrl::Invoke(std::string_view name, const std::vector<CString>& args, long* result)
{
    for (const QivMethodDef& d : Methods())
        if (SameName(name, d.name))
            return InvokeDef(d, args, result);
    return false;
}

bool CLumadriveCtrl::Invoke(long dispid, const std::vector<CString>& args, long* result)
{
    for (const QivMethodDef& d : Methods())
        if (d.dispid == dispid)
            return InvokeDef(d, args, result);
    return false;
}

bool CLumadriveCtrl::InvokeDef(const QivMethodDef& def, const std::vector<CString>& args, long* result)
{
    if (static_cast<int>(args.size()) != def.params)
        return false;
    *result = (this->*def.handler)(args);
    return true;
}

long CLumadriveCtrl::NotBuilt(const std::vector<CString>&)
{
    return -1;
}

void CLumadriveCtrl::FireStatusInfo(short flg)
{
    if (m_statusInfo)
        m_statusInfo(flg);
}
