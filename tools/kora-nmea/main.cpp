// kora-nmea [--summary] [FILE]: reads NMEA 0183 lines (stdin without FILE) and writes one JSON
// object per line: its classification, quick routing, fields, the parsed record and the decoded
// AIS message; with --summary only the counts, for large logs.
#include "AisReport.h"
#include "LineReader.h"
#include "LineReport.h"
#include "codec/TagBlock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    bool summary = false;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fprintf(stdout, "usage: kora-nmea [--summary] [FILE]\n"
                                 "Writes one JSON object per NMEA 0183 line (JSON Lines); with\n"
                                 "--summary only one object of counts at the end.\n");
            return 0;
        }
        if (std::strcmp(argv[i], "--summary") == 0 && !summary) {
            summary = true;
        } else if (!file) {
            file = argv[i];
        } else {
            std::fprintf(stderr, "usage: kora-nmea [--summary] [FILE]\n");
            return 2;
        }
    }
    std::FILE* in = stdin;
    if (file && std::strcmp(file, "-") != 0) {
        in = std::fopen(file, "rb");
        if (!in) {
            std::fprintf(stderr, "kora-nmea: %s: %s\n", file, std::strerror(errno));
            return 1;
        }
    }
    if (summary) {
        const bool ok = RunSummary(in);
        if (in != stdin) std::fclose(in);
        if (std::fflush(stdout) != 0 || !ok) {
            std::fprintf(stderr, "kora-nmea: %s error\n", ok ? "write" : "read");
            return 1;
        }
        return 0;
    }
    LineReader reader(in);
    LineReport report;
    AddAisExtension(report);
    std::string line, out;
    bool truncated = false;
    long long number = 0;
    while (reader.next(line, truncated)) {
        // The tag block of a recording (\c:...*hh\ before the sentence) is cut off.
        report.write(++number, TagBlock_Split(line).sentence, truncated, out);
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
