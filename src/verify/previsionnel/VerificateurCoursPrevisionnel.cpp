/*
 * Tests forecast courses one row at a time and mends or deletes those that break a rule on their
 * links, level or lines. Each Tester clears the error, reads the row and fills the error at the
 * first breach; the correction then edits the record, deletes the row or goes through a service,
 * depending on the check. Two checks keep what the test found in a field, so their correction must
 * follow the test of the same row. Two of the corrections that use a service read
 * NombreCorrections to tell a first repair from a later deletion.
 */
#include "verify/previsionnel/VerificateurCoursPrevisionnel.h"

#include "verify/contrats/ServicesAlignementsPrevisionnelsVerifies.h"
#include "verify/contrats/ServicesArbreServicesPrevisionnels.h"
#include "verify/previsionnel/CorrectionsPrevisionnelles.h"
#include "verify/previsionnel/DureesPrevisionnelles.h"

#include "school/base/BaseViVur.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/parametres/ParametresGrille.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/requetes/RequetesPrevisionnels.h"
#include "school/types/OutilDuree.h"

#include "data/verification/OptionsVerification.h"

#include "core/numerique/Mathematique.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <span>

// The row's number is appended straight after these texts, hence the space that ends them.
// RS_PlusieursCoursFin is the exception: it follows the number, so its space comes first.
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_AlignementEtService,
              "NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel "
              "numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_NiAlignementNiService,
              "NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel "
              "numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_AlignementVide,
              "NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_ServicePere,
              "CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_Doublon,
              "Doublon service prévisionnel pour le CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_SuppressionDoublons,
              "Suppression cours en doublons pour le CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_Suppression,
              "Suppression du CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_Duree,
              "DureeCours incorrect pour le CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_DureeNulle,
              "DureeCours nulle pour le CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_DureeTotale,
              "Duree total = 0 pour le CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_Niveau,
              "Niveau incohérent pour le CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_PlusieursCours, "Le cours prévisionnel numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_PlusieursCoursFin,
              " a plusieurs cours prévisionnels")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_SansComposition,
              "le CoursPrevisionnel n'a pas de composition numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_TropDeCompositions,
              "le CoursPrevisionnel a trop de compositions différentes numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_CompositionIncoherente,
              "le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_SansService,
              "le CoursPrevisionnel n'a pas de services numéro ")
TAV_RESSOURCE(VerificateurCoursPrevisionnel, RS_CorrectionCompositions,
              "Correction compositions pour le CoursPrevisionnel numéro ")

