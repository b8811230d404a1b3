#pragma once

// The room instance of the solver's tree search: a step gives one course-resource relation of
// kind room another room of the optimised group, displacing back to their group the relations
// that hold that room at the same time, which the search must then place in turn. A step never
// moves a course in time. Each applied step leaves one transaction open, nested in the one of
// the step before it, for the search to keep or roll back.

#include "calc/resolution/Squelette.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/types/DateEffet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TBaseViVur;
struct IServiceCours;
struct IServiceCoursBasNiveau;
struct ITracable;
struct TypeCours;
struct TypeRelationCoursRessource;

// Where a relation goes and whom it displaces.
struct TypeAffectationSalle {
    uint32_t Salle = 0;
    // The sort key of the candidate; no part of what the placement is.
    uint32_t PrioriteSalle = 0;
    // In the order they are sent back to their group.
    TCardinalDynArray RcrsGenantes;

    friend bool operator==(const TypeAffectationSalle &A, const TypeAffectationSalle &B) {
        return A.Salle == B.Salle && A.RcrsGenantes == B.RcrsGenantes;
    }
};

using IReplacementSalle = IReplacement<TypeAffectationSalle>;

struct TypeOptionsPasseSalle {
    int32_t MaxDepose = 0;
    // Relations that keep their room; none when empty.
    std::function<bool(uint32_t ANumeroRcr)> ProtegerRcr;
};

// Called before each candidate enumeration at a depth of 1 or more.
using TProcAdapterOptions =
    std::function<void(TypeProfondeur AProfondeur, TypeOptionsPasseSalle &AOptions)>;

class TPlaceurOptimSalle : public IPlaceurResoluteur<TypeAffectationSalle> {
public:
    // ENotSupportedException when the base is not held in exclusive mode; nothing is made.
    static std::unique_ptr<TPlaceurOptimSalle>
    Creer(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t AGroupe,
          std::function<bool(uint32_t)> AProtegerRcr, TProcAdapterOptions AAdapterOptions,
          TypeDomaine ADomaine);
    ~TPlaceurOptimSalle() override;

    IReplacementSalle SituationInitiale(uint32_t ARcr) override;
    // Automatic tasks, display notices, split-course compaction and interface caches are
    // held from Debut to Fin.
    void Debut() override;
    void Fin() override;
    TPtr<ITransactionBase> Poser(uint32_t ARcr, const TypeAffectationSalle &APlacement,
                                 uint32_t &AFractionne, bool &AFractionneAPlacer) override;
    // The rooms of the relation's own group (or of the group it stands on), by priority then
    // number; never one that a protected or already moved relation holds at the time; at
    // depth -1 only free ones.
    std::unique_ptr<IEnumerateurPlacements<TypeAffectationSalle>>
    EnumererPlacements(uint32_t ARcr, const TypeEnsembleCardinal &ADejaPlaces,
                       const TypeAffectationSalle &APlacementCourant,
                       TypeProfondeur AProfondeur) override;
    // The relation of the longest course, the first of equals.
    uint32_t ChoisirCours(const TCardinalDynArray &ARcrs) override;
    bool PlacementsEquivalents(const TypeAffectationSalle &, const TypeAffectationSalle &,
                               QString &) override {
        return false;
    }
    bool BlocageTardif() override { return true; }
    void SelectionnerCache(uint32_t, int32_t) override {}
    // "rcr %u (crs %u)".
    QString DescriptionCours(uint32_t ARcr) override;
    // "B12 (12) réaffectant rcr 40 (crs 7), rcr 41 (crs 9)".
    QString DescriptionPlacement(const TypeAffectationSalle &APlacement) override;
    TCardinalDynArray GetGenants(const TypeAffectationSalle &APlacement) override {
        return APlacement.RcrsGenantes;
    }
    bool MemePlacement(const TypeAffectationSalle &A, const TypeAffectationSalle &B) override {
        return A == B;
    }
    TypeAffectationSalle PlacementDeDepose(const TypeAffectationSalle &) override { return {}; }

    // Gives ARcr the room ASalle (0: back to the group of its room) in a committed inner
    // transaction; false, with nothing left in the base, for a move outside the group, a
    // father course, a course that cannot be split over the weeks or a room not free.
    bool AffecterSalle(uint32_t ARcr, uint32_t ASalle);
    // The group's rooms, sub-groups replaced by their rooms, in member order.
    const TCardinalDynArray &SallesDuGroupe() const { return FSallesDuGroupe; }
    TypeOptionsPasseSalle &Options() { return FOptions; }
    uint32_t PrioriteDansGroupe(uint32_t ASalle) const;
    // Imposed or placed.
    static bool EstCoursPlace(const TypeCours &ACours);

private:
    TPlaceurOptimSalle(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t AGroupe,
                       std::function<bool(uint32_t)> AProtegerRcr,
                       TProcAdapterOptions AAdapterOptions, TypeDomaine ADomaine);
    TypePlaceEtDuree PlaceDeRcr(const TypeRelationCoursRessource &ARcr) const;
    bool SalleLibre(const TypeRelationCoursRessource &ARcr) const;
    bool AutreFilsDansSalle(uint32_t APere, uint32_t ACours, uint32_t ASalle) const;
    bool PereEnSurplus(uint32_t APere, uint32_t ASalle) const;
    void MajPere(uint32_t APere, uint32_t ACours, uint32_t AAncienne, uint32_t ANouvelle);
    void Tracer(const QString &ALigne) const;

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    uint32_t FGroupe;
    TypeOptionsPasseSalle FOptions;
    TProcAdapterOptions FAdapterOptions;
    TypeDomaine FDomaine;
    TPtr<IServiceCoursBasNiveau> FServiceBasNiveau;
    TPtr<IServiceCours> FServiceCours;
    TCardinalDynArray FSallesDuGroupe;
    TPtr<ITracable> FTraceur;
};
