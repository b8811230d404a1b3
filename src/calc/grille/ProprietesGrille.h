#pragma once

#include "calc/grille/InfoGrilleDim.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleString.h"
#include "core/graphisme/Couleurs.h"
#include "core/objets/Interface.h"
#include "core/proprietes/Proprietes.h"
#include "core/socle/ClasseFinalisable.h"
#include "school/types/ParametresSelonPays.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <span>

class TBaseViVur;
class TStream;

// The grid family a display question is about.
enum TypePropDeGrille : uint8_t {
    TPDG_Tav,
    TPDG_TavAHDBC,
    TPDG_TavCreneau,
    TPDG_TavFixe,
    TPDG_TavIndispo,
    TPDG_TavIndispoContraintes,
    TPDG_Planning,
    TPDG_PlanningSemaine,
    TPDG_PlanningJour,
    TPDG_PlanningAvecCumul,
    TPDG_PlanningCumul,
    TPDG_PlanningMultiCycleSemaine,
    TPDG_PlanningMultiCycleJour,
    TPDG_MiseEnAttente,
    TPDG_PlanningJourAccueil
};

enum TypeSalleAfficheePlanning : uint8_t { SAP_GroupedeSalles, SAP_SalledeGroupe, SAP_SalleSimple };

// A set of TypeSalleAfficheePlanning, stored as a one-byte set.
struct TypeSallesAfficheesPlanning {
    uint8_t Bits = 0;

    constexpr bool Contient(TypeSalleAfficheePlanning A) const { return Bits & (1u << A); }
    constexpr void Inclure(TypeSalleAfficheePlanning A) { Bits = uint8_t(Bits | (1u << A)); }
    static constexpr TypeSallesAfficheesPlanning Toutes() { return {0b111}; }
    friend constexpr bool operator==(TypeSallesAfficheesPlanning,
                                     TypeSallesAfficheesPlanning) = default;
};

enum TypePropCouleurGrille : uint8_t { TPCG_Fond, TPCG_Ligne };

// The dimensions of a grid, for SetDimensions.
struct TypeInfosDimensionnementGrille {
    QList<TypePlage> FPlages;
    TypeHoraire FHoraireDebut = 0;
    TypeHoraire FDuree = 0;
    QList<int32_t> FTranches;

    void IntegersEnPlages(std::span<const int32_t> AValeurs) {
        FPlages = QList<TypePlage>(AValeurs.begin(), AValeurs.end());
    }
    void IntegersEnTranches(std::span<const int32_t> AValeurs) {
        FTranches = QList<int32_t>(AValeurs.begin(), AValeurs.end());
    }
};

// The bands a planning grid shows; answered by the planning models.
struct IFournisseurTranchesPlanning : IInterface {
    TAV_GUID("{D919A903-2E50-4BD6-A175-807BABF04EAD}")
    virtual QList<int32_t> GetValeursTranches() = 0;
};

// What the display properties read of the school base: the sizes of its grid, the grids'
// mode and the calendar of the cycles.
class TBaseGrille {
public:
    virtual ~TBaseGrille();
    virtual int32_t GetPlacesParJour() = 0;
    virtual int32_t GetPlacesParSequence() = 0;
    virtual int32_t GetSequencesParJour() = 0;
    virtual int32_t GetJoursOuvresParCycle() = 0;
    // The working weekdays among the seven.
    virtual int32_t GetNbJoursOuvresSemaine() = 0;
    virtual TypeModeGrillesTav GetGrillesTavEnCycle() = 0;
    // Whether day AJour (from 0) of cycle ACycle (1 to 62) has a date; false outside.
    virtual bool JourDeCycleADate(int32_t ACycle, int32_t AJour) = 0;

    int32_t GetDernierePlaceJour() { return GetPlacesParJour() - 1; }
    int32_t GetDernierJourCycle() { return GetJoursOuvresParCycle() - 1; }
    bool EstEnCycleAvecFeries();
};

// The school base's grid block and calendar queries.
class TBaseGrilleViVur : public TBaseGrille {
public:
    explicit TBaseGrilleViVur(TBaseViVur &ABase) : FBase(ABase) {}
    int32_t GetPlacesParJour() override;
    int32_t GetPlacesParSequence() override;
    int32_t GetSequencesParJour() override;
    int32_t GetJoursOuvresParCycle() override;
    int32_t GetNbJoursOuvresSemaine() override;
    TypeModeGrillesTav GetGrillesTavEnCycle() override;
    bool JourDeCycleADate(int32_t ACycle, int32_t AJour) override;

private:
    TBaseViVur &FBase;
};

// The grid display properties of the whole program, with the memory of the names the user
// changed since it was last cleared (not saved with the bag). A setter remembers its name
// when the new value differs from what the getter answered (its default included). Getters
// answer the default for a value of another kind, as a file of another version may hold.
class TProprietesGrille : public TProprietes {
public:
    static constexpr TColor cCouleurFondStandard = TColor(0x00DCDBD9);
    static constexpr TColor cCouleurLigneStandard = TColor(0x00848484);

