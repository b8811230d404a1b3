/*
 * Gives the course services' refusals, options, obstacles and placement results the run-time type
 * descriptions that let them be carried in service calls. Enumerations are described by their
 * value names, sets by an element type with its first and last values, and records by their listed
 * fields. The descriptions build on each other, so an enumeration comes before the set made from
 * it. The refusal set is the exception: it has a handwritten description that keeps its exact size
 * in memory, and a compile-time check guards that size.
 */
#pragma once

#include "school/cours/TraitementEmploiDuTemps.h"

#include "core/serialisation/InfoType.h"

// The refusals and resource-change options of the course services, described here so that
// the calculation's declarations of those services can carry them.
TAV_INFO_TYPE_ENUMERATION(
    TypeCodeRefus, u"CODE_REFUS_OK", u"CODE_REFUS_COURS_INEXISTANT", u"CODE_REFUS_COURS_CLOTURE",
    u"CODE_REFUS_COURS_CLOTURE_SEUL", u"CODE_REFUS_COURS_CLOTURE_CYCLE",
    u"CODE_REFUS_COURS_VERROUILLE", u"CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE",
    u"CODE_REFUS_COURS_FILS", u"CODE_REFUS_COURS_NON_PERE", u"CODE_REFUS_COURS_NON_PLACE",
    u"CODE_REFUS_COURS_PLACE", u"CODE_REFUS_REFERENCE_INVALIDE", u"CODE_REFUS_COURS_NON_SIMPLE",
    u"CODE_REFUS_CORRECTION_REFERENCEMENT", u"CODE_REFUS_SUPERPOSITION",
    u"CODE_REFUS_CONDITIONS_SPECIFIQUES", u"CODE_REFUS_PLACEMENT_INVALIDE",
    u"CODE_REFUS_COENSEIGNEMENT", u"CODE_REFUS_MULTIPLICITE", u"CODE_REFUS_DOMAINE_INVALIDE",
    u"CODE_REFUS_CALENDRIER_INCOMPATIBLE", u"CODE_REFUS_SUPERPOSITION_MEME_COURS",
    u"CODE_REFUS_GROUPE_INVALIDE", u"CODE_REFUS_TRANSACTION", u"CODE_REFUS_CORRECTION_FILS",
    u"CODE_REFUS_GROUPE_INDIVISIBLE", u"CODE_REFUS_PARTIEL", u"CODE_REFUS_OPERATION_COMPOSANTE",
    u"CODE_REFUS_STATUS_COURS", u"CODE_REFUS_FRACTIONNEMENT", u"CODE_REFUS_TROP_AGENCEMENTS",
    u"CODE_REFUS_FAIRE_PLACE_SUBSTITUT", u"CODE_REFUS_GAEV_INCOMPATIBLE", u"CODE_REFUS_DEJA_SALLE",
    u"CODE_REFUS_RESSOURCE_SANS_SALLE_PREF", u"CODE_REFUS_COURS_SANS_PROF",
    u"CODE_REFUS_COURS_SANS_CLASSE", u"CODE_REFUS_CLASSE_SANS_PROF_PRINC",
    u"CODE_REFUS_DATE_EFFET_AMBIGUE", u"CODE_REFUS_INDISPONIBLE", u"CODE_REFUS_TROP_OCCURRENCES",
    u"CODE_REFUS_ANORMAL", u"CODE_REFUS_NON_IMPLEMENTE")
TAV_INFO_TYPE_ENREGISTREMENT(TypeRefusIndices, TAV_CHAMP(CodeRefus), TAV_CHAMP(IndicesRefuses))
TAV_INFO_TYPE_ENUMERATION(TypeOptionModifRessource, u"cSansAjouterAuPere",
                          u"cPartieFilsAjouteClassePere", u"cSupprimerDePereSiInutilisee",
                          u"cFilsAuSeinDuPere", u"sSansRepercuterSurFils", u"cSansGererComposantes",
                          u"cAussiDomaineCloture", u"cIgnorerDomaineCloture",
                          u"cCumulerDomainesConjoints", u"cInterdireDomainesConjoints",
                          u"cSansCumulerDomainesDisjoints", u"cModificationCollective",
                          u"cAutoriserAjoutFeriePur", u"cSansSupprimerSubstitut",
                          u"cForcerDomainePlein", u"cConserverPereSansProf", u"cRemplacantGaranti",
                          u"cAffecteCalendrierPreferentiel", u"cSallesReaffectables",
                          u"cSansFractionnerPere")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsModifRessource, TypeOptionModifRessource, cSansAjouterAuPere,
                       cSansFractionnerPere)

