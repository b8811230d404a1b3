#pragma once

#include "school/types/GenreRessource.h"
#include "school/types/ListeNumerosEtDomainesCycle.h"
#include "school/types/RessourceEx.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/objets/AllocateurParBloc.h"
#include "core/objets/Interface.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class TBaseViVur;

// The symptoms of a place diagnosis, 79 values held in 80-bit sets. The first 48 are the
// TypeDiagnostic kinds of the same ordinals; the later ones that the calculation names are
// listed, the others are the council and meeting evaluations' own (their number stands for
// them).
enum class TypeSymptome : uint8_t {
    DiagAucun = 0,
    DiagVoeuCours = 1,
    DiagVoeuRessource = 2,
    DiagRepartitionQuinzaine = 3,
    DiagMaximumHoraireRessourceJourneeAB = 4,
    DiagMaximumHoraireRessourceMatinAB = 5,
    DiagMaximumHoraireRessourceSoirAB = 6,
    DiagMaximumHoraireRessourceMatinOuSoirAB = 7,
    DiagMaximumHoraireRessourceJourneeQ = 8,
    DiagMaximumHoraireRessourceMatinQ = 9,
    DiagMaximumHoraireRessourceSoirQ = 10,
    DiagMaximumHoraireRessourceMatinOuSoirQ = 11,
    DiagPlageHoraireGarantie = 12,
    DiagDemiJourneeTravaillee = 13,
    DiagSuccessionMatiere = 14,
    DiagMatieresIncompatiblesJournee = 15,
    DiagMatieresIncompatiblesMatin = 16,
    DiagMatieresIncompatiblesSoir = 17,
    DiagMatieresIncompatiblesMatinOuSoir = 18,
    DiagMatieresIncompatiblesDeuxJours = 19,
    DiagRecreation = 20,
    DiagMaximumHoraireMatiereJourneeAB = 21,
    DiagMaximumHoraireMatiereMatinAB = 22,
    DiagMaximumHoraireMatiereSoirAB = 23,
    DiagMaximumHoraireMatiereMatinOuSoirAB = 24,
    DiagMaximumHoraireMatiereJourneeQ = 25,
    DiagMaximumHoraireMatiereMatinQ = 26,
    DiagMaximumHoraireMatiereSoirQ = 27,
    DiagMaximumHoraireMatiereMatinOuSoirQ = 28,
    DiagIndisponibiliteSoupleClasse = 29,
    DiagIndisponibiliteSoupleProf = 30,
    DiagIndisponibiliteSoupleSalle = 31,
    DiagIndisponibiliteSoupleCours = 32,
    DiagPoidsPedagogiquesJournee = 33,
    DiagPoidsPedagogiquesMatin = 34,
    DiagPoidsPedagogiquesSoir = 35,
    DiagPoidsPedagogiquesMatinOuSoir = 36,
    DiagSitesIncompatiblesHeureTransition = 37,
    DiagSitesIncompatiblesDureeTrajet = 38,
    DiagSitesIncompatiblesNbTransitionsJour = 39,
    DiagDemiPensionPasDeService = 40,
    DiagDemiPensionMaximaDepasses = 41,
    DiagIndisponibiliteCours = 42,
    DiagChoixSemaineCours = 43,
    DiagIndisponibiliteDureRessource = 44,
    DiagPicOccupation = 45,
    DiagOccupeCoursPrioritaire = 46,
    DiagOccupe = 47,
    DiagOrdreHebdo = 48,
    DiagOccupeVerrouilleDure = 49,
    DiagProblemeSurSalle = 50,
    DiagPeriodeCloturee = 51,
    DiagIndisponibiliteEtablissement = 52,
    DiagHorsGrille = 53,
    DiagJourFerie = 61,
    DiagConseilOccupe = 68,
    DiagConseilOccupeVerrouille = 69,
    DiagConseilOccupeObligatoire_Evaluee = 70,
    DiagConseilOccupeObligatoire_Cousine = 71,
    DiagConseilIndisponible = 72,
    DiagConseilCoursGenant = 73,
    DiagConseilCoursGenantPrioritaire = 74,
    DiagConseilObligatoireCoursGenantPrioritaire = 75,
    DiagConseilNbMaxDepasse = 76,
    DiagConseilSitesIncompatiblesDureeTrajet = 77,
    DiagConseilNbJoursMaxDepasse = 78,
};
using TypeSymptomes =
    TEnsembleDe<TypeSymptome, TypeSymptome::DiagAucun, TypeSymptome::DiagConseilNbJoursMaxDepasse>;
