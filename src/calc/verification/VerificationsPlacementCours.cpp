/*
 * Checks and repairs where a course stands in time: the weeks it may use and holds, its period,
 * its place and length in the day grid, and the link between a substitute and the courses it
 * replaces. Each Tester reads the live course row and raises an error when its rule is broken. The
 * CorrigerArticle and CorrigerArticleNumero methods alter the record they are handed, while two
 * Corriger methods act through the course services instead. Putting a course back to unplaced goes
 * through one shared routine, which also rewrites the children of a father. Several rules lean on
 * each other, since the weeks held are derived from the potential weeks, the calendar and the
 * period.
 */
#include "calc/verification/VerificationsPlacementCours.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServicesVerificationCours.h"
#include "calc/verification/OutilsVerificationCours.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringList>

// Texts that end with a space are prefixes to which a caller appends the course number. Those
// holding %s, %u or %d are Format patterns, so their placeholders must keep the order and kinds of
// the arguments given at the call.
TAV_RESSOURCE(VerificationsPlacementCours, RS_PotentielNormal,
              "DomainePotentiel non conforme pour le cours normal numéro ")
TAV_RESSOURCE(VerificationsPlacementCours, RS_PotentielSemaine,
              "DomainePotentiel non conforme pour le cours à la semaine numéro ")
TAV_RESSOURCE(VerificationsPlacementCours, RS_DomaineCoursNonVide, "DomaineCours non vide")
TAV_RESSOURCE(VerificationsPlacementCours, RS_DomaineCoursPeriodes,
              "DomaineCours %s non conforme aux périodes (cours %u père %u)")
TAV_RESSOURCE(VerificationsPlacementCours, RS_DomaineCoursPotentiel,
              "DomaineCours %s non conforme au domaine potentiel %s pour le cours à la semaine %u")
TAV_RESSOURCE(VerificationsPlacementCours, RS_PlaceNonPlace,
              "Place <> NONPLACE pour état non placé")
TAV_RESSOURCE(VerificationsPlacementCours, RS_FilsQ, "Cours fils Q alors que père pas Q : ")
TAV_RESSOURCE(VerificationsPlacementCours, RS_PeriodeQPlace, "Cours PeriodeQ et placé ")
TAV_RESSOURCE(VerificationsPlacementCours, RS_PlaceDomaineVide, "Cours placé avec domaine vide ")
TAV_RESSOURCE(VerificationsPlacementCours, RS_ABNonPlace, "Cours non-fils A ou B mais non placé ")
TAV_RESSOURCE(VerificationsPlacementCours, RS_FilsDebordant, "Cours fils débordant de son père")
TAV_RESSOURCE(VerificationsPlacementCours, RS_CoursDebordant, "Cours débordant de la grille")
TAV_RESSOURCE(VerificationsPlacementCours, RS_PereAVerifier,
              "Cours père %d inchangé : sa durée est à vérifier")
TAV_RESSOURCE(VerificationsPlacementCours, RS_DebutHorsGrille, "Début cours placé hors grille")
TAV_RESSOURCE(VerificationsPlacementCours, RS_NonPlaceDansGrille,
              "Cours non placé mais avec place dans la grille")
TAV_RESSOURCE(VerificationsPlacementCours, RS_FilsEtatDifferent,
              "Cours fils : état différent de son père")
TAV_RESSOURCE(VerificationsPlacementCours, RS_FilsNonPlace, "Cours fils en place NONPLACE")
TAV_RESSOURCE(VerificationsPlacementCours, RS_ConseilHorsGrille,
              "Début cours de conseil placé hors grille")
TAV_RESSOURCE(VerificationsPlacementCours, RS_ConseilNonPlaceDansGrille,
              "Cours de conseil  non placé mais avec place dans la grille")
TAV_RESSOURCE(VerificationsPlacementCours, RS_ReparationImpossible,
              "Réparation cours hors grille impossible")
