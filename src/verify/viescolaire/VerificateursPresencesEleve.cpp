/*
 * Checks pupils' presences against the courses and absences that justify them. For course
 * presences, one test covers the existence of the course, a second the agreement of subject, room,
 * place, week and length, and a third whether the course is held. The last two return early when
 * the course is missing, leaving that case to the first. Only the agreement test has a correction,
 * which deletes the presence and recreates it from its course. Meal presences have a single test,
 * and its correction deletes the record.
 */
#include "verify/viescolaire/VerificateursPresencesEleve.h"

#include "verify/contrats/ServicesPresencesVerifiees.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/GenreRepasEleve.h"
#include "school/viescolaire/PresenceEleveRepas.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <cmath>

TAV_RESSOURCE(VerificateursPresencesEleve, RS_ArticleInexistant, "Article inexistant")
TAV_RESSOURCE(VerificateursPresencesEleve, RS_CoursInexistant, "Cours liés inexistant")
TAV_RESSOURCE(VerificateursPresencesEleve, RS_Ressources,
              "Les ressources du cours liés ne correspondent pas avec les ressources de "
              "l'article")
TAV_RESSOURCE(VerificateursPresencesEleve, RS_Places,
              "Les places de l'articles ne correspondent pas avec la place du cours liés")
TAV_RESSOURCE(VerificateursPresencesEleve, RS_CorrectionEchouee, "La correction a échoué")
TAV_RESSOURCE(VerificateursPresencesEleve, RS_ArticlePerdu, "l'article a été perdu")
TAV_RESSOURCE(VerificateursPresencesEleve, RS_CoursAnnule,
              "Le cours lié est annulé sur le domaine correspondant")
TAV_RESSOURCE(VerificateursPresencesEleve, RS_SansAbsence,
              "PresenceEleveRepas sans AbsenceRessource correspondante")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurPresenceEleve, TAV_SUPPR("NumeroEleve"),
                                       TAV_SUPPR("NumeroIndividu"), TAV_ZERO("NumeroSalle"),
                                       TAV_SUPPR("NumeroMatiere"), TAV_ZERO("NumeroCours"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurPresenceEleve)

void TVerificateurPresenceEleve::AjouterVerificateurs() {
    // Reference correctors are declared before the article tests, which are then added in the
    // order existence, agreement, cancellation.
    TVerificateurPresenceEleve_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurExistanceCours>(),
             NouvelleVerificationArticle<TVerificateurConcordanceCours>(),
             NouvelleVerificationArticle<TVerificateurSurCoursAnnule>(),
         })
        AjouterVerificationArticle(v);
}

namespace {

// The week of the presence's first place; false when that place lies outside the weeks.
bool SemaineDePresenceEleve(TBaseViVur &ABase, const TypePresenceEleve &APresence, int32_t &APlace,
                            int32_t &ASemaine) {
    bool trouve = false;
    ASemaine = 0;
    // A place counted over the year is split in two: the result is the place within the cycle, and
    // the week comes back through ASemaine.
    APlace =
        ABase.RequetesPlaces->PlaceCycleDePlaceAnnuelle(APresence.PlaceDebut, ASemaine, trouve);
    return trouve;
}

TypeDomaine DomaineDeSemainePresence(int32_t ASemaine) {
    TypeDomaine d;
    // A negative week gives an empty domain. Without the guard, the conversion to unsigned would
    // turn -1 into 4294967295 and add that as a week.
    if (ASemaine >= 0) d.AjouterCycle(uint32_t(ASemaine));
    return d;
}

} // namespace

void TVerificateurExistanceCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypePresenceEleve *p = base.XiPresenceEleve->Get(ANumero);
    // A missing presence is itself an error here, whereas the agreement and cancellation tests
    // pass over it silently.
    if (!p)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursPresencesEleve_RS_ArticleInexistant), ANumero);
    else if (!base.XiCours->Get(p->NumeroCours))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursPresencesEleve_RS_CoursInexistant), ANumero);
}

void TVerificateurConcordanceCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePresenceEleve *p = base.XiPresenceEleve->Get(ANumero);
    const TypeCours *cours = p ? base.XiCours->Get(p->NumeroCours) : nullptr;
    // With no presence or no course there is nothing to compare, and the existence test already
    // reports both cases.
    if (!cours) return;
    int32_t place = 0, semaine = 0;
    SemaineDePresenceEleve(base, *p, place, semaine);
    // Rooms are asked for in the presence's own week, as a course may have different rooms from
    // one week to another.
    const TCardinalDynArray salles = base.XiRelationCoursRessource->RessourcesDuCours(
        p->NumeroCours, TypeGenreRessource::Salle, DomaineDeSemainePresence(semaine), false, true);
    // At most one message is given. A mismatch of subject or room hides a mismatch of place, so
    // the second can show up once the first is corrected.
    const TChaineRessource *texte = nullptr;
    // Room 0 means that no room was recorded and is accepted; another room must be among those of
    // the course. PlaceFin is the last place occupied, not the one after it: a course of length 4
    // starting at place 100 must end at 103, since 103 - 100 = 4 - 1. The difference is taken in
    // 64 bits so that an end before the start gives a negative number and fails the comparison.
    if (p->NumeroMatiere != cours->NumeroMatiere ||
        (p->NumeroSalle != 0 && !salles.contains(p->NumeroSalle)))
        texte = &VerificateursPresencesEleve_RS_Ressources;
    else if (place < 0 || uint32_t(place) != base.XiCours->GetPlace(p->NumeroCours) ||
             semaine < 0 || !cours->DomaineCours.Contient(uint32_t(semaine)) ||
             int64_t(p->PlaceFin) - p->PlaceDebut != int64_t(cours->Duree) - 1)
        texte = &VerificateursPresencesEleve_RS_Places;
    if (texte) GenerationErreurStandard(AErreur, TexteVerificateur(*texte), ANumero);
}

void TVerificateurConcordanceCours::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePresenceEleve *lue = base.XiPresenceEleve->Get(ANumero);
    if (!lue) return;
    // A full copy is taken because the presence is deleted below, while its values are still
    // needed to rebuild it, or to restore it if the rebuild fails.
    const TypePresenceEleve copie = *lue;
    const TPtr<IServicePresenceEleveVerifiee> service =
        ServiceDeCorrection<IServicePresenceEleveVerifiee>(
            base, QStringLiteral("IServicePresenceEleveVerifiee"), AErreur);
    // Without the service nothing can change, so testing again would only find the same mismatch.
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    try {
        // The old presence goes first and the new one is then made from the course, so between the
        // two calls the base holds neither. The handler below covers a failure in that gap.
        service->Supprimer(ANumero);
        uint32_t cree = 0;
        // The course is identified by its number and a day: the first place is turned into a date
        // and its time of day cut off. Room, subject and places are not passed, so the old values
        // do not carry over from here.
        service->CreerDepuisUnCours(
            copie.NumeroEleve, copie.GenreIndividu, copie.NumeroIndividu, copie.NumeroCours,
            std::trunc(base.RequetesPlaces->DateDePlaceAnnuelle(copie.PlaceDebut)), cree);
    } catch (const std::exception &) {
        // The failure is reported even when the restoration below succeeds, because the mismatch
        // is still there. If the deletion itself failed, the presence still exists and must not be
        // created a second time.
        QString texte = TexteVerificateur(VerificateursPresencesEleve_RS_CorrectionEchouee);
        // The base keeps the presence as it was.
        if (!base.XiPresenceEleve->Existe(ANumero)) try {
                uint32_t cree = 0;
                // The restoration passes the old places, room and subject explicitly instead of
                // deriving them from the course, which is what has just failed.
                service->Creer(copie.NumeroEleve, copie.PlaceDebut, copie.PlaceFin,
                               copie.GenreIndividu, copie.NumeroIndividu, copie.NumeroSalle,
                               copie.NumeroMatiere, copie.NumeroCours, cree);
            } catch (const std::exception &) {
                // Both the rebuild and the restoration failed, so a second line tells the user
                // that the presence is lost.
                texte += QStringLiteral("\r\n") +
                         TexteVerificateur(VerificateursPresencesEleve_RS_ArticlePerdu);
            }
        AErreur = GenerationErreurStandard(texte);
    }
}

