#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/GenreObservationVS.h"

#include <QString>
#include <cstdint>

class TXiEleve;
class TXiObservation;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;

// One observation given to one pupil, by its author, at a year-long place.
struct TypeObservationIndividuEleve {
    uint32_t Ident;
    uint32_t NumeroObservation;            // the kind; never 0
    TypeGenreIndividuAuteur GenreIndividu; // the author
    uint32_t NumeroIndividu;               // in the table of its genre; 0: none
    uint32_t NumeroEleve;                  // never 0
    uint32_t Place;
    bool HorsCours;
    QString Commentaire;
    bool PublicationWeb;
    TDateTime DTVisuWeb;     // when the family first saw it; 0 while unseen
    uint32_t NumeroPunition; // the punishment it led to; 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeObservationIndividuEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroObservation), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(NumeroEleve), TAV_CHAMP(Place),
                             TAV_CHAMP(HorsCours), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP_DATE(DTVisuWeb),
                             TAV_CHAMP(NumeroPunition))

class TXiObservationIndividuEleve_Base : public TXiClientServeur<TypeObservationIndividuEleve> {
    TAV_CLASSE_XI(TXiObservationIndividuEleve_Base, TXiClientServeur_)
public:
    // The staff and teachers are not held: the author is referenced by genre.
    TXiObservationIndividuEleve_Base(TXiEleve &AEleves, TXiObservation &AObservations,
                                     TXiPersonnel &, TXiProfesseur &, TXiPunition &APunitions);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiObservation &FObservations;
    TXiPunition &FPunitions;
    TIndexComparaison<TypeObservationIndividuEleve> *FIndexPlaceEleve;
    TIndexComparaison<TypeObservationIndividuEleve> *FIndexElevePlace;
    TIndexComparaison<TypeObservationIndividuEleve> *FIndexObservation;
    TIndexComparaison<TypeObservationIndividuEleve> *FIndexAuteur;
    TIndexComparaison<TypeObservationIndividuEleve> *FIndexPunition;
};

class TXiObservationIndividuEleve : public TXiObservationIndividuEleve_Base {
    TAV_CLASSE_XI(TXiObservationIndividuEleve, TXiObservationIndividuEleve_Base)
public:
    using TXiObservationIndividuEleve_Base::TXiObservationIndividuEleve_Base;

    // By place.
    TCardinalDynArray ObservationsDeEleve(uint32_t AEleve) const;
    TCardinalDynArray ObservationsDeObservation(uint32_t AObservation) const;
    TCardinalDynArray ObservationsDeAuteur(uint32_t AIndividu,
                                           TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray ObservationsDePunition(uint32_t APunition) const;
    // The places are both included.
    TypeEnsembleCardinal ObservationsEntrePlaces(uint32_t APremiere, uint32_t ADerniere) const;
    TypeEnsembleCardinal ObservationsDeEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                        uint32_t ADerniere) const;
    // By place.
    TypeListeCardinal ObservationsDeEleveEtObservation(uint32_t AEleve, uint32_t AObservation,
                                                       uint32_t APremiere,
                                                       uint32_t ADerniere) const;
    // The kinds are those the observations table gives for the genre.
    TypeEnsembleCardinal ObservationsDeEleveDuGenre(uint32_t AEleve, TypeGenreObservationVS AGenre,
                                                    uint32_t APremiere, uint32_t ADerniere) const;
    // Whether the person AGenre, AIndividu may delete the observation: AEtat 0 when he may,
    // 1 when the family has seen it, 2 when it is someone else's (for the administration: a
    // teacher's observation to the parents). False for a missing row.
    bool EtatVerrouillage(uint32_t ANumero, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu,
                          int32_t &AEtat) const;
    uint32_t NumeroEleve(uint32_t ANumero) const;

private:
    // The pupil's rows of [APremiere, ADerniere] that AGarder keeps, by place.
    template <class Garder>
    void ParcourirEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                   const Garder &AGarder) const;
};
