/*
 * Drives the collector from outside, through the C function tables, the activation file and a real
 * bus daemon. Small forms and overlays with known faces are written to a private temporary folder,
 * loaded, and the names read back. Client wraps the C interface and DataHome redirects the
 * registration folder, and both undo their work in their destructors, so that lock counts and
 * environment do not leak into the next test.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fontmng.h"
#include "formloadfixture.h"
#include "ovdtestkit.h"
#include "plat/kernel.h"
#include "plat/profile.h"
#include "qivfontcollect.h"

namespace fs = std::filesystem;

namespace {

// A form whose two text items use the faces of font numbers 3 and 4.
std::string WriteForm() {
    // The last argument of each item is its font number and must match a Font call above it. The
    // write is checked with EXPECT, since ASSERT cannot be used in a function that returns a
    // value.
    formloadtest::Area a;
    a.Font(3, "Gothic");
    a.Font(4, "Mincho");
    a.Partition("P", {a.Item("ANK001", 0x02, 400, 800, 400, 4, 0, 3), a.Item("ANK002", 0x02, 400, 1000, 400, 4, 0, 4)});
    std::string path = plat::PrivateTempFolder() + "/fonts.pmd";
    EXPECT_TRUE(a.Write(path));
    return path;
}

// Holds one factory reference and one object reference, which together make the lock count 2. Both
// are released at the end of the scope, so the count can be tested for zero after it.
struct Client {
    QvMedAcsFactory* factory = nullptr;
    QvMedAcsObject* object = nullptr;
    Client() {
        EXPECT_EQ(DllGetClassObject(QVMEDACS_CLSID, QVMEDACS_IID, reinterpret_cast<void**>(&factory)), QVMEDACS_S_OK);
        EXPECT_EQ(factory->vtbl->CreateInstance(factory, &object), QVMEDACS_S_OK);
    }
    ~Client() {
        object->vtbl->Release(object);
        factory->vtbl->Release(factory);
    }
    // Expects S_OK itself, so a test of an error code has to use Invoke directly. The text is
    // copied before it is freed, and a null text becomes "(none)" to tell it from an empty one.
    // The value returned is 0 for a text result.
    long Call(int dispid, std::vector<QvMedAcsValue> args, std::string* text = nullptr) {
        QvMedAcsValue result{};
        EXPECT_EQ(object->vtbl->Invoke(object, dispid, args.data(), static_cast<int>(args.size()), &result),
                  QVMEDACS_S_OK);
        if (text != nullptr)
            *text = result.text != nullptr ? result.text : "(none)";
        QvMedAcsFreeText(result.text);
        return result.integer;
    }
    std::string Font(long index) {
        std::string face;
        Call(QVMEDACS_DISPID_GETMEDFONT, {{1, index, nullptr}}, &face);
        return face;
    }
    // The cast only fits the char* member of the value; the library just reads arguments. The
    // default empty overlay means none.
    long Load(const char* form, const char* overlay = "") {
        return Call(QVMEDACS_DISPID_LOADFILE,
                    {{2, 0, const_cast<char*>(form)}, {2, 0, const_cast<char*>(overlay)}});
    }
};

TEST(FontCollect, ThroughTheCInterface) {
    CWinApp app("fontcollect");
    std::string form = WriteForm();
    // A valid interface id with a foreign class id, then the reverse, so each of the two errors
    // has one cause.
    void* none = nullptr;
    EXPECT_EQ(DllGetClassObject("{00000000-0000-0000-0000-000000000000}", QVMEDACS_IID, &none),
              QVMEDACS_CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(DllGetClassObject(QVMEDACS_CLSID, "{00000000-0000-0000-0000-000000000000}", &none),
              QVMEDACS_E_NOINTERFACE);
    {
        Client c;
        EXPECT_EQ(DllCanUnloadNow(), QVMEDACS_S_FALSE);
        // An empty path is refused before a file is touched, a missing file by the form's loader;
        // both arrive as 0 with S_OK.
        EXPECT_EQ(c.Load(""), 0);
        EXPECT_EQ(c.Load("/nonexistent.pmd"), 0);
        ASSERT_EQ(c.Load(form.c_str()), 1);
        EXPECT_EQ(c.Call(QVMEDACS_DISPID_GETMEDFONTCOUNT, {}), 2);
        EXPECT_EQ(c.Font(1), "");  // the cursor starts before the list
        // A braced list is evaluated from left to right, so index 0 is asked first. The set leaves
        // open the order in which the form's faces are collected.
        std::set<std::string> faces = {c.Font(0), c.Font(1)};
        EXPECT_EQ(faces, (std::set<std::string>{"Gothic", "Mincho"}));
        // The cursor has passed the last face, and a negative index does not restart it; only 0
        // does.
        EXPECT_EQ(c.Font(1), "");
        EXPECT_EQ(c.Font(-1), "");
        EXPECT_NE(c.Font(0), "");
        // A new load leaves no cursor into the list it replaced.
        ASSERT_EQ(c.Load(form.c_str()), 1);
        // The list was refilled, but the walk must begin again with index 0.
        EXPECT_EQ(c.Font(1), "");
        EXPECT_EQ(c.Load("/nonexistent.pmd"), 0);
        EXPECT_EQ(c.Call(QVMEDACS_DISPID_GETMEDFONTCOUNT, {}), 2);  // the previous names stay
        QvMedAcsValue result{};
        // No member has the id 9, and the error is expected, so Call is bypassed.
        EXPECT_EQ(c.object->vtbl->Invoke(c.object, 9, nullptr, 0, &result), QVMEDACS_E_MEMBERNOTFOUND);
    }
    // The client's scope has ended, so its object and factory locks are gone.
    EXPECT_EQ(DllCanUnloadNow(), QVMEDACS_S_OK);
}

// An overlay of the type with text objects of the faces given.
std::string WriteOverlay(unsigned char type, std::vector<const char*> faces, const char* name) {
    CManageOvdItm m;
    ovdtest::SetPage(m, type);
    int y = 100;
    for (const char* face : faces) {
        auto* text = ovdtest::Make<COvdItemStr>(m, CPoint(100, y), CPoint(900, y + 200));
        text->SetFontName(face);
        text->SetString("Text");
        // Each text is 200 high, so a step of 300 keeps them 100 apart: the tops are 100, 400 and
        // so on.
        y += 300;
    }
    return ovdtest::Save(m, name);
}

TEST(FontCollect, OverlayFacesFollowTheForm) {
    CWinApp app("fontcollect");
    std::string form = WriteForm();
    std::string plain = WriteOverlay(0, {"Gothic", "Courier"}, "plain.ovd");
    std::string host = WriteOverlay(1, {"Courier"}, "host.ovd");
    Client c;
    ASSERT_EQ(c.Load(form.c_str(), plain.c_str()), 1);
    // The form's two faces first, then the overlay's new ones (its texts
    // also name the default Japanese face), each face once.
    long count = c.Call(QVMEDACS_DISPID_GETMEDFONTCOUNT, {});
    // Walks as a host would: index 0 once, then a nonzero index. Asking for 0 each time would give
    // the first face again and again.
    std::vector<std::string> faces;
    for (long n = 0; n < count; ++n)
        faces.push_back(c.Font(n == 0 ? 0 : 1));
    // Must stop the test on failure, because the checks below use faces[1] and begin() + 2.
    ASSERT_GE(faces.size(), 3u);
    EXPECT_EQ((std::set<std::string>{faces[0], faces[1]}), (std::set<std::string>{"Gothic", "Mincho"}));
    // Gothic stands in both the form and the overlay, so a single hit shows that the overlay's
    // copy was dropped. Courier is looked for only behind the form's two faces.
    EXPECT_EQ(std::count(faces.begin(), faces.end(), "Gothic"), 1);
    EXPECT_EQ(std::count(faces.begin() + 2, faces.end(), "Courier"), 1);
    EXPECT_EQ(std::set<std::string>(faces.begin(), faces.end()).size(), faces.size());
    // Only overlays of the plain type add names.
    ASSERT_EQ(c.Load(form.c_str(), host.c_str()), 1);
    // Back to 2: the second load replaced the list, so Courier from the plain overlay is gone and
    // the host overlay's was not added.
    EXPECT_EQ(c.Call(QVMEDACS_DISPID_GETMEDFONTCOUNT, {}), 2);
    // A damaged overlay: the form's names are kept and the load fails.
    std::ofstream(plat::PrivateTempFolder() + "/bad.ovd") << "damaged";
    // The temporary stream above is closed at the end of its statement, so the text is on disk by
    // now.
    EXPECT_EQ(c.Load(form.c_str(), (plat::PrivateTempFolder() + "/bad.ovd").c_str()), 0);
    EXPECT_EQ(c.Call(QVMEDACS_DISPID_GETMEDFONTCOUNT, {}), 2);
}

// The one test of the C interface that loads a form without declaring a CWinApp. The load must
// fail at the font manager and leave none installed, although the form itself is good.
TEST(FontCollect, NoApplicationObjectGivesFalse) {
    std::string form = WriteForm();
    ASSERT_EQ(AfxGetApp(), nullptr);
    Client c;
    EXPECT_EQ(c.Load(form.c_str()), 0);
    EXPECT_FALSE(IsFontMngInstalled());
}

// The service path is built from root, so root must be declared first. The variable is set for the
// object's lifetime and then removed, not put back to an earlier value.
struct DataHome {
    std::string root = plat::PrivateTempFolder() + "/xdg";
    std::string service = root + "/dbus-1/services/" QVMEDACS_PROGID ".service";
    DataHome() { setenv("XDG_DATA_HOME", root.c_str(), 1); }
    ~DataHome() { unsetenv("XDG_DATA_HOME"); }
};

// A file that cannot be opened gives an empty text, so the searches in it fail instead of the
// read.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FontCollect, RegistrationWritesTheActivationFile) {
    DataHome home;
    ASSERT_EQ(DllRegisterServer(), QVMEDACS_S_OK);
    std::string text = Slurp(home.service);
    EXPECT_NE(text.find("[D-BUS Service]\nName=" QVMEDACS_PROGID "\n"), std::string::npos) << text;
    // Only the tail is compared, as the folder before it depends on where the library lies.
    EXPECT_NE(text.find("/qivfontcollect --dbus\n"), std::string::npos) << text;
    EXPECT_EQ(DllUnregisterServer(), QVMEDACS_S_OK);
    EXPECT_FALSE(fs::exists(home.service));

    // A data folder that cannot hold the file: the failure is reported.
    std::ofstream(home.root + "-file") << "x";
    // The root is now a plain file, so no folder can be made below it and the temporary file
    // cannot be opened. DataHome's destructor still clears the variable.
    setenv("XDG_DATA_HOME", (home.root + "-file").c_str(), 1);
    EXPECT_EQ(DllRegisterServer(), QVMEDACS_SELFREG_E_CLASS);
}

// A private bus of our own whose service folder is the one registration
// wrote into; the collector starts on the first call.
TEST(FontCollect, OverAPrivateBus) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        GTEST_SKIP() << "no dbus-daemon";
    CWinApp app("fontcollect");
    std::string form = WriteForm();
    DataHome home;
    ASSERT_EQ(DllRegisterServer(), QVMEDACS_S_OK);
    // The service folder in this configuration is the one DataHome set, which is how the daemon
    // finds the collector by name. The policy lets anyone send and own names.
    std::string config = plat::PrivateTempFolder() + "/bus.conf";
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                             "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig><type>session</type><listen>unix:tmpdir=" + plat::PrivateTempFolder() +
                             "</listen><servicedir>" + home.root + "/dbus-1/services</servicedir>"
                             "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                             "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    QProcess daemon;
    // Without forking the daemon stays a child that terminate() can reach, and descriptor 1 sends
    // its address to the pipe read below.
    daemon.start("dbus-daemon", {"--nofork", "--print-address=1", QString::fromStdString("--config-file=" + config)});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "fontcollect-test");
        ASSERT_TRUE(bus.isConnected());
        QDBusInterface collector(QVMEDACS_PROGID, "/", QVMEDACS_PROGID, bus);
        // The first call also waits for the collector process to start, so the limit is generous.
        collector.setTimeout(20000);
        QDBusReply<bool> loaded = collector.call("LoadFile", QString::fromStdString(form), QString());
        ASSERT_TRUE(loaded.isValid()) << loaded.error().message().toStdString();
        EXPECT_TRUE(loaded.value());
        // Sent over the same connection, hence under the same unique name, so it meets the list
        // just loaded.
        QDBusReply<qlonglong> count = collector.call("GetMedFontCount");
        EXPECT_EQ(count.value(), 2);
        // The variant must hold a short to travel as the 16-bit type "n"; a plain int would go out
        // as a 32-bit one.
        QDBusReply<QString> first = collector.call("GetMedFont", QVariant::fromValue<short>(0));
        EXPECT_FALSE(first.value().isEmpty());
        // Another client has an object of its own.
        QDBusConnection other = QDBusConnection::connectToBus(address, "fontcollect-other");
        QDBusInterface second(QVMEDACS_PROGID, "/", QVMEDACS_PROGID, other);
        // This connection has another unique name, so its collector is new and empty although the
        // first one holds two faces.
        QDBusReply<qlonglong> none = second.call("GetMedFontCount");
        EXPECT_EQ(none.value(), 0);
        QDBusConnection::disconnectFromBus("fontcollect-other");
    }
    QDBusConnection::disconnectFromBus("fontcollect-test");
    daemon.terminate();
    daemon.waitForFinished(5000);
}

}  // namespace
