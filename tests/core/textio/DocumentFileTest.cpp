#include "core/textio/DocumentFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vordex;
using vordex::test::TempDir;

TEST(DocumentFile, ReadsTheDocumentOrSaysWhyNot)
{
    TempDir dir;
    auto doc = readDocumentFile(dir.write("a.vdo", "G1\r\nG2\r\n"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text, "G1\nG2");
    EXPECT_EQ(doc->encoding, TextEncoding::Ansi);
    // A file of nothing but its mark keeps its encoding for the next save.
    doc = readDocumentFile(dir.write("b.vdo", "\xEF\xBB\xBF"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->encoding, TextEncoding::Utf8);

    struct Case { std::filesystem::path file; std::string reason; bool decoding; } cases[] = {
        {dir.path() / "nincs.vdo", "Az állomány vagy a könyvtár nem létezik.", false},
        {dir.path(), "Ez könyvtár, nem állomány.", false},
        {dir.write("c.vdo", "\xEF\xBB\xBFG1 (ő)\r\nG2 (\xF5)\r\n"),
         "hibás UTF-8 állomány (az UTF-8 jelölés után érvénytelen bájtsorozat a(z) 2. sorban)", true},
    };
    for (const Case& c : cases) {
        DocumentFileError error;
        EXPECT_FALSE(readDocumentFile(c.file, &error)) << c.file;
        EXPECT_EQ(error.reason, c.reason);
        EXPECT_EQ(error.decoding, c.decoding);
    }
}

#ifndef _WIN32
// A NUL far before the end ends the reading there: a sparse file of 64 GiB
// whose text is followed by zeros is refused at once, not read to its end.
// (Not on Windows, where the file would take its size on the disk.)
TEST(DocumentFile, StopsAtTheFirstNulOfAHugeFile)
{
    TempDir dir;
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "G1 X" + std::to_string(i) + "\r\n";
    const std::filesystem::path file = dir.write("huge.vdo", text);
    std::error_code ec;
    std::filesystem::resize_file(file, std::uintmax_t{64} << 30, ec);
    if (ec)
        GTEST_SKIP() << "no sparse file here: " << ec.message();
    DocumentFileError error;
    std::size_t lines = 0;
    EXPECT_FALSE(readDocumentLines(file, [&](std::string_view, TextEncoding) { return ++lines, true; }, nullptr, &error));
    EXPECT_EQ(lines, 1000u);
    EXPECT_EQ(error.reason, decodeErrorText(DecodeError::Binary, 1001));
}

// A device or a pipe has no end to read to (and opening a pipe waits for a
// writer): refused before it is opened.
TEST(DocumentFile, RefusesWhatIsNotARegularFile)
{
    TempDir dir;
    const std::filesystem::path fifo = dir.path() / "cso.vdo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // Should the pipe be opened after all, a writer coming and going ends
    // the wait, so that the test fails instead of hanging.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
            int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    for (const std::filesystem::path& file : {std::filesystem::path("/dev/zero"), fifo}) {
        DocumentFileError error;
        EXPECT_FALSE(readDocumentFile(file, &error)) << file;
        EXPECT_EQ(error.reason, "Nem közönséges állomány (eszköz, csővezeték vagy foglalat), nem olvasható be.");
        EXPECT_FALSE(error.decoding);
    }
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    watchdog.join();
}
#endif
