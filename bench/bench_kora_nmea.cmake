# The per-line code of kora-nmea is compiled into the benchmark from the tool's own sources.
target_sources(bench_kora_nmea PRIVATE
    ${PROJECT_SOURCE_DIR}/tools/kora-nmea/LineReader.cpp
    ${PROJECT_SOURCE_DIR}/tools/kora-nmea/LineReport.cpp
    ${PROJECT_SOURCE_DIR}/tools/kora-nmea/RecordJson.cpp
    ${PROJECT_SOURCE_DIR}/tools/kora-nmea/AisReport.cpp)
target_include_directories(bench_kora_nmea PRIVATE
    ${PROJECT_SOURCE_DIR}/tools/kora-nmea ${PROJECT_SOURCE_DIR}/tools/common)
target_link_libraries(bench_kora_nmea PRIVATE kora_ais kora_codec kora_aisenc Qt6::Core)
