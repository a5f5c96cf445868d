#include "abuse/interception.h"

#include <array>
#include <cstdint>
#include <dlfcn.h>

namespace velmora::test {
namespace {

/// The names of the first calls. Noting one must not allocate.
struct CallLog {
    std::array<const char*, 1024> names{};
    std::size_t count = 0;
};

thread_local CallLog* currentLog = nullptr;

void note(const char* name) {
    if (currentLog && currentLog->count < currentLog->names.size())
        currentLog->names[currentLog->count++] = name;
}

// All of the functions below take at most six integers or pointers, in registers, so one type serves for them all.
using Word = std::intptr_t;
using Function = Word (*)(Word, Word, Word, Word, Word, Word);

} // namespace

std::set<std::string> blockingCallsIn(const std::function<void()>& work) {
    CallLog log;
    currentLog = &log;
    work();
    currentLog = nullptr;
    return {log.names.begin(), log.names.begin() + log.count};
}

// The program exports `name`, so that every library's calls come here before they go on to the real function.
#define INTERCEPT(name)                                                                                                \
    [[gnu::visibility("default")]] Word intercept_##name(Word, Word, Word, Word, Word, Word) asm(#name);               \
    Word intercept_##name(Word a, Word b, Word c, Word d, Word e, Word f) {                                            \
        note(#name);                                                                                                   \
        return reinterpret_cast<Function>(dlsym(RTLD_NEXT, #name))(a, b, c, d, e, f);                                  \
    }

INTERCEPT(malloc)
INTERCEPT(calloc)
INTERCEPT(realloc)
INTERCEPT(aligned_alloc)
INTERCEPT(posix_memalign)
INTERCEPT(free)
INTERCEPT(mmap)
INTERCEPT(munmap)
INTERCEPT(madvise)

INTERCEPT(pthread_mutex_lock)
INTERCEPT(pthread_mutex_trylock)
INTERCEPT(pthread_rwlock_rdlock)
INTERCEPT(pthread_rwlock_wrlock)
INTERCEPT(pthread_spin_lock)
INTERCEPT(pthread_once)
INTERCEPT(__cxa_guard_acquire) // the lock around a function's static variable that is not made yet
INTERCEPT(sem_wait)
INTERCEPT(flock)
INTERCEPT(sched_yield)
INTERCEPT(nanosleep)
INTERCEPT(usleep)
INTERCEPT(poll)

INTERCEPT(open)
INTERCEPT(open64)
INTERCEPT(openat)
INTERCEPT(fopen)
INTERCEPT(fopen64)
INTERCEPT(opendir)
INTERCEPT(stat)
INTERCEPT(lstat)
INTERCEPT(fstat)
INTERCEPT(access)
INTERCEPT(read)
INTERCEPT(write)
INTERCEPT(fwrite)
INTERCEPT(close)

} // namespace velmora::test
