#pragma once

#include <dlfcn.h>

namespace engine {

/// A library that is opened when it is needed instead of being linked. libcurl and SDL_mixer bring
/// some forty others with them, and loading those before `main` took a fifth of the launch time.
/// A derived class lists the functions that it wants with VORPELD_IMPORT.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* file) : handle_(::dlopen(file, RTLD_NOW)) {}

    /// False when the library or one of the functions is missing.
    bool isComplete() const { return complete_; }

protected:
    template <class Function>
    Function find(const char* name) {
        void* address = handle_ ? ::dlsym(handle_, name) : nullptr;
        complete_ = complete_ && address;
        return reinterpret_cast<Function>(address);
    }

private:
    /// Never closed: its threads and exit handlers may outlive any user.
    void* handle_;
    bool complete_ = true;
};

}  // namespace engine

/// A member `name` that points to the library's function, with the type that its header declares.
#define VORPELD_IMPORT(prefix, name) \
    decltype(&prefix##name) const name = find<decltype(&prefix##name)>(#prefix #name)