TAV_RESSOURCE(VerificationsPlacementCours, RS_EchecCorrection, "Echec à la correction")
TAV_RESSOURCE(VerificationsPlacementCours, RS_NormalNonAnnulable,
              "Cours normal %d de substitut %d: pas annulable sur le domaine substitué")
TAV_RESSOURCE(VerificationsPlacementCours, RS_SubstitutNonPlace, "Cours substitut non placé")
TAV_RESSOURCE(VerificationsPlacementCours, RS_SuppressionSubstitutImpossible,
              "Impossible de supprimer substitut non placé")
TAV_RESSOURCE(VerificationsPlacementCours, RS_DureeTropGrande, "Duree > Places Par Jour")
TAV_RESSOURCE(VerificationsPlacementCours, RS_FinHorsGrille, "Fin du cours %d hors grille")
TAV_RESSOURCE(VerificationsPlacementCours, RS_VerrouJaune, "Verrou jaune sur cours non placé")

namespace {

// Divisor for positions within a day, so it must not be zero. With 10 places per day, place 23 is
// position 23 % 10 = 3 of its day.
uint32_t Ppj(const TBaseViVur &ABase) { return ABase.ParametresGrille->GetPlacesParJour(); }
// Places count from 0, so the number of places in the cycle is one past the last real place. It
// serves both as the mark of a course without a place and as the upper bound of a valid start.
uint32_t NonPlace(const TBaseViVur &ABase) { return ABase.ParametresGrille->GetPlacesParCycle(); }

// Weeks 1 to the number of weeks of the year.
TypeDomaine SemainesAnnee(const TBaseViVur &ABase) {
    TypeDomaine d;
    // The count is signed. Without the test, a negative count would turn into a huge upper bound
    // when cast; as it is, zero or less gives an empty domain.
    const int32_t n = ABase.RequetesDatesCycles->NombreSemaines();
    if (n > 0) d.AjouterIntervalle(1, uint32_t(n));
    return d;
}

// The weeks of the calendar's periods that meet the potential weeks, within the year.
TypeDomaine DomainePotentielAttendu(const TBaseViVur &ABase, const TypeCours &ACours) {
    // The course's own potential weeks are the input here, so a check against this result asks
    // whether the stored value already agrees with what the calendar makes of it. The product is
    // an intersection and cuts off weeks outside the year.
    return ABase.RequetesDomaines->DomaineDePeriodesCalendrier(ACours.DomainePotentiel,
                                                               ACours.NumeroCalendrier) *
           SemainesAnnee(ABase);
}

// Local courses carry identifiers at the top of the range.
bool EstCoursLocal(uint32_t ANumero) { return ANumero > 4294867295u; }

// These two statuses are not measured against a calendar: their potential weeks need only lie
// within the year, and the weeks they hold are compared with the potential weeks directly.
bool EstSemaineOuHistorique(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementHistorique;
}

// Changes only the record in memory; the caller has to store it. State, place and weeks change
// together because separate checks reject an unplaced normal course that still holds weeks or a
// place in the grid.
void DepositionnerUn(TBaseViVur &ABase, TypeCours &ARecord) {
    ARecord.Etat = APoser;
    ARecord.Place = NonPlace(ABase);
    ARecord.DomaineCours = TypeDomaine();
    // A or B on an unplaced course that is not a child is itself an error for the period check, so
    // it is reset here. A child keeps its period, and so does a course of period SemaineAB.
    if (ARecord.Parente != CoursFils && ARecord.Periode != TypeGenrePeriode::SemaineAB)
        ARecord.Periode = TypeGenrePeriode::SemaineQ;
}
} // namespace

// Ownership is split: ARecord is altered but left for the caller to store, while the children of a
// father are stored here at once. A caller that already holds a copy of one of those children must
// read it again before writing it.
void DepositionnerArticleCours(TBaseViVur &ABase, uint32_t ANumero, TypeCours &ARecord) {
    DepositionnerUn(ABase, ARecord);
    if (ARecord.Parente != CoursPere) return;
    for (uint32_t f : ABase.XiCours->CoursFilsDe(ANumero)) {
        // Worked on as a copy, so that the row changes only through Modifier.
        TypeCours fils = ABase.XiCours->GetExistant(f);
        DepositionnerUn(ABase, fils);
        ABase.XiCours->Modifier(f, fils);
    }
}

