#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/GenreRessource.h"

#include <QList>
#include <QString>
#include <cstdint>

// A resource absent over a run of year-long places, for a motive.
struct TypeAbsenceRessource {
    uint32_t Ident;
    uint32_t PlaceDebut;  // first year-long place, included
    uint32_t PlaceFin;    // last year-long place, included
    uint32_t NumeroMotif; // never 0
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of GenreRessource; never 0
    QString MemoAbsence;
    TypeRepasEleve RepasPrevus;    // the meals kept during the absence
    uint32_t NumeroSessionDeStage; // the internship session that made it; 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAbsenceRessource, TAV_CHAMP(Ident), TAV_CHAMP(PlaceDebut),
                             TAV_CHAMP(PlaceFin), TAV_CHAMP(NumeroMotif), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource), TAV_CHAMP(MemoAbsence),
                             TAV_CHAMP(RepasPrevus), TAV_CHAMP(NumeroSessionDeStage))

using TListeRessourcesAbsentes = QList<TypeGenreRessourceEtNumero>;

class TXiAbsenceRessource_Base : public TXiClientServeur<TypeAbsenceRessource> {
    TAV_CLASSE_XI(TXiAbsenceRessource_Base, TXiClientServeur_)
public:
    // The internship sessions sit above the resource absences: only their references are
    // declared, through the table itself.
    TXiAbsenceRessource_Base(TXiClasse &AClasses, TXiMotifAbsenceRessource &AMotifs,
                             TXiPartieDeClasse &AParties, TXiPersonnel &APersonnels,
                             TXiProfesseur &AProfesseurs, TXiClientServeur_ &ASessionsDeStage);
    void DeclarerReferencements() override;
    // The reserved class, the first placeholder teacher and the placeholder part, read at
    // each call: the base calls it again after every read.
    void DeclarerValeursInterdites() override;

protected:
    TXiClasse &FClasses;
    TXiMotifAbsenceRessource &FMotifs;
    TXiPartieDeClasse &FParties;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiClientServeur_ &FSessionsDeStage;
    using TIndex = TIndexComparaison<TypeAbsenceRessource>;
    TIndex *FIndexRessourceMotifDebut; // unique
    TIndex *FIndexRessourceDebutMotif, *FIndexRessourceFin, *FIndexGenreDebut, *FIndexGenreFin,
        *FIndexSessionRessource, *FIndexMotif;
};

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
    TAV_CLASSE_XI(TXiAbsenceRessource, TXiAbsenceRessource_Base)
public:
    using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

    uint32_t NumeroAbsence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                           uint32_t APlaceDebut) const;
    // By last place.
    TCardinalDynArray AbsencesDeRessourceParFin(uint32_t ARessource,
                                                TypeGenreRessource AGenre) const;
    // By first place, then motive.
    TCardinalDynArray AbsencesDeRessourceParDebut(uint32_t ARessource,
                                                  TypeGenreRessource AGenre) const;
    TCardinalDynArray AbsencesDeMotif(uint32_t AMotif) const;
    TCardinalDynArray AbsencesDeSessionDeStage(uint32_t ASession) const;
    TCardinalDynArray
    AbsencesDeSessionEtRessource(uint32_t ASession,
                                 const TypeGenreRessourceEtNumero &ARessource) const;
    // By first place.
    TCardinalDynArray AbsencesDeGenre(TypeGenreRessource AGenre) const;
    // Genre after genre.
    TCardinalDynArray AbsencesDeGenres(TypeGenresRessource AGenres) const;
    // Ascending, every genre.
    TCardinalDynArray AbsencesFinissantDepuis(uint32_t APlace) const;
    TCardinalDynArray AbsencesCommencantDepuis(uint32_t APlace) const;
    // Raise EExceptionArticleInexistant for a missing absence.
    bool CouvrePlages(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) const;
    bool ChevauchePlages(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // Whether the resource has any absence, at any place.
    bool ADesAbsences(TypeGenreRessource AGenre, uint32_t ARessource) const;
    // The resource's absences sharing a place with the range, by first place.
    TCardinalDynArray AbsencesDeRessourceSurPlages(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   uint32_t APlaceDebut, uint32_t APlaceFin) const;
    TCardinalDynArray AbsencesDeClasseSurPlages(uint32_t AClasse, uint32_t APlaceDebut,
                                                uint32_t APlaceFin) const;
    // The first, by last place, holding the place; false and 0 when none.
    bool AbsenceALaPlace(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace,
                         uint32_t &AAbsence) const;
    bool AbsenceDeMotifALaPlace(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                                uint32_t APlace, uint32_t &AAbsence) const;
    // The resource's absences of that motive that chain on from APlaceDebut: each starts
    // strictly before the end reached so far (one starting at that end does not chain).
    // APlaceFin comes back as the chain's end.
    TCardinalDynArray AbsencesContigues(uint32_t AMotif,
                                        const TypeGenreRessourceEtNumero &ARessource,
                                        uint32_t APlaceDebut, uint32_t &APlaceFin) const;
    // True for a missing absence.
    bool RepasPrevu(uint32_t ANumero, TypeGenreRepasEleve ARepas) const;
    // In the given order, those for which RepasPrevu is false, or all with AToutes.
    TCardinalDynArray AbsencesSansRepas(const TCardinalDynArray &ANumeros,
                                        TypeGenreRepasEleve ARepas, bool AToutes) const;
    // The same operations under the names their later readers use.
    bool RepasPrevuPendantAbsence(uint32_t ANumero, TypeGenreRepasEleve ARepas) const {
        return RepasPrevu(ANumero, ARepas);
    }
    TCardinalDynArray AbsencesSansRepasPrevu(const TCardinalDynArray &ANumeros,
                                             TypeGenreRepasEleve ARepas) const {
        return AbsencesSansRepas(ANumeros, ARepas, false);
    }
    TCardinalDynArray AbsencesDeRessourceSurPlaces(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   uint32_t APlaceDebut, uint32_t APlaceFin) const {
        return AbsencesDeRessourceSurPlages(AGenre, ARessource, APlaceDebut, APlaceFin);
    }
    // CouvrePlages for callers testing a Boolean: false for a missing absence.
    bool AbsenceCouvrePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) const {
        return Existe(ANumero) && CouvrePlages(ANumero, APlaceDebut, APlaceFin);
    }
    // A group, class or part absence whose motive has teachers accompany.
    bool EstAbsenceClasseAvecAccompagnateurs(uint32_t ANumero) const;
    // False for an empty list; raises EExceptionArticleInexistant for a missing absence.
    bool OntMemeMotif(const TCardinalDynArray &ANumeros) const;
    QString LibelleMotifDeAbsence(uint32_t ANumero) const;
    uint32_t GetNumeroRessource(uint32_t ANumero) const;
    uint32_t GetPlaceDebut(uint32_t ANumero) const;
    uint32_t GetNumeroMotif(uint32_t ANumero) const;
    TypeGenreRessource GetGenreRessource(uint32_t ANumero) const;
    // The resources of the listed absences that still exist, once each, in list order (a
    // deleted absence adds nothing): its caller recomputes their cached occupation.
    TListeRessourcesAbsentes RessourcesDesAbsences(const TCardinalDynArray &ANumeros) const;

private:
    TCardinalDynArray DepuisPlace(const TIndex &AIndex, uint32_t TypeAbsenceRessource::*AChamp,
                                  uint32_t APlace) const;
};

// Whether an absence of that genre is one of pupils, whom teachers may accompany.
bool EstGenreAbsenceDeClasse(TypeGenreRessource AGenre);