namespace {

// More lines than this cannot be shown nor placed.
constexpr qsizetype KMaxCompositions = 16;
// The duration tool's rounding of a line: down to whole places, at least one.
constexpr uint8_t KArrondiCompositions = OptionArrondiInferieur | OptionAuMoinsUn;

// The tests check the result for null before they read it, and then report nothing.
const TypeCoursPrevisionnel *Cours(const TVerificationArticleVuz &AVerification, uint32_t ANumero) {
    return AVerification.BaseViVur()->XiCoursPrevisionnel->Get(ANumero);
}

// The number goes in twice: at the end of the text for the reader, and on its own as the row the
// error is about.
void Signaler(TVerificationArticleVuz &AVerification, TPtr<IErreur> &AErreur,
              const TChaineRessource &ATexte, uint32_t ANumero) {
    AVerification.GenerationErreurStandard(AErreur, TexteEtNumeroPrevisionnel(ATexte, ANumero),
                                           ANumero);
}

// A line that counts: one of some courses.
bool EstCompte(const TypeCompositionCoursPrev &ALigne) { return ALigne.NombreCours > 0; }

// The grid's place; 0 or less when the grid has none, and then no length is off the grid.
double DureePlace(const TBaseViVur &ABase) { return ABase.ParametresGrille->GetDureePlace(); }

// Rounds the length to the nearest count of places and compares it with that many places. With a
// place of 0.02, 0.06 gives 3 places and fits; 0.045 gives 2.25, rounded to 2, and 0.04 differs
// from 0.045, so it is off the grid. A length of 0 is 0 places and fits: the zero-length check
// deals with it.
bool EstHorsGrille(TypeDuree ADuree, double APlace) {
    // Written as a negation so that a place that is not a number stops here too, before the
    // division.
    if (!(APlace > 0)) return false;
    const int32_t places = TMethodesMathematique::DoubleEnEntier(ADuree.Valeur / APlace, rmNearest);
    return !DureesPrevisionnellesEgales(ADuree, TypeDuree{places * APlace});
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurCoursPrevisionnel, TAV_ZERO("NumeroNiveau"),
                                       TAV_SUPPR("NumeroServicePrev"),
                                       TAV_SUPPR("NumeroAlignementPrev"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurCoursPrevisionnel)

void TVerificateurCoursPrevisionnel::AjouterVerificateurs() {
    // The base's own checks go in first, ahead of the ones listed here.
    TVerificateurCoursPrevisionnel_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<
                 TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel>(),
             NouvelleVerificationArticle<
                 TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurServicePrevisionnel2DeCoursPrevisionnel>(),
             NouvelleVerificationArticle<
                 TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurDureesCoursPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurDureesNonNulleCoursPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurDureeTotalCoursPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurCoherenceNiveauDeCoursPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurCoursPrevisionnelPourServicePrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurCompositionCoursPrevisionnel>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurCoursPrevisionnel::VerifierDureesNonNulleCoursPrevisionnel(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurCoursPrevisionnel, TVerificateurDureesNonNulleCoursPrevisionnel>(
        ABase, ABase.XiCoursPrevisionnel, AResultat);
}

// A link of 0 means no link. This test and the next one are complements: a course that passes both
// has exactly one of the two.
void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (c && c->NumeroAlignementPrev != 0 && c->NumeroServicePrev != 0)
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_AlignementEtService, ANumero);
}

void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::CorrigerArticle(
    void *ARecord) {
    // The record is changed in place, and at most one of its two links is set to 0.
    auto &c = *static_cast<TypeCoursPrevisionnel *>(ARecord);
    const TBaseViVur &base = *BaseViVur();
    // The alignment counted is the one the service belongs to, read from the service and not from
    // the course.
    const uint32_t alignement =
        base.XiServicePrevisionnel->AlignementDeService(c.NumeroServicePrev);
    // The course keeps the side no other course holds yet: the unique key stays unique, and
    // when both are held the course is left as it is and goes at the next attempt.
    if (base.XiServicePrevisionnel->NombreServicesDeAlignement(alignement) < 2) {
        // Courses are looked up by the pair service and alignment, and 0 means that none has it. A
        // course (7, 3) whose service 7 is alone in its alignment becomes (7, 0) if no course is
        // (7, 0) yet; with two services or more it becomes (0, 3) if no course is (0, 3) yet.
        if (base.XiCoursPrevisionnel->NumeroCoursPrev(c.NumeroServicePrev, 0) == 0)
            c.NumeroAlignementPrev = 0;
    } else if (base.XiCoursPrevisionnel->NumeroCoursPrev(0, c.NumeroAlignementPrev) == 0)
        c.NumeroServicePrev = 0;
}

void TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (c && c->NumeroAlignementPrev == 0 && c->NumeroServicePrev == 0)
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_NiAlignementNiService, ANumero);
}

// Only a course that names an alignment is concerned; with a link of 0 there is no alignment to
// count services for.
void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (c && c->NumeroAlignementPrev != 0 &&
        BaseViVur()->XiServicePrevisionnel->NombreServicesDeAlignement(c->NumeroAlignementPrev) ==
            0)
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_AlignementVide, ANumero);
}

