/*
 * Declares the table of teachers concerned by replacement requests, each row tying a cancelled
 * course and a week to a teacher, with an exclusion flag and the letter sent. The base class holds
 * the neighbouring tables and the index pointers, and the derived class adds the queries. Those
 * queries hand back row numbers rather than records, so a caller goes back to the table to read a
 * row.
 */
#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include <cstdint>

// For a cancelled course and a week, a teacher concerned by the replacement request.
struct TypeInfosDemandeRemplacement {
    uint32_t Ident;
    uint32_t NumeroAnnulation;    // required
    uint32_t SemaineRemplacement; // a cycle
    uint32_t NumeroProfesseur;    // required
    bool EstProfesseurExclu;
    uint32_t NumeroLettreEnvoyee; // 0 when none was sent
};
// The names listed here are how a table's fields are known when an index or a reference is
// declared, so a renamed field must be renamed there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfosDemandeRemplacement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroAnnulation), TAV_CHAMP(SemaineRemplacement),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(EstProfesseurExclu),
                             TAV_CHAMP(NumeroLettreEnvoyee))

class TXiInfosDemandeRemplacement_Base : public TXiClientServeur<TypeInfosDemandeRemplacement> {
    TAV_CLASSE_XI(TXiInfosDemandeRemplacement_Base, TXiClientServeur_)
public:
    TXiInfosDemandeRemplacement_Base(TXiAnnulationCours &AAnnulations, TXiLettreEnvoyee &ALettres,
                                     TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    // These three are bound at construction and can't be changed afterwards, so the cancellation,
    // letter and teacher tables must exist before this one and outlive it.
    TXiAnnulationCours &FAnnulations;
    TXiLettreEnvoyee &FLettres;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeInfosDemandeRemplacement> *FIndexAnnulationSemaineProfesseur;
    TIndexComparaison<TypeInfosDemandeRemplacement> *FIndexLettre;
    TIndexComparaison<TypeInfosDemandeRemplacement> *FIndexProfesseur;
};

// Inherits the base constructor unchanged, so it is built from the same three tables.
class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
    TAV_CLASSE_XI(TXiInfosDemandeRemplacement, TXiInfosDemandeRemplacement_Base)
public:
    using TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base;

    uint32_t NumeroInfosDemande(uint32_t AAnnulation, uint32_t ASemaine,
                                uint32_t AProfesseur) const;
    // By week, then teacher.
    TCardinalDynArray InfosDeAnnulation(uint32_t AAnnulation) const;
    TCardinalDynArray InfosDeLettreEnvoyee(uint32_t ALettre) const;
    TCardinalDynArray InfosDeProfesseur(uint32_t AProfesseur) const;
    // The rows whose week lies in ADomaine.
    TCardinalDynArray InfosDeAnnulationSurDomaine(uint32_t AAnnulation, TypeDomaine ADomaine) const;
    bool GetEstProfesseurExclu(uint32_t AInfos) const;
};