// --- potential weeks ---

void TVerificateurDomainePotentielDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // A normal course must match the expected weeks exactly, while a substitute or history course
    // only has to stay inside the year. In a year of 40 weeks, a substitute with weeks 39 to 42 is
    // reported, and the correction leaves it 39 and 40. Council courses are not tested.
    if (c.StatutCours == EnseignementNormal) {
        if (c.DomainePotentiel != DomainePotentielAttendu(b, c))
            GenerationErreurStandard(
                AErreur,
                TexteVerification(VerificationsPlacementCours_RS_PotentielNormal) +
                    QString::number(ANumero),
                ANumero);
    } else if (EstSemaineOuHistorique(c.StatutCours) && !(c.DomainePotentiel <= SemainesAnnee(b)))
        GenerationErreurStandard(
            AErreur,
            TexteVerification(VerificationsPlacementCours_RS_PotentielSemaine) +
                QString::number(ANumero),
            ANumero);
}

// Uses the same helper as the test for a normal course, so both must change together. For the
// other statuses the intersection can only remove weeks, never add any.
void TVerificateurDomainePotentielDeCours::CorrigerArticle(void *ARecord) {
    const TBaseViVur &b = *BaseViVur();
    TypeCours &c = RecordCours(ARecord);
    c.DomainePotentiel = c.StatutCours == EnseignementNormal
                             ? DomainePotentielAttendu(b, c)
                             : c.DomainePotentiel * SemainesAnnee(b);
}

// --- weeks held ---

namespace {
// Starts from the expected potential weeks rather than the stored ones, then keeps those on which
// the period falls. If the expected weeks are 1 to 6 and the period falls on 1, 3 and 5, the
// course holds 1, 3 and 5.
TypeDomaine DomaineCoursAttendu(const TBaseViVur &ABase, const TypeCours &ACours) {
    return DomainePotentielAttendu(ABase, ACours) *
           ABase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(ACours.Periode);
}
} // namespace

void TVerificateurDomaineCoursDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // The state is asked of the table by number instead of being read from the record, since a
    // child's state is to be taken from its father, as the correction below does explicitly.
    const bool place = EstEtatPlace(b.XiCours->GetEtat(ANumero));
    if (c.StatutCours == EnseignementNormal) {
        // Two exclusive rules for a normal course: unplaced means no weeks at all, placed means
        // exactly the weeks given by calendar, year and period. A placed course holding too few
        // weeks is therefore reported just like one holding too many.
        if (!place && !c.DomaineCours.EstVide())
            GenerationErreurStandard(
                AErreur, TexteVerification(VerificationsPlacementCours_RS_DomaineCoursNonVide),
                ANumero);
        else if (place && c.DomaineCours != DomaineCoursAttendu(b, c))
            GenerationErreurStandard(
                AErreur,
                Format(TexteVerification(VerificationsPlacementCours_RS_DomaineCoursPeriodes),
                       c.DomaineCours.ToString(), ANumero, c.NumeroCoursPere),
                ANumero);
    } else if (EstSemaineOuHistorique(c.StatutCours) && !EstCoursLocal(ANumero) &&
               c.DomaineCours != c.DomainePotentiel)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerification(VerificationsPlacementCours_RS_DomaineCoursPotentiel),
                   c.DomaineCours.ToString(), c.DomainePotentiel.ToString(), ANumero),
            ANumero);
}

void TVerificateurDomaineCoursDeCours::CorrigerArticle(void *ARecord) {
    const TBaseViVur &b = *BaseViVur();
    TypeCours &c = RecordCours(ARecord);
    // The test wants equality with the potential weeks themselves, so for these statuses the
    // potential weeks must already lie inside the year for this result to satisfy it.
    if (c.StatutCours != EnseignementNormal)
        c.DomaineCours = c.DomainePotentiel * SemainesAnnee(b);
    else if (EstEtatPlace(c.Parente == CoursFils ? b.XiCours->GetEtat(c.NumeroCoursPere) : c.Etat))
        c.DomaineCours = DomaineCoursAttendu(b, c);
    else
        c.DomaineCours = TypeDomaine();
}

