#include "users/Users.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserUsers() { DeclarerCoucheDemarree(QStringLiteral("users")); }
