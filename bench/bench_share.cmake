target_link_libraries(bench_share PRIVATE kora_share kora_codec Qt6::Core Qt6::Network)
