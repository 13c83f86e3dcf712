#include "platform/memory_budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <new>

namespace {
// What is left under the soft limit `resource` when `used` bytes count against it.
std::uint64_t leftUnder(int resource, std::uint64_t used)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return UINT64_MAX;
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}
} // namespace

void requireMemory(std::uint64_t bytes)
{
    // The whole address space and the data (heap and private mappings), in pages.
    std::uint64_t size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    std::ifstream statm("/proc/self/statm");
    if (!(statm >> size >> resident >> shared >> text >> library >> data))
        return;
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    if (leftUnder(RLIMIT_AS, size * page) < bytes || leftUnder(RLIMIT_DATA, data * page) < bytes)
        throw std::bad_alloc();
}