// --- place of a course not placed ---

void TVerificateurNonPlaceDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                          TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // Children are left out because their Place is relative to the father's start, so it cannot be
    // compared with a place of the cycle in the same way.
    if (c.StatutCours == EnseignementNormal && c.Parente != CoursFils && EstEtatNonPlace(c.Etat) &&
        c.Place != NonPlace(b))
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsPlacementCours_RS_PlaceNonPlace), ANumero);
}

void TVerificateurNonPlaceDeCours::CorrigerArticle(void *ARecord) {
    RecordCours(ARecord).Place = NonPlace(*BaseViVur());
}

// --- period and weeks ---

void TVerificateurPeriodeEtDomaineDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    using P = TypeGenrePeriode;
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    if (c.StatutCours != EnseignementNormal) return;
    const QString n = QString::number(ANumero);
    QString message;
    if (c.Parente == CoursFils) {
        // The father is read only once the lookup has succeeded, so the order of the conditions
        // matters. A child whose father cannot be found is not reported here.
        TypeCours *pere = nullptr;
        if (c.Periode == P::SemaineQ && b.XiCours->TrouverArticle(c.NumeroCoursPere, pere) &&
            pere->Periode != P::SemaineQ)
            message = TexteVerification(VerificationsPlacementCours_RS_FilsQ) + n;
    } else if (EstEtatPlace(c.Etat)) {
        // A placed course is questioned only when its potential weeks reach outside the year. The
        // period is looked at first, so a course of period SemaineQ with no weeks gets the message
        // about its period.
        if (!(c.DomainePotentiel <= SemainesAnnee(b))) {
            if (c.Periode == P::SemaineQ)
                message = TexteVerification(VerificationsPlacementCours_RS_PeriodeQPlace) + n;
            else if (c.DomaineCours.EstVide())
                message = TexteVerification(VerificationsPlacementCours_RS_PlaceDomaineVide) + n;
        }
    } else if (c.Periode == P::SemaineA || c.Periode == P::SemaineB)
        message = TexteVerification(VerificationsPlacementCours_RS_ABNonPlace) + n;
    if (!message.isEmpty()) GenerationErreurStandard(AErreur, message, ANumero);
}

bool TVerificateurPeriodeEtDomaineDeCours::CorrigerArticleNumero(void *ARecord, uint32_t ANumero) {
    TypeCours &c = RecordCours(ARecord);
    // A placed course loses its place, weeks and period together, and its children are rewritten
    // along with it if it is a father. An unplaced course only has its period A or B taken away.
    if (c.Parente != CoursFils && EstEtatPlace(c.Etat))
        DepositionnerArticleCours(*BaseViVur(), ANumero, c);
    else
        c.Periode = TypeGenrePeriode::SemaineQ;
    return true;
}

// --- overrun of the day ---

void TVerificateurDepassementGrilleDeCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    if (c.StatutCours != EnseignementNormal) return;
    const uint32_t ppj = Ppj(b);
    // A child is measured against its father's length, another course against the day. With a
    // father of 4 places, a child at 3 lasting 2 ends at 5 and is reported. With 10 places per
    // day, a course at place 27 lasting 4 ends at 7 + 4 = 11 and is reported too.
    if (c.Parente == CoursFils) {
        TypeCours *pere = nullptr;
        if (b.XiCours->TrouverArticle(c.NumeroCoursPere, pere) &&
            c.Place % ppj + c.Duree > pere->Duree)
            GenerationErreurStandard(
                AErreur, TexteVerification(VerificationsPlacementCours_RS_FilsDebordant), ANumero);
    } else if (EstEtatPlace(c.Etat) && c.Place % ppj + c.Duree > ppj)
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsPlacementCours_RS_CoursDebordant), ANumero);
}

