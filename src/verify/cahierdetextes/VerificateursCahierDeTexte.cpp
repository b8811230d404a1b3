/*
 * Finds and repairs inconsistencies in homework-book entries and lesson contents, and declares the
 * reference checks of the visas. Two table verifiers register smaller checks: Tester reports a
 * problem through AErreur, and Corriger repairs it through a service obtained from
 * ServiceDeCorrection. The two entry checks share SemainesTenues to decide whether a course is
 * held in the entry's week, and their Corriger reads the entry again. The two content checks
 * instead keep what Tester found in members, so Corriger must follow Tester on the same object
 * and, for a shared content, on the same content.
 */
#include "verify/cahierdetextes/VerificateursCahierDeTexte.h"

#include "verify/contrats/ServicesCahierDeTexteVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

// The placeholders are filled by position, so a reworded text must keep their order and kind: %d
// receives an int64_t, %s a ready-made list of numbers.
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_CoursEtDetachement,
              "Le cahier de texte (%d) est invalide. Il ne peut pas y avoir un numero de cours "
              "(%d) & un numero de détachement (%d).")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_CoursInvisibleCycle,
              "Le cahier de texte (%d) est \"posé\" sur un cours invisible (N° %d - Cycle %d)")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_CoursInvisibleSemaine,
              "Le cahier de texte (%d) est \"posé\" sur un cours invisible (N° %d - Semaine %d)")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_ContenusNonReferences,
              "Les TContenuDeCours %s ne sont pas référencés dans TRelationCahierDeTexteElement "
              "ni dans TRelationDossierProgressionElement")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_ContenusSupprimes,
              "Les TContenuDeCours ont été supprimés")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_ContenuRelieCDTs,
              "Le contenu de cours est relié à %d CDTs (%s)")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_ContenuRelieDossiers,
              "Le contenu de cours est relié à %d Dossiers Progression (%s)")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_RelationCDTContenu,
              "Relation CahierDeTexte ContenuDeCours")
TAV_RESSOURCE(VerificateursCahierDeTexte, RS_RelationDossierContenu,
              "Relation DossierProgression ContenuDeCours")

namespace {

// The weeks in which the course is really held: a normal course loses those a substitute or
// a cancellation row takes. Public holidays and council sessions are not counted: they
// hide no entry.
constexpr TypeCausesAnnulationCours CausesCoursNonTenu{
    cacAbsence,    cacManuelle,  cacPourFairePlace,      cacTemporaire,
    cacHistorique, cacSubstitut, cacDorvaneSuperposition};

// A missing course gives an empty domain, so it counts as held in no week. A course whose status
// is not EnseignementNormal keeps its whole domain, with no query on substitutes. For a normal
// course over weeks 1 to 10 of which week 4 is not assured, the result is 1 to 3 and 5 to 10.
TypeDomaine SemainesTenues(TBaseViVur &ABase, uint32_t ACours) {
    const TypeCours *cours = ABase.XiCours->Get(ACours);
    if (!cours) return {};
    if (cours->StatutCours != EnseignementNormal) return cours->DomaineCours;
    return cours->DomaineCours - ABase.RequetesSubstituts->DomaineCoursNonAssure(
                                     ACours, cours->DomaineCours, CausesCoursNonTenu);
}

// A negative cycle means the entry has no usable week and is answered with false before the domain
// is consulted.
bool TenuLaSemaine(TBaseViVur &ABase, uint32_t ACours, int32_t ACycle) {
    return ACycle >= 0 && SemainesTenues(ABase, ACours).Contient(ACycle);
}

// Joins the numbers with ASeparateur; AAvant goes once, before the first number. With {3, 5}, the
// separator ", " gives "3, 5", while a space for both arguments gives " 3 5". An empty list gives
// an empty string, without AAvant.
QString Numeros(const TCardinalDynArray &ANumeros, const QString &ASeparateur,
                const QString &AAvant = {}) {
    QString r;
    for (const uint32_t n : ANumeros) {
        if (!r.isEmpty() || !AAvant.isEmpty()) r += r.isEmpty() ? AAvant : ASeparateur;
        r += QString::number(n);
    }
    return r;
}

// Without it the entry is left as it is, and not tested again this run.
TPtr<IServiceCahierDeTexteVerifie> ServiceCahier(TBaseViVur &ABase, TPtr<IErreur> &AErreur,
                                                 TOptionsVerificationArticle &AOptions) {
    TPtr<IServiceCahierDeTexteVerifie> service = ServiceDeCorrection<IServiceCahierDeTexteVerifie>(
        ABase, QStringLiteral("IServiceCahierDeTexte"), AErreur);
    // Another test would find the same fault again, since nothing has been corrected.
    if (!service) AOptions.SetReverifier(false);
    return service;
}

} // namespace

