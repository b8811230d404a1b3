#pragma once

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/CumulParPlace.h"
#include "core/conteneurs/AssociationCardinalCardinal.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cours/ParenteCours.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBaseViVur;
class TMasqueCours;
class TTableauIndices;
struct TypeCours;
struct TypeRelationCoursRessource;

struct TypeCoursAEvaluerPlus {
    TypeParenteCours Parente = CoursSimple;
    uint32_t NumeroPere = 0;
    TypeGenrePeriode Frequence = TypeGenrePeriode::SemaineAB;
    // The day evaluated under oeAvecPlaceUnique.
    uint32_t JourUnique = 0;
    TypeDomaine DomaineUnique;
    uint32_t Site = 0;
    // A child whose father is not placed: its place is its own.
    bool FilsDePereNonPlace = false;
    const TMasqueCours *Masque = nullptr;
};

// The half-board services of one day and cycle, one bit per service.
struct TypeInfosDP {
    uint32_t ServicesLibres = 0;
    uint32_t ServicesNonPleins = 0;
    uint32_t ServicesPrioritaires = 0;
};

struct TypeLimitesDJ {
    uint32_t FinMatin = 0;
    uint32_t DebutSoir = 0;
};

struct TypeDJEmpietees {
    uint32_t NbPlacesMatinPlusTrous = 0;
    uint32_t NbPlacesMatin = 0;
    uint32_t NbPlacesJokerMatin = 0;
    uint32_t NbPlacesJoker = 0;
    uint32_t NbPlacesJokerSoir = 0;
    uint32_t NbPlacesSoirPlusTrous = 0;
    uint32_t NbPlacesSoir = 0;
    uint32_t NbPlacesJourneePlusTrous = 0;
    uint32_t NbPlacesJournee = 0;
};

// The half-day limits of one day and cycle.
struct TypeInfosDJ {
    TypeLimitesDJ DJAvant;
    std::vector<TypeLimitesDJ> DJApres;
    std::vector<TypeDJEmpietees> DJEmpietees;
};

// The names the constraints use for these records.
using TypeLimitesDemiJournees = TypeLimitesDJ;
using TypeInfoDJ = TypeInfosDJ;
using TypeInfoDP = TypeInfosDP;

constexpr uint32_t NombreJoursContexte = 21;

// The start places of a day where the evaluated course runs into one related course through
// one resource. Entry q is start place q of the day.
struct TypePlacesOuCousinGenant {
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroCousin = 0;
    const TypeDomaine *Genants = nullptr;
    int32_t NombreGenants = 0;

    TypeDomaine Genant(int32_t APlaceDuJour) const {
        return APlaceDuJour >= 0 && APlaceDuJour < NombreGenants ? Genants[APlaceDuJour]
                                                                 : TypeDomaine();
    }
};

// The places in the way of one evaluation, by (cousin, genre, resource): a flat sorted store
// owned by the context, outside any base, so that nothing of it enters a journal. Its
// memory is kept from one evaluation to the next.
class TPlacesOuCousinGenant {
public:
    explicit TPlacesOuCousinGenant(int32_t APlacesParJour) : FPlacesParJour(APlacesParJour) {}

    void Vider();
    int32_t Count() const { return int32_t(FCles.size()); }
    // The domains of a new record, all empty; nil when the key is held already (the first
    // record of a key is kept).
    TypeDomaine *Ajouter(uint32_t ACousin, TypeGenreRessource AGenre, uint32_t ARessource);
    // Nil when none.
    const TypeDomaine *Trouver(uint32_t ACousin, TypeGenreRessource AGenre,
                               uint32_t ARessource) const;
    // In key order.
    TypePlacesOuCousinGenant Enregistrement(int32_t AIndice) const;

private:
    struct TCle {
        uint32_t Cousin;
        uint32_t Genre;
        uint32_t Ressource;
        uint32_t Bloc;
        friend bool operator<(const TCle &A, const TCle &B) {
            if (A.Cousin != B.Cousin) return A.Cousin < B.Cousin;
            if (A.Genre != B.Genre) return A.Genre < B.Genre;
            return A.Ressource < B.Ressource;
        }
    };
    int32_t FPlacesParJour;
    std::vector<TCle> FCles;
    std::vector<TypeDomaine> FBlocs;
};