void TVerificateurDepassementGrilleDeCours::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &AOptions) {
    // The field carries a father's number out of CorrigerArticleNumero, with 0 meaning none. It is
    // cleared first so that a father noted for an earlier course is not mentioned again for this
    // one.
    FPereAVerifier = 0;
    TVerificationArticleVuzCorrectionModificationAvecNumero::Corriger(AErreur, ANumero, AOptions);
    // The note is attached beneath the error left by the inherited correction; when that leaves
    // none, there is nothing to hang it on and it is dropped.
    if (FPereAVerifier && AErreur)
        AErreur->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(
            NouvelleErreur(Format(TexteVerification(VerificationsPlacementCours_RS_PereAVerifier),
                                  FPereAVerifier))
                .get())));
}

// Shortens the course to the room left where it stands. For a child starting beyond its father's
// end there is no such room, so the family is unplaced and the child gets the shortest length,
// unless the father already fills a day.
bool TVerificateurDepassementGrilleDeCours::CorrigerArticleNumero(void *ARecord, uint32_t ANumero) {
    TBaseViVur &b = *BaseViVur();
    TypeCours &c = RecordCours(ARecord);
    const uint32_t ppj = Ppj(b);
    if (c.Parente != CoursFils) {
        // The remainder is below the day length, so the result is at least 1. With 10 places per
        // day, place 27 leaves 10 - 7 = 3.
        c.Duree = ppj - c.Place % ppj;
        return true;
    }
    // Taken by value, because the rows of this family may be rewritten further down.
    const TypeCours pere = b.XiCours->GetExistant(c.NumeroCoursPere);
    // The relative place itself, not within the day: a child beyond its father's end is
    // not shortened.
    const uint32_t relative = c.Place;
    // The comparison also protects the unsigned subtraction from wrapping and keeps the length at
    // 1 or more: a father of 4 and a child at 3 give 1.
    if (relative < pere.Duree) {
        c.Duree = pere.Duree - relative;
        return true;
    }
    // A father as long as a day or longer ends the attempt here, before any row or the record has
    // been touched.
    if (pere.Duree >= ppj) return false;
    // The brothers go back unplaced; the father's own record stays as it is.
    const uint32_t numeroPere = c.NumeroCoursPere;
    // A scratch copy that is thrown away: the routine needs a father's record to go on to the
    // children, and it is their rows that are wanted.
    TypeCours copie = pere;
    DepositionnerArticleCours(b, numeroPere, copie);
    // The call has just stored this child as well. Without reading it again, the older record
    // would be written back and undo the unplacing.
    c = b.XiCours->GetExistant(ANumero);
    c.Duree = 1;
    FPereAVerifier = numeroPere;
    return true;
}

// --- start inside the grid ---

void TVerificateurCoursPlaceDansGrille::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    QString message;
    if (c.StatutCours == ConseilDeClasse) {
        // Measured against the places of its council's session.
        const TypeSessionConseil *session =
            b.XiSessionConseil->Get(b.RequetesConseils->SessionDuCoursConseil(ANumero));
        // With no session found the limit is 0, so a placed council course is reported whatever
        // its place, and an unplaced one never is.
        const uint32_t places = session ? session->PlacesDansSession : 0;
        if (EstEtatPlace(c.Etat) && c.Place >= places)
            message = TexteVerification(VerificationsPlacementCours_RS_ConseilHorsGrille);
        else if (EstEtatNonPlace(c.Etat) && c.Place < places)
            message = TexteVerification(VerificationsPlacementCours_RS_ConseilNonPlaceDansGrille);
        if (!message.isEmpty()) GenerationErreurStandard(AErreur, message, ANumero);
        // Leaves before the grid rules, as the place of a council course counts within its session
        // and not within the cycle.
        return;
    }
    const uint32_t np = NonPlace(b);
    // State and place must agree in both directions: placed means a start below the limit,
    // unplaced means at or above it.
    if (c.Parente != CoursFils) {
        if (EstEtatPlace(c.Etat) && c.Place >= np)
            message = TexteVerification(VerificationsPlacementCours_RS_DebutHorsGrille);
        else if (EstEtatNonPlace(c.Etat) && c.Place < np)
            message = TexteVerification(VerificationsPlacementCours_RS_NonPlaceDansGrille);
    } else if (c.Place >= np)
        message = TexteVerification(VerificationsPlacementCours_RS_FilsNonPlace);
    else {
        // Reached only by a child whose place lies within the cycle, so a course gets at most one
        // message.
        TypeCours *pere = nullptr;
        if (b.XiCours->TrouverArticle(c.NumeroCoursPere, pere) && pere->Etat != c.Etat)
            message = TexteVerification(VerificationsPlacementCours_RS_FilsEtatDifferent);
    }
    if (!message.isEmpty()) GenerationErreurStandard(AErreur, message, ANumero);
}

