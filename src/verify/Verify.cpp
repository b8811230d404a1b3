/*
 * Declares the "verify" layer as started, and nothing more.
 */
#include "verify/Verify.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserVerify() { DeclarerCoucheDemarree(QStringLiteral("verify")); }
