/*
 * Exercises file reading, the check for parent components and the text log on files in temporary
 * folders. The log is a single shared instance, so its test ends by switching it off.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/Files.h"
#include "foundation/QJTextLog.h"
#include "support/TempFolder.h"

TEST(Files, ReadEveryByte) {
    const TempFolder folder;
    // The explicit length of 5 keeps the bytes after the embedded zero, which a plain C string
    // would cut off.
    for (const std::string& content : {std::string(), std::string("a\0\r\n\xFF", 5)}) {
        const std::string path = folder.write("file", content);
        EXPECT_EQ(readFile(path), content);
        for (const auto read : {QJReadByteBuffer, QJReadJsonFile}) {
            unsigned int length = 99;
            unsigned char* buffer = read(path.c_str(), length);
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(std::string(buffer, buffer + length), content);
            // Writes just past the content, so the reader must allocate length + 1 bytes even for
            // an empty file.
            buffer[length] = 0;
            std::free(buffer);
        }
    }
}

TEST(Files, FailureLeavesTheLengthAlone) {
    const TempFolder folder;
    const std::string tooLarge = folder.write("sparse", "");
    // The size still fits a 32-bit unsigned int, but adding one more byte would wrap it to 0.
    std::filesystem::resize_file(tooLarge, 0xFFFFFFFF);
    // Opening a pipe that has no writer can block for good, so the reader has to turn it away
    // without waiting.
    const std::string pipe = folder.path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    unsigned int length = 99;
    EXPECT_EQ(QJReadByteBuffer(nullptr, length), nullptr);
    for (const std::string& path : {std::string(), folder.path("missing"), folder.path(), tooLarge, pipe}) {
        EXPECT_EQ(QJReadByteBuffer(path.c_str(), length), nullptr) << path;
    }
    EXPECT_EQ(length, 99u);
}

TEST(Files, OnlyAWholeComponentLeadsToTheParent) {
    for (const char* path : {"..", "../a", "a/..", "a/../b", "/../", "a//..//b"}) {
        EXPECT_TRUE(hasParentComponent(path)) << path;
    }
    for (const char* path : {"", ".", "...", "a..b", "..a/b..", "a/./b/"})
        EXPECT_FALSE(hasParentComponent(path)) << path;
}

TEST(TextLog, StartsAfreshAppendsAndSwitchesOff) {
    const std::string banner = "<<<<<<<<<<QJTextLog>>>>>>>>> \n";
    const TempFolder folder;
    QJTextLog& log = *QJTextLog::instance();

    log.setTextPath(folder.write("log.txt", "old").c_str());
    log.write("xyz");
    log.write(nullptr);
    log.writeGLError("draw:");
    log.writeGLError(nullptr);
    EXPECT_EQ(folder.read("log.txt"), banner + "xyzdraw:GL Error 0\nGL Error 0\n");

    // Setting the same path again empties the file. The later "lost" writes go nowhere, so just
    // the banner remains.
    log.setTextPath(folder.path("log.txt").c_str());
    log.setTextPath(folder.path("missing/log.txt").c_str());
    log.write("lost");
    log.setTextPath(nullptr);
    log.write("lost");
    EXPECT_EQ(folder.read("log.txt"), banner);
}
