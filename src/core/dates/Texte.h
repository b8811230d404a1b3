#pragma once

// The start-up of the text library: the module settings of the time texts, read from the
// locale. Called by InitialiserCore.
void InitialiserTexte();
