// Start-up trace: when the environment variable QM_STARTUP_TRACE names a file, each step of the
// start-up writes one line there as it ends: its name, the milliseconds from the process's
// creation to its end, and the milliseconds it took, separated by tabs. Without the variable
// every call returns at once. bench/startup reads these lines.
#pragma once

// Ends the step that began where the previous one ended (the first one: at the process's creation).
void TraceStartupStep(const char* name);
// Ends the last step and closes the file; every later call does nothing.
void EndStartupTrace(const char* name);
