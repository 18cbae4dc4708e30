// Skyvault: the program's entry point.
#include <cstdio>

#include "platform/os/single_instance.h"

int main() {
    platform::SingleInstanceLock instance("Skyvault");
    if (!instance.Acquired()) {
        std::fprintf(stderr, "Skyvault is already running.\n");
        return 1;
    }
    return 0;
}