inline constexpr int32_t KNombreSymptomes = 79;
// "[DiagVoeuCours, DiagOccupe]": the names of the members, a number for a symptom without one.
QString StrSymptomes(const TypeSymptomes &ASymptomes);

// A cell of a grid of days and time slots; invalid until set.
struct TypeCoordGrille {
    int32_t Jour = -1;
    int32_t Horaire = -1;
    bool EstInvalide() const { return Jour < 0 || Horaire < 0; }
    // By day, then slot: the empty coordinate (-1, -1) comes before every cell.
    friend constexpr auto operator<=>(const TypeCoordGrille &, const TypeCoordGrille &) = default;
};

// A grid of days and time slots whose cells are numbered day by day. It starts at
// CoordDebut, (0, 0) unless a rectangle inside a larger grid is meant (a single start
// place, the start places of a duration); a count of 0 makes it empty.
struct TypeGrille {
    int32_t NbJours = 0;
    int32_t NbHoraires = 0;
    TypeCoordGrille CoordDebut{0, 0};
    int32_t NbCases() const { return NbJours * NbHoraires; }
    bool EstVide() const { return NbJours <= 0 || NbHoraires <= 0; }
    // The last cell, inclusive.
    TypeCoordGrille CoordFin() const {
        return {CoordDebut.Jour + NbJours - 1, CoordDebut.Horaire + NbHoraires - 1};
    }
    bool ContientJour(int32_t AJour) const {
        return AJour >= CoordDebut.Jour && AJour - CoordDebut.Jour < NbJours;
    }
    bool Contient(const TypeCoordGrille &ACoord) const { return _Lineariser(ACoord) >= 0; }
    // -1 outside the grid.
    int32_t _Lineariser(const TypeCoordGrille &ACoord) const {
        const int32_t j = ACoord.Jour - CoordDebut.Jour, h = ACoord.Horaire - CoordDebut.Horaire;
        return ACoord.Jour < 0 || ACoord.Horaire < 0 || j < 0 || h < 0 || j >= NbJours ||
                       h >= NbHoraires
                   ? -1
                   : j * NbHoraires + h;
    }
};

class TRessourceEvaluee;
class TRessourceCousine;

// A cousin in the way at a place: its weeks and its contribution. Nodes come from the
// diagnosis's block allocator.
struct TInfoGenant {
    TypeDomaine Domaine;
    uint32_t NumeroCousin = 0; // 0: the evaluated item itself
    int32_t Contribution = 0;
    TInfoGenant *InfoSuivante = nullptr;
};

// What one symptom says at a place: for the item itself (Ressource nil) or one of its
// resources, on which weeks, and the cousins in the way.
struct TypeElementDiagnostic {
    TRessourceEvaluee *Ressource = nullptr;
    TypeSymptome Symptome = TypeSymptome::DiagAucun;
    TypeDomaine Domaine;
    int32_t NombreGenants = 0;
    TRessourceCousine *RessourceCousine = nullptr;
    TInfoGenant *InfoGenants = nullptr;

    void InitPourRessource(TypeSymptome ASymptome, TRessourceEvaluee *ARessource,
                           TypeDomaine ADomaine);
    void InitPourCours(TypeSymptome ASymptome, TypeDomaine ADomaine);
    static TypeElementDiagnostic CreatePourRessource(TypeSymptome ASymptome,
                                                     TRessourceEvaluee *ARessource,
                                                     TypeDomaine ADomaine);
    static TypeElementDiagnostic CreatePourCours(TypeSymptome ASymptome, TypeDomaine ADomaine);
    // One entry per cousin in the way, in list order: its number (AMonNumero for 0), its
    // weeks and its contribution.
    TypeNumerosEtDomainesCycle GetGenants(uint32_t AMonNumero) const;
};
using TypeListeDiagnostics = std::vector<TypeElementDiagnostic>;

