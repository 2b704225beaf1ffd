#include "rahmen/prozess.h"
#include "sim/hauptprogramm.h"

// tarvello-sim: Monte-Carlo simulation of the system over many sessions.
int main(int argc, char* argv[])
{
    const tarvello::rahmen::Programmstart start(argc, argv);
    return tarvello::sim::Hauptprogramm(start.Argumente());
}
