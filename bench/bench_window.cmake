target_link_libraries(bench_window PRIVATE kora_views kora_share kora_sim Qt6::Network Qt6::Test)