// A kinship: the evaluated resource and a cousin resource that a related item occupies at
// a place, with the weeks where the cousin stands (every day, the same day, or per day).
class TCousinage {
public:
    virtual ~TCousinage() = default;

    TRessourceEvaluee *RessourceEvaluee = nullptr;
    TRessourceCousine *RessourceCousine = nullptr;
    int32_t DureeCousin = 0;
    TypeCoordGrille CoordCousin;
    TypeDomaine DomaineCousinageTousJours;
    TypeDomaine DomaineCousinageMemeJour;
    std::vector<TypeDomaine> DomaineCousinageParJour; // empty: none per day

    // FNumeroCousin, or AMonNumero when the cousin is the evaluated item itself.
    uint32_t NumeroCousin(uint32_t AMonNumero) const {
        return FNumeroCousin ? FNumeroCousin : AMonNumero;
    }
    void SetNumeroCousin(uint32_t ANumero) { FNumeroCousin = ANumero; }
    TypeDomaine GetDomaineCousinage(int32_t AJour) const;

protected:
    uint32_t FNumeroCousin = 0;
};

enum TypeDependanceCousinage : uint8_t {
    cFixe,
    cSynchrone,
    cSynchroneSelf,
    cHorsDomaine,
    cHorsDomaineSelf,
    cNonPlace
};
using TypeDependancesCousinages = TEnsembleDe<TypeDependanceCousinage, cFixe, cNonPlace>;
enum TypeCategorieCousinage : uint8_t { cParSuperposition, cParOccurrences };

// The base of the cousin resources.
class TRessourceCousine {
public:
    virtual ~TRessourceCousine() = default;
};

// A resource under evaluation and its kinships, one list per dependence; only the
// dependences it accepts are kept. It does not own its kinships.
class TRessourceEvaluee {
public:
    virtual ~TRessourceEvaluee() = default;
    virtual TypeCategorieCousinage GetCategorie() const = 0;
    virtual bool CouvertePar(const TRessourceCousine *ACousine) const = 0;

    // False for a dependence not accepted, and, except out of domain, for a kinship with
    // neither same-day nor per-day weeks.
    bool DeclarerCousinage(TCousinage *ACousinage, TypeDependanceCousinage ADependance);
    const std::vector<TCousinage *> &GetCousinages(TypeDependanceCousinage ADependance) const {
        return FCousinages[ADependance];
    }
    void AjouterDependancesCousinages(TypeDependancesCousinages ADependances) {
        FDependencesCousinage = FDependencesCousinage + ADependances;
    }
    TypeDependancesCousinages DependancesCousinages() const { return FDependencesCousinage; }
    void ClearCousinages();

protected:
    std::array<std::vector<TCousinage *>, 6> FCousinages;
    TypeDependancesCousinages FDependencesCousinage;
};

// The diagnosis of one place: its elements by value, the symptoms present, the weeks still
// to diagnose and the cousins in the way (allocator-backed lists). The evaluation it
// depends on is held while declared.
class TDiagnosticPlace {
public:
    TDiagnosticPlace(TypeDomaine ADomaineInitial, bool AAvecRessourcesCousines);
    virtual ~TDiagnosticPlace();
    TDiagnosticPlace(const TDiagnosticPlace &) = delete;
    TDiagnosticPlace &operator=(const TDiagnosticPlace &) = delete;

    virtual void Clear();
    virtual bool Complet() const { return FDomaineDiag.EstVide(); }
    // Only wishes (or nothing) at the place.
    virtual bool PlacePossible() const;
    // Its index.
    virtual int32_t Ajouter(const TypeElementDiagnostic &AElement);
    virtual void AjouterGenant(int32_t AIndice, uint32_t ANumeroCousin, TypeDomaine ADomaine,
                               int32_t AContribution);
    virtual void SetSymptomeHorsGrille(TypeDomaine ADomaine);
    virtual TypeDomaine DomaineDesSymptomes(const TypeSymptomes &ASymptomes) const;
    virtual QString Dump() const { return StrSymptomes(FSymptomes); }
    virtual uint8_t CategoriserSymptomes(const TypeSymptomes &ASymptomes) const = 0;
    virtual bool CategorieNonForcable(uint8_t ACategorie) const = 0;

