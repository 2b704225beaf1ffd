// Linked into the programs built with UndefinedBehaviorSanitizer: a report
// shows where it came from, not only the line that tripped.
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
