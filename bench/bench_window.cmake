target_link_libraries(bench_window PRIVATE kora_views kora_sim Qt6::Test)