    void EffacerMemorisationPropsModifiees() { FPropsModifiees.Clear(); }
    bool EstModifiee(const QString &ANom) const { return FPropsModifiees.Contains(ANom); }
    const TypeEnsembleString &GetPropsModifiees() const { return FPropsModifiees; }

    // Planning.
    bool GetPlanningTrancheVerticale() const;
    void SetPlanningTrancheVerticale(bool AValeur);
    bool GetPlanningTrancheVerticaleJour() const;
    void SetPlanningTrancheVerticaleJour(bool AValeur);
    bool GetPlanningAffichageLibelleHoraire() const;
    void SetPlanningAffichageLibelleHoraire(bool AValeur);
    bool GetPlanningAffichageLibelleHoraireJour() const;
    void SetPlanningAffichageLibelleHoraireJour(bool AValeur);
    int32_t GetPlanningNbPlagesVisibles() const;
    void SetPlanningNbPlagesVisibles(int32_t AValeur);
    int32_t GetPlanningNbTranchesVisibles() const;
    void SetPlanningNbTranchesVisibles(int32_t AValeur);
    // A change of the first or last day drops a stored day list (unless AParJours: the list
    // sets them), so that the list follows the range.
    int32_t GetPlanningPremierJourOuvre() const;
    void SetPlanningPremierJourOuvre(int32_t AJour, bool AParJours = false);
    int32_t GetPlanningDernierJourOuvre(TBaseGrille &ABase) const;
    void SetPlanningDernierJourOuvre(TBaseGrille &ABase, int32_t AJour, bool AParJours = false);
    // Without a stored list, the days from the first to the last.
    QList<int32_t> GetPlanningJoursOuvres(TBaseGrille &ABase) const;
    // A list that differs is remembered, and a non-empty one sets the first and last day.
    void SetPlanningJoursOuvres(TBaseGrille &ABase, std::span<const int32_t> AJours);
    int32_t GetPlanningPlaceDebutJour() const;
    void SetPlanningPlaceDebutJour(int32_t AValeur);
    int32_t GetPlanningPlaceFinJour(TBaseGrille &ABase) const;
    void SetPlanningPlaceFinJour(TBaseGrille &ABase, int32_t AValeur);
    TypeSallesAfficheesPlanning GetPlanningSallesAffichees() const;
    // Not remembered.
    void SetPlanningSallesAffichees(TypeSallesAfficheesPlanning AValeur);

    // Timetable.
    bool GetTavTrancheVerticale() const;
    void SetTavTrancheVerticale(bool AValeur);
    int32_t GetTavPremierJourOuvre() const;
    void SetTavPremierJourOuvre(int32_t AJour, bool AParJours = false);
    int32_t GetTavDernierJourOuvre(TBaseGrille &ABase) const;
    void SetTavDernierJourOuvre(TBaseGrille &ABase, int32_t AJour, bool AParJours = false);
    QList<int32_t> GetTavJoursOuvres(TBaseGrille &ABase) const;
    void SetTavJoursOuvres(TBaseGrille &ABase, std::span<const int32_t> AJours);
    int32_t GetTavPlaceDebutJour() const;
    void SetTavPlaceDebutJour(int32_t AValeur);
    int32_t GetTavPlaceFinJour(TBaseGrille &ABase) const;
    void SetTavPlaceFinJour(TBaseGrille &ABase, int32_t AValeur);
    // Never above the sequences per day, whatever was stored or read.
    int32_t GetTavNbHorairesVisibles(TBaseGrille &ABase) const;
    void SetTavNbHorairesVisibles(TBaseGrille &ABase, int32_t AValeur);
    int32_t GetTavNbTranchesVisibles() const;
    void SetTavNbTranchesVisibles(int32_t AValeur);

    // Courses on hold.
    bool GetMEATrancheVerticale() const;
    int32_t GetMEAPremiereColonne() const;
    int32_t GetMEADerniereColonne() const;
    QList<int32_t> GetMEAColonnes() const;
    int32_t GetMEALigneDebut() const;
    void SetMEALigneDebut(int32_t AValeur);
    int32_t GetMEALigneFin(TBaseGrille &ABase) const;
    void SetMEALigneFin(TBaseGrille &ABase, int32_t AValeur);

    // Colours.
    static TColor GetCouleurFondNonPersonnalisee() { return cCouleurFondStandard; }
    static TColor GetCouleurLigneNonPersonnalisee() { return cCouleurLigneStandard; }
    bool EstCouleurFondPersonnalisee() const;
    TColor GetCouleurFondPersonnalisee() const;
    // The colour is stored (and remembered) only with APerso.
    void SetCouleurFondPersonnalisee(bool APerso, TColor ACouleur);
    bool EstCouleurLignePersonnalisee() const;
    TColor GetCouleurLignePersonnalisee() const;
    void SetCouleurLignePersonnalisee(bool APerso, TColor ACouleur);
    // The colour the grids take.
    TColor CouleurDe(TypePropCouleurGrille AProp) const;
    // True when its flag or its value was changed.
    bool CouleurDe(TypePropCouleurGrille AProp, TColor &ACouleur) const;