void TVerificateurCoursPlaceDansGrille::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    // Cleared so that a path which succeeds returns no error; the failing paths below set a new
    // one.
    AErreur = nullptr;
    // Gives up from the second attempt on, which keeps a course that cannot be repaired from being
    // tried again and again.
    if (AOptions.NombreCorrections > 1) {
        AErreur = GenerationErreurStandard(
            TexteVerification(VerificationsPlacementCours_RS_EchecCorrection));
        AOptions.Relancer = false;
        return;
    }
    TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    switch (c.StatutCours) {
    // Deleted rather than unplaced, because an unplaced substitute would in turn be reported by
    // the state check on substitutes.
    case EnseignementRemplacement:
        AErreur = GenerationErreurStandard(SupprimerCoursVerification(b, ANumero));
        AOptions.Relancer = false;
        return;
    case EnseignementHistorique:
        AErreur = GenerationErreurStandard(
            TexteVerification(VerificationsPlacementCours_RS_ReparationImpossible));
        AOptions.Relancer = false;
        return;
    // Councils are unplaced through their own service. Relancer is set in this method only where
    // the course has been unplaced and still exists to be tested again.
    case ConseilDeClasse:
        AccesServiceCoursConseilDeClasse(b)->Depositionner(ANumero, true);
        AOptions.Relancer = true;
        return;
    default: {
        // Covers the whole domain of weeks and allows locked courses to be unplaced, since a lock
        // would otherwise keep the course at a start outside the grid.
        const TypeRefus refus =
            AccesServiceCours(b)->DeposerCours(TypeDateEffet::MakeAnnuel, ANumero, DomainePlein,
                                               TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        // An empty refusal means the service did the work; any other ends the repair.
        if (!refus.EstVide()) {
            AErreur = GenerationErreurStandard(
                TexteVerification(VerificationsPlacementCours_RS_EchecCorrection));
            AOptions.Relancer = false;
        } else
            AOptions.Relancer = true;
    }
    }
}

// --- the normal courses of a substitute ---

void TVerificateurCoursNormalDeCoursSubstitut::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    if (b.XiCours->GetExistant(ANumero).StatutCours != EnseignementRemplacement) return;
    // One substitute may stand for several normal courses. The refusals are gathered, one line per
    // relation, so that the course yields a single error: two relations that cannot be cancelled
    // give one error of two lines.
    QStringList lignes;
    for (uint32_t r : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ANumero)) {
        const TypeRelationCoursSubstitut &rel = b.XiRelationCoursSubstitut->GetExistant(r);
        // Asked for the weeks of this relation only, not for the whole life of the normal course.
        if (!b.RequetesSubstituts->EstCoursAnnulable(rel.NumeroCoursNormal, rel.Domaine))
            lignes << Format(TexteVerification(VerificationsPlacementCours_RS_NormalNonAnnulable),
                             rel.NumeroCoursNormal, ANumero);
    }
    if (!lignes.isEmpty()) GenerationErreurStandard(AErreur, lignes.join(u"\r\n"), ANumero);
}

// --- substitute not placed ---

