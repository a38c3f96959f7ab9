// kora-nmea [FILE]: reads NMEA 0183 lines (stdin without FILE) and writes one JSON object per
// line: its classification, quick routing, fields and the parsed record.
#include "LineReader.h"
#include "LineReport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc > 2 ||
        (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0))) {
        std::fprintf(stderr, "usage: kora-nmea [FILE]\n"
                             "Writes one JSON object per NMEA 0183 line (JSON Lines).\n");
        return argc > 2 ? 2 : 0;
    }
    std::FILE* in = stdin;
    if (argc == 2 && std::strcmp(argv[1], "-") != 0) {
        in = std::fopen(argv[1], "rb");
        if (!in) {
            std::fprintf(stderr, "kora-nmea: %s: %s\n", argv[1], std::strerror(errno));
            return 1;
        }
    }
    LineReader reader(in);
    LineReport report;
    std::string line, out;
    bool truncated = false;
    long long number = 0;
    while (reader.next(line, truncated)) {
        report.write(++number, line, truncated, out);
        if (out.size() > 256 * 1024) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    const bool readError = std::ferror(in) != 0;
    if (in != stdin) std::fclose(in);
    if (std::fflush(stdout) != 0 || readError) {
        std::fprintf(stderr, "kora-nmea: %s error\n", readError ? "read" : "write");
        return 1;
    }
    return 0;
}
