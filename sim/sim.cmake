# The simulated transponder: library kora_sim (device core, faults, links) and the program
# kora-sim. Included from sim/CMakeLists.txt.
set(KORA_SIM_SOURCES
    KoraSim.cpp
    SimCommandLine.cpp
    SimDevice.cpp
    SimFaults.cpp
    SimGnss.cpp
    SimItems.cpp
    SimModel.cpp
    SimOwnReports.cpp
    SimOwnShip.cpp
    SimPtyTransport.cpp
    SimReplay.cpp
    SimSafetyTexts.cpp
    SimTcpTransport.cpp
    SimTraffic.cpp
    SimUdpTransport.cpp
    # headers with Q_OBJECT, for moc
    KoraSim.h
    SimPtyTransport.h
    SimTcpTransport.h
    SimTransport.h
    SimUdpTransport.h)
list(TRANSFORM KORA_SIM_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
add_library(kora_sim STATIC ${KORA_SIM_SOURCES})
target_include_directories(kora_sim PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kora_sim PUBLIC kora_codec kora_aisenc Qt6::Core Qt6::Network
                               PRIVATE kora_warnings $<$<PLATFORM_ID:Linux>:util>)

add_executable(kora-sim ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(kora-sim PRIVATE kora_sim kora_warnings)

# The generator of the sample log data/harbour-approach.nmea (not installed).
add_executable(kora-sample-log ${CMAKE_CURRENT_SOURCE_DIR}/make_sample_log.cpp)
target_link_libraries(kora-sample-log PRIVATE kora_aisenc kora_warnings)
