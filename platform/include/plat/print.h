// Printers: the list of printers, their capabilities and settings (DEVMODE),
// the default printer, printer contexts and the print dialog's part that
// needs no window.
//
// The list holds the printers of the print system (CUPS through Qt Print
// Support) and, always, the built-in printer "PDF", which writes PDF files
// and is the default when no other printer is the default. When the
// environment variable QIV_PRINTERS names a printer list file (see
// docs/formats/printers.md), its printers replace the print system's: tests
// and unattended runs never reach the machine's printers that way.
//
// The default printer is the "device" entry of the "windows" section of the
// system profile ("name,driver,port"); when that names no printer of the
// list, the print system's default, else "PDF".
#pragma once

#include <string>
#include <vector>

#include "plat/cstring.h"
#include "plat/dc.h"
#include "plat/msgseam.h"
#include "plat/types.h"

class CWnd;

#ifndef ERROR_INVALID_PRINTER_NAME
#define ERROR_INVALID_PRINTER_NAME 1801L
#endif

// --- DEVMODE ------------------------------------------------------------------------------
#define CCHDEVICENAME 32
#define CCHFORMNAME 32

#pragma pack(push, 1)
struct _devicemodeA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;  // 0.1 mm
    short dmPaperWidth;   // 0.1 mm
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmNup;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
};
#pragma pack(pop)
typedef _devicemodeA DEVMODE;
typedef DEVMODE* LPDEVMODE;
typedef DEVMODE* PDEVMODE;
static_assert(sizeof(DEVMODE) == 156, "DEVMODE layout");

#define DM_SPECVERSION 0x0401
#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_SCALE 0x00000010L
#define DM_COPIES 0x00000100L
#define DM_DEFAULTSOURCE 0x00000200L
#define DM_PRINTQUALITY 0x00000400L
#define DM_COLOR 0x00000800L
#define DM_DUPLEX 0x00001000L
#define DM_YRESOLUTION 0x00002000L
#define DM_TTOPTION 0x00004000L
#define DM_COLLATE 0x00008000L
#define DM_FORMNAME 0x00010000L

#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A3 8
#define DMPAPER_A4 9
#define DMPAPER_A5 11
#define DMPAPER_B4 12
#define DMPAPER_B5 13
#define DMPAPER_JAPANESE_POSTCARD 43
#define DMPAPER_A6 70
#define DMPAPER_USER 256
#define DMBIN_UPPER 1
#define DMBIN_ONLYONE 1
#define DMBIN_LOWER 2
#define DMBIN_MIDDLE 3
#define DMBIN_MANUAL 4
#define DMBIN_ENVELOPE 5
#define DMBIN_ENVMANUAL 6
#define DMBIN_AUTO 7
#define DMBIN_TRACTOR 8
#define DMBIN_SMALLFMT 9
#define DMBIN_LARGEFMT 10
#define DMBIN_LARGECAPACITY 11
#define DMBIN_CASSETTE 14
#define DMBIN_FORMSOURCE 15
#define DMBIN_USER 256
#define DMRES_DRAFT (-1)
#define DMRES_LOW (-2)
#define DMRES_MEDIUM (-3)
#define DMRES_HIGH (-4)
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2
#define DMDUP_SIMPLEX 1
#define DMDUP_VERTICAL 2
#define DMDUP_HORIZONTAL 3
#define DMCOLLATE_FALSE 0
#define DMCOLLATE_TRUE 1

// --- printer list records ------------------------------------------------------------------
struct _PRINTER_INFO_1A {
    DWORD Flags;
    LPSTR pDescription;
    LPSTR pName;
    LPSTR pComment;
};
typedef _PRINTER_INFO_1A PRINTER_INFO_1;

struct _PRINTER_INFO_2A {
    LPSTR pServerName;
    LPSTR pPrinterName;
    LPSTR pShareName;
    LPSTR pPortName;
    LPSTR pDriverName;
    LPSTR pComment;
    LPSTR pLocation;
    LPDEVMODE pDevMode;
    LPSTR pSepFile;
    LPSTR pPrintProcessor;
    LPSTR pDatatype;
    LPSTR pParameters;
    void* pSecurityDescriptor;
    DWORD Attributes;
    DWORD Priority;
    DWORD DefaultPriority;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD Status;
    DWORD cJobs;
    DWORD AveragePPM;
};
typedef _PRINTER_INFO_2A PRINTER_INFO_2;

struct _PRINTER_INFO_4A {
    LPSTR pPrinterName;
    LPSTR pServerName;
    DWORD Attributes;
};
typedef _PRINTER_INFO_4A PRINTER_INFO_4;

