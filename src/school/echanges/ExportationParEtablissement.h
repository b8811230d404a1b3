/*
 * Declares the export settings kept for a task, an establishment and a partner, and the table that
 * stores them. The base class holds the indexes and the establishment link; the derived class adds
 * searches that run from one exact row to all the rows of a task or an establishment.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/echanges/TypesExportation.h"
#include "school/etablissement/EtablissementBase.h"

#include <QString>

#include <cstdint>

// One export task of one establishment towards one partner.
struct TypeExportationParEtablissement {
    uint32_t Ident;
    TypeExportTache Tache;
    uint32_t NumeroEtablissement; // never 0
    TypeExportPartenaire Partenaire;
    // Not part of a key, so the searches below return inactive exports too and callers must test
    // this themselves.
    bool ExportActif;
    bool TousEtabsEnsembles; // every establishment exported together
    TypeExportDestination Destination;
    QString Chemin;
    QString URL;
};
// The names listed here are those the indexes use as text, so a renamed field must change in both
// places.
TAV_INFO_TYPE_ENREGISTREMENT(TypeExportationParEtablissement, TAV_CHAMP(Ident), TAV_CHAMP(Tache),
                             TAV_CHAMP(NumeroEtablissement), TAV_CHAMP(Partenaire),
                             TAV_CHAMP(ExportActif), TAV_CHAMP(TousEtabsEnsembles),
                             TAV_CHAMP(Destination), TAV_CHAMP(Chemin), TAV_CHAMP(URL))

class TXiExportationParEtablissement_Base
    : public TXiClientServeur<TypeExportationParEtablissement> {
    TAV_CLASSE_XI(TXiExportationParEtablissement_Base, TXiClientServeur_)
public:
    explicit TXiExportationParEtablissement_Base(TXiEtablissementBase &AEtablissements);
    void DeclarerReferencements() override;

protected:
    // A reference, not a copy: the establishment table must live as long as this one.
    TXiEtablissementBase &FEtablissements;
    using TIndex = TIndexComparaison<TypeExportationParEtablissement>;
    // At most one row exists for a given task, establishment and partner, which lets
    // NumeroExportation return a single number.
    TIndex *FIndexTacheEtablissementPartenaire; // unique
    TIndex *FIndexEtablissement;
};

class TXiExportationParEtablissement : public TXiExportationParEtablissement_Base {
    TAV_CLASSE_XI(TXiExportationParEtablissement, TXiExportationParEtablissement_Base)
public:
    using TXiExportationParEtablissement_Base::TXiExportationParEtablissement_Base;

    uint32_t NumeroExportation(TypeExportTache ATache, uint32_t AEtablissement,
                               TypeExportPartenaire APartenaire) const;
    // Covers all tasks and partners of the establishment.
    TCardinalDynArray ExportationsDeEtablissement(uint32_t AEtablissement) const;
    // By establishment, then partner.
    TCardinalDynArray ExportationsDeTache(TypeExportTache ATache) const;
    // By partner.
    TCardinalDynArray ExportationsDeTacheEtEtablissement(TypeExportTache ATache,
                                                         uint32_t AEtablissement) const;
};