// The context of a course evaluation: the effective date, the father-and-child situation,
// the mask, the related courses in the way and the constraints' scratch tables per day and
// cycle. Made once per constraint set and reused: ViderInfosDJ and ViderInfosDP clear only
// the cycles written since their last clear.
class TContexteContraintesCours : public TContexteContraintes {
public:
    TContexteContraintesCours(TBaseViVur &ABase, bool APourSubstitut);
    ~TContexteContraintesCours() override;

    std::unique_ptr<TContexteContraintes> Cloner() const override;
    // The store of places in the way, the mask and the cousins to ignore are shared; the
    // room counts, GroupeSalles and CustomDbg are not copied.
    void CopierDans(TContexteContraintes &ACible) const override;

    TBaseViVur &Base() const { return FBase; }
    const TypeDateEffet &DateEffet() const { return FDateEffet; }
    void SetDateEffet(const TypeDateEffet &ADateEffet) { FDateEffet = ADateEffet; }

    bool JourEstAEvaluer(uint32_t AJour) const {
        return !AvecOption(oeAvecPlaceUnique) || AJour == CoursAEvaluerPlus.JourUnique;
    }
    bool JourDeLaPlaceEstAEvaluer(uint32_t APlace) const {
        return !AvecOption(oeAvecPlaceUnique) ||
               (InfoBase.PlacesParJour &&
                APlace / InfoBase.PlacesParJour == CoursAEvaluerPlus.JourUnique);
    }
    uint32_t PlaceVraieCousin(const TypeCours &ACours) const;
    TypeDomaine DomaineVraiCousin(const TypeCours &ACours) const;

    // The scratch tables; a day from 0 to 20, a cycle from 1 to 62 (others raise ERangeError).
    TypeInfosDP &InfosDP(uint32_t AJour, uint32_t ACycle);
    const TypeInfosDP &InfosDP(uint32_t AJour, uint32_t ACycle) const;
    TypeInfosDJ &InfosDJ(uint32_t AJour, uint32_t ACycle);
    const TypeInfosDJ &InfosDJ(uint32_t AJour, uint32_t ACycle) const;
    void ViderInfosDJ();
    void ViderInfosDP();

    // The cliques of each working day, computed on their first read; nil when none were
    // given (every course then counts in one clique). Clones share them.
    const TCliquesParJour *CliquesParJour() const { return FCliquesParJour.get(); }
    void SetCliquesParJour(std::shared_ptr<const TCliquesParJour> ACliques) {
        FCliquesParJour = std::move(ACliques);
    }

