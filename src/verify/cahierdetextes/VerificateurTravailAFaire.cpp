/*
 * Checks homework in two ways: its date must fall within the school year, and it must hang from a
 * single place, either one homework-book entry or one progression folder. The year check has the
 * homework deleted, while the sharing check keeps one link and deletes the others. The sharing
 * check carries its links from Tester to Corriger in two fields, so the two calls must follow each
 * other for the same homework. Each correction goes through services, and failures come back in
 * AErreur while the options tell the loop to stop.
 */
#include "verify/cahierdetextes/VerificateurTravailAFaire.h"

#include "verify/contrats/ServiceTravailAFaire.h"
#include "verify/contrats/ServicesCahierDeTexteVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>

TAV_RESSOURCE(VerificateurTravailAFaire, RS_HorsAnnee, "Le Travail à faire est hors année scolaire")
TAV_RESSOURCE(VerificateurTravailAFaire, RS_NonSupprime, "Travail à faire non supprimé")
TAV_RESSOURCE(VerificateurTravailAFaire, RS_RelieCDTs, "Le TAF est relié à %d CDTs (%s)")
TAV_RESSOURCE(VerificateurTravailAFaire, RS_RelieDossiers,
              "Le TAF est relié à %d Dossiers Progression (%s)")
TAV_RESSOURCE(VerificateurTravailAFaire, RS_RelationCDT, "Relation CahierDeTexte TAF")
TAV_RESSOURCE(VerificateurTravailAFaire, RS_RelationDossier, "Relation DossierProgression TAF")

namespace {

// Takes its array by value, so the sort works on a copy and leaves the caller's array alone.
TCardinalDynArray Tries(TCardinalDynArray ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    return ANumeros;
}

} // namespace

void TVerificateurTravailAFaire::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurTravailAFaire::AjouterVerificateurs() {
    TVerificateurTravailAFaire_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurTravailDansAnneeScolaire>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurTAFPartage>());
}

// Runs the year check alone, so shared homework is not looked at on this path.
void TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(TBaseViVur &ABase,
                                                                TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurTravailAFaire, TVerificateurTravailDansAnneeScolaire>(
        ABase, ABase.XiTravailAFaire, AResultat);
}

// --- outside the year ---

void TVerificateurTravailDansAnneeScolaire::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeTravailAFaire *t = base.XiTravailAFaire->Get(ANumero);
    // A number that is no longer in the table is not an error, and the check ends without a
    // finding.
    if (!t) return;
    TParametresAnnee &annee = *base.ParametresAnnee;
    // By day: homework of the last day, at any hour, is within the year.
    const double jour = std::floor(t->Date);
    // Both bounds are inclusive and lose their hour too. With a last day of 200, a date of 200.75
    // floors to 200 and is accepted, while 201.0 is out.
    if (jour >= std::floor(annee.GetPremiereDate()) && jour <= std::floor(annee.GetDerniereDate()))
        return;
    // Homework outside the year is reported if at least one homework-book entry holds it. A link
    // to a progression folder does not count here.
    if (base.XiRelationCahierDeTexteElement->NumerosDeElement(ANumero, tGECDT_TravailAFaire)
            .isEmpty())
        return;
    GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurTravailAFaire_RS_HorsAnnee),
                             ANumero);
}

void TVerificateurTravailDansAnneeScolaire::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before anything is tried, so the loop stops after this correction whether it succeeds,
    // fails or finds no service.
    AOptions.SetArret(true);
    const TPtr<IServiceTravailAFaire> service = ServiceDeCorrection<IServiceTravailAFaire>(
        *BaseViVur(), QStringLiteral("IServiceTravailAFaire"), AErreur);
    if (!service) return;
    try {
        // The service takes a list, so the single number is wrapped in an array of one.
        const uint32_t travaux[] = {ANumero};
        service->Supprimer(travaux, true);
    } catch (const std::exception &e) {
        // The exception's detail goes to MessageExceptionVerification, while AErreur gets a fixed
        // text.
        MessageExceptionVerification(e);
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurTravailAFaire_RS_NonSupprime));
    }
}

// --- shared homework ---

void TVerificateurTAFPartage::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // Both lists are kept for Corriger and replaced at each test, so they always describe the last
    // homework tested. Sorting them decides which link survives, as Corriger keeps the first.
    FRelationsCDT =
        Tries(base.XiRelationCahierDeTexteElement->NumerosDeElement(ANumero, tGECDT_TravailAFaire));
    FRelationsDossiers = Tries(
        base.XiRelationDossierProgressionElement->NumerosDeElement(ANumero, tGECDT_TravailAFaire));
    // The two kinds of link are added together, so one entry and one folder already make the
    // homework shared. With no link or a single one there is nothing to report.
    if (FRelationsCDT.size() + FRelationsDossiers.size() <= 1) return;
    // Turns each link into the number of the entry or folder it belongs to. Nothing is merged, so
    // two links to entry 12 give "12, 12", which agrees with the count of links in the message.
    const auto liste = [](const TCardinalDynArray &ARelations, auto ANumeroDe) {
        QStringList l;
        for (const uint32_t r : ARelations) l << QString::number(ANumeroDe(r));
        return l.join(QStringLiteral(", "));
    };
    QString texte;
    if (!FRelationsCDT.isEmpty())
        texte = Format(TexteVerificateur(VerificateurTravailAFaire_RS_RelieCDTs),
                       int32_t(FRelationsCDT.size()), liste(FRelationsCDT, [&](uint32_t r) {
                           return base.XiRelationCahierDeTexteElement->GetNumeroCahierDeTexte(r);
                       }));
    if (!FRelationsDossiers.isEmpty())
        texte +=
            QStringLiteral("\r\n") +
            Format(TexteVerificateur(VerificateurTravailAFaire_RS_RelieDossiers),
                   int32_t(FRelationsDossiers.size()), liste(FRelationsDossiers, [&](uint32_t r) {
                       return base.XiRelationDossierProgressionElement->GetNumeroDossierProgression(
                           r);
                   }));
    GenerationErreurStandard(AErreur, texte, ANumero);
}