    // Held until Clear, destruction or the next declaration.
    void DeclarerDependance(const TPtr<IInterface> &AEvaluation) { FEvaluation = AEvaluation; }
    int32_t AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage &ACousinage,
                                       TypeDomaine ADomaine);
    int32_t AjouterCousinageMemeJour(TypeSymptome ASymptome, const TCousinage &ACousinage);
    // The symptoms of the elements holding the cycle (none above 63).
    TypeSymptomes TousSymptomes(uint32_t ACycle) const;
    uint8_t CategoriserSymptomesSemaine(uint32_t ACycle) const {
        return CategoriserSymptomes(TousSymptomes(ACycle));
    }
    TypeListeDiagnostics TousElements() const { return FElements; }
    // The same without a copy, for the callers that read every place.
    const TypeListeDiagnostics &Elements() const { return FElements; }
    const TypeSymptomes &Symptomes() const { return FSymptomes; }
    TypeDomaine DomaineDiag() const { return FDomaineDiag; }
    void SetDomaineDiag(TypeDomaine ADomaine) { FDomaineDiag = ADomaine; }

private:
    TAllocateurParBloc FAllocateurGenants;
    std::vector<TInfoGenant *> FGenants;
    TPtr<IInterface> FEvaluation;
    TypeListeDiagnostics FElements;
    TypeSymptomes FSymptomes;
    TypeDomaine FDomaineInitial;
    TypeDomaine FDomaineDiag;
    bool FAvecRessourcesCousines;
};

// The value of a place, compared by the evaluations that define it.
class TValeurPlace {
public:
    virtual ~TValeurPlace() = default;
    virtual void Clear() = 0;
    // Below 0 when this place is worse than the other.
    virtual int32_t Comparer(const TValeurPlace &AAutre) const = 0;
    virtual QString Dump() const = 0;
};

// The weeks of each (resource, symptom).
class TDomaineParSymptomeEtRessource
    : public std::map<std::pair<TRessourceEvaluee *, TypeSymptome>, TypeDomaine> {
public:
    void AddEltDiag(const TypeElementDiagnostic &AElement);
    static void CoupleToEltDiag(const value_type &AEntree, TypeElementDiagnostic &AElement);
};

enum TypeAcceptationCycle : uint8_t {
    cCycleAccepte,
    cCycleRefuseSouple,
    cCycleRefuseDur,
    cCycleRefuseSaturation
};
struct TypeValeurCycle {
    int32_t ValReduite = 0;
    uint8_t Categorie = 0;
};

// Chooses the weeks of an evaluation cycle by cycle.
class TEvaluateurDomaine {
public:
    virtual ~TEvaluateurDomaine() = default;
    virtual void Initialiser(const TypeCoordGrille &, TypeDomaine) {}
    virtual void Finaliser() {}
    // AValeur is in-out: an evaluator may raise its category.
    virtual void ContribuerCycle(uint32_t ACycle, TypeValeurCycle &AValeur) = 0;
    virtual TypeAcceptationCycle AccepterCycle(uint32_t ACycle, bool AAvecResidu,
                                               TypeDomaine &ADomaineEnPlus) = 0;
    virtual void CompleterDiagnosticToutRefuseCauseResidu(TypeDomaine) {}
};
using TypeEvaluateursDomaines = std::vector<TEvaluateurDomaine *>;

// --- the council forms ---

class TRessourceConseil : public TRessourceCousine {
public:
    void Initialiser(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
        FGenreEx = AGenre;
        FNumero = ANumero;
    }
    TypeGenreRessourceEx GenreEx() const { return FGenreEx; }
    uint32_t Numero() const { return FNumero; }

private:
    TypeGenreRessourceEx FGenreEx{};
    uint32_t FNumero = 0;
};

