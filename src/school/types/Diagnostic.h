/*
 * Numbers the diagnostics and builds on these ordinals: a set holds one bit per diagnostic, and an
 * array of subjects is indexed by the same number. A report pairs the two, and adding reports
 * merges the sets and picks the subjects slot by slot. A separate seven-bit form, with its own bit
 * order, carries the few diagnostics that can be switched off. A new diagnostic therefore goes
 * after the last one, and the count, the name list and the set's bounds must follow.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

// What the calculation reports of a place it cannot take or a constraint it breaks.
// Ordinals are stored.
enum TypeDiagnostic : uint8_t {
    // Ordinal 0 is an ordinary member of the set, so a set holding DiagAucun differs from an empty
    // set.
    DiagAucun,
    DiagVoeuCours,
    DiagVoeuRessource,
    DiagRepartitionQuinzaine,
    // These eight resource maxima, ordinals 4 to 11, are not in DiagnosticsMatiere; their subject
    // counterparts, 21 to 28, are.
    DiagMaximumHoraireRessourceJourneeAB,
    DiagMaximumHoraireRessourceMatinAB,
    DiagMaximumHoraireRessourceSoirAB,
    DiagMaximumHoraireRessourceMatinOuSoirAB,
    DiagMaximumHoraireRessourceJourneeQ,
    DiagMaximumHoraireRessourceMatinQ,
    DiagMaximumHoraireRessourceSoirQ,
    DiagMaximumHoraireRessourceMatinOuSoirQ,
    DiagPlageHoraireGarantie,
    DiagDemiJourneeTravaillee,
    // Ordinals 14 to 19, from here to DiagMatieresIncompatiblesDeuxJours, all belong to
    // DiagnosticsMatiere.
    DiagSuccessionMatiere,
    DiagMatieresIncompatiblesJournee,
    DiagMatieresIncompatiblesMatin,
    DiagMatieresIncompatiblesSoir,
    DiagMatieresIncompatiblesMatinOuSoir,
    DiagMatieresIncompatiblesDeuxJours,
    // Ordinal 20 here, but bit 4 of the packed form: the two numberings are independent.
    DiagRecreation,
    DiagMaximumHoraireMatiereJourneeAB,
    DiagMaximumHoraireMatiereMatinAB,
    DiagMaximumHoraireMatiereSoirAB,
    DiagMaximumHoraireMatiereMatinOuSoirAB,
    DiagMaximumHoraireMatiereJourneeQ,
    DiagMaximumHoraireMatiereMatinQ,
    DiagMaximumHoraireMatiereSoirQ,
    DiagMaximumHoraireMatiereMatinOuSoirQ,
    // This and the next three, ordinals 29 to 32, take bits 0 to 3 of the packed form.
    DiagIndisponibiliteSoupleClasse,
    DiagIndisponibiliteSoupleProf,
    DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSoupleCours,
    DiagPoidsPedagogiquesJournee,
    DiagPoidsPedagogiquesMatin,
    DiagPoidsPedagogiquesSoir,
    DiagPoidsPedagogiquesMatinOuSoir,
    DiagSitesIncompatiblesHeureTransition,
    DiagSitesIncompatiblesDureeTrajet,
    DiagSitesIncompatiblesNbTransitionsJour,
    DiagDemiPensionPasDeService,
    DiagDemiPensionMaximaDepasses,
    DiagIndisponibiliteCours,
    DiagChoixSemaineCours,
    DiagIndisponibiliteDureRessource,
    DiagPicOccupation,
    DiagOccupeCoursPrioritaire,
    DiagOccupe,
    DiagOccupeVerrouilleDure,
    DiagOccupePermanence,
    DiagOccupePermanenceVerrouillee,
    // Belongs to DiagnosticsMatiere although it stands far from the other subject rules, as do the
    // two DiagEnchainementImpose values and DiagMatieresEcartDj.
    DiagOrdreHebdo,
    DiagProblemeSurSalle,
    DiagPeriodeCloturee,
    DiagIndisponibiliteEtablissement,
    DiagHorsGrille,
    DiagJoursEcourtesGarantis,
    DiagAbsenceRessource,
    DiagRemplacementHorsTrou,
    DiagRemplacementHorsJourneePresence,
    DiagRemplacementHorsDemiJourneePresence,
    DiagRemplacementHorsPriorite1,
    DiagRemplacementHorsPriorite2,
    DiagJourFerie,
    DiagPresenceConseil,
    DiagEnchainementImposeJournee,
    DiagEnchainementImposeDemiJournee,
    DiagChangementCycleGAEV,
    DiagSitesIncompatiblesNbTransitionsHebdo,
    DiagRemplacementHorsMemeSitePresence,
    DiagConseilOccupeOO,
    DiagConseilOccupeOOVerrou,
    DiagConseilOccupeOF,
    DiagConseilOccupeFO,
    DiagConseilOccupeFF,
    DiagMatieresEcartDj,
    // Bit 5 of the packed form.
    DiagIndisponibiliteSouplePersonnel,
    DiagDemiPensionPasDeServiceSeul,
    // Ordinal 78, bit 6 of the packed form. As the last value it is the upper bound of
    // TypeDiagnostics, where it sits at bit 6 of byte 9 (78 = 9 × 8 + 6).
    DiagIndisponibiliteSoupleMateriel,
};
// Written by hand, not derived: the last ordinal, 78, plus one. It sizes the array of subjects and
// bounds the loop that merges reports, so a value left too low would leave the newest diagnostics
// without a slot.
constexpr int NombreDiagnostics = 79;
// The names stand in the order of the enumerators, so a new diagnostic needs its name at the same
// position.
TAV_INFO_TYPE_ENUMERATION(
    TypeDiagnostic, u"DiagAucun", u"DiagVoeuCours", u"DiagVoeuRessource",
    u"DiagRepartitionQuinzaine", u"DiagMaximumHoraireRessourceJourneeAB",
    u"DiagMaximumHoraireRessourceMatinAB", u"DiagMaximumHoraireRessourceSoirAB",
    u"DiagMaximumHoraireRessourceMatinOuSoirAB", u"DiagMaximumHoraireRessourceJourneeQ",
    u"DiagMaximumHoraireRessourceMatinQ", u"DiagMaximumHoraireRessourceSoirQ",
    u"DiagMaximumHoraireRessourceMatinOuSoirQ", u"DiagPlageHoraireGarantie",
    u"DiagDemiJourneeTravaillee", u"DiagSuccessionMatiere", u"DiagMatieresIncompatiblesJournee",
    u"DiagMatieresIncompatiblesMatin", u"DiagMatieresIncompatiblesSoir",
    u"DiagMatieresIncompatiblesMatinOuSoir", u"DiagMatieresIncompatiblesDeuxJours",
    u"DiagRecreation", u"DiagMaximumHoraireMatiereJourneeAB", u"DiagMaximumHoraireMatiereMatinAB",
    u"DiagMaximumHoraireMatiereSoirAB", u"DiagMaximumHoraireMatiereMatinOuSoirAB",
    u"DiagMaximumHoraireMatiereJourneeQ", u"DiagMaximumHoraireMatiereMatinQ",
    u"DiagMaximumHoraireMatiereSoirQ", u"DiagMaximumHoraireMatiereMatinOuSoirQ",
    u"DiagIndisponibiliteSoupleClasse", u"DiagIndisponibiliteSoupleProf",
    u"DiagIndisponibiliteSoupleSalle", u"DiagIndisponibiliteSoupleCours",
    u"DiagPoidsPedagogiquesJournee", u"DiagPoidsPedagogiquesMatin", u"DiagPoidsPedagogiquesSoir",
    u"DiagPoidsPedagogiquesMatinOuSoir", u"DiagSitesIncompatiblesHeureTransition",
    u"DiagSitesIncompatiblesDureeTrajet", u"DiagSitesIncompatiblesNbTransitionsJour",
    u"DiagDemiPensionPasDeService", u"DiagDemiPensionMaximaDepasses", u"DiagIndisponibiliteCours",
    u"DiagChoixSemaineCours", u"DiagIndisponibiliteDureRessource", u"DiagPicOccupation",
    u"DiagOccupeCoursPrioritaire", u"DiagOccupe", u"DiagOccupeVerrouilleDure",
    u"DiagOccupePermanence", u"DiagOccupePermanenceVerrouillee", u"DiagOrdreHebdo",
    u"DiagProblemeSurSalle", u"DiagPeriodeCloturee", u"DiagIndisponibiliteEtablissement",
    u"DiagHorsGrille", u"DiagJoursEcourtesGarantis", u"DiagAbsenceRessource",
    u"DiagRemplacementHorsTrou", u"DiagRemplacementHorsJourneePresence",
    u"DiagRemplacementHorsDemiJourneePresence", u"DiagRemplacementHorsPriorite1",
    u"DiagRemplacementHorsPriorite2", u"DiagJourFerie", u"DiagPresenceConseil",
    u"DiagEnchainementImposeJournee", u"DiagEnchainementImposeDemiJournee",
    u"DiagChangementCycleGAEV", u"DiagSitesIncompatiblesNbTransitionsHebdo",
    u"DiagRemplacementHorsMemeSitePresence", u"DiagConseilOccupeOO", u"DiagConseilOccupeOOVerrou",
    u"DiagConseilOccupeOF", u"DiagConseilOccupeFO", u"DiagConseilOccupeFF", u"DiagMatieresEcartDj",
    u"DiagIndisponibiliteSouplePersonnel", u"DiagDemiPensionPasDeServiceSeul",
    u"DiagIndisponibiliteSoupleMateriel")

// Ten bytes, element n at bit n mod 8 of byte n div 8.
using TypeDiagnostics = TEnsembleDe<TypeDiagnostic, DiagAucun, DiagIndisponibiliteSoupleMateriel>;
// 0 and 78 repeat the first and last ordinals as literals and must move with the enumeration.
TAV_INFO_TYPE_ENSEMBLE(TypeDiagnostics, TypeDiagnostic, 0, 78)

// The rules between two subjects of a class (incompatibilities, maxima, succession, order,
// chaining and day gaps).
const TypeDiagnostics &DiagnosticsMatiere();

// The diagnostics not to apply, packed into seven bits: only the soft unavailabilities and
// the recesses can be held; any other member is lost, and so are bits above 6.
class TMethodesDiagnosticsANePasAppliquer : public TClasseNonInstanciable {
public:
    // Seven low bits, 2^7 - 1, one per entry of the packing table. An eighth entry would be masked
    // away in both directions until this became 255.
    static constexpr int64_t Masque = 127;
    // Packing then unpacking gives back the same set only if it holds nothing but the seven
    // packable diagnostics.
    static int64_t EnsembleEnInt64(const TypeDiagnostics &AEnsemble);
    // Unpacking then packing gives AValeur & Masque, so 200 comes back as 72.
    static TypeDiagnostics Int64EnEnsemble(int64_t AValeur);
};

// The subjects involved in one diagnostic.
struct TypeMatieresDuDiagnostic {
    // Equality compares the four numbers position by position: the same two subjects swapped
    // between Mat1 and Mat2 count as different.
    uint32_t Mat1 = 0;
    uint32_t Mat2 = 0;
    uint32_t Mat1Bis = 0;
    uint32_t Mat2Bis = 0;
    friend bool operator==(const TypeMatieresDuDiagnostic &,
                           const TypeMatieresDuDiagnostic &) = default;
};
// Indexed by the diagnostic's ordinal.
using TypeMatieresParDiagnostic = std::array<TypeMatieresDuDiagnostic, NombreDiagnostics>;

// Has a slot for each diagnostic whether or not it is reported, so a copy carries 79 × 16 = 1264
// bytes of subjects.
struct TypeDiagnosticsEtDetailMatieres {
    // Decides which slots count in a merge: operator+ ignores a slot filled in B when its
    // diagnostic is not in B's set.
    TypeDiagnostics Diagnostics;
    // The braces set every subject number to 0 at the start.
    TypeMatieresParDiagnostic DetailMatieres{};
};
// The union of the diagnostics; B's subjects replace A's for B's diagnostics.
TypeDiagnosticsEtDetailMatieres operator+(const TypeDiagnosticsEtDetailMatieres &A,
                                          const TypeDiagnosticsEtDetailMatieres &B);
