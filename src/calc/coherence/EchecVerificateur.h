#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <array>
#include <cstdint>

// Bits of a failure's FIndice, the key the failures are grouped by.
enum : uint32_t {
    IndiceEchecSansPoids = 1,
    IndiceEchecIndisponibilites = 2,
    IndiceEchecPoids = 4,
    IndiceEchecMaxHoraire = 16,
    IndiceEchecDemiJourneeTravaillee = 32,
    IndiceEchecPlageHoraireGarantie = 64,
    IndiceEchecJoursEcourtes = 128,
    IndiceEchecDemiPension = 256,
    IndiceEchecRecreation = 512,
};

enum TypeVPresenceIndispo : uint8_t {
    eVIndispoAucune,
    eVIndispoCoursSeulement,
    eVIndispoRessourcesSeulement,
    eVIndispoCoursEtRessources,
};

// Charges indexed by frequency (the ordinal of TypeGenrePeriode).
using TypeChargesParFrequence = std::array<uint32_t, 4>;

class TVListe;

// The numbers a failure names, as sets and as arrays.
struct TypeNumerosEchec {
    QList<uint32_t> NumerosCoursAPlacer() const { return FTabNumeroCoursAPlacer.GetItems(); }
    QList<uint32_t> NumerosPartieDeClasse() const { return FTabNumeroPartieDeClasse.GetItems(); }
    QList<uint32_t> NumerosRessourceService() const {
        return FTabNumeroRessourceService.GetItems();
    }
    QList<uint32_t> NumerosContrainte() const { return FTabNumeroContrainte.GetItems(); }
    QList<uint32_t> NumerosMatiere() const { return FTabNumeroMatiere.GetItems(); }

    TypeEnsembleCardinal FTabNumeroCoursAPlacer;
    TypeEnsembleCardinal FTabNumeroPartieDeClasse;
    TypeEnsembleCardinal FTabNumeroRessourceService;
    TypeEnsembleCardinal FTabNumeroContrainte;
    TypeEnsembleCardinal FTabNumeroMatiere;
};

// What a failing test leaves: the constraint set, the resource, week domain and frequency,
// the charge left unplaced and the courses, parts, service or team resources, subject
// constraints and subjects involved. Filed in the driver's failure pool when made.
class TVEchec : public TVElementDeVerificateur, public TypeNumerosEchec {
public:
    TVEchec(TVerificateur *AVerificateur, const TypeDiagnostics &ADiagnostics);

    // The seven members that, inside the analyser, select sub-limits of other members.
    static TypeDiagnostics Secondaires();
    static uint32_t IndiceDeDiagnostics(const TypeDiagnostics &ADiagnostics);

    uint32_t GetChargeCoursNonPlaceFrequence(bool AbAvecPoids, TypeGenrePeriode AFrequence) const {
        return FTabChargeCoursNonPlaceFrequence[AbAvecPoids][size_t(AFrequence)];
    }
    void SetChargeCoursNonPlaceFrequence(bool AbAvecPoids, TypeGenrePeriode AFrequence,
                                         uint32_t ACharge) {
        FTabChargeCoursNonPlaceFrequence[AbAvecPoids][size_t(AFrequence)] = ACharge;
    }
    uint32_t GetChargeCoursAPlacerFrequence(TypeGenrePeriode AFrequence) const {
        return FTabChargeCoursAPlacerFrequence[size_t(AFrequence)];
    }
    void SetChargeCoursAPlacerFrequence(TypeGenrePeriode AFrequence, uint32_t ACharge) {
        FTabChargeCoursAPlacerFrequence[size_t(AFrequence)] = ACharge;
    }

