#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/graphisme/Couleurs.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <array>
#include <cstdint>

// The enumerations and sub-records of a report-card template. Ordinals are the stored
// values.

// Pre_ templates are protected, Exemple_ ones are the user's to change.
enum TypeOrigineCreationBulletin : uint8_t {
    OCB_Utilisateur,
    OCB_Pre_Standard,
    OCB_Pre_StandardCompetence,
    OCB_Exemple_3emeCycle,
    OCB_Exemple_3emeCycle_Competence,
    OCB_Exemple_4emeCycle,
    OCB_Exemple_4emeCycle_Competence,
    OCB_Pre_SansNotes,
    OCB_Exemple_2emeCycle,
    OCB_Exemple_2emeCycle_Competence
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationBulletin, u"OCB_Utilisateur", u"OCB_Pre_Standard",
                          u"OCB_Pre_StandardCompetence", u"OCB_Exemple_3emeCycle",
                          u"OCB_Exemple_3emeCycle_Competence", u"OCB_Exemple_4emeCycle",
                          u"OCB_Exemple_4emeCycle_Competence", u"OCB_Pre_SansNotes",
                          u"OCB_Exemple_2emeCycle", u"OCB_Exemple_2emeCycle_Competence")

// A template of marks or of competences.
enum TypeGenreMaquetteBulletin : uint8_t { tGMB_Notes, tGMB_Competences };
TAV_INFO_TYPE_ENUMERATION(TypeGenreMaquetteBulletin, u"tGMB_Notes", u"tGMB_Competences")

// The general appreciations, the index of their arrays.
enum TypeAppreciationGenerale : uint8_t {
    AG_Assiduite,
    AG_Autonomie,
    AG_Globale,
    AG_Commentaire1,
    AG_Commentaire2,
    AG_Commentaire3,
    AG_CPE,
    AG_Mention
};
TAV_INFO_TYPE_ENUMERATION(TypeAppreciationGenerale, u"AG_Assiduite", u"AG_Autonomie", u"AG_Globale",
                          u"AG_Commentaire1", u"AG_Commentaire2", u"AG_Commentaire3", u"AG_CPE",
                          u"AG_Mention")
constexpr int NombreAppreciationsGenerales = AG_Mention + 1;

// How a pupil's evolution is worked out: typed in, or against his own or the class's marks.
enum TypeModeCalculEvolution : uint8_t { ASaisir, ComparaisonEleve, ComparaisonClasse };
TAV_INFO_TYPE_ENUMERATION(TypeModeCalculEvolution, u"ASaisir", u"ComparaisonEleve",
                          u"ComparaisonClasse")

enum TypeOptionDiverseBulletin : uint8_t { tODB_AvecPosLSU };
using TypeOptionsDiversesBulletin =
    TEnsembleDe<TypeOptionDiverseBulletin, tODB_AvecPosLSU, tODB_AvecPosLSU>;
TAV_INFO_TYPE_ENUMERATION(TypeOptionDiverseBulletin, u"tODB_AvecPosLSU")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsDiversesBulletin, TypeOptionDiverseBulletin, 0, 0)

// A titled block and whether it is printed.
struct TypeIntituleBulletin {
    QString IntituleBulletin;
    bool Affiche;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIntituleBulletin, TAV_CHAMP(IntituleBulletin), TAV_CHAMP(Affiche))

// The teachers' appreciation columns, the first at element 0.
using TypeTableauAppreciationsProfesseurs = std::array<TypeIntituleBulletin, 3>;
// One entry per TypeAppreciationGenerale; a plain array, so that the description names its
// entries by the enumeration.
using TypeTableauAppreciationsGenerales = TypeIntituleBulletin[NombreAppreciationsGenerales];

struct TypeEvolutionEleve {
    bool Affiche;
    TypeModeCalculEvolution GenreEvolution;
    uint32_t Tolerance;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEvolutionEleve, TAV_CHAMP(Affiche), TAV_CHAMP(GenreEvolution),
                             TAV_CHAMP(Tolerance))

struct TypeParamPunitionsBulletin {
    bool AfficherTotal;
    bool AfficherDetail;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeParamPunitionsBulletin, TAV_CHAMP(AfficherTotal),
                             TAV_CHAMP(AfficherDetail))
struct TypeParamSanctionsBulletin {
    bool AfficherTotal;
    bool AfficherDetail;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeParamSanctionsBulletin, TAV_CHAMP(AfficherTotal),
                             TAV_CHAMP(AfficherDetail))

// Which of the seven orientation entries the card shows.
using TypeTableauVisibiliteOrientation = std::array<bool, 7>;

// The absence counts of the class report card.
struct TypeAffichageAbsencePourBulletinClasse {
    bool AfficherAbsences;
    bool PreciserAbsencesInjustifiees;
    bool AfficherOption1;
    bool AfficherRetards;
    bool PreciserRetardInjustifies;
    bool AfficherOption2;
    bool AfficherPunitions;
    bool AfficherSanctions;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffichageAbsencePourBulletinClasse, TAV_CHAMP(AfficherAbsences),
                             TAV_CHAMP(PreciserAbsencesInjustifiees), TAV_CHAMP(AfficherOption1),
                             TAV_CHAMP(AfficherRetards), TAV_CHAMP(PreciserRetardInjustifies),
                             TAV_CHAMP(AfficherOption2), TAV_CHAMP(AfficherPunitions),
                             TAV_CHAMP(AfficherSanctions))

// The look of one block of the card.
struct TypeEsthetiqueBulletin {
    bool AvecCadre;
    TColor CouleurFond;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEsthetiqueBulletin, TAV_CHAMP(AvecCadre), TAV_CHAMP(CouleurFond))
// One look per block of the card.
using TypeParamEsthetiqueBulletin = std::array<TypeEsthetiqueBulletin, 12>;
