/*
 * Lays out the stored meeting sessions in two forms, before and from 27, and describes how each is
 * converted to the single article type. The fields common to both are copied by a shared base, and
 * each description adds what is particular to its layout: the newer one copies four more fields,
 * the older one gives them fixed values. The calendar period is translated through References in
 * both cases. The older description works in the reading direction only.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/agenda/SessionRencontre.h"

#include <QString>

#include <cstdint>

// "SESSIONRENCONTRE": an evening of parent-teacher meetings, its calendar period required.
struct TypeNetSessionRencontre {
    uint32_t Ident;
    QString Libelle;
    TDateTime Jour;
    uint32_t DebutSession;
    uint32_t Duree;
    // Not copied with the plain values: it is joined to NumeroPeriodeCalendrier of the article by
    // the References array.
    uint32_t IdentPeriodeCalendrier;
    uint32_t DureeRencontreParDefaut;
    uint32_t DureeInterRencontresProfesseurs;
    uint32_t DureeInterRencontresResponsables;
    bool DoublerDureeRencontreParDefaut;
    // One of the four fields that the older layout lacks, with IntegrerElevesRattaches and the two
    // default wishes; a change to any of them touches only the newer copy and the fixed values of
    // the older one.
    bool DoublerDureeRencontrePPx;
    bool AvecCoursExceptionnels;
    bool AvecCoursGAEV;
    bool SansProfesseurAbsent;
    bool IntegrerElevesRattaches;
    TypeGenreChoixMatiereRencontre ChoixMatiereRencontre;
    TypeGenreChoixClasseRencontre ChoixClasseRencontre;
    TypeVoeuRencontre VoeuDefautProfesseurs;
    TypeVoeuRencontre VoeuDefautResponsables;
    // The wishes have a start and an end of publication, the planning below has only a start.
    bool PublicationDesiderata;
    TDateTime DebutPublicationDesiderata;
    TDateTime FinPublicationDesiderata;
    bool PublicationPlanning;
    TDateTime DebutPublicationPlanning;
};
// The four TDateTime fields are declared with TAV_CHAMP_DATE and the rest with TAV_CHAMP. A new
// date field must use the date form too, and the order follows the struct.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetSessionRencontre, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP_DATE(Jour),
    TAV_CHAMP(DebutSession), TAV_CHAMP(Duree), TAV_CHAMP(IdentPeriodeCalendrier),
    TAV_CHAMP(DureeRencontreParDefaut), TAV_CHAMP(DureeInterRencontresProfesseurs),
    TAV_CHAMP(DureeInterRencontresResponsables), TAV_CHAMP(DoublerDureeRencontreParDefaut),
    TAV_CHAMP(DoublerDureeRencontrePPx), TAV_CHAMP(AvecCoursExceptionnels),
    TAV_CHAMP(AvecCoursGAEV), TAV_CHAMP(SansProfesseurAbsent), TAV_CHAMP(IntegrerElevesRattaches),
    TAV_CHAMP(ChoixMatiereRencontre), TAV_CHAMP(ChoixClasseRencontre),
    TAV_CHAMP(VoeuDefautProfesseurs), TAV_CHAMP(VoeuDefautResponsables),
    TAV_CHAMP(PublicationDesiderata), TAV_CHAMP_DATE(DebutPublicationDesiderata),
    TAV_CHAMP_DATE(FinPublicationDesiderata), TAV_CHAMP(PublicationPlanning),
    TAV_CHAMP_DATE(DebutPublicationPlanning))

// Below 27: no doubled main teachers' meetings, no attached pupils, no default wishes; the
// period's field is named IdentPeriode.
struct TypeNetSessionRencontreAvant2700 {
    uint32_t Ident;
    QString Libelle;
    TDateTime Jour;
    uint32_t DebutSession;
    uint32_t Duree;
    // Holds the same link as IdentPeriodeCalendrier in the newer row; the different name alone
    // rules out a shared reference array.
    uint32_t IdentPeriode;
    uint32_t DureeRencontreParDefaut;
    uint32_t DureeInterRencontresProfesseurs;
    uint32_t DureeInterRencontresResponsables;
    bool DoublerDureeRencontreParDefaut;
    bool AvecCoursExceptionnels;
    bool AvecCoursGAEV;
    bool SansProfesseurAbsent;
    TypeGenreChoixMatiereRencontre ChoixMatiereRencontre;
    TypeGenreChoixClasseRencontre ChoixClasseRencontre;
    bool PublicationDesiderata;
    TDateTime DebutPublicationDesiderata;
    TDateTime FinPublicationDesiderata;
    bool PublicationPlanning;
    TDateTime DebutPublicationPlanning;
};
// Describes rows written by older bases, so it stays as it is when the newer layout gains a field.
// The dates are marked as in the newer list.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetSessionRencontreAvant2700, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP_DATE(Jour),
    TAV_CHAMP(DebutSession), TAV_CHAMP(Duree), TAV_CHAMP(IdentPeriode),
    TAV_CHAMP(DureeRencontreParDefaut), TAV_CHAMP(DureeInterRencontresProfesseurs),
    TAV_CHAMP(DureeInterRencontresResponsables), TAV_CHAMP(DoublerDureeRencontreParDefaut),
    TAV_CHAMP(AvecCoursExceptionnels), TAV_CHAMP(AvecCoursGAEV), TAV_CHAMP(SansProfesseurAbsent),
    TAV_CHAMP(ChoixMatiereRencontre), TAV_CHAMP(ChoixClasseRencontre),
    TAV_CHAMP(PublicationDesiderata), TAV_CHAMP_DATE(DebutPublicationDesiderata),
    TAV_CHAMP_DATE(FinPublicationDesiderata), TAV_CHAMP(PublicationPlanning),
    TAV_CHAMP_DATE(DebutPublicationPlanning))

// The fields both layouts hold, copied either way.
struct TValeursCommunesSessionRencontre {
    // Used with three pairs of types: article to new row, new row to article, and old row to
    // article. A field belongs here only if all three types have it under the same name; otherwise
    // it goes into the CopierValeurs of a description.
    template <class A, class B> static void CopierCommunes(const A &ADe, B &AVers) {
        // Ident and the calendar period are left out of this copy, the period because its name
        // changes from type to type and it needs translating.
        AVers.Libelle = ADe.Libelle;
        AVers.Jour = ADe.Jour;
        AVers.DebutSession = ADe.DebutSession;
        AVers.Duree = ADe.Duree;
        AVers.DureeRencontreParDefaut = ADe.DureeRencontreParDefaut;
        AVers.DureeInterRencontresProfesseurs = ADe.DureeInterRencontresProfesseurs;
        AVers.DureeInterRencontresResponsables = ADe.DureeInterRencontresResponsables;
        AVers.DoublerDureeRencontreParDefaut = ADe.DoublerDureeRencontreParDefaut;
        AVers.AvecCoursExceptionnels = ADe.AvecCoursExceptionnels;
        AVers.AvecCoursGAEV = ADe.AvecCoursGAEV;
        AVers.SansProfesseurAbsent = ADe.SansProfesseurAbsent;
        AVers.ChoixMatiereRencontre = ADe.ChoixMatiereRencontre;
        AVers.ChoixClasseRencontre = ADe.ChoixClasseRencontre;
        AVers.PublicationDesiderata = ADe.PublicationDesiderata;
        AVers.DebutPublicationDesiderata = ADe.DebutPublicationDesiderata;
        AVers.FinPublicationDesiderata = ADe.FinPublicationDesiderata;
        AVers.PublicationPlanning = ADe.PublicationPlanning;
        AVers.DebutPublicationPlanning = ADe.DebutPublicationPlanning;
    }
};

// Completes the common copy with the four fields that exist from 27 on, and adds the link to the
// period for the present row.
struct TDescriptionNetSessionRencontre : TValeursCommunesSessionRencontre {
    static const TReferenceVuz<TypeSessionRencontre, TypeNetSessionRencontre> References[1];
    // A template, so the same body reads and writes; the fields must keep equal names in the
    // article and the row.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // The common fields come from the base; leaving out this call would still compile and
        // would lose most of the session.
        CopierCommunes(ADe, AVers);
        AVers.DoublerDureeRencontrePPx = ADe.DoublerDureeRencontrePPx;
        AVers.IntegrerElevesRattaches = ADe.IntegrerElevesRattaches;
        AVers.VoeuDefautProfesseurs = ADe.VoeuDefautProfesseurs;
        AVers.VoeuDefautResponsables = ADe.VoeuDefautResponsables;
    }
};

// Turns an old row into a present article: what the row holds is copied, what it lacks is given a
// fixed value.
struct TDescriptionNetSessionRencontreAvant2700 : TValeursCommunesSessionRencontre {
    static const TReferenceVuz<TypeSessionRencontre, TypeNetSessionRencontreAvant2700>
        References[1];
    // Takes the exact types and not a template, which fixes the direction: an old row can be read
    // into an article, but an article cannot be written to an old row through it.
    static void CopierValeurs(const TypeNetSessionRencontreAvant2700 &ADe,
                              TypeSessionRencontre &AVers) {
        CopierCommunes(ADe, AVers);
        // An old session has no separate setting for main teachers, so their meetings are not
        // doubled on that account; DoublerDureeRencontreParDefaut is still copied as stored.
        AVers.DoublerDureeRencontrePPx = false;
        // True and not false: sessions read from a base below 27 count attached pupils in. Leaving
        // the field unset would let the article keep whatever value it had before.
        AVers.IntegrerElevesRattaches = true;
        // Assigned from right to left, so both default wishes end up as Souhaite, for teachers and
        // parents alike.
        AVers.VoeuDefautProfesseurs = AVers.VoeuDefautResponsables = Souhaite;
    }
};

// Adds nothing to the relation template but its constructors; the behaviour comes from the
// description given as the third argument.
class TNetSessionRencontre : public TNetRelationVuz<TypeSessionRencontre, TypeNetSessionRencontre,
                                                    TDescriptionNetSessionRencontre> {
    TAV_CLASSE(TNetSessionRencontre, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Built on the template for old relations, in keeping with a description that can only read. It
// yields the same article type as TNetSessionRencontre, so callers see no difference between a
// base at 26 and one at 27.
class TNetSessionRencontreAvant2700
    : public TNetRelationAncienneVuz<TypeSessionRencontre, TypeNetSessionRencontreAvant2700,
                                     TDescriptionNetSessionRencontreAvant2700> {
    TAV_CLASSE(TNetSessionRencontreAvant2700, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurSessionRencontre {
    // Chooses between the two classes above once, when the table is created, from the version of
    // ABase.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