// Which precisions of a course-resource relation a change sets.
enum TypePrecisionRelation : uint8_t {
    // The values number from 0 to 3 in this order. The first and last also bound the set type
    // below, so a value added at either end means changing the bounds there and in the set's
    // description.
    cccMatiereRelation,
    cccAlternanceRelation,
    cccPonderationRelation,
    cccNomGroupeRelation
};
using TypePrecisionsRelation =
    TEnsembleDe<TypePrecisionRelation, cccMatiereRelation, cccNomGroupeRelation>;
// The names follow the order of the enumerators, one for each. A new enumerator needs its name at
// the same position, or the names after it would stand for the wrong values.
TAV_INFO_TYPE_ENUMERATION(TypePrecisionRelation, u"cccMatiereRelation", u"cccAlternanceRelation",
                          u"cccPonderationRelation", u"cccNomGroupeRelation")
TAV_INFO_TYPE_ENSEMBLE(TypePrecisionsRelation, TypePrecisionRelation, cccMatiereRelation,
                       cccNomGroupeRelation)

// A refusal set keeps the set's own memory form (six bytes for 43 codes), which the set
// descriptions' rounding to eight would not match; its bytes travel as they are.
template <> struct TInfoTypeDe<TypeRefus> {
    // This full specialization must be seen before anything asks for the description of TypeRefus,
    // since C++ does not allow a type to be specialized after its general template has been
    // instantiated for it. That is why it stands above the placement result record.
    static const TInfoType *Info() {
        // The lambda runs once, on the first call, and the language makes that initialization safe
        // between threads. Later calls only return the address of the finished object.
        static const TInfoType i = [] {
            // The size is taken from the type itself, so the described length follows the real set
            // instead of a rounded one.
            TInfoType r = DetailInfoType::Simple(QStringLiteral("TypeRefus"), TypeKind::tkSet,
                                                 int32_t(sizeof(TypeRefus)));
            // Both bounds are inclusive and are the first and last refusal codes, the same last
            // code that the size check below uses.
            r.Minimum = CODE_REFUS_OK;
            r.Maximum = CODE_REFUS_NON_IMPLEMENTE;
            // The element description is the one given to TypeCodeRefus at the top, which
            // therefore has to stay above this point.
            r.Element = DetailInfoType::InfoOuRien<TypeCodeRefus>();
            return r;
        }();
        // The pointer stays valid for the life of the static object, so callers neither own it nor
        // free it.
        return &i;
    }
};
// One bit per code, counted from 0: the last code is 42, and 42 / 8 + 1 gives 6 bytes. Codes up to
// 47 would still fit in six; a last code of 48 needs seven, and compilation stops here if the set
// type does not match.
static_assert(sizeof(TypeRefus) == CODE_REFUS_NON_IMPLEMENTE / 8 + 1);

// The set description after this one names the first and last obstacles of this list as its
// bounds, so an obstacle appended here must also become the upper bound there.
TAV_INFO_TYPE_ENUMERATION(TypeObstacleSuperposition, u"rasGenantsVerrouillesRouges",
                          u"rasGenantsClotures", u"rasGenantsCollectifs", u"rasGenantsSimples",
                          u"rasGenantsFreres", u"rasGenantsSimplesDontNormaux",
                          u"rasGenantsSimplesDontHistoriques", u"rasGenantsSimplesDontSubstituts",
                          u"rasGenantsSimplesDontHistoriquesVerrouilles",
                          u"rasGenantsSimplesDontHistoriquesNonVerrouilles",
                          u"rasGenantsSimplesDontSubstitutsVerrouilles",
                          u"rasGenantsSimplesDontSubstitutsNonVerrouilles",
                          u"rasGenantsAvecResiduIllicite", u"rasHorsGrille", u"rasRessourceAbsente",
                          u"rasJourFerie", u"rasDomaineCoursVide", u"rasRessourceDejaDansCours")
TAV_INFO_TYPE_ENSEMBLE(TypeObstaclesSuperposition, TypeObstacleSuperposition,
                       rasGenantsVerrouillesRouges, rasRessourceDejaDansCours)
TAV_INFO_TYPE_ENUMERATION(TypeOptionPlacementCours, u"cAutoriserFairePlaceVerrouilles",
                          u"cReorganiserSiFilsVolatiles", u"cExtraireCoursPlace",
                          u"cConserverTousAmenagements", u"cConserverAnnulationsPlace",
                          u"cConserverVerrou", u"cEtudeAnnulationsGrossiere", u"cRespecterPropFixe",
                          u"cAutoriserFairePlaceHistorique", u"cBloquerFractionnementPere")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsPlacementCours, TypeOptionPlacementCours,
                       cAutoriserFairePlaceVerrouilles, cBloquerFractionnementPere)
TAV_INFO_TYPE_ENREGISTREMENT(TypeResultatPlacement, TAV_CHAMP(CousinsGenants),
                             TAV_CHAMP(ConditionsBloquantes), TAV_CHAMP(NumeroFractionne),
                             TAV_CHAMP(Refus))
