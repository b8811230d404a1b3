#include "core/Core.h"

int main() {
    InitialiserCore();
    FinaliserCore();
    return 0;
}