void TVerificateurEtatDeCoursSubstitut::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    const TypeCours &c = BaseViVur()->XiCours->GetExistant(ANumero);
    // Local courses are exempt here, just as they are from the comparison of weeks held with
    // potential weeks.
    if (c.StatutCours == EnseignementRemplacement && EstEtatNonPlace(c.Etat) &&
        !EstCoursLocal(ANumero))
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsPlacementCours_RS_SubstitutNonPlace), ANumero);
}

void TVerificateurEtatDeCoursSubstitut::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (AOptions.NombreCorrections > 1) {
        AErreur = GenerationErreurStandard(
            TexteVerification(VerificationsPlacementCours_RS_EchecCorrection));
        AOptions.Relancer = false;
        return;
    }
    // The service signals failure by throwing. Catching it here turns the failure into an error on
    // this course, so that it does not escape to the caller.
    try {
        AccesServiceDeBase<IServiceCoursVerificateur>(*BaseViVur())
            ->SupprimerCours(TypeDateEffet::MakeAnnuel, ANumero, 3);
        AOptions.Relancer = true;
    } catch (const std::exception &e) {
        MessageExceptionVerification(e);
        AErreur = GenerationErreurStandard(
            TexteVerification(VerificationsPlacementCours_RS_SuppressionSubstitutImpossible));
        AOptions.Relancer = false;
    }
}

// --- duration ---

void TVerificateurDureeDeCoursTropGrande::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    // Limited to unplaced courses: a placed one longer than a day necessarily runs past the end of
    // its day and is caught by the end-of-grid check. A length of exactly one day is accepted.
    if (c.StatutCours == EnseignementNormal && EstEtatNonPlace(b.XiCours->GetEtat(ANumero)) &&
        c.Duree > Ppj(b))
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsPlacementCours_RS_DureeTropGrande), ANumero);
}

void TVerificateurDureeDeCoursTropGrande::CorrigerArticle(void *ARecord) {
    RecordCours(ARecord).Duree = Ppj(*BaseViVur());
}

void TVerificateurFinDeCoursHorsGrille::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &c = b.XiCours->GetExistant(ANumero);
    if (c.StatutCours == ConseilDeClasse || !EstEtatPlace(b.XiCours->GetEtat(ANumero))) return;
    // Unlike the overrun check, this one measures a child by its place in the grid, not by its
    // position inside the father.
    const uint32_t place = b.XiCours->GetPlace(ANumero);
    if (place % Ppj(b) + c.Duree > Ppj(b))
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerification(VerificationsPlacementCours_RS_FinHorsGrille), ANumero),
            ANumero);
}

// Shortens the course to the end of its day without moving it. With 10 places per day, a father at
// 16 and a child at relative place 2 give place 18, so the child keeps at most 10 - 8 = 2 places.
void TVerificateurFinDeCoursHorsGrille::CorrigerArticle(void *ARecord) {
    const TBaseViVur &b = *BaseViVur();
    TypeCours &c = RecordCours(ARecord);
    // No course number is passed in, so the place in the grid is rebuilt from the record: a
    // child's own place is added to its father's start.
    const uint32_t place =
        c.Parente == CoursFils ? b.XiCours->GetPlace(c.NumeroCoursPere) + c.Place : c.Place;
    // The position within the day is always below the day length, so the remainder is at least 1
    // and the course cannot end up with no length.
    const uint32_t reste = Ppj(b) - place % Ppj(b);
    if (reste > 0) c.Duree = reste;
}

void TVerificateurVerrouJauneSurCoursPlace::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    const TBaseViVur &b = *BaseViVur();
    // Applies whatever the status of the course. The state is asked by number, as in the other
    // checks that include children.
    if (b.XiCours->GetExistant(ANumero).VerrouSouple &&
        EstEtatNonPlace(b.XiCours->GetEtat(ANumero)))
        GenerationErreurStandard(
            AErreur, TexteVerification(VerificationsPlacementCours_RS_VerrouJaune), ANumero);
}

void TVerificateurVerrouJauneSurCoursPlace::CorrigerArticle(void *ARecord) {
    // Only the lock is dropped; place, state and weeks stay as they are.
    RecordCours(ARecord).VerrouSouple = false;
}