    // Weekly display on a cycle base.
    bool GetAffichageHebdoDeBaseCycle(TBaseGrille &ABase) const;
    // True is refused in weekly cycles.
    void SetAffichageHebdoDeBaseCycle(TBaseGrille &ABase, bool AValeur);
    int32_t GetTavAHDBCPremierJourOuvre() const;
    void SetTavAHDBCPremierJourOuvre(int32_t AJour, bool AParJours = false);
    int32_t GetTavAHDBCDernierJourOuvre(TBaseGrille &ABase) const;
    void SetTavAHDBCDernierJourOuvre(TBaseGrille &ABase, int32_t AJour, bool AParJours = false);
    QList<int32_t> GetTavAHDBCJoursOuvres(TBaseGrille &ABase) const;
    void SetTavAHDBCJoursOuvres(TBaseGrille &ABase, std::span<const int32_t> AJours);

    // Whether a name of the family's list was changed (never for the fixed grid).
    bool SontPropsModifieesDe(TypePropDeGrille AProp) const;
    // The value for a family; true when the property used was changed.
    bool GetTrancheVerticale(TypePropDeGrille AProp, bool &AValeur) const;
    bool GetNbJoursVisibles(TypePropDeGrille AProp, int32_t &AValeur) const;
    bool GetNbTranchesVisibles(TypePropDeGrille AProp, int32_t &AValeur) const;
    // Rows: the visible sequences times the places per sequence.
    bool GetNbHorairesVisibles(TBaseGrille &ABase, TypePropDeGrille AProp, int32_t &AValeur) const;
    bool GetAvecAffichageHoraire(TypePropDeGrille AProp, bool &AValeur) const;
    bool TrancheVerticaleModifiee(TypePropDeGrille AProp) const;
    bool JoursOuvresModifies(TypePropDeGrille AProp) const;

    // Whether ADays differ from the days having a date in some cycle of the domain.
    bool JoursOuvresModifiesPourDomaine(TBaseGrille &ABase, std::span<const int32_t> AJours,
                                        TypeDomaine ADomaine) const;
    // Outside cycles with holidays, or for an empty domain, ADays unchanged. Otherwise
    // without the days that have a date in no cycle of the domain, ascending; AFiltre tells
    // whether one was removed.
    QList<int32_t> FiltrerJoursOuvresPourDomaine(TBaseGrille &ABase,
                                                 std::span<const int32_t> AJours,
                                                 TypeDomaine ADomaine, bool &AFiltre) const;
    // Whether AJour is one of the family's days; when not, it becomes the first of them.
    bool JourOuvreValide(TBaseGrille &ABase, TypePropDeGrille AProp, TypeDomaine ADomaine,
                         int32_t &AJour) const;
    // The dimensions of a grid of the family; true when a property that shaped them was
    // changed or days were filtered out. ASourceTranches: the bands of planning grids.
    bool MajInfosDimensionnement(TBaseGrille &ABase, IFournisseurTranchesPlanning *ASourceTranches,
                                 TypePropDeGrille AProp, TypeDomaine ADomaine,
                                 TypeInfosDimensionnementGrille &AInfos) const;

    // Whether every place and day lies within the base's grid, and every day of the three
    // day lists within its range.
    bool EstCoherentAvec(TBaseGrille &ABase) const;
    // The whole layout back to the base's full ranges; only the two colour choices stay.
    // What the reset changed is remembered.
    void ReinitialiserLesPropsGrilles(TBaseGrille &ABase);

private:
    bool LireBooleen(const QString &ANom, bool ADefaut) const;
    int32_t LireEntier(const QString &ANom, int32_t ADefaut) const;
    void EcrireBooleen(const QString &ANom, bool AValeur, bool AActuelle);
    void EcrireEntier(const QString &ANom, int32_t AValeur, int32_t AActuelle);
    QList<int32_t> LireJours(const QString &ANom, int32_t APremier, int32_t ADernier) const;
    // The three day properties of one family.
    void EcrirePremierJour(const QString &ANom, const QString &ANomJours, int32_t AJour,
                           int32_t AActuel, bool AParJours);
    void EcrireJours(const QString &ANomJours, std::span<const int32_t> AJours,
                     const QList<int32_t> &AActuels, const std::function<void(int32_t)> &APremier,
                     const std::function<void(int32_t)> &ADernier);
    void Memoriser(const QString &ANom) { FPropsModifiees.Add(ANom); }

    TypeEnsembleString FPropsModifiees;
};

// The program-wide grid display properties: made by the calculation layer's start-up,
// freed at shut-down.
class TPropAffVuzGrille : public TClasseFinalisable {
public:
    static void Initialiser();
    static void Finaliser();

    // Made empty on first use when absent.
    static TProprietesGrille &GetPropGrille();
    // Empties the bag and its memory.
    static void InitPropGrille();
    // Writes the bag, or reads one that replaces it when it has no skipped property; any
    // fault of the format or of the stream answers false and keeps the bag in use. After
    // reading, a bag inconsistent with ABase's grid (when given) is reset.
    static bool LireEcrirePropGrille(TStream &AStream, bool ALire, TBaseGrille *ABase);

private:
    static std::unique_ptr<TProprietesGrille> FPropGrille;
};