struct _PRINTER_INFO_5A {
    LPSTR pPrinterName;
    LPSTR pPortName;
    DWORD Attributes;
    DWORD DeviceNotSelectedTimeout;
    DWORD TransmissionRetryTimeout;
};
typedef _PRINTER_INFO_5A PRINTER_INFO_5;

#define PRINTER_ENUM_DEFAULT 0x00000001
#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
#define PRINTER_ENUM_FAVORITE 0x00000004
#define PRINTER_ENUM_NAME 0x00000008
#define PRINTER_ENUM_REMOTE 0x00000010
#define PRINTER_ENUM_SHARED 0x00000020
#define PRINTER_ENUM_NETWORK 0x00000040

#define PRINTER_ATTRIBUTE_QUEUED 0x00000001
#define PRINTER_ATTRIBUTE_DIRECT 0x00000002
#define PRINTER_ATTRIBUTE_DEFAULT 0x00000004
#define PRINTER_ATTRIBUTE_SHARED 0x00000008
#define PRINTER_ATTRIBUTE_NETWORK 0x00000010
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040

// Enumerates the printers (every printer for the local, connection and name
// flags; the default one alone for PRINTER_ENUM_DEFAULT) at level 1, 2, 4 or
// 5. Records first, then their texts, in pPrinterEnum; when cbBuf is too
// small: FALSE, ERROR_INSUFFICIENT_BUFFER and *pcbNeeded.
BOOL EnumPrinters(DWORD Flags, LPSTR Name, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf, LPDWORD pcbNeeded,
                  LPDWORD pcReturned);
#define EnumPrintersA EnumPrinters

// --- capabilities --------------------------------------------------------------------------
#define DC_FIELDS 1
#define DC_PAPERS 2
#define DC_PAPERSIZE 3
#define DC_MINEXTENT 4
#define DC_MAXEXTENT 5
#define DC_BINS 6
#define DC_DUPLEX 7
#define DC_SIZE 8
#define DC_EXTRA 9
#define DC_VERSION 10
#define DC_DRIVER 11
#define DC_BINNAMES 12
#define DC_ENUMRESOLUTIONS 13
#define DC_FILEDEPENDENCIES 14
#define DC_TRUETYPE 15
#define DC_PAPERNAMES 16
#define DC_ORIENTATION 17
#define DC_COPIES 18
#define DC_COLLATE 22
#define DC_COLORDEVICE 32

// Paper names are 64 bytes each, bin names 24 bytes, paper sizes POINTs in
// 0.1 mm, papers and bins WORDs. With a null output: the number of entries.
// -1 for an unknown printer.
int DeviceCapabilities(LPCSTR pDevice, LPCSTR pPort, WORD fwCapability, LPSTR pOutput,
                       const DEVMODE* pDevMode);
#define DeviceCapabilitiesA DeviceCapabilities

// The default printer's name; with a too small buffer FALSE and the size needed.
BOOL GetDefaultPrinter(LPSTR pszBuffer, LPDWORD pcchBuffer);
// Makes a printer of the list the default (the "windows" / "device" entry).
BOOL SetDefaultPrinter(LPCSTR pszPrinter);

#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_IN_BUFFER DM_MODIFY
#define DM_IN_PROMPT DM_PROMPT
#define DM_OUT_BUFFER DM_COPY
#define DM_OUT_DEFAULT DM_UPDATE

struct _PRINTER_DEFAULTSA {
    LPSTR pDatatype;
    LPDEVMODE pDevMode;
    DWORD DesiredAccess;
};
typedef _PRINTER_DEFAULTSA PRINTER_DEFAULTS;

BOOL OpenPrinter(LPSTR pPrinterName, LPHANDLE phPrinter, PRINTER_DEFAULTS* pDefault);
BOOL ClosePrinter(HANDLE hPrinter);
// With fMode 0 the size of a DEVMODE; with DM_OUT_BUFFER the printer's
// settings (merged with pDevModeInput under DM_IN_BUFFER) are written out.
LONG DocumentProperties(HWND hWnd, HANDLE hPrinter, LPSTR pDeviceName, PDEVMODE pDevModeOutput,
                        PDEVMODE pDevModeInput, DWORD fMode);
#define OpenPrinterA OpenPrinter
#define DocumentPropertiesA DocumentProperties

// --- the print dialog ------------------------------------------------------------------------
struct tagDEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
};
typedef tagDEVNAMES DEVNAMES;
typedef DEVNAMES* LPDEVNAMES;
#define DN_DEFAULTPRN 0x0001

