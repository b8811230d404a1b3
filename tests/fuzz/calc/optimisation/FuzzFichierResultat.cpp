// Results files of the calculation in a loop: a magic number, a header, the origin base path
// with its length, nine criteria bounds, then fixed-size records counted by one header word.

#include "core/CibleFuzz.h"

#include "calc/optimisation/FichierResultat.h"

namespace {

const TypeEnteteResultat Entete{{24, 0, 0}, 8, 5, 8};

void Essayer(const QByteArray &AOctets) {
    const TypeFichierResultat lu = LireFichierResultat(AOctets);
    SansRefus("résultats relus", [&] {
        const QByteArray ecrit = EcrireFichierResultat(lu, Entete);
        VerifierEgaux("résultats écrits, relus, écrits", ecrit,
                      EcrireFichierResultat(LireFichierResultat(ecrit), Entete));
    });
}

QList<QByteArray> Graines() {
    TypeFichierResultat f;
    f.CheminBaseOrigine = QStringLiteral("/écoles/base.tav");
    f.Bornes[0] = {1, 5, 2};
    TypeResultat r;
    r.Echecs = 3;
    r.DemiJournee = 4;
    r.Criteres[8] = -1;
    f.Resultats = {r, r};
    return {EcrireFichierResultat(TypeFichierResultat{}, Entete), EcrireFichierResultat(f, Entete)};
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
