#pragma once

// The ordered start-up of the core layer's units: what a unit registers (meta-information,
// default comparers, serialisers) is registered here, in dependency order, not from
// static constructors. Called once, first thing, on the main thread.
void InitialiserCore();

// The end of the program: releases the finalisable singletons, last made first.
void FinaliserCore();
