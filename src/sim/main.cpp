#include <span>

#include "sim/hauptprogramm.h"

// tarvello-sim: Monte-Carlo simulation of the system over many sessions.
int main(int argc, char* argv[])
{
    return tarvello::sim::Hauptprogramm(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
}
