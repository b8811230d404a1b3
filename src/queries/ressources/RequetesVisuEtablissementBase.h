#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesVisuEtablissement;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiGenreEtablissement;
struct TypeEtablissement;

// The texts of an establishment of the base: name, kind, full title, hosting number, date of
// the national files, export path.
class TRequetesVisuEtablissementBase : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuEtablissementBase, TRequetesViVUR)
public:
    TRequetesVisuEtablissementBase(TXiEtablissementBase &ABases, TXiEtablissement &,
                                   TXiGenreEtablissement &AGenres, TRequetesEtablissement &,
                                   TRequetesEtablissementBase &ARequetesBases,
                                   TRequetesVisuEtablissement &)
        : FBases(ABases), FGenres(AGenres), FRequetesBases(ARequetesBases) {}

    QString StrNomEtablissement(uint32_t ABase) const;
    QString StrGenreEtablissement(uint32_t ABase) const;
    // Kind, name and national number, none trimmed: "%s %s - %s".
    QString StrNomCompletEtablissement(uint32_t ABase) const;
    QString StrNumeroHebergement(uint32_t ABase) const;
    QString StrCheminExportationDorvane(uint32_t ABase) const;
    // "" for a base never fed with the national files.
    QString StrDateFichiersSconet(uint32_t ABase, const QString &AFormat) const;

private:
    bool Etablissement(uint32_t ABase, TypeEtablissement &AEtablissement) const;

    TXiEtablissementBase &FBases;
    TXiGenreEtablissement &FGenres;
    TRequetesEtablissementBase &FRequetesBases;
};
