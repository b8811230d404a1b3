#pragma once

#include <cstdint>

// The developer options of the failed-course resolver (group "resoluteur" of the product's
// options file); the product's option set fills the record when it reads its file, a test
// sets it directly.
struct TypeOptionsResoluteur {
    // At most this many passes per run, whatever the caller asks; 0: the caller's limit.
    int32_t limite_nb_passes = 0;
};

// The program's values; user-interface thread.
extern TypeOptionsResoluteur OptionsResoluteur;
extern const TypeOptionsResoluteur DefautsOptionsResoluteur;
