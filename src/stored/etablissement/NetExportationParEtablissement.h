/*
 * Lays out the export settings stored for each establishment and describes their conversion.
 * TNetRelationVuz is given a description with two parts: the references to translate and the
 * values to copy as they are. The stored class adds no conversion of its own, so a new plain field
 * goes into the stored struct, its field list and CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/echanges/ExportationParEtablissement.h"

#include <QString>

#include <cstdint>

// "EXPORTATIONPARETABLISSEMENT": the export settings of a task for an establishment (required).
struct TypeNetExportationParEtablissement {
    uint32_t Ident;
    TypeExportTache Tache;
    uint32_t IdentEtablissement;
    TypeExportPartenaire Partenaire;
    bool ExportActif;
    bool TousEtabsEnsembles;
    TypeExportDestination Destination;
    QString Chemin;
    QString URL;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetExportationParEtablissement, TAV_CHAMP(Ident), TAV_CHAMP(Tache),
                             TAV_CHAMP(IdentEtablissement), TAV_CHAMP(Partenaire),
                             TAV_CHAMP(ExportActif), TAV_CHAMP(TousEtabsEnsembles),
                             TAV_CHAMP(Destination), TAV_CHAMP(Chemin), TAV_CHAMP(URL))

struct TDescriptionNetExportationParEtablissement {
    // The establishment is a row number in memory and an identifier in the file, so it is listed
    // here for translation and not copied. The array size must agree with the definition.
    static const TReferenceVuz<TypeExportationParEtablissement, TypeNetExportationParEtablissement>
        References[1];
    // Serves both directions through the shared field names. Ident and the establishment are not
    // among the values copied here.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Tache = ADe.Tache;
        AVers.Partenaire = ADe.Partenaire;
        AVers.ExportActif = ADe.ExportActif;
        AVers.TousEtabsEnsembles = ADe.TousEtabsEnsembles;
        AVers.Destination = ADe.Destination;
        AVers.Chemin = ADe.Chemin;
        AVers.URL = ADe.URL;
    }
};

class TNetExportationParEtablissement
    : public TNetRelationVuz<TypeExportationParEtablissement, TypeNetExportationParEtablissement,
                             TDescriptionNetExportationParEtablissement> {
    TAV_CLASSE(TNetExportationParEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 26.
struct TInstanciateurExportationParEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