void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceAlignementPrevisionnelVerifie> service =
        ServiceCorrectionPrevisionnelle<IServiceAlignementPrevisionnelVerifie>(
            *this, "IServiceAlignementPrevisionnelVerifie", AErreur, AOptions);
    // Without the service the error is already filled and the new test called off, so nothing more
    // is done.
    if (!service) return;
    // The alignment's number is read from the row before the deletion, because the row itself may
    // be gone afterwards. That is also why the table is asked again below before the course is
    // deleted.
    service->Supprimer(Cours(*this, ANumero)->NumeroAlignementPrev);
    // The alignment's service may have taken its course with it.
    if (Table()->Existe(ANumero))
        TVerificationArticleVuzCorrectionSuppression::Corriger(AErreur, ANumero, AOptions);
    else
        AOptions.SetArret(true);
}

// Reports only a service that is found and is a father; a number that leads to no service is
// passed over here.
void TVerificateurServicePrevisionnel2DeCoursPrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                                  uint32_t ANumero,
                                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (!c || c->NumeroServicePrev == 0) return;
    const TypeServicePrevisionnel *s =
        BaseViVur()->XiServicePrevisionnel->Get(c->NumeroServicePrev);
    if (s && s->EstPere)
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_ServicePere, ANumero);
}

// Looks, for each service of the course's alignment, for a course held by that service alone. If
// alignment 5 has services 11 and 12, course 40 is (0, 5) and course 41 is (11, 0), then testing
// 40 reports it and leaves 41 in FDoublons. The tested course cannot list itself, since its
// alignment is not 0 and the pairs looked up have 0 there.
void TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before the early return, so that the duplicates of an earlier row cannot be deleted
    // on behalf of this one.
    FDoublons.clear();
    const TBaseViVur &base = *BaseViVur();
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (!c || c->NumeroAlignementPrev == 0) return;
    for (const uint32_t s :
         base.XiServicePrevisionnel->ServicesDeAlignement(c->NumeroAlignementPrev))
        if (const uint32_t doublon = base.XiCoursPrevisionnel->NumeroCoursPrev(s, 0))
            FDoublons.append(doublon);
    if (!FDoublons.isEmpty())
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_Doublon, ANumero);
}

void TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceCoursPrevisionnelVerifie> service =
        ServiceCorrectionPrevisionnelle<IServiceCoursPrevisionnelVerifie>(
            *this, "IServiceCoursPrevisionnelVerifie", AErreur, AOptions);
    if (!service) return;
    // The first correction deletes the duplicates listed by the test and keeps the alignment's
    // course. Any other one means the row was reported again, and then that course goes instead.
    if (AOptions.NombreCorrections == 1) {
        service->SupprimerTableau(
            std::span<const uint32_t>(FDoublons.constData(), size_t(FDoublons.size())),
            OOT_ContinuerSiErreur);
        // The error also serves as the account of what was done, so it is filled after a deletion
        // that went through.
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_SuppressionDoublons, ANumero);
        // A new test decides whether the duplicates are really gone, as the deletion's outcome is
        // not looked at here.
        AOptions.SetReverifier(true);
        return;
    }
    // The row is about to go, so a stop is asked for and not a new test.
    AOptions.SetArret(true);
    service->Supprimer(ANumero);
    Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_Suppression, ANumero);
}

// One line off the grid is enough, and the course is reported once however many there are. Lines
// of no course are skipped: the composition check reports them.
void TVerificateurDureesCoursPrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (!c) return;
    const double place = DureePlace(*BaseViVur());
    for (const TypeCompositionCoursPrev &ligne : c->ListeCompositions)
        if (EstCompte(ligne) && EstHorsGrille(ligne.DureeCours, place)) {
            Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_Duree, ANumero);
            return;
        }
}

