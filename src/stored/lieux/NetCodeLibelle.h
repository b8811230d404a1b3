#pragma once

#include "stored/socle/NetCopieVuz.h"

// A table of a code and a label, every field copied both ways: the provinces and the
// departments.
struct TCopieCodeLibelle {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Code = ADe.Code;
        AVers.Libelle = ADe.Libelle;
    }
};

template <class T, class TNet> using TNetCodeLibelle = TNetCopieVuz<T, TNet, TCopieCodeLibelle>;
