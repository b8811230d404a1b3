#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/intendance/DemandeTravaux.h"
#include "school/intendance/EtatAvancement.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TXiPersonnel;
class TXiPersonnelHistorique;

// An individual who carries out a work request.
struct TypeExecutantTravaux {
    uint32_t Ident;
    uint32_t NumeroDemandeTravaux; // required
    TypeGenreIndividuAuteur GenreExecutant;
    uint32_t NumeroExecutant; // required, in the table of GenreExecutant
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeExecutantTravaux, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDemandeTravaux), TAV_CHAMP(GenreExecutant),
                             TAV_CHAMP(NumeroExecutant))

class TXiExecutantTravaux_Base : public TXiClientServeur<TypeExecutantTravaux> {
    TAV_CLASSE_XI(TXiExecutantTravaux_Base, TXiClientServeur_)
public:
    // The executors' tables are reached through the authors' genre association.
    TXiExecutantTravaux_Base(TXiDemandeTravaux &ADemandes, TXiPersonnel &APersonnels,
                             TXiPersonnelHistorique &APersonnelsHisto);
    void DeclarerReferencements() override;

protected:
    TXiDemandeTravaux &FDemandes;
    TXiPersonnel &FPersonnels;
    TXiPersonnelHistorique &FPersonnelsHisto;
    // Unique: an individual executes a request once.
    TIndexComparaison<TypeExecutantTravaux> *FIndexDemandeExecutant;
    TIndexComparaison<TypeExecutantTravaux> *FIndexGenreDemandeExecutant;
    TIndexComparaison<TypeExecutantTravaux> *FIndexExecutant;
};

class TXiExecutantTravaux : public TXiExecutantTravaux_Base {
    TAV_CLASSE_XI(TXiExecutantTravaux, TXiExecutantTravaux_Base)
public:
    using TXiExecutantTravaux_Base::TXiExecutantTravaux_Base;

    uint32_t NumeroExecutant(uint32_t ADemande, TypeGenreIndividuAuteur AGenre,
                             uint32_t AExecutant) const;
    TCardinalDynArray ExecutantsDeDemande(uint32_t ADemande) const;
    TCardinalDynArray ExecutionsDeExecutant(uint32_t AExecutant,
                                            TypeGenreIndividuAuteur AGenre) const;
    // The executor row, 0 when the individual does not execute the request.
    uint32_t EstExecutantDeDemande(uint32_t ADemande, const TypeIndividuAuteur &AExecutant) const;
    TypeEnsembleCardinal DemandesDeExecutant(const TypeIndividuAuteur &AExecutant) const;
    TypeEnsembleCardinal
    DemandesDeExecutantDansEtats(const TypeIndividuAuteur &AExecutant,
                                 const TypeEnsembleEtatsAvancement &AEtats) const;
    // The states, in ordinal order, that AExecutant may give to every request of ADemandes
    // at once: none for anyone but the administration and staff; a staff member only on
    // requests he executes; once a request has an executor it cannot go back to requested
    // or refused. Missing requests are skipped.
    TypeEtatAvancementDynArray EtatsAutorises(const TCardinalDynArray &ADemandes,
                                              const TypeIndividuAuteur &AExecutant) const;
};