// --- entries ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurCahierDeTexte, TAV_SUPPR("NumeroCours"),
                                       TAV_SUPPR("NumeroDetachementCDT"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurCahierDeTexte)

void TVerificateurCahierDeTexte::AjouterVerificateurs() {
    // The inherited registrations come first, then the check for a double link, then the check of
    // the course's week.
    TVerificateurCahierDeTexte_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDetachementCahierDeTexte>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCahierDeTexteSurCoursInvisible>());
}

// A number of 0 means no link, so an entry is reported only when both numbers are set. An entry
// that no longer exists is passed over without error.
void TVerificateurDetachementCahierDeTexte::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCahierDeTexte *c = BaseViVur()->XiCahierDeTexte->Get(ANumero);
    if (c && c->NumeroCours != 0 && c->NumeroDetachementCDT != 0)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateursCahierDeTexte_RS_CoursEtDetachement),
                   int64_t(ANumero), int64_t(c->NumeroCours), int64_t(c->NumeroDetachementCDT)),
            ANumero);
}

// The choice depends on the entry's own week. Take an entry of cycle 5 with course 12 and
// detachment 40: if course 12 is held in week 5, the entry is attached to it again through the
// service; otherwise it is written back with course 0 and keeps detachment 40.
void TVerificateurDetachementCahierDeTexte::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeCahierDeTexte *lu = base.XiCahierDeTexte->Get(ANumero);
    if (!lu || lu->NumeroCours == 0) return;
    // The change is made on a copy, so the stored record is altered only through the service.
    TypeCahierDeTexte copie = *lu;
    const TPtr<IServiceCahierDeTexteVerifie> service = ServiceCahier(base, AErreur, AOptions);
    if (!service) return;
    if (TenuLaSemaine(base, copie.NumeroCours, copie.NumeroCycle)) {
        service->RattacherAuCours(ANumero, copie.NumeroCours, false, false);
    } else {
        copie.NumeroCours = 0;
        service->Modifier(ANumero, copie);
    }
}

// An entry without a course, or whose course no longer exists, is not judged here; without the
// Existe test a missing course would look like one that is never held.
void TVerificateurCahierDeTexteSurCoursInvisible::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeCahierDeTexte *c = base.XiCahierDeTexte->Get(ANumero);
    if (!c || c->NumeroCours == 0 || !base.XiCours->Existe(c->NumeroCours)) return;
    const TypeEtatCours etat = base.XiCours->GetEtat(c->NumeroCours);
    // Only courses in state Impose or Pose are judged; in any other state the entry is left alone.
    // On such a course a negative cycle is reported too, because TenuLaSemaine answers false for
    // it.
    if ((etat != Impose && etat != Pose) || TenuLaSemaine(base, c->NumeroCours, c->NumeroCycle))
        return;
    // The grid setting changes only the wording, cycle or week; the number shown is NumeroCycle in
    // both cases.
    const bool enCycles = base.ParametresGrille->GetGrillesTavEnCycle() != TMG_CycleHebdomadaire;
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(enCycles ? VerificateursCahierDeTexte_RS_CoursInvisibleCycle
                                          : VerificateursCahierDeTexte_RS_CoursInvisibleSemaine),
               int64_t(ANumero), int64_t(c->NumeroCours), int64_t(c->NumeroCycle)),
        ANumero);
}

// The week is not evaluated again here: the correction relies on Tester having reported the entry,
// and rechecks only that the entry exists and still has a course.
void TVerificateurCahierDeTexteSurCoursInvisible::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeCahierDeTexte *c = base.XiCahierDeTexte->Get(ANumero);
    if (!c || c->NumeroCours == 0) return;
    const TPtr<IServiceCahierDeTexteVerifie> service = ServiceCahier(base, AErreur, AOptions);
    if (!service) return;
    TypeDomaine semaine;
    // The guard must stay before the cast, which would turn -1 into 4294967295. Cycle 7 gives a
    // domain holding week 7 alone. The service is given the course and this domain, not the number
    // of the entry.
    if (c->NumeroCycle >= 0) semaine.AjouterCycle(uint32_t(c->NumeroCycle));
    service->DetacherCDTsDuCours(c->NumeroCours, semaine, TCardinalDynArray{});
}

