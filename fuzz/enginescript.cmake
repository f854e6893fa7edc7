# Engine: the print-script parser and the CAL expression evaluator, over the
# engine's modules of engine.cmake.
qiv_add_engine_fuzz_target(fuzz_engine_script)
qiv_add_engine_fuzz_target(fuzz_engine_cal)
