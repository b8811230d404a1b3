#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/cours/ObstaclesSuperposition.h"

#include <QList>
#include <QString>

#include <cstdint>

// Why a course treatment was refused.
enum TypeCodeRefus : uint8_t {
    CODE_REFUS_OK,
    CODE_REFUS_COURS_INEXISTANT,
    CODE_REFUS_COURS_CLOTURE,
    CODE_REFUS_COURS_CLOTURE_SEUL,
    CODE_REFUS_COURS_CLOTURE_CYCLE,
    CODE_REFUS_COURS_VERROUILLE,
    CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
    CODE_REFUS_COURS_FILS,
    CODE_REFUS_COURS_NON_PERE,
    CODE_REFUS_COURS_NON_PLACE,
    CODE_REFUS_COURS_PLACE,
    CODE_REFUS_REFERENCE_INVALIDE,
    CODE_REFUS_COURS_NON_SIMPLE,
    CODE_REFUS_CORRECTION_REFERENCEMENT,
    CODE_REFUS_SUPERPOSITION,
    CODE_REFUS_CONDITIONS_SPECIFIQUES,
    CODE_REFUS_PLACEMENT_INVALIDE,
    CODE_REFUS_COENSEIGNEMENT,
    CODE_REFUS_MULTIPLICITE,
    CODE_REFUS_DOMAINE_INVALIDE,
    CODE_REFUS_CALENDRIER_INCOMPATIBLE,
    CODE_REFUS_SUPERPOSITION_MEME_COURS,
    CODE_REFUS_GROUPE_INVALIDE,
    CODE_REFUS_TRANSACTION,
    CODE_REFUS_CORRECTION_FILS,
    CODE_REFUS_GROUPE_INDIVISIBLE,
    CODE_REFUS_PARTIEL,
    CODE_REFUS_OPERATION_COMPOSANTE,
    CODE_REFUS_STATUS_COURS,
    CODE_REFUS_FRACTIONNEMENT,
    CODE_REFUS_TROP_AGENCEMENTS,
    CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
    CODE_REFUS_GAEV_INCOMPATIBLE,
    CODE_REFUS_DEJA_SALLE,
    CODE_REFUS_RESSOURCE_SANS_SALLE_PREF,
    CODE_REFUS_COURS_SANS_PROF,
    CODE_REFUS_COURS_SANS_CLASSE,
    CODE_REFUS_CLASSE_SANS_PROF_PRINC,
    CODE_REFUS_DATE_EFFET_AMBIGUE,
    CODE_REFUS_INDISPONIBLE,
    CODE_REFUS_TROP_OCCURRENCES,
    CODE_REFUS_ANORMAL,
    CODE_REFUS_NON_IMPLEMENTE
};
constexpr int NombreCodesRefus = CODE_REFUS_NON_IMPLEMENTE + 1;

// A set of refusal codes, in 64 bits.
using TypeRefus = TEnsembleDe<TypeCodeRefus, CODE_REFUS_OK, CODE_REFUS_NON_IMPLEMENTE>;

// For one code, the positions of the refused operations in the caller's list.
struct TypeRefusIndices {
    TypeCodeRefus CodeRefus = CODE_REFUS_OK;
    TCardinalDynArray IndicesRefuses;
    friend bool operator==(const TypeRefusIndices &, const TypeRefusIndices &) = default;
};
using TypeRefusMultiple = QList<TypeRefusIndices>;

struct TypeRefusModificationRessource {
    TypeCodeRefus CodeRefus = CODE_REFUS_OK;
    uint32_t NumeroCours = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroSalle = 0;
    friend bool operator==(const TypeRefusModificationRessource &,
                           const TypeRefusModificationRessource &) = default;
};
using TypeRefusModificationRessources = QList<TypeRefusModificationRessource>;

// The outcome of a placement.
struct TypeResultatPlacement {
    TCardinalDynArray CousinsGenants; // the courses in the way that it would move
    TypeObstaclesSuperposition ConditionsBloquantes;
    uint32_t NumeroFractionne = 0; // the course made by splitting, when it split one
    TypeRefus Refus;

    void Clear() { *this = TypeResultatPlacement(); }
    // Something blocks and nothing can be moved out of its way, or a code other than OK.
    bool EstUnRefus() const;
};

enum TypeModeAuto : uint8_t { cModeManuel, cModeAutomatique };
inline bool EstModeAutomatique(TypeModeAuto AMode) { return AMode == cModeAutomatique; }

