/*
 * Produces display texts for an establishment base, all from its number. Name, kind and full title
 * go through Etablissement, which fills a local TypeEtablissement; the hosting number, export path
 * and file date are read straight from the base record. An unknown base gives an empty string.
 */
#include "queries/ressources/RequetesVisuEtablissementBase.h"

#include "queries/base/TextesVisu.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/requetes/RequetesEtablissementBase.h"

bool TRequetesVisuEtablissementBase::Etablissement(uint32_t ABase,
                                                   TypeEtablissement &AEtablissement) const {
    // The base is checked first, so the second query runs only for a base that exists. Callers
    // read AEtablissement only when this returns true.
    return FBases.Get(ABase) && FRequetesBases.EtablissementDeBase(ABase, AEtablissement);
}

QString TRequetesVisuEtablissementBase::StrNomEtablissement(uint32_t ABase) const {
    TypeEtablissement e;
    return Etablissement(ABase, e) ? e.Nom : QString();
}

QString TRequetesVisuEtablissementBase::StrGenreEtablissement(uint32_t ABase) const {
    TypeEtablissement e;
    if (!Etablissement(ABase, e)) return QString();
    const TypeGenreEtablissement *g = FGenres.Get(e.NumeroGenreEtablissement);
    return g ? g->Libelle : QString();
}

QString TRequetesVisuEtablissementBase::StrNomCompletEtablissement(uint32_t ABase) const {
    TypeEtablissement e;
    if (!Etablissement(ABase, e)) return QString();
    const TypeGenreEtablissement *g = FGenres.Get(e.NumeroGenreEtablissement);
    // A kind that is not found leaves its place empty but keeps the space: name "X" and number "N"
    // then give " X - N".
    return (g ? g->Libelle : QString()) + u' ' + e.Nom + QStringLiteral(" - ") + e.NumeroRNE;
}

QString TRequetesVisuEtablissementBase::StrNumeroHebergement(uint32_t ABase) const {
    const TypeEtablissementBase *b = FBases.Get(ABase);
    return b ? b->NumeroHebergement : QString();
}

QString TRequetesVisuEtablissementBase::StrCheminExportationDorvane(uint32_t ABase) const {
    const TypeEtablissementBase *b = FBases.Get(ABase);
    return b ? b->CheminExportationDorvane : QString();
}

QString TRequetesVisuEtablissementBase::StrDateFichiersSconet(uint32_t ABase,
                                                              const QString &AFormat) const {
    const TypeEtablissementBase *b = FBases.Get(ABase);
    return b ? StrDateFormatVisu(AFormat, b->DateFichiersSconet) : QString();
}