void TVerificateurSurCoursAnnule::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePresenceEleve *p = base.XiPresenceEleve->Get(ANumero);
    if (!p || !base.XiCours->Existe(p->NumeroCours)) return;
    int32_t place = 0, semaine = 0;
    // A first place outside the weeks gives no week to ask about, so the presence passes this
    // test.
    if (!SemaineDePresenceEleve(base, *p, place, semaine)) return;
    // Public holidays are taken out of the causes, so a course not held for that reason alone is
    // not reported.
    TypeCausesAnnulationCours causes = ToutesCausesAnnulation;
    causes.Exclure(cacJourFerie);
    if (base.RequetesSubstituts->EstCoursNonAssure(p->NumeroCours,
                                                   DomaineDeSemainePresence(semaine), causes))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursPresencesEleve_RS_CoursAnnule), ANumero);
}

// --- meal presences ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurPresenceEleveRepas, TAV_SUPPR("NumeroEleve"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurPresenceEleveRepas)

void TVerificateurPresenceEleveRepas::AjouterVerificateurs() {
    TVerificateurPresenceEleveRepas_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurAtrticlesOrphelins>());
}

void TVerificateurAtrticlesOrphelins::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePresenceEleveRepas &p = base.XiPresenceEleveRepas->GetExistant(ANumero);
    // The last meal kind whose pupil has a class, group or part that day decides.
    bool trouve = false;
    for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
        // A meal whose half-board management is off has no say. If both are off, no absence is
        // looked for and the presence is reported.
        if (!base.ParametresConfiguration->GetActivationGestionDemiPension(repas)) continue;
        // Lunch is checked at the place where half-board begins, dinner at the place given by
        // GetPlacesParJourMoins1.
        const int32_t place = repas == RepasMidi
                                  ? int32_t(base.ParametresGrille->GetDebutDemiPension())
                                  : int32_t(base.ParametresGrille->GetPlacesParJourMoins1());
        // Both flags start afresh for each meal, so an absence found at lunch does not count as
        // one at dinner.
        bool ressource = false, absente = false;
        for (const TypeGenreRessource genre :
             {TypeGenreRessource::Classe, TypeGenreRessource::Groupe,
              TypeGenreRessource::PartieDivision}) {
            // The same date is given as both bounds, which limits the search to what the pupil
            // belonged to on the day of the meal.
            for (const uint32_t r : base.XiRelationRessourceEleve->RessourcesDEleveEntreDates(
                     genre, p.NumeroEleve, p.Date, p.Date)) {
                ressource = true;
                absente = base.RequetesAbsenceRessource->EstRessourceAbsenteADate(r, genre, p.Date,
                                                                                  place);
                // One absent class, group or part is enough; this break and the one after the
                // inner loop end the search for this meal.
                if (absente) break;
            }
            if (absente) break;
        }
        // Dinner overrides lunch when both are managed and the pupil has a resource: away at lunch
        // but not at dinner ends as false, and the presence is reported. A meal without any
        // resource leaves the earlier answer untouched.
        if (ressource) trouve = absente;
    }
    if (!trouve)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursPresencesEleve_RS_SansAbsence), ANumero);
}

void TVerificateurAtrticlesOrphelins::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServicePresenceEleveRepas> service =
        ServiceDeCorrection<IServicePresenceEleveRepas>(
            *BaseViVur(), QStringLiteral("IServicePresenceEleveRepas"), AErreur);
    if (!service) {
        // The presence cannot be deleted without the service, so a second test would give the same
        // answer.
        AOptions.SetReverifier(false);
        return;
    }
    service->Supprimer(ANumero);
}
