#include "rahmen/prozess.h"
#include "replay/hauptprogramm.h"

// tarvello-replay: plays a recorded permanence through the engine.
int main(int argc, char* argv[])
{
    const tarvello::rahmen::Programmstart start(argc, argv);
    return tarvello::replay::Hauptprogramm(start.Argumente());
}
