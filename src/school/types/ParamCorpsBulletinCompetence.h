/*
 * Describes what the body of a competence report card shows, as records handed field by field to
 * the type-information layer. TypeParamCorpsBulletinCompetence pairs the set of genres shown with
 * one options record per genre, while the older card has a flat record of its own. Member defaults
 * leave the displays off, so the first options come only from the Create methods or, for the older
 * record, from Init.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

// The body of the competence report card. Every field is one byte.

enum TypeJaugeEvaluationBulletinCompetence : uint8_t { tJBC_Chronologique, tJBC_ParNiveau };
TAV_INFO_TYPE_ENUMERATION(TypeJaugeEvaluationBulletinCompetence, u"tJBC_Chronologique",
                          u"tJBC_ParNiveau")
enum TypeOptionAffichageBulletinCompetence : uint8_t { tOABC_DetailCompetences };
TAV_INFO_TYPE_ENUMERATION(TypeOptionAffichageBulletinCompetence, u"tOABC_DetailCompetences")
using TypeOptionsAffichageBulletinCompetence =
    TEnsembleDe<TypeOptionAffichageBulletinCompetence, tOABC_DetailCompetences,
                tOABC_DetailCompetences>;
// The bounds 0 and 0 are the ordinals of the single option; a second one would move the upper
// bound here and the last value of the set type.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsAffichageBulletinCompetence,
                       TypeOptionAffichageBulletinCompetence, 0, 0)
// By subject, or across subjects.
enum TypeGenreBulletinCompetence : uint8_t { tGBC_ParMatiere, tGBC_Transversal };
TAV_INFO_TYPE_ENUMERATION(TypeGenreBulletinCompetence, u"tGBC_ParMatiere", u"tGBC_Transversal")
using TypeGenresBulletinCompetence =
    TEnsembleDe<TypeGenreBulletinCompetence, tGBC_ParMatiere, tGBC_Transversal>;
// A third genre would also need a larger ParamsParGenre array and a place in the loop of
// TypeParamCorpsBulletinCompetence::Create.
TAV_INFO_TYPE_ENSEMBLE(TypeGenresBulletinCompetence, TypeGenreBulletinCompetence, 0, 1)

struct TypeOptionsBulletinCompetence {
    bool AfficherEnseignant = false;
    bool AfficherPourcentage = false;
    bool AfficherPositionnementLSU = false;
    bool AfficherAppreciation = false;
    // Create leaves this and AfficherTsLesElements false for both genres.
    bool SaisirNiveauAcquisition = false;
    bool AfficherTsLesElements = false;
    // Create turns the gauge on for tGBC_ParMatiere only.
    bool AfficherJaugeEvaluation = false;
    TypeJaugeEvaluationBulletinCompetence TypeDeJauge = tJBC_Chronologique;
    // Create puts tOABC_DetailCompetences here by subject and leaves the default across subjects.
    TypeOptionsAffichageBulletinCompetence OptionsAffichage;

    // The first options of a genre's body.
    static TypeOptionsBulletinCompetence Create(TypeGenreBulletinCompetence AGenre);
    friend bool operator==(const TypeOptionsBulletinCompetence &,
                           const TypeOptionsBulletinCompetence &) = default;
};
// Seven booleans, one enumeration and one set, a byte each: 7 + 1 + 1 = 9, with no padding. A
// field added above changes this size and that of the record holding the array.
static_assert(sizeof(TypeOptionsBulletinCompetence) == 9);
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsBulletinCompetence, TAV_CHAMP(AfficherEnseignant),
                             TAV_CHAMP(AfficherPourcentage), TAV_CHAMP(AfficherPositionnementLSU),
                             TAV_CHAMP(AfficherAppreciation), TAV_CHAMP(SaisirNiveauAcquisition),
                             TAV_CHAMP(AfficherTsLesElements), TAV_CHAMP(AfficherJaugeEvaluation),
                             TAV_CHAMP(TypeDeJauge), TAV_CHAMP(OptionsAffichage))

// One options record per genre, tGBC_ParMatiere first.
using TypeOptionsBulletinCompetenceParGenre = std::array<TypeOptionsBulletinCompetence, 2>;

struct TypeParamCorpsBulletinCompetence {
    TypeGenresBulletinCompetence GenresAffichable;
    // Indexed by the genre's ordinal, so tGBC_Transversal is element 1; reordering the genres
    // would swap the meaning of the two records.
    TypeOptionsBulletinCompetenceParGenre ParamsParGenre{};

    // The genres shown (by subject when AGenres is empty), each with its first options.
    static TypeParamCorpsBulletinCompetence Create(const TypeGenresBulletinCompetence &AGenres);
    friend bool operator==(const TypeParamCorpsBulletinCompetence &,
                           const TypeParamCorpsBulletinCompetence &) = default;
};
// One byte for the set of genres, then two records of 9: 1 + 2 × 9 = 19.
static_assert(sizeof(TypeParamCorpsBulletinCompetence) == 19);
TAV_INFO_TYPE_ENREGISTREMENT(TypeParamCorpsBulletinCompetence, TAV_CHAMP(GenresAffichable),
                             TAV_CHAMP(ParamsParGenre))

// The order of the older competence report card's body.
enum TypeOrdreDAffichageCorpsBulletinCompetence : uint8_t {
    // Both the member default and the choice made by Init.
    tODBC_ServiceDomaine,
    tODBC_Service,
    tODBC_DomaineService
};
TAV_INFO_TYPE_ENUMERATION(TypeOrdreDAffichageCorpsBulletinCompetence, u"tODBC_ServiceDomaine",
                          u"tODBC_Service", u"tODBC_DomaineService")

struct TypeParamCorpsAncienBulletinCompetence {
    // A record that has not been through Init shows neither appraisals nor acquisition states;
    // Init turns on this field and AfficherEtatAcquisition.
    bool AfficherAppreciation = false;
    bool AfficherNombreEvals = false;
    bool AfficherEtatAcquisition = false;
    bool AfficherIndicateurClasse = false;
    TypeOrdreDAffichageCorpsBulletinCompetence OrdreDAffichage = tODBC_ServiceDomaine;

    // Appraisals and acquisition states shown, service then domain.
    void Init();
    friend bool operator==(const TypeParamCorpsAncienBulletinCompetence &,
                           const TypeParamCorpsAncienBulletinCompetence &) = default;
};
// The fields are listed in the order they are declared.
TAV_INFO_TYPE_ENREGISTREMENT(TypeParamCorpsAncienBulletinCompetence,
                             TAV_CHAMP(AfficherAppreciation), TAV_CHAMP(AfficherNombreEvals),
                             TAV_CHAMP(AfficherEtatAcquisition),
                             TAV_CHAMP(AfficherIndicateurClasse), TAV_CHAMP(OrdreDAffichage))
