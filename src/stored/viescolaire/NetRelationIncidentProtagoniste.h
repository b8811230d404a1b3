/*
 * Describes how a person involved in an incident is stored, in the current layout and in the one
 * used below 26. Each layout has a record, a description holding its references and its value
 * copy, and a class that hands both to a generic relation class. The two layouts share the
 * in-memory type, so the rest of the program does not see which one was read.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/RelationIncidentProtagoniste.h"

#include <cstdint>

// "RELATIONINCIDENTPROTAGONISTE": a pupil, a teacher or a member of staff involved in an incident,
// in the table of its genre, with its part in it, the file opened for it (0: none) and the letter
// and text message sent.
struct TypeNetRelationIncidentProtagoniste {
    uint32_t Ident;
    uint32_t IdentIncident;
    // This field decides which table IdentProtagonisteIncident belongs to: the same identifier
    // under another genre would designate someone else.
    TypeGenreIndividuAuteur GenreProtagonisteIncident;
    uint32_t IdentProtagonisteIncident;
    TypeGenreStatutProtagonisteIncident Statut;
    uint32_t IdentDossier;
    bool PublicationWeb;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIncidentProtagoniste, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentIncident), TAV_CHAMP(GenreProtagonisteIncident),
                             TAV_CHAMP(IdentProtagonisteIncident), TAV_CHAMP(Statut),
                             TAV_CHAMP(IdentDossier), TAV_CHAMP(PublicationWeb),
                             TAV_CHAMP(IdentLettreType), TAV_CHAMP(IdentSMSType),
                             TAV_CHAMP(LettreEnvoyee), TAV_CHAMP(SMSEnvoye))

struct TDescriptionNetRelationIncidentProtagoniste {
    // The protagonist is absent from these four because its table is not fixed; it is described in
    // Genres instead.
    static const TReferenceVuz<TypeRelationIncidentProtagoniste,
                               TypeNetRelationIncidentProtagoniste>
        References[4];
    static const TReferenceGenreVuz<TypeRelationIncidentProtagoniste,
                                    TypeNetRelationIncidentProtagoniste>
        Genres[1];
    // The template parameters leave the direction of the copy open. The genre is copied as a plain
    // value, while the identifiers are left to the two reference tables.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreProtagonisteIncident = ADe.GenreProtagonisteIncident;
        AVers.Statut = ADe.Statut;
        AVers.PublicationWeb = ADe.PublicationWeb;
        AVers.LettreEnvoyee = ADe.LettreEnvoyee;
        AVers.SMSEnvoye = ADe.SMSEnvoye;
    }
};

class TNetRelationIncidentProtagoniste
    : public TNetRelationGenreVuz<TypeRelationIncidentProtagoniste,
                                  TypeNetRelationIncidentProtagoniste,
                                  TDescriptionNetRelationIncidentProtagoniste> {
    TAV_CLASSE(TNetRelationIncidentProtagoniste, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 26: the protagonist's genre of its own (pupil, teacher, staff), no file and
// nothing sent.
struct TypeNetRelationIncidentProtagonisteAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentIncident;
    // Kept as a raw byte because its numbering is that of the old layout; it has to pass through
    // GenreProtagonisteAvant26 before it is used as a TypeGenreIndividuAuteur.
    uint8_t GenreProtagonisteIncident;
    uint32_t IdentProtagonisteIncident;
    TypeGenreStatutProtagonisteIncident Statut;
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIncidentProtagonisteAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentIncident), TAV_CHAMP(GenreProtagonisteIncident),
                             TAV_CHAMP(IdentProtagonisteIncident), TAV_CHAMP(Statut),
                             TAV_CHAMP(PublicationWeb))

struct TDescriptionNetRelationIncidentProtagonisteAvant26_0_0 {
    // One reference is enough here, as the old record has no file, letter or message identifier.
    static const TReferenceVuz<TypeRelationIncidentProtagoniste,
                               TypeNetRelationIncidentProtagonisteAvant26_0_0>
        References[1];
    static const TReferenceGenreVuz<TypeRelationIncidentProtagoniste,
                                    TypeNetRelationIncidentProtagonisteAvant26_0_0>
        Genres[1];
    // Not a template, unlike the current layout's copy: it goes from the stored record to the
    // in-memory one only, and has to translate the genre on the way.
    static void CopierValeurs(const TypeNetRelationIncidentProtagonisteAvant26_0_0 &ADe,
                              TypeRelationIncidentProtagoniste &AVers);
};

// Built on the generic class for old layouts, with the old record and its own description, so that
// a change to the current layout leaves the reading of older bases alone.
class TNetRelationIncidentProtagonisteAvant26_0_0
    : public TNetRelationGenreAncienneVuz<TypeRelationIncidentProtagoniste,
                                          TypeNetRelationIncidentProtagonisteAvant26_0_0,
                                          TDescriptionNetRelationIncidentProtagonisteAvant26_0_0> {
    TAV_CLASSE(TNetRelationIncidentProtagonisteAvant26_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 25.
struct TInstanciateurRelationIncidentProtagoniste {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
