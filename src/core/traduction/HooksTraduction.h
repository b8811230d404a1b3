#pragma once

// The start-up decision of the translations, once, on the main thread before other threads
// run: when the language file's resource module loads, every resource string is routed
// through the translation dictionary; otherwise the texts stay French.
void InitialiserTraduction();
