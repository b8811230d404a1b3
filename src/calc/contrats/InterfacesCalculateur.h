#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// How a running calculation reports its progress and learns that it must stop. The windows
// and batch treatments above implement them; the calculation only calls them, through a
// reference that may be nil (the helpers below).

// The phases of one calculation, in order.
enum TypeEtatProgressionCalcul : uint8_t {
    epcDebutCalcul,
    epcCalculPlacement,
    epcCalculReevaluation,
    epcCalculOptimisation,
    epcCalculResoluteur,
    epcFinCalcul,
};

// The flags of a calculation's mode.
enum TypeInfoModeCalcul : uint8_t {
    Multicalcul,
    PasAPas,
    ArretAuPremierEchec,
    ResoluteurIntegre,
    ResoluteurIntegreOld,
    NePasReplacerNonExtraits,
    DbgTesterTousCoursApresChaquePlacement,
};
using TypeInfosModeCalcul =
    TEnsembleDe<TypeInfoModeCalcul, Multicalcul, DbgTesterTousCoursApresChaquePlacement>;

struct IInterruptible : IInterface {
    TAV_GUID("{E79EEBFF-5EFF-458C-B0BC-A7CBFAD5F227}")
    // Polled by the calculation between its steps.
    virtual bool InterruptionDemandee() = 0;
};

// The judge of improvement the best-place search asks at a complete branch.
struct IAmeliorationOptim : IInterface {
    TAV_GUID("{1FBCB544-40D4-4450-AB5A-0DD5B1EB5576}")
    virtual bool EstUneAmelioration(const TypeEnsembleCardinal &ACoursDeplaces,
                                    TypeDomaine ADomaine) = 0;
};

// Its own operation comes with the window that implements it.
struct IProgressionCalcul : IInterruptible {
    TAV_GUID("{A6B51714-02D0-45EB-AB0C-F160763840A4}")
};

// The course placement's phases and counters.
struct IProgressionCalculCours : IInterruptible {
    TAV_GUID("{FB7F23E1-C0AB-41FE-9AF7-9C7C38395006}")
    virtual void ChangerEtatProgression(TypeEtatProgressionCalcul AEtat, bool ADebut) = 0;
    virtual void ActualiserCompteurs() = 0;
    virtual void FixerAvancement(int32_t ANombre) = 0;
    virtual void Avancer(int32_t APas) = 0;
    // True: stop.
    virtual bool DemanderInterruption(const QString &ATexte) = 0;
};

struct IBreakpointProgrammable : IInterface {
    TAV_GUID("{11736403-F44B-4035-BB45-805F7D5810AF}")
    virtual void AvantPlacementCours(uint32_t ACours) = 0;
};

// The multi-calculation window's side of a calculation in a loop.
struct IProgressionMultiCalcul : IProgressionCalculCours {
    TAV_GUID("{E865952F-BAC3-470B-89ED-D70516BF6F43}")
    virtual void AfficherNumeroCalcul(int32_t ANumero) = 0;
    virtual void RafraichirCriteres() = 0;
    virtual void AfficherTempsRestant(const QString &ATexte) = 0;
    virtual void Rafraichir() = 0;
};

struct IProgressionOptimiseur : IInterruptible {
    TAV_GUID("{9260047E-21C2-4BBE-9931-3ECF5D2FF653}")
    virtual void AfficherTexte(const QString &ATexte) = 0;
    virtual void SetPosition(int32_t APosition) = 0;
    virtual void SetMinimum(int32_t AMinimum) = 0;
    virtual void SetMaximum(int32_t AMaximum) = 0;
    virtual void Avancer(int32_t APas) = 0;
    virtual void NotifierModification() = 0;
};

// The counters of the resolver of failed courses.
struct TypeCompteursSolutionneur {
    int32_t EchecsAuDebut = 0;
    int32_t Echecs = 0;
    int32_t EchecsAvecRaison = 0;
    int32_t CoursTraites = 0;
    int32_t CoursRestants = 0;
};

struct IProgressionSolutionneur : IInterruptible {
    TAV_GUID("{C74C5CDA-2B78-42F3-8263-505F94FEED0E}")
    // ALimite 0: no limit.
    virtual void AfficherPasse(int32_t APasse, int32_t ALimite) = 0;
    virtual void AfficherCompteurs(const TypeCompteursSolutionneur &ACompteurs) = 0;
    virtual void CoursTraite() = 0;
};

struct IProgressableBis : IInterface {
    TAV_GUID("{A010EC8C-1CC9-4C56-926B-3FD6BB58A184}")
    virtual void DebutEtape(int32_t AMaximum, const QString &ATexte) = 0;
    virtual void FinEtape() = 0;
};

// Its own operations come with the pupil distribution that implements it.
struct IProgressionRepartiteurEleve : IInterruptible {
    TAV_GUID("{721F793D-DC2C-4EEC-B427-63CCF3BD1B87}")
};

// False for nil.
bool EstInterrompu(IInterruptible *AInterruptible);

// The nil-safe forwarders of the global optimisation loop.
template <class I> void AppelerSiPresent(I *AInterface, void (I::*AOperation)()) {
    if (AInterface) (AInterface->*AOperation)();
}
template <class I, class A, class B, class VA, class VB>
void AppelerSiPresent(I *AInterface, void (I::*AOperation)(A, B), VA &&AArg1, VB &&AArg2) {
    if (AInterface) (AInterface->*AOperation)(std::forward<VA>(AArg1), std::forward<VB>(AArg2));
}
