#pragma once

#include "data/verification/ErreursVerification.h"

#include <QStringList>

#include <cstdint>

class TBaseViVur;

// A credential held by several people becomes one of each: every holder first gets a new
// initial credential of the kind of his link (through his kind's service), the shared one is
// deleted, then each copy takes back its login and password. A main login refused (held by
// another) is tried again followed by a growing number, up to 99, after which the person
// keeps his new initial credential and the report names him.
class TDuplicateurAuthentifiant {
public:
    explicit TDuplicateurAuthentifiant(TBaseViVur &ABase) : FBase(ABase) {}

    // Nil when done; else what could not be done. A service missing for a kind of people
    // that holds the credential changes nothing: the report says which.
    TPtr<IErreur> DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant);

    // The largest number a refused login is followed by.
    static constexpr int32_t KSuffixeMaximal = 99;

private:
    TBaseViVur &FBase;
};