// Rounds every line, those of no course included, and builds the list again, since two lengths
// that differed may now be the same. The test reports nothing without a grid place, so the place
// is above 0 when this follows a report.
void TVerificateurDureesCoursPrevisionnel::CorrigerArticle(void *ARecord) {
    auto &c = *static_cast<TypeCoursPrevisionnel *>(ARecord);
    const TBaseViVur &base = *BaseViVur();
    TPtr<IOutilDuree> outil;
    // A base made without the user's duration tool rounds as the tool does.
    if (!base.TryGetExtension(outil) || !outil)
        outil = TPtr<IOutilDuree>(Creer<TOutilDuree>().get());
    const TypeDuree place{DureePlace(base)};
    // The old lines are kept aside because the list they come from is emptied and filled again
    // below.
    const QList<TypeCompositionCoursPrev> lignes = c.ListeCompositions;
    c.ListeCompositions.clear();
    for (TypeCompositionCoursPrev ligne : lignes) {
        // With a place of 0.02, a line of 0.045 comes down to 0.04, and one of 0.01, which would
        // fall to 0, is brought up to 0.02.
        ligne.DureeCours = outil->ArrondirAuMultiple(ligne.DureeCours, place, KArrondiCompositions);
        TXiCoursPrevisionnel::AjouterComposition(ligne, c);
    }
}

// At 1440 units to the day the length is counted in minutes. Only lines that count some courses
// are reported.
void TVerificateurDureesNonNulleCoursPrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (!c) return;
    for (const TypeCompositionCoursPrev &ligne : c->ListeCompositions)
        if (EstCompte(ligne) && ligne.DureeCours.DureeEnUnites(1440) == 0) {
            Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_DureeNulle, ANumero);
            return;
        }
}

// Drops the lines of 0 minutes whether or not they count any course, which is wider than the test.
// If no line is left the course stays with an empty list, which both the total and the composition
// tests report.
void TVerificateurDureesNonNulleCoursPrevisionnel::CorrigerArticle(void *ARecord) {
    auto &c = *static_cast<TypeCoursPrevisionnel *>(ARecord);
    const QList<TypeCompositionCoursPrev> lignes = c.ListeCompositions;
    c.ListeCompositions.clear();
    for (const TypeCompositionCoursPrev &ligne : lignes)
        if (ligne.DureeCours.DureeEnUnites(1440) != 0)
            TXiCoursPrevisionnel::AjouterComposition(ligne, c);
}

// One line with a positive product of courses and length clears the course. Lines of 0 courses of
// 0.04 and 3 courses of 0 give no hours, so the course is reported, and so is one without lines.
void TVerificateurDureeTotalCoursPrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (!c) return;
    for (const TypeCompositionCoursPrev &ligne : c->ListeCompositions)
        if (ligne.NombreCours * ligne.DureeCours.Valeur > 0) return;
    Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_DureeTotale, ANumero);
}

// Works out the expected level and keeps it in FNiveau for the correction. The service's class
// decides when the service is found, otherwise the alignment does. A course of level 3 whose
// service's class is of level 4 is reported, and the correction then writes 4.
void TVerificateurCoherenceNiveauDeCoursPrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                             uint32_t ANumero,
                                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (!c) return;
    if (const TypeServicePrevisionnel *s = base.XiServicePrevisionnel->Get(c->NumeroServicePrev)) {
        const TypeClassePrev *classe = base.XiClassePrev->Get(s->NumeroClassePrev);
        // A service whose class is not found gives level 0, and the course is then expected to
        // have 0 as well.
        FNiveau = classe ? classe->NumeroNiveau : 0;
    } else
        FNiveau =
            base.RequetesPrevisionnels->NiveauDeAlignementPrevisionnel(c->NumeroAlignementPrev);
    if (c->NumeroNiveau != FNiveau)
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_Niveau, ANumero);
}

// Writes the level left by the last test, so it must not run for a row other than the one just
// tested.
void TVerificateurCoherenceNiveauDeCoursPrevisionnel::CorrigerArticle(void *ARecord) {
    static_cast<TypeCoursPrevisionnel *>(ARecord)->NumeroNiveau = FNiveau;
}