    void SetNumerosCoursAPlacer(std::span<const uint32_t> A) { FTabNumeroCoursAPlacer.Assign(A); }
    void AjouterNumeroCoursAPlacer(uint32_t ANumero) { FTabNumeroCoursAPlacer.Add(ANumero); }
    void SetNumerosPartieDeClasse(std::span<const uint32_t> A) {
        FTabNumeroPartieDeClasse.Assign(A);
    }
    void SetNumerosRessourceService(std::span<const uint32_t> A) {
        FTabNumeroRessourceService.Assign(A);
    }
    void SetNumerosContrainte(std::span<const uint32_t> A) { FTabNumeroContrainte.Assign(A); }
    void SetNumerosMatiere(std::span<const uint32_t> A) { FTabNumeroMatiere.Assign(A); }

    // Whether the courses left unplaced would still fit in the places left free in week A
    // (ATabDureeNonUtilisee[0]) and week B ([1]).
    bool
    CalculPlacesRestantesParFrequence(const std::array<int32_t, 2> &ATabDureeNonUtilisee) const;
    // The smaller failure is the better explanation; equal charges are better both ways.
    bool EstMeilleurQue(const TVEchec &ATVEchec) const {
        return FChargeNonPlacee <= ATVEchec.FChargeNonPlacee;
    }
    // The listed courses (TVCours) and their class parts; parts that make up their whole class
    // are reported as the class, with an empty part set.
    void SetNumerosCoursAPlacerEtPartiesDeClasse(const TVListe &ATListeCours);

    TypeDiagnostics FDiagnosticsAvecSecondaires;
    TypeDiagnostics FDiagnostics;
    uint32_t FIndice;
    TypeVModeTest FModeTest;
    TypeGenreRessource FGenreRessource = TypeGenreRessource::Groupe;
    TypeGenreRessource FGenreRessourceService = TypeGenreRessource::Groupe;
    uint32_t FNumeroXi = 0;
    uint32_t FNbreOccurence = 1;
    int32_t FIndRessourceCur = -1;
    TypeDomaine FDomaine;
    int32_t FIndDomaineCur = -1;
    TypeGenrePeriode FFrequence = TypeGenrePeriode::SemaineAB;
    int32_t FIndFrequenceCur = -1;
    uint32_t FCharge = 0;
    uint32_t FChargeNonPlacee = 0;
    uint32_t FChargePoidsNonPlacee = 0;
    uint32_t FPlacesNonUtilisees = 0;
    bool FReVerifier = false;
    bool FRePrendreTout = true;
    std::array<TypeChargesParFrequence, 2> FTabChargeCoursNonPlaceFrequence{};
    TypeChargesParFrequence FTabChargeCoursAPlacerFrequence{};
};

// The read-only copy of a failure that leaves the analyser.
class TVerificateurEchecAcces : public TypeNumerosEchec {
public:
    explicit TVerificateurEchecAcces(const TVEchec &ATEchec);

    static TypeVPresenceIndispo PresenceIndisponibilites(const TypeDiagnostics &ADiagnostics);

    uint32_t ChargeCoursNonPlaceFrequence(bool AbAvecPoids, TypeGenrePeriode AFrequence) const {
        return FTabChargeCoursNonPlaceFrequence[AbAvecPoids][size_t(AFrequence)];
    }
    uint32_t ChargeCoursAPlacerFrequence(TypeGenrePeriode AFrequence) const {
        return FTabChargeCoursAPlacerFrequence[size_t(AFrequence)];
    }

    TVerificateur *FVerificateur;
    TypeDiagnostics FDiagnostics;
    uint32_t FIndice;
    TypeVModeTest FModeTest;
    TypeGenreRessource FGenreRessource;
    uint32_t FNumeroXi;
    uint32_t FNbreOccurence;
    TypeDomaine FDomaine;
    TypeGenrePeriode FFrequence;
    uint32_t FCharge;
    uint32_t FChargeNonPlacee;
    uint32_t FChargePoidsNonPlacee;
    uint32_t FPlacesNonUtilisees;
    std::array<TypeChargesParFrequence, 2> FTabChargeCoursNonPlaceFrequence{};
    TypeChargesParFrequence FTabChargeCoursAPlacerFrequence{};
    TypeGenreRessource FGenreRessourceService;
};