typedef UINT_PTR(CALLBACK* LPPRINTHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT_PTR(CALLBACK* LPSETUPHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

struct tagPDA {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;   // a DEVMODE, GlobalAlloc'ed
    HGLOBAL hDevNames;  // a DEVNAMES with its texts, GlobalAlloc'ed
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    LPPRINTHOOKPROC lpfnPrintHook;
    LPSETUPHOOKPROC lpfnSetupHook;
    LPCSTR lpPrintTemplateName;
    LPCSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
};
typedef tagPDA PRINTDLG;
typedef PRINTDLG* LPPRINTDLG;

#define PD_ALLPAGES 0x00000000
#define PD_SELECTION 0x00000001
#define PD_PAGENUMS 0x00000002
#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_COLLATE 0x00000010
#define PD_PRINTTOFILE 0x00000020
#define PD_PRINTSETUP 0x00000040
#define PD_NOWARNING 0x00000080
#define PD_RETURNDC 0x00000100
#define PD_RETURNIC 0x00000200
#define PD_RETURNDEFAULT 0x00000400
#define PD_SHOWHELP 0x00000800
#define PD_ENABLEPRINTHOOK 0x00001000
#define PD_ENABLESETUPHOOK 0x00002000
#define PD_ENABLEPRINTTEMPLATE 0x00004000
#define PD_ENABLESETUPTEMPLATE 0x00008000
#define PD_USEDEVMODECOPIES 0x00040000
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000
#define PD_DISABLEPRINTTOFILE 0x00080000
#define PD_HIDEPRINTTOFILE 0x00100000
#define PD_NONETWORKBUTTON 0x00200000

// The print dialog of the class library without its window: the settings it
// returns, the printer context it makes. The window layer gives DoModal its
// dialog (SetPrintDialogRunner); without one DoModal takes the defaults and
// answers IDOK, as an unattended run needs.
class CPrintDialog : public CObject {
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override = default;
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    PRINTDLG m_pd;
    CWnd* m_pParentWnd;

    virtual INT_PTR DoModal();
    // The default printer's settings into m_pd (new DEVMODE and DEVNAMES
    // blocks that the caller frees unless they came from the application).
    BOOL GetDefaults();
    // A printer context for m_pd's printer and settings; the caller deletes it.
    HDC CreatePrinterDC();
    // The DEVMODE of m_pd, locked (GlobalLock), or null.
    LPDEVMODE GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    CString GetPortName() const;
    HDC GetPrinterDC() const { return m_pd.hDC; }
    int GetCopies() const;
    BOOL PrintCollate() const;
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const;
    int GetToPage() const;
};

namespace plat::gdi {

// What the window layer shows for CPrintDialog::DoModal; returns IDOK or IDCANCEL.
using PrintDialogRunner = INT_PTR (*)(CPrintDialog& dialog);
void SetPrintDialogRunner(PrintDialogRunner runner);

// The application's printer defaults (CWinApp::GetPrinterDeviceDefaults):
// DEVMODE and DEVNAMES blocks kept for the whole run and handed out in
// pd->hDevMode and pd->hDevNames (owned by the application, not the caller).
// FALSE when there is no printer at all (never, with the built-in printer).
BOOL GetPrinterDeviceDefaults(PRINTDLG* pd);
// Replaces the application's defaults (after a print setup).
void SetPrinterDeviceDefaults(HGLOBAL hDevMode, HGLOBAL hDevNames);
// New movable blocks of a DEVMODE, and of the DEVNAMES of three names
// (Shift-JIS); null when they cannot be made.
HGLOBAL NewDevModeBlock(const DEVMODE& dm);
HGLOBAL NewDevNamesBlock(const std::string& driver, const std::string& device, const std::string& port);

// The printers as the layer sees them (UTF-8 names), for tests and settings pages.
struct PrinterDescription {
    std::string name;
    std::string driver;
    std::string port;
    bool color = true;
    int resolution = 600;
    bool builtInPdf = false;
};
std::vector<PrinterDescription> Printers();
// The print system's reason, naming the printer, for the last StartDoc or
// EndDoc of this thread that a print system queue refused (gone, stopped,
// not accepting jobs, the scheduler unreachable: last error
// ERROR_INVALID_PRINTER_NAME; a document it would not take:
// ERROR_WRITE_FAULT); empty after one that went through.
std::string LastPrintSystemMessage();
// The PDF file (a file system path) that the last EndDoc of this thread
// wrote for the built-in PDF printer; empty after one that wrote none.
std::string LastPdfWritten();
// Reads the printer list again (after QIV_PRINTERS or the print system changed).
void ReloadPrinters();
// The name of the built-in PDF printer.
constexpr const char* kPdfPrinterName = "PDF";

// Where the default printer is mirrored in the registry as a "name,driver,port"
// string value, as the system's own code reads it; nothing is mirrored until
// the caller names the place.
void SetDefaultPrinterRegistryValue(HKEY root, const char* subKey, const char* valueName);

}  // namespace plat::gdi
