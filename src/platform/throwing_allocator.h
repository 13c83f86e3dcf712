#pragma once

// RapidJSON's allocator with the standard library's answer to a failed allocation: std::bad_alloc
// ("Nedostatok pamäte." at the top), where RapidJSON's own writes through the null pointer a
// failed realloc returns (a 200 MB string under a 400 MB address-space limit ended the
// program with a segmentation fault).

#include <cstddef>
#include <cstdlib>
#include <new>

class ThrowingAllocator
{
public:
    static const bool kNeedFree = true;

    void* Malloc(std::size_t size)
    {
        if (size == 0)
            return nullptr;
        return checked(std::malloc(size));
    }

    void* Realloc(void* original, std::size_t /*originalSize*/, std::size_t size)
    {
        if (size == 0) {
            std::free(original);
            return nullptr;
        }
        return checked(std::realloc(original, size));
    }

    static void Free(void* pointer) { std::free(pointer); }

private:
    static void* checked(void* pointer)
    {
        if (pointer == nullptr)
            throw std::bad_alloc();
        return pointer;
    }
};