// The count is taken afresh at each test, so deletions bring it down. If courses 8, 9 and 12 share
// a service and are met in that order, 8 sees three and goes, 9 sees two and goes, 12 sees itself
// alone and stays.
void TVerificateurCoursPrevisionnelPourServicePrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                                   uint32_t ANumero,
                                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (c && c->NumeroServicePrev != 0 &&
        BaseViVur()->XiCoursPrevisionnel->CoursDeService(c->NumeroServicePrev).size() > 1)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateurCoursPrevisionnel_RS_PlusieursCours, ANumero) +
                TexteVerificateur(VerificateurCoursPrevisionnel_RS_PlusieursCoursFin),
            ANumero);
}

// The three faults exclude one another in this order, so a course of 17 lines with one of no
// course is reported as having too many.
void TVerificateurCompositionCoursPrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoursPrevisionnel *c = Cours(*this, ANumero);
    if (!c) return;
    const QList<TypeCompositionCoursPrev> &lignes = c->ListeCompositions;
    if (lignes.isEmpty())
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_SansComposition, ANumero);
    else if (lignes.size() > KMaxCompositions)
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_TropDeCompositions, ANumero);
    else if (std::any_of(lignes.begin(), lignes.end(),
                         [](const TypeCompositionCoursPrev &L) { return !EstCompte(L); }))
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_CompositionIncoherente, ANumero);
}

void TVerificateurCompositionCoursPrevisionnel::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceCoursPrevisionnelVerifie> service =
        ServiceCorrectionPrevisionnelle<IServiceCoursPrevisionnelVerifie>(
            *this, "IServiceCoursPrevisionnelVerifie", AErreur, AOptions);
    if (!service) return;
    // Any correction after the first means the rebuilt lines did not pass, so the course is
    // deleted and a stop asked for.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        service->Supprimer(ANumero);
        Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_Suppression, ANumero);
        return;
    }
    // A copy of the row is worked on, and the table sees the result only through the service's
    // modification at the end.
    TypeCoursPrevisionnel c = base.XiCoursPrevisionnel->GetExistant(ANumero);
    if (!c.ListeCompositions.isEmpty()) {
        const QList<TypeCompositionCoursPrev> lignes = c.ListeCompositions;
        c.ListeCompositions.clear();
        // The size is checked before each line is added. Once 16 are held the rest are left out,
        // so the order of the old lines decides which ones survive.
        for (const TypeCompositionCoursPrev &ligne : lignes)
            if (c.ListeCompositions.size() < KMaxCompositions)
                TXiCoursPrevisionnel::AjouterComposition(ligne, c);
    } else {
        // With no lines to start from, the hours can only come from the service. A course without
        // one cannot be composed, so it is reported and a stop asked for, with the row unchanged.
        const TypeServicePrevisionnel *s = base.XiServicePrevisionnel->Get(c.NumeroServicePrev);
        if (!s) {
            Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_SansService, ANumero);
            AOptions.SetArret(true);
            return;
        }
        const TRequetesPrevisionnels &requetes = *base.RequetesPrevisionnels;
        // Each of the service's three durations is turned into default lines of its own, the first
        // alone with the flag set to true, and the three lists are merged into the copy.
        TXiCoursPrevisionnel::FusionnerCompositions(
            requetes.CompositionsParDefaut(s->DureeDedoublee.Valeur, true),
            requetes.CompositionsParDefaut(s->DureeReduite.Valeur, false),
            requetes.CompositionsParDefaut(s->DureeClasse.Valeur, false), c);
    }
    service->ModifierSurModele(ANumero, c);
    Signaler(*this, AErreur, VerificateurCoursPrevisionnel_RS_CorrectionCompositions, ANumero);
    // The modification's outcome is not read here; the new test tells whether the lines now hold,
    // and if not the next correction deletes the course.
    AOptions.SetReverifier(true);
}