    void OuvrirPlacesOuCousinGenant();
    void FermerPlacesOuCousinGenant();
    bool GerePlacesOuCousinGenant() const { return FTablePlacesOuCousinGenant != nullptr; }
    const TPlacesOuCousinGenant *TablePlacesOuCousinGenant() const {
        return FTablePlacesOuCousinGenant.get();
    }
    // Computes once the start places of the day where the evaluated course runs into the
    // related course ACousin through the resource of ARelation. Nothing without an open store;
    // a key computed already is kept as it was.
    void RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
        const TypeRelationCoursRessource &ARelation, uint32_t ACousin, bool AAvecParties);
    // Nil when none is stored.
    const TypeDomaine *GetPlacesGenantesPourRelationCoursCousinEtCours(uint32_t ARelation,
                                                                       uint32_t ACours) const;
    // The part of ADomaine over which the evaluated resource is linked to the relation's
    // resource; ADomaine itself for a relation of neither a class nor a class part.
    TypeDomaine DomaineLienStdRcr(uint32_t ARelation, uint32_t AJour, TypeDomaine ADomaine) const;
    TypeDomaine DomaineLienStdRcrMemeJour(uint32_t ARelation, TypeDomaine ADomaine) const {
        return DomaineLienStdRcr(ARelation, UINT32_MAX, ADomaine);
    }

    // A related course as every constraint of a level sees it: its relation and course rows,
    // the places in the way of the pair and the weeks it counts over the level's domain.
    struct TypeCousinPrepare {
        uint32_t Relation;
        const TypeRelationCoursRessource *RelationCousin;
        const TypeCours *Cousin;
        const TypeDomaine *Genants;
        TypeDomaine Domaine;
    };
    // The cousins of ACousins over ADomaine as the last constraint to read them left them, nil
    // when another list, domain or evaluation came since: the constraints of one level read the
    // same rows and cut the same weeks for each cousin. No row is written meanwhile.
    const std::vector<TypeCousinPrepare> *CousinsPrepares(const TCardinalDynArray &ACousins,
                                                          TypeDomaine ADomaine) const {
        return FCousinsPreparesValides && ACousins.constData() == FCousinsPreparesDe &&
                       ACousins.size() == FNombreCousinsPrepares &&
                       ADomaine == FDomaineCousinsPrepares
                   ? &FCousinsPrepares
                   : nullptr;
    }
    // The list to fill, emptied; nil outside a level and while a constraint walks it (the
    // caller then fills its own).
    std::vector<TypeCousinPrepare> *ListeCousinsAPreparer() {
        if (FLecteursCousins > 0 || FNiveauxCousins <= 0) return nullptr;
        FCousinsPreparesValides = false;
        FCousinsPrepares.clear();
        return &FCousinsPrepares;
    }
    // The list filled whole for ACousins over ADomaine.
    void ValiderCousinsPrepares(const TCardinalDynArray &ACousins, TypeDomaine ADomaine) {
        FCousinsPreparesDe = ACousins.constData();
        FNombreCousinsPrepares = ACousins.size();
        FDomaineCousinsPrepares = ADomaine;
        FCousinsPreparesValides = true;
    }
    // Around a walk of the list.
    void DebuterLectureCousins() { ++FLecteursCousins; }
    void FinirLectureCousins() { --FLecteursCousins; }
    // Called wherever what they hold may change: a new resource or level, new places in the
    // way, a new evaluation.
    void OublierCousinsPrepares() { FCousinsPreparesValides = false; }
    void OuvrirNiveauCousins() override {
        ++FNiveauxCousins;
        OublierCousinsPrepares();
    }
    void FermerNiveauCousins() override {
        --FNiveauxCousins;
        OublierCousinsPrepares();
    }

    TypeCoursAEvaluerPlus CoursAEvaluerPlus;
    TypeEnsembleCardinal NumerosMatieresAEvaluer;
    int32_t NbOccurrencesRessourceNecessaires = 0;
    bool AvecViolationsPotentielles = false;
    TTableauIndices *NumerosCousinsAIgnorer = nullptr;
    TypeDomaine DomaineCousinAIgnorer;
    const bool PourSubstitut;
    TAssociationCardinalCardinal NbOccurrencesSallesNecessairesPrecalculees;
    int32_t IncrementNbSallesNecessaire = 0;
    uint32_t GroupeSalles = 0;
    int32_t CustomDbg = 0;

private:
    static size_t Cellule(uint32_t AJour, uint32_t ACycle);
    void ExaminerCousin(const TypeCours &ACousin, const TypeRelationCoursRessource &ARelation,
                        bool AAvecParties, TypeDomaine *AGenants) const;
    void Comparer(uint32_t AEvalue, const TypeCours &AKandidat,
                  const TypeRelationCoursRessource &ARelation, bool AAvecParties,
                  TypeDomaine *AGenants) const;
    bool RessourceEvalueeDans(uint32_t ACours, bool AAvecParties) const;
    // The part of ADomaine over which two classes or class parts share pupils.
    TypeDomaine DomaineLiaison(TypeGenreRessource AGenre1, uint32_t ANumero1,
                               TypeGenreRessource AGenre2, uint32_t ANumero2,
                               TypeDomaine ADomaine) const;

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    // Shared by the clones; FReservePlaces keeps the memory of the closed store for the next
    // opening.
    std::shared_ptr<TPlacesOuCousinGenant> FTablePlacesOuCousinGenant;
    std::shared_ptr<TPlacesOuCousinGenant> FReservePlaces;
    std::vector<TypeInfosDP> FInfosDP;
    std::vector<TypeInfosDJ> FInfosDJ;
    uint64_t FCyclesDP = 0;
    uint64_t FCyclesDJ = 0;
    std::shared_ptr<const TCliquesParJour> FCliquesParJour;
    std::vector<TypeCousinPrepare> FCousinsPrepares;
    const uint32_t *FCousinsPreparesDe = nullptr;
    qsizetype FNombreCousinsPrepares = 0;
    TypeDomaine FDomaineCousinsPrepares;
    bool FCousinsPreparesValides = false;
    int32_t FLecteursCousins = 0;
    int32_t FNiveauxCousins = 0;
};
