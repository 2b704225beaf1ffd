#include "rahmen/unterbrechung.h"

#include "rahmen/prozess.h"

namespace tarvello::rahmen {
namespace {

// Written by the signal handler: lock-free, so that storing is
// async-signal-safe.
std::atomic<bool> flagge{false};
std::atomic<int> signalnummer{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

int tiefe = 0;

void Melden(int signal)
{
    int keines = 0;
    signalnummer.compare_exchange_strong(keines, signal, std::memory_order_relaxed);
    flagge.store(true, std::memory_order_relaxed);
}

}  // namespace

Unterbrechung::Unterbrechung()
{
    if (tiefe++ == 0) UnterbrechungenAbfangen(Melden);
}

Unterbrechung::~Unterbrechung()
{
    if (--tiefe == 0) UnterbrechungenFreigeben();
}

const std::atomic<bool>& Unterbrechung::Flagge()
{
    return flagge;
}

void Unterbrechung::Weitergeben()
{
    // 0 when none came: then as by Ctrl-C.
    DurchSignalBeenden(signalnummer.load(std::memory_order_relaxed));
}

}  // namespace tarvello::rahmen