class TRessourceEvalueeConseil : public TRessourceEvaluee {
public:
    void Initialiser(const TRessourceConseil &ARessource, bool AEstObligatoire);
    TypeCategorieCousinage GetCategorie() const override { return cParSuperposition; }
    // The same genre and number.
    bool CouvertePar(const TRessourceCousine *ACousine) const override;
    TypeGenreRessourceEx GenreEx() const { return FGenreEx; }
    uint32_t Numero() const { return FNumero; }
    bool EstObligatoire() const { return FEstObligatoire; }

private:
    TypeGenreRessourceEx FGenreEx{};
    uint32_t FNumero = 0;
    bool FEstObligatoire = false;
};

class TCousinageConseil : public TCousinage {
public:
    // The weeks go to every day and to the same day, none per day.
    void Initialiser(TBaseViVur *ABase, TRessourceEvaluee *ARessourceEvaluee,
                     TRessourceCousine *ARessourceCousine, uint32_t ANumeroCousin,
                     int32_t ADureeCousin, const TypeCoordGrille &ACoordCousin,
                     TypeDomaine ADomaine, bool AEstCousineObligatoire, bool AEstCoursGenant);
    TRessourceEvalueeConseil *RessourceEvalueeConseil() const {
        return static_cast<TRessourceEvalueeConseil *>(RessourceEvaluee);
    }
    TBaseViVur *Base() const { return FBase; }
    bool EstCousineObligatoire = false;
    bool EstCoursGenant = false;

private:
    TBaseViVur *FBase = nullptr;
};

// --- per-place lists ---

struct TInfoPlace {
    TInfoPlace *FInfoSuivante = nullptr;
    uint32_t Reference = 0;
    const TCousinage *Cousinage = nullptr;
    TypeDomaine Domaine;
};

// One list of references per cell of a grid, nodes from a block allocator.
class TInfosParPlace {
public:
    explicit TInfosParPlace(const TypeGrille &AGrille);
    virtual ~TInfosParPlace() = default;
    TInfosParPlace(const TInfosParPlace &) = delete;
    TInfosParPlace &operator=(const TInfosParPlace &) = delete;

    // Nil outside the grid.
    TInfoPlace *GetInfo(const TypeCoordGrille &ACoord) const;
    int32_t NombreInfos(const TypeCoordGrille &ACoord) const;
    void AjouterReferenceSurDomaine(const TypeCoordGrille &ACoord, uint32_t AReference,
                                    const TCousinage *ACousinage, TypeDomaine ADomaine);
    const TypeGrille &Grille() const { return FGrille; }

protected:
    struct TEntree {
        TInfoPlace *Tete = nullptr;
        int32_t Nombre = 0;
    };
    TInfoPlace *NouvelleInfo(uint32_t AReference, const TCousinage *ACousinage,
                             TypeDomaine ADomaine);

    TypeGrille FGrille;
    TAllocateurParBloc FAllocateur;
    std::vector<TEntree> FInfosLookup;
};

// The lists sorted by increasing reference, without duplicates.
class TDomaineParIdParPlace : public TInfosParPlace {
public:
    using TInfosParPlace::TInfosParPlace;
    // The weeks now held for the identifier (the domain itself outside the grid).
    TypeDomaine AjouterDomaine(const TypeCoordGrille &ACoord, uint32_t AIdentifiant,
                               TypeDomaine ADomaine);
    TypeDomaine GetDomaine(const TypeCoordGrille &ACoord, uint32_t AIdentifiant) const;
    TypeNumerosEtDomainesCycle GetNumerosEtDomaines(const TypeCoordGrille &ACoord) const;
};

// One value per cell; reads outside the grid give the default, writes there do nothing.
template <class T> struct TypeTrucParPlace {
    TypeGrille FGrille;
    std::vector<T> FVals;
    void Init(const TypeGrille &AGrille) {
        FGrille = AGrille;
        FVals.assign(size_t(std::max(0, AGrille.NbCases())), T{});
    }
    T Lire(const TypeCoordGrille &ACoord) const {
        const int32_t i = FGrille._Lineariser(ACoord);
        return i < 0 ? T{} : FVals[size_t(i)];
    }
    void Ecrire(const TypeCoordGrille &ACoord, T AValeur) {
        const int32_t i = FGrille._Lineariser(ACoord);
        if (i >= 0) FVals[size_t(i)] = AValeur;
    }
};