enum TypeOptionPlacementCours : uint8_t {
    cAutoriserFairePlaceVerrouilles,
    cReorganiserSiFilsVolatiles,
    cExtraireCoursPlace,
    cConserverTousAmenagements,
    cConserverAnnulationsPlace,
    cConserverVerrou,
    cEtudeAnnulationsGrossiere,
    cRespecterPropFixe,
    cAutoriserFairePlaceHistorique,
    cBloquerFractionnementPere
};
using TypeOptionsPlacementCours =
    TEnsembleDe<TypeOptionPlacementCours, cAutoriserFairePlaceVerrouilles,
                cBloquerFractionnementPere>;

enum TypeOptionDeposeCours : uint8_t {
    cAutoriserDeposeVerrouilles,
    cExtraireCoursDepose,
    cSubstitutsGarantisViables,
    cAutoriserDeposeCloture,
    cAutoriserDeposeFils,
    cEtendreDeposeCoursNonFractionnable,
    cConserverAnnulationsDepose,
    cConserverMemosDepose,
    cVirerVerrouJaune,
    cSubstitutsGarantisViables_HACK
};
using TypeOptionsDeposeCours = TEnsembleDe<TypeOptionDeposeCours, cAutoriserDeposeVerrouilles,
                                           cSubstitutsGarantisViables_HACK>;

enum TypeOptionSuppressionCours : uint8_t {
    cAutoriserSuppressionVerrouilles,
    cSupprimerAussiSurDomaineCloture,
    cPourCompactage,
    cConserverSubstituts,
    cRaiseSiErreur
};
using TypeOptionsSuppressionCours =
    TEnsembleDe<TypeOptionSuppressionCours, cAutoriserSuppressionVerrouilles, cRaiseSiErreur>;

enum TypeModeModifDomaine : uint8_t {
    cModifDomaineToutesContraintes,
    cModifDomainePourModifPeriodesNonCloturees,
    cModifDomainePourRemplacementImport,
    cModifDomainePourFractionnementSansDepose,
    cModifDomainePourFractionnementFils,
    cModifDomainePourPereRattrapantFils,
    cModifDomainePourFils
};

enum TypeOptionModifRessource : uint8_t {
    cSansAjouterAuPere,
    cPartieFilsAjouteClassePere,
    cSupprimerDePereSiInutilisee,
    cFilsAuSeinDuPere,
    sSansRepercuterSurFils,
    cSansGererComposantes,
    cAussiDomaineCloture,
    cIgnorerDomaineCloture,
    cCumulerDomainesConjoints,
    cInterdireDomainesConjoints,
    cSansCumulerDomainesDisjoints,
    cModificationCollective,
    cAutoriserAjoutFeriePur,
    cSansSupprimerSubstitut,
    cForcerDomainePlein,
    cConserverPereSansProf,
    cRemplacantGaranti,
    cAffecteCalendrierPreferentiel,
    cSallesReaffectables,
    cSansFractionnerPere
};
using TypeOptionsModifRessource =
    TEnsembleDe<TypeOptionModifRessource, cSansAjouterAuPere, cSansFractionnerPere>;

enum TypeOptionViolation : uint8_t {
    cActiverViolations,
    cDesactiverViolations,
    cReconstruireViolations
};

// "[ 1, 14, ]": each present code followed by ", "; "[ ]" when empty.
QString TexteCodesRefus(const TypeRefus &ACodes);
// The present codes' messages in code order, ASeparateur between two.
QString MessagesCodesRefus(const TypeRefus &ACodes, const QString &ASeparateur = QString());
QString MessageCodeRefus(TypeCodeRefus ACode);

TypeRefus CodesDeRefusMultiple(const TypeRefusMultiple &AListe);
// The index joins the entry of its code, made at the end when absent.
void AjouterRefus(TypeRefusMultiple &AListe, TypeCodeRefus ACode, uint32_t AIndice);
// AjouterRefus for each present code, in code order; whether there was one.
bool AjouterRefusCodes(TypeRefusMultiple &AListe, const TypeRefus &ACodes, uint32_t AIndice);
// Per code, the union of both index lists, sorted without duplicates; a code the target
// lacks is appended with a copy of the source's list.
void FusionnerRefus(TypeRefusMultiple &ACible, const TypeRefusMultiple &ASource);

void AjouterRefusModification(TypeRefusModificationRessources &AListe, TypeCodeRefus ACode,
                              uint32_t ACours, uint32_t ARessource, uint32_t ASalle);
bool AjouterRefusModificationCodes(TypeRefusModificationRessources &AListe, const TypeRefus &ACodes,
                                   uint32_t ACours, uint32_t ARessource, uint32_t ASalle);
