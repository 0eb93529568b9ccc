#pragma once

#include <cstdint>

/// Counts what the engine does on this thread for as long as it lives. What the GL driver allocates is left out.
class EngineMeter {
public:
    EngineMeter();
    ~EngineMeter();
    EngineMeter(const EngineMeter&) = delete;
    EngineMeter& operator=(const EngineMeter&) = delete;

    /// Brackets one call into GL. The build wraps every GL function in one (cmake/WrapGL.cmake).
    class GLCall {
    public:
        GLCall();
        ~GLCall();

    private:
        EngineMeter* paused_;
    };

    int64_t glCalls = 0;
    int64_t allocations = 0;  ///< Through `new`.
    int64_t heapGrowth = 0;   ///< In bytes: what `new` took, less what `delete` gave back.
};
