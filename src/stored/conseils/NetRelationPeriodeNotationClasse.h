/*
 * Describes how a class's settings for a marking period are stored, in the current layout and in
 * the one used below 26. Twelve fields are alike in both, so one template copies them for the two
 * descriptions. The current description copies the other values as they are, in either direction.
 * The older one has a Completer instead, which receives the table and the error list because its
 * coefficient and rounding need conversion, and which only reads.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/conseils/RelationPeriodeNotationClasse.h"

#include <cstdint>

// "RELATIONPERIODENOTATIONCLASSE": a class's settings for one marking period (0: the year),
// with its report layout, its closings and its publications.
struct TypeNetRelationPeriodeNotationClasse {
    uint32_t Ident;
    uint32_t IdentClasse;
    // The one reference that may be 0, so 0 must not be taken for a missing period.
    uint32_t IdentPeriodeNotation;
    uint32_t IdentBulletin;
    TypeCoefficient Coefficient;
    TypeArrondi Arrondi;
    // Held apart from Arrondi, so the class average can follow a rounding of its own; only this
    // layout stores it.
    TypeArrondi ArrondiMoyClasse;
    bool NoteCloturee;
    // Kept beside the closed flag and not deduced from it: the copies below carry the flag and the
    // date independently.
    TDateTime DateNoteCloture;
    bool AppCloturee;
    TDateTime DateAppCloture;
    bool AppConseilCloturee;
    bool B2ICloture;
    // Present in both layouts, and the source of the two closing dates above when a row comes from
    // below 26.
    TDateTime DateClotureVS;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin;
    TDateTime DatePublicationBulletinCompetence;
    bool BulletinPublie;
    bool RelevePublie;
    bool BulletinCompetencePublie;
    TDateTime DateConseilSaisie;
};
// Lists the 21 fields in the order of the struct; the two must change together.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPeriodeNotationClasse, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(IdentBulletin), TAV_CHAMP(Coefficient), TAV_CHAMP(Arrondi),
                             TAV_CHAMP(ArrondiMoyClasse), TAV_CHAMP(NoteCloturee),
                             TAV_CHAMP(DateNoteCloture), TAV_CHAMP(AppCloturee),
                             TAV_CHAMP(DateAppCloture), TAV_CHAMP(AppConseilCloturee),
                             TAV_CHAMP(B2ICloture), TAV_CHAMP(DateClotureVS),
                             TAV_CHAMP(DatePublicationReleve), TAV_CHAMP(DatePublicationBulletin),
                             TAV_CHAMP(DatePublicationBulletinCompetence),
                             TAV_CHAMP(BulletinPublie), TAV_CHAMP(RelevePublie),
                             TAV_CHAMP(BulletinCompetencePublie), TAV_CHAMP(DateConseilSaisie))

// The fields both layouts hold alike: the closings but the two closing dates, the publications.
template <class A, class B> void CopierCloturesPeriodeNotationClasse(const A &ADe, B &AVers) {
    // Fields are matched by name, so each type passed must have all twelve. A field that only the
    // current layout holds belongs in CopierValeurs, as putting it here would stop the older
    // layout from compiling.
    AVers.NoteCloturee = ADe.NoteCloturee;
    AVers.AppCloturee = ADe.AppCloturee;
    AVers.AppConseilCloturee = ADe.AppConseilCloturee;
    AVers.B2ICloture = ADe.B2ICloture;
    AVers.DateClotureVS = ADe.DateClotureVS;
    AVers.DatePublicationReleve = ADe.DatePublicationReleve;
    AVers.DatePublicationBulletin = ADe.DatePublicationBulletin;
    AVers.DatePublicationBulletinCompetence = ADe.DatePublicationBulletinCompetence;
    AVers.BulletinPublie = ADe.BulletinPublie;
    AVers.RelevePublie = ADe.RelevePublie;
    AVers.BulletinCompetencePublie = ADe.BulletinCompetencePublie;
    AVers.DateConseilSaisie = ADe.DateConseilSaisie;
}

// References covers the three identifiers and CopierValeurs the seventeen values; with Ident that
// makes the 21 fields of the stored row.
struct TDescriptionNetRelationPeriodeNotationClasse {
    static const TReferenceVuz<TypeRelationPeriodeNotationClasse,
                               TypeNetRelationPeriodeNotationClasse>
        References[3];
    // A template on both sides, so that reading and writing share one list of fields and cannot
    // drift apart.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Coefficient = ADe.Coefficient;
        AVers.Arrondi = ADe.Arrondi;
        AVers.ArrondiMoyClasse = ADe.ArrondiMoyClasse;
        AVers.DateNoteCloture = ADe.DateNoteCloture;
        AVers.DateAppCloture = ADe.DateAppCloture;
        // Adds the twelve shared fields to the five copied above; leaving it out would lose the
        // closed flags and the publications.
        CopierCloturesPeriodeNotationClasse(ADe, AVers);
    }
};

// Adds no state or behaviour of its own: the base does the work from the three types it is given,
// and its constructors are inherited.
class TNetRelationPeriodeNotationClasse
    : public TNetRelationVuz<TypeRelationPeriodeNotationClasse,
                             TypeNetRelationPeriodeNotationClasse,
                             TDescriptionNetRelationPeriodeNotationClasse> {
    TAV_CLASSE(TNetRelationPeriodeNotationClasse, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The layout read below 26: a packed coefficient, one rounding of seven values, one closing
// date for both closings.
struct TypeNetRelationPeriodeNotationClasseAvant26 {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentBulletin;
    // Sixteen bits here against a TypeCoefficient in the current layout, so it cannot be assigned
    // directly and goes through CoefficientDeCoefficientV1.
    uint16_t Coefficient;
    // A single byte that LireArrondiAvant26 turns into a TypeArrondi.
    uint8_t Arrondi;
    bool NoteCloturee;
    bool AppCloturee;
    bool AppConseilCloturee;
    bool B2ICloture;
    TDateTime DateClotureVS;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin;
    TDateTime DatePublicationBulletinCompetence;
    bool BulletinPublie;
    bool RelevePublie;
    bool BulletinCompetencePublie;
    TDateTime DateConseilSaisie;
};
// Describes rows already written by older bases, so these 18 fields and their order have to stay
// as they are.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPeriodeNotationClasseAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(IdentBulletin), TAV_CHAMP(Coefficient), TAV_CHAMP(Arrondi),
                             TAV_CHAMP(NoteCloturee), TAV_CHAMP(AppCloturee),
                             TAV_CHAMP(AppConseilCloturee), TAV_CHAMP(B2ICloture),
                             TAV_CHAMP(DateClotureVS), TAV_CHAMP(DatePublicationReleve),
                             TAV_CHAMP(DatePublicationBulletin),
                             TAV_CHAMP(DatePublicationBulletinCompetence),
                             TAV_CHAMP(BulletinPublie), TAV_CHAMP(RelevePublie),
                             TAV_CHAMP(BulletinCompetencePublie), TAV_CHAMP(DateConseilSaisie))

struct TDescriptionNetRelationPeriodeNotationClasseAvant26 : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationPeriodeNotationClasse,
                               TypeNetRelationPeriodeNotationClasseAvant26>
        References[3];
    // The class's average is not rounded; both closings take the one date.
    static void Completer(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                          const TypeNetRelationPeriodeNotationClasseAvant26 &AStocke,
                          TypeRelationPeriodeNotationClasse &AArticle);
};

// Uses the Genre variant of the older base, unlike the other older relations of this folder, and
// its description supplies Completer where theirs supply CopierValeurs.
class TNetRelationPeriodeNotationClasseAvant26
    : public TNetRelationGenreAncienneVuz<TypeRelationPeriodeNotationClasse,
                                          TypeNetRelationPeriodeNotationClasseAvant26,
                                          TDescriptionNetRelationPeriodeNotationClasseAvant26> {
    TAV_CLASSE(TNetRelationPeriodeNotationClasseAvant26, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurRelationPeriodeNotationClasse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