// --- lesson contents ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurContenuDeCours, TAV_ZERO("NumeroCategorie"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurContenuDeCours)

void TVerificateurContenuDeCours::AjouterVerificateurs() {
    // The search for unused contents is a table check, since it gathers its finds over the whole
    // table before deleting them; the check for shared contents works on one content at a time.
    TVerificateurContenuDeCours_Base::AjouterVerificateurs();
    AjouterVerificationTable(TPtr<TVerificationTable>(Creer<TVerificateurReferencement>().get()));
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurContenuPartage>());
}

// One relation, to an entry or to a folder, is enough for a content to count as used. If content 9
// is only in a folder and content 12 is in neither table, the list becomes {12}. It is cleared
// first, so that numbers from an earlier run can't reach the deletion in Corriger.
void TVerificateurReferencement::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FNonReferences.clear();
    const auto &base = *static_cast<TBaseViVur *>(BaseXi());
    for (const uint32_t c : base.XiContenuDeCours->TousLesNumeros())
        if (base.XiRelationCahierDeTexteElement->NumerosDeElement(c, tGECDT_ContenuDeCours)
                .isEmpty() &&
            base.XiRelationDossierProgressionElement->NumerosDeElement(c, tGECDT_ContenuDeCours)
                .isEmpty())
            FNonReferences.append(c);
    if (FNonReferences.isEmpty()) return;
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateursCahierDeTexte_RS_ContenusNonReferences),
               Numeros(FNonReferences, QStringLiteral(" "), QStringLiteral(" "))));
}

// Deletes exactly the list left by the last Tester and does not look at the relations again, so a
// relation added in between would go unnoticed.
void TVerificateurReferencement::Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    if (FNonReferences.isEmpty()) return;
    const TPtr<IServiceContenuDeCoursVerifie> service =
        ServiceDeCorrection<IServiceContenuDeCoursVerifie>(
            *BaseXi(), QStringLiteral("IServiceContenuDeCours"), AErreur);
    if (!service) return;
    try {
        service->SupprimerTableau(FNonReferences, false, OOT_ContinuerSiErreur);
        // AErreur also carries the success message, so a non-null value after the correction does
        // not by itself mean failure.
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateursCahierDeTexte_RS_ContenusSupprimes));
    } catch (const std::exception &e) {
        AErreur = GenerationErreurStandard(QString::fromUtf8(e.what()));
    }
}

// Both lists hold relation numbers, not entry or folder numbers, because Corriger deletes
// relations. A total of 0 is not reported here: that content belongs to
// TVerificateurReferencement.
void TVerificateurContenuPartage::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    FElementsCDT =
        base.XiRelationCahierDeTexteElement->NumerosDeElement(ANumero, tGECDT_ContenuDeCours);
    FElementsDossier =
        base.XiRelationDossierProgressionElement->NumerosDeElement(ANumero, tGECDT_ContenuDeCours);
    if (FElementsCDT.size() + FElementsDossier.size() <= 1) return;
    QString texte;
    if (!FElementsCDT.isEmpty()) {
        TCardinalDynArray entrees;
        // The message names entries, so each relation is translated. Relations {5, 8} of entries
        // 20 and 31 read as 2 CDTs (20, 31); an entry holding the content twice is listed twice,
        // and the count stays that of the relations.
        for (const uint32_t r : FElementsCDT)
            entrees.append(base.XiRelationCahierDeTexteElement->GetNumeroCahierDeTexte(r));
        texte = Format(TexteVerificateur(VerificateursCahierDeTexte_RS_ContenuRelieCDTs),
                       int64_t(FElementsCDT.size()), Numeros(entrees, QStringLiteral(", ")));
    }
    if (!FElementsDossier.isEmpty()) {
        TCardinalDynArray dossiers;
        for (const uint32_t r : FElementsDossier)
            dossiers.append(
                base.XiRelationDossierProgressionElement->GetNumeroDossierProgression(r));
        texte += QStringLiteral("\r\n") +
                 Format(TexteVerificateur(VerificateursCahierDeTexte_RS_ContenuRelieDossiers),
                        int64_t(FElementsDossier.size()), Numeros(dossiers, QStringLiteral(", ")));
    }
    GenerationErreurStandard(AErreur, texte, ANumero);
}

