#pragma once

#include "calc/resolution/EvaluationCours.h"
#include "calc/resolution/PlacementVuz.h"
#include "calc/resolution/Squelette.h"

#include "core/conteneurs/AssociationCardinalInt64.h"
#include "core/objets/Interface.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"

#include <functional>
#include <memory>
#include <vector>

class TBaseViVur;
class TDiagnostics;
class TValeursPlacesAssouplies;
struct ICoursComplices;
struct IServiceSubstitut;

enum TypeHeuristiquesResoluteur : uint8_t {
    cHeuristiqueSautPlace,
    cHeuristiqueIndirectsJour,
    cHeuristiqueBlocageTardif
};

// A place imposed by the user; Place 4294967295 means none.
struct TypePlaceForcee {
    uint32_t Place = 4294967295u;
    TypeGenrePeriode Freq = TypeGenrePeriode::SemaineQ;
    bool ForcerContraintes = false;
};

struct TypeOptionsResolCours {
    bool FractionnerCoursFixes = false;
    TypeDiagnostics DiagnosticsAIgnorer;
    // At most this many courses removed for one placement; 0: free places only.
    int32_t MaxDepose = 0;
    uint8_t Heuristiques = 0; // bits of TypeHeuristiquesResoluteur
    TypePlaceForcee PlaceForcee;
    bool AvecHeuristique(TypeHeuristiquesResoluteur AH) const { return Heuristiques & (1u << AH); }
};

// The caller's tuning of the options per depth and number of courses of the branch.
using TProcAdapterOptions =
    std::function<void(int32_t AProfondeur, int32_t ANbCours, TypeOptionsResolCours &AOptions)>;

enum TypeVerifPlacement : uint8_t {
    cVerifInutile,
    cVerifSeulementPicOccup,
    cVerifSeulementGenantsNonGeres,
    cVerifTousDiags
};

// A candidate with its sort keys.
struct TypeTriPlacement {
    TypePlacementVuz Placement;
    int32_t NbGenants = 0;
    bool EstAssouplie = false;
    int32_t Valeur = 0;
    TypeVerifPlacement BesoinEvalVerif = cVerifInutile;
    bool IndirectsCherches = false;
};
// Negative: L first. Fewer removals, no relaxation (when L removes nothing), higher value,
// less to verify, earlier place, earlier week kind, then the removed courses.
int32_t ComparerTriPlacement(const TypeTriPlacement &L, const TypeTriPlacement &R);

// What the placer counted over a run, for the benchmarks and the closing figures.
struct TypeCompteursPlaceur {
    int64_t Evaluations = 0;
    int64_t EvaluationsEnCache = 0;
    int64_t Verifications = 0;
    int64_t Transactions = 0;
    int64_t Placements = 0;
    int64_t Deposes = 0; // courses removed by accepted placements
    int64_t Refus = 0;
};

// The course placer of the search skeleton: places and removes courses through the course
// service, chooses the most urgent course of a branch, builds and orders its candidate
// places and checks each lazily when the search reaches it. Every trial removal runs inside
// a base transaction that is rolled back.
class TPlaceurResoluteurCours : public IPlaceurResoluteur<TypePlacementVuz> {
public:
    TPlaceurResoluteurCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                            TypeDomaine ADomaine, bool AFractionnerCoursFixes,
                            TProcAdapterOptions AAdaptateur, bool ASansCacheEvaluation);
    ~TPlaceurResoluteurCours() override;

    IReplacement<TypePlacementVuz> SituationInitiale(uint32_t ACours) override;
    void Debut() override;
    void Fin() override;
    TPtr<ITransactionBase> Poser(uint32_t ACours, const TypePlacementVuz &APlacement,
                                 uint32_t &AFractionne, bool &AFractionneAPlacer) override;
    std::unique_ptr<IEnumerateurPlacements<TypePlacementVuz>>
    EnumererPlacements(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                       const TypePlacementVuz &APlacementCourant,
                       TypeProfondeur AProfondeur) override;
    uint32_t ChoisirCours(const TCardinalDynArray &ACours) override;
    bool PlacementsEquivalents(const TypePlacementVuz &A, const TypePlacementVuz &B,
                               QString &ARaison) override;
    bool BlocageTardif() override;
    void SelectionnerCache(uint32_t ACours, int32_t APosition) override;
    QString DescriptionCours(uint32_t ACours) override;
    QString DescriptionPlacement(const TypePlacementVuz &APlacement) override;
    TCardinalDynArray GetGenants(const TypePlacementVuz &APlacement) override;
    bool MemePlacement(const TypePlacementVuz &A, const TypePlacementVuz &B) override;
    TypePlacementVuz PlacementDeDepose(const TypePlacementVuz &APlacement) override;

    TypeOptionsResolCours &Options() { return FOptions; }
    const TypeCompteursPlaceur &Compteurs() const { return FCompteurs; }
    TypeDomaine Domaine() const { return FDomaine; }

    // Removes the courses over their calculation weeks; false on a refusal.
    bool DeposerGenants(const TCardinalDynArray &AGenants);
    // Checks a candidate inside a rolled-back transaction: true when it holds, with its value.
    bool Verifier(uint32_t ACours, TypeTriPlacement &ACandidat);

private:
    class TEnumeratorPlacement;

    TypeDomaine DomaineRecherche(uint32_t ACours) const;
    void Generer(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                 const TypePlacementVuz &APlacementCourant, TypeProfondeur AProfondeur,
                 std::vector<TypeTriPlacement> &ACandidats);
    void EvaluerPlace(uint32_t ACours, uint32_t APlace, TypeGenrePeriode ASemaine,
                      TypeDomaine ADomaine, const TypeEnsembleCardinal &ADejaPlaces,
                      const TypePlacementVuz &APlacementCourant, bool ARestreint,
                      std::vector<TypeTriPlacement> &ACandidats);
    void ChercherIndirects(uint32_t ACours, TypeTriPlacement ACandidat, int32_t ABudget,
                           const TypeEnsembleCardinal &ADejaPlaces,
                           std::vector<TypeTriPlacement> &ACandidats);
    uint32_t PereOuLuiMeme(uint32_t ACours) const;
    TPtr<ITransactionBase> DebuterTransaction(bool AFlag);
    TPtr<IServiceSubstitut> ServiceSubstitut() const;

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    TypeDomaine FDomaine;
    TypeOptionsResolCours FOptions;
    TProcAdapterOptions FAdaptateur;
    std::unique_ptr<TValeursPlacesAssouplies> FValeurs;
    std::unique_ptr<TValeursPlacesAssouplies> FValeursCours;
    uint32_t FCoursDesValeurs = 0;
    bool FValeursACalculer = true;
    bool FAvecCaches;
    std::vector<TPtr<TAssociationCardinalInt64>> FCaches;
    int32_t FIndiceCache = 0;
    TPtr<ICoursComplices> FCoursComplices;
    TypeDomaine FDomaineEvaluation;
    std::unique_ptr<TDiagnostics> FDiagnostics;
    TypeCompteursPlaceur FCompteurs;
};