// Works from the lists left by Tester and ignores the homework number, so it must follow the test
// of that homework.
void TVerificateurTAFPartage::Corriger(TPtr<IErreur> &AErreur, uint32_t,
                                       TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Taking the lists empties the fields, so a second call without a new test finds nothing and
    // deletes nothing.
    TCardinalDynArray cdt = std::exchange(FRelationsCDT, {});
    TCardinalDynArray dossiers = std::exchange(FRelationsDossiers, {});
    // Past this test at least two links exist, and the next statement spares the first one,
    // preferring a homework-book link. With entry links {5, 9} and folder link {2}, 5 is kept and
    // 9 and 2 are deleted. With no entry links and folder links {2, 6}, 2 is kept.
    if (cdt.size() + dossiers.size() <= 1) return;
    (cdt.isEmpty() ? dossiers : cdt).removeFirst();
    TBaseViVur &base = *BaseViVur();
    // Every service the correction needs is there before anything changes.
    TPtr<IServiceRelationCahierDeTexteElementVerifie> relationsCDT;
    TPtr<IServiceCahierDeTexteVerifie> cahiers;
    TPtr<IServiceRelationDossierProgressionElementVerifie> relationsDossiers;
    // A service is looked up when its list still has links to delete. With one entry link and one
    // folder link, the entry link is spared, cdt is empty and the first two services are not
    // needed.
    if (!cdt.isEmpty() &&
        (!(relationsCDT = ServiceDeCorrection<IServiceRelationCahierDeTexteElementVerifie>(
               base, QStringLiteral("IServiceRelationCahierDeTexteElement"), AErreur)) ||
         !(cahiers = ServiceDeCorrection<IServiceCahierDeTexteVerifie>(
               base, QStringLiteral("IServiceCahierDeTexte"), AErreur)))) {
        AOptions.SetArret(true);
        return;
    }
    if (!dossiers.isEmpty() &&
        !(relationsDossiers = ServiceDeCorrection<IServiceRelationDossierProgressionElementVerifie>(
              base, QStringLiteral("IServiceRelationDossierProgressionElement"), AErreur))) {
        AOptions.SetArret(true);
        return;
    }
    const TXiRelationCahierDeTexteElement &tableCDT = *base.XiRelationCahierDeTexteElement;
    for (const uint32_t r : cdt) {
        // An earlier deletion in this loop can remove an entry, so a link is looked up again
        // before use.
        if (!tableCDT.Existe(r)) continue;
        try {
            // The entry's number is read before the deletion, since it can no longer be asked of a
            // link that is gone.
            const uint32_t entree = tableCDT.GetNumeroCahierDeTexte(r);
            relationsCDT->Supprimer(r);
            // Losing this link may leave the entry empty. It is deleted when it has no element
            // left and no XiEltPgmTravailleCDT record, so an entry that still holds something else
            // stays.
            if (tableCDT.NombreElements(entree) == 0 &&
                base.XiEltPgmTravailleCDT->NumerosDuCahierDeTexte(entree).isEmpty())
                cahiers->Supprimer(TCardinalDynArray{entree}, false);
        } catch (const std::exception &e) {
            MessageExceptionVerification(e);
            // Each failure is added as a child of AErreur, so several can be reported together.
            // The stop flag does not leave this loop, and the remaining links are still tried.
            AjouterErreurFille(GenerationErreurStandard(
                                   TexteVerificateur(VerificateurTravailAFaire_RS_RelationCDT)),
                               AErreur);
            AOptions.SetArret(true);
        }
    }
    const TXiRelationDossierProgressionElement &tableDossiers =
        *base.XiRelationDossierProgressionElement;
    // Folder links are deleted on their own, and the folder stays even when this was its last
    // element.
    for (const uint32_t r : dossiers) {
        if (!tableDossiers.Existe(r)) continue;
        try {
            relationsDossiers->Supprimer(r);
        } catch (const std::exception &e) {
            MessageExceptionVerification(e);
            AjouterErreurFille(GenerationErreurStandard(
                                   TexteVerificateur(VerificateurTravailAFaire_RS_RelationDossier)),
                               AErreur);
            AOptions.SetArret(true);
        }
    }
}
