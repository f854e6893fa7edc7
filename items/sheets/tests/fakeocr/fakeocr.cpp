// A double of the recognition library for the conversion's tests: every
// entry point writes its name into a journal and answers what the test
// asked of it; the table call keeps the picture it was given, the convert
// calls note the result file as they found it and write into it a native
// overlay of one line, as the real library writes its files.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ovdnative.h"
#include "qivocr.h"

namespace {

// Stands in for the recognition library: the SEL_ entry points and the FakeOcr functions work on
// one record shared by the whole process. A test resets it, sets results by entry name, lets the
// conversion make its calls and then reads back the journal and the noted arguments. The entry
// points finish through Answer, so the journal lists them in call order, separated by blanks. The
// member defaults are the state after a reset; a shade of -1 therefore means that no convert call
// came.
struct Fake {
    std::string journal;
    std::map<std::string, int> results;
    std::thread::id initThread;
    std::vector<unsigned char> bits;
    tagOCRIMAGE image{};
    std::string path;
    bool fileExisted = false;
    unsigned fileMode = 0;
    int shade = -1, radius = -1, show = -1;
    tagOCRCOUNT count{3, 2, 1, 0};
};

Fake& fake() {
    static Fake f;
    return f;
}

// The word written to the journal is also the key of the result, so a variant such as
// "cvtex(none)" has to be set under that full text. An entry without a set result answers 0.
int Answer(const char* entry) {
    Fake& f = fake();
    if (!f.journal.empty()) f.journal += ' ';
    f.journal += entry;
    auto it = f.results.find(entry);
    return it == f.results.end() ? 0 : it->second;
}

void NoteFile(const char* path) {
    Fake& f = fake();
    f.path = path ? path : "";
    std::string native = f.path;
    for (char& c : native)
        if (c == '\\') c = '/';
    struct stat st {};
    // The file must be examined before fopen, because "wb" creates or empties it and the earlier
    // state would be lost.
    f.fileExisted = ::stat(native.c_str(), &st) == 0;
    f.fileMode = f.fileExisted ? (st.st_mode & 0777) : 0;
    qivocr::OvlObject line;
    line.x0 = 360, line.y0 = 360, line.x1 = 2520, line.y1 = 360, line.width = 4;
    const std::string bytes = qivocr::NativeOverlay({line});
    if (std::FILE* out = std::fopen(native.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

}  // namespace

extern "C" {

void FakeOcrReset() { fake() = Fake(); }
void FakeOcrSetResult(const char* entry, int result) { fake().results[entry] = result; }
// The pointer holds only until the next entry is journalled or the record is reset.
const char* FakeOcrJournal() { return fake().journal.c_str(); }
const tagOCRIMAGE* FakeOcrImage() { return &fake().image; }
const unsigned char* FakeOcrBits() { return fake().bits.data(); }
const char* FakeOcrPath() { return fake().path.c_str(); }
int FakeOcrFileExisted() { return fake().fileExisted ? 1 : 0; }
unsigned FakeOcrFileMode() { return fake().fileMode; }
void FakeOcrOptions(int* shade, int* radius, int* show) {
    *shade = fake().shade;
    *radius = fake().radius;
    *show = fake().show;
}

int SEL_ocr_init(void) {
    fake().initThread = std::this_thread::get_id();
    return Answer("init");
}

int SEL_ocr_end(void) { return Answer("end"); }

int SEL_ocr_table(tagOCRIMAGE image, tagOCRCOUNT* count) {
    Fake& f = fake();
    f.image = image;
    // The pixels are copied and the kept image pointed at the copy, so a test can read them after
    // the caller has freed its own.
    f.bits.assign(image.bits, image.bits + size_t{image.bytesPerRow} * image.rows);
    f.image.bits = f.bits.data();
    *count = f.count;
    return Answer("table");
}

int SEL_ocr_result(tagOCRRESULT* result) {
    Fake& f = fake();
    bool sized = result->lines.count == f.count.lines && result->boxes.count == f.count.boxes &&
                 result->tables.count == f.count.tables && result->lines.entries && result->boxes.entries &&
                 result->tables.entries;
    if (sized) {
        // Fills the full promised length, so each list must have room for count times entry size.
        std::memset(result->lines.entries, 0xAB, size_t{f.count.lines} * QIVOCR_LINE_SIZE);
        std::memset(result->boxes.entries, 0xAB, size_t{f.count.boxes} * QIVOCR_BOX_SIZE);
        std::memset(result->tables.entries, 0xAB, size_t{f.count.tables} * QIVOCR_TABLE_SIZE);
    }
    // Wrong lists are journalled but answer 2, whatever result the test has set.
    return sized ? Answer("result") : (Answer("result(badlists)"), 2);
}

int SEL_ocr_textrst(tagOCRIMAGE, QIVOCRTEXT* text, int showScreen) {
    Fake& f = fake();
    f.show = showScreen;
    *text = reinterpret_cast<QIVOCRTEXT>(0x5EED);
    // Without an earlier init call initThread equals no running thread, and the answer is
    // "worker".
    return Answer(std::this_thread::get_id() == f.initThread ? "textrst(caller)" : "textrst(worker)");
}

int SEL_ocr_textend(QIVOCRTEXT text) { return Answer(text ? "textend(text)" : "textend(none)"); }

int SEL_cvt_qov5(const tagOCRIMAGE*, const tagOCRCOUNT*, const tagOCRRESULT*, const char* path,
                 unsigned short shade, unsigned short radius) {
    fake().shade = shade;
    fake().radius = radius;
    NoteFile(path);
    return Answer("cvt");
}

int SEL_cvt_qov5ex(const tagOCRIMAGE*, const tagOCRCOUNT*, const tagOCRRESULT*, const char* path,
                   unsigned short shade, unsigned short radius, QIVOCRTEXT text, unsigned char) {
    fake().shade = shade;
    fake().radius = radius;
    NoteFile(path);
    return Answer(text ? "cvtex(text)" : "cvtex(none)");
}

}  // extern "C"
