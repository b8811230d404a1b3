/*
 * Words an establishment from two sources: its record gives the name, acronym and RNE number, and
 * the establishment queries give the town and e-mail address. Each method checks the record first,
 * so a missing establishment gives "" without a further query.
 */
#include "queries/structure/RequetesVisuEtablissement.h"

#include "queries/base/TextesVisu.h"

QString TRequetesVisuEtablissement::StrNom(uint32_t AEtablissement) const {
    const TypeEtablissement *e = FEtablissements.Get(AEtablissement);
    return e ? e->Nom : QString();
}

QString TRequetesVisuEtablissement::StrNumeroRNE(uint32_t AEtablissement) const {
    const TypeEtablissement *e = FEtablissements.Get(AEtablissement);
    return e ? e->NumeroRNE : QString();
}

QString TRequetesVisuEtablissement::StrVille(uint32_t AEtablissement) const {
    if (!FEtablissements.Get(AEtablissement)) return QString();
    return ElaguerVisu(FRequetes.InfosAdresseDEtablissement(AEtablissement).Ville);
}

QString TRequetesVisuEtablissement::StrEMail(uint32_t AEtablissement) const {
    if (!FEtablissements.Get(AEtablissement)) return QString();
    return ElaguerVisu(FRequetes.InfosWebDEtablissement(AEtablissement).Email);
}

QString TRequetesVisuEtablissement::StrNomComplet(uint32_t AEtablissement, bool AAvecRNE,
                                                  bool AAvecVille) const {
    const TypeEtablissement *e = FEtablissements.Get(AEtablissement);
    if (!e) return QString();
    QString r;
    // Each optional part brings its own separator, so an empty part leaves no stray dash: "R1",
    // "LP", "Hugo" and "Paris" give "R1 - LP Hugo - Paris", and without acronym or town "R1 -
    // Hugo".
    if (AAvecRNE && !e->NumeroRNE.isEmpty()) r += e->NumeroRNE + QStringLiteral(" - ");
    if (!e->Sigle.isEmpty()) r += e->Sigle + u' ';
    r += e->Nom;
    if (AAvecVille) {
        // Queried only when the town is asked for.
        const QString ville = FRequetes.InfosAdresseDEtablissement(AEtablissement).Ville;
        if (!ville.isEmpty()) r += QStringLiteral(" - ") + ville;
    }
    return r;
}
