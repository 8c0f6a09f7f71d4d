#include "platform/windows/WakingClock.h"

#include <windows.h>

namespace plat::windows {

namespace {

using PreciseTime = VOID(WINAPI*)(PULONGLONG);

// Looked up, not linked: Windows before 10 (and Wine 8) lack it, and a
// missing import would keep the game from starting at all. The "unbiased"
// variants leave the time asleep out, which is just what must not happen here.
PreciseTime preciseInterruptTime() {
    const HMODULE kernel = GetModuleHandleW(L"kernelbase.dll");
    if (kernel == nullptr) return nullptr;
    return reinterpret_cast<PreciseTime>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "QueryInterruptTimePrecise")));
}

}  // namespace

uint64_t wakingClockMs() {
    static const PreciseTime precise = preciseInterruptTime();
    if (precise == nullptr) return GetTickCount64();
    ULONGLONG hundredNs = 0;
    precise(&hundredNs);
    return hundredNs / 10'000u;
}

}  // namespace plat::windows