// The content's number is unused: the work rests wholly on the two lists of the last Tester, which
// must have been run for this same content.
void TVerificateurContenuPartage::Corriger(TPtr<IErreur> &AErreur, uint32_t,
                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (FElementsCDT.size() + FElementsDossier.size() <= 1) return;
    TBaseViVur &base = *BaseViVur();
    // The element kept: the first entry element, else the first folder element.
    const qsizetype premierCDT = FElementsCDT.isEmpty() ? 0 : 1;
    // Each index is where deletion starts in its list. Entry relations {5, 8} with folder
    // relations {3} give 1 and 0: 5 stays, 8 and 3 go. No entry relation and folder relations {3,
    // 6} give 0 and 1: the entry phase is skipped, 3 stays and 6 goes.
    const qsizetype premierDossier = FElementsCDT.isEmpty() ? 1 : 0;
    if (FElementsCDT.size() > premierCDT) {
        const TPtr<IServiceRelationCahierDeTexteElementVerifie> relations =
            ServiceDeCorrection<IServiceRelationCahierDeTexteElementVerifie>(
                base, QStringLiteral("IServiceRelationCahierDeTexteElement"), AErreur);
        const TPtr<IServiceCahierDeTexteVerifie> cahiers =
            relations ? ServiceDeCorrection<IServiceCahierDeTexteVerifie>(
                            base, QStringLiteral("IServiceCahierDeTexte"), AErreur)
                      : nullptr;
        // Null when either service is absent. Both are needed before the first deletion, since
        // removing a relation may leave an entry to delete. The return skips the folder phase as
        // well.
        if (!cahiers) {
            AOptions.SetReverifier(false);
            return;
        }
        try {
            for (qsizetype i = premierCDT; i < FElementsCDT.size(); ++i) {
                const uint32_t r = FElementsCDT[i];
                if (!base.XiRelationCahierDeTexteElement->Existe(r)) continue;
                // Read before the deletion, as the relation can no longer tell its entry
                // afterwards.
                const uint32_t entree =
                    base.XiRelationCahierDeTexteElement->GetNumeroCahierDeTexte(r);
                relations->Supprimer(r);
                // Counted after the deletion, so the relation just removed no longer weighs. If
                // relations 8 and 9 of entry 20 both go and are its only elements, the entry
                // survives the first pass with one element and is deleted on the second. Rows in
                // XiEltPgmTravailleCDT also keep an entry alive.
                if (base.XiCahierDeTexte->Existe(entree) &&
                    base.XiRelationCahierDeTexteElement->NombreElements(entree) == 0 &&
                    base.XiEltPgmTravailleCDT->NumerosDuCahierDeTexte(entree).isEmpty())
                    cahiers->Supprimer(TCardinalDynArray{entree}, false);
            }
        } catch (const std::exception &) {
            AErreur = GenerationErreurStandard(
                TexteVerificateur(VerificateursCahierDeTexte_RS_RelationCDTContenu));
            // The failure ends the loop over the entry relations, but there is no return: the
            // folder phase below still runs.
            AOptions.SetArret(true);
        }
    }
    if (FElementsDossier.size() > premierDossier) {
        // A separate variable keeps this lookup from overwriting an error left by the entry phase.
        TPtr<IErreur> absent;
        const TPtr<IServiceRelationDossierProgressionElementVerifie> relations =
            ServiceDeCorrection<IServiceRelationDossierProgressionElementVerifie>(
                base, QStringLiteral("IServiceRelationDossierProgressionElement"), absent);
        if (!relations) {
            if (!AErreur) AErreur = absent;
            AOptions.SetReverifier(false);
            return;
        }
        try {
            for (qsizetype i = premierDossier; i < FElementsDossier.size(); ++i)
                if (base.XiRelationDossierProgressionElement->Existe(FElementsDossier[i]))
                    relations->Supprimer(FElementsDossier[i]);
        } catch (const std::exception &) {
            // The entry phase's failure, when there was one, stays the reported one.
            if (!AErreur)
                AErreur = GenerationErreurStandard(
                    TexteVerificateur(VerificateursCahierDeTexte_RS_RelationDossierContenu));
            AOptions.SetArret(true);
        }
    }
}

// --- visas ---

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurVisaCahierDeTexte, TAV_SUPPR("NumeroCahierDeTexte"),
                                  TAV_SUPPR("NumeroIndividu"))
