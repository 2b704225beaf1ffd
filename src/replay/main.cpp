#include <span>

#include "replay/hauptprogramm.h"

// tarvello-replay: plays a recorded permanence through the engine.
int main(int argc, char* argv[])
{
    return tarvello::replay::Hauptprogramm(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
}
