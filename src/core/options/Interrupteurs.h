#pragma once

// Process-wide switches of the developer aids that belong to no option set: plain values,
// read where they steer, set by the start-up or a developer tool. The developer mode itself
// is OptionsLibrairies.debug (ModeDeveloppeur, core/options/OptionsLibrairies.h).

// The HTML frames: their debugging aids, and minified scripts rather than the readable ones.
extern bool AvecDebogageHTML;
extern bool AvecScriptsMinifies;

// The diagnostic flags read by the recovery window and the verifier options; the first is the
// diagnostic mode.
struct TypeInterrupteursDiagnostic {
    bool ModeDiagnostic = false;
};
extern TypeInterrupteursDiagnostic InterrupteursDiagnostic;
