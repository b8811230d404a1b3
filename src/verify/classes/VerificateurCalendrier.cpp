/*
 * Checks two things about calendars: that each is linked to the whole-year period for the
 * alternances that need it, and that ranks run 1, 2, 3 without gaps. The first check works
 * calendar by calendar and repairs through a service; the second takes the table as a whole and
 * rewrites ranks itself. Both report through AErreur, which also carries the account of a link
 * correction that was started, so a non-null value does not by itself mean failure. The rank check
 * can also be run alone through VerifierContinuiter.
 */
#include "verify/classes/VerificateurCalendrier.h"

#include "verify/contrats/ServicesCalendriersVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/OrigineCreationAlternance.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/conteneurs/Domaine.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>

// Texts ending in a space get the calendar number appended. The one with %d marks goes through
// Format, so its arguments must keep the order expected rank, calendar number, present rank.
TAV_RESSOURCE(VerificateurCalendrier, RS_RelationsManquantes,
              "Il manque des relation nécessaires entre l'année complète et le calendrier numéro ")
TAV_RESSOURCE(VerificateurCalendrier, RS_AjoutAnneeComplete,
              "Correction ajout periode annee complete dans calendrier numéro ")
TAV_RESSOURCE(VerificateurCalendrier, RS_CreationImpossible, "Creation impossible")
TAV_RESSOURCE(VerificateurCalendrier, RS_Rang,
              "Rang %d attendu pour le calendrier numero %d de rang %d")

void TVerificateurCalendrier::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurCalendrier::AjouterVerificateurs() {
    TVerificateurCalendrier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(TPtr<TVerificationArticle>(
        Creer<TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier>().get()));
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurContinuiteRangCalendrier>().get()));
}

void TVerificateurCalendrier::VerifierContinuiter(TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurCalendrier>(
        &ABase, ABase.XiCalendrier,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurContinuiteRangCalendrier>().get())},
        AResultat);
}

// Tester and the second pass of Corriger both rely on this function, so a fault and its repair are
// judged by the same rule. The relation number 0 stands for no link.
bool RelationsAnneeCompletePresentes(const TBaseViVur &ABase, uint32_t ACalendrier) {
    const TXiRelationAlternancePeriodeCalendrierCalendrier &liens =
        *ABase.XiRelationAlternancePeriodeCalendrierCalendrier;
    const TXiAlternance &alternances = *ABase.XiAlternance;
    const uint32_t annee = ABase.XiPeriodeCalendrier->NumeroPeriodePredefinie();
    const auto lie = [&](uint32_t AAlternance) {
        return liens.NumeroRelationAlternancePeriodeCalendrier(AAlternance, annee, ACalendrier) !=
               0;
    };
    if (!lie(alternances.NumeroAlternancePredefinie(OCA_Vide))) return false;
    for (const TypeOrigineCreationAlternance genre :
         {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
        const uint32_t a = alternances.NumeroAlternancePredefinie(genre);
        // A predefined alternance that has no number or no longer exists cannot be linked, so it
        // does not count as missing.
        if (a == 0 || !alternances.Existe(a)) continue;
        const TypeDomaine d = liens.DomaineAlternance(a);
        // An alternance covering just some weeks, for instance every other one, is passed over; an
        // empty or a full domain goes on to the link test.
        if (!d.EstVide() && d != DomainePlein) continue;
        if (!lie(a)) return false;
    }
    return true;
}

void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    if (!RelationsAnneeCompletePresentes(*BaseViVur(), ANumero))
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateurCalendrier_RS_RelationsManquantes) +
            QString::number(ANumero));
}

// On the first attempt the links are created, the action is reported and a retest is requested. If
// that retest still finds a fault, NombreCorrections is 2: the run stops here, and the error is
// written only if the links are still missing.
void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (AOptions.NombreCorrections > 1) {
        AOptions.SetArret(true);
        if (!RelationsAnneeCompletePresentes(*BaseViVur(), ANumero))
            AErreur = GenerationErreurStandard(
                TexteVerificateur(VerificateurCalendrier_RS_CreationImpossible));
        return;
    }
    const TPtr<IServiceRelationsAnnuellesCalendrier> service =
        ServiceDeCorrection<IServiceRelationsAnnuellesCalendrier>(
            *BaseViVur(), QStringLiteral("IServiceRelationAlternancePeriodeCalendrierCalendrier"),
            AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    service->CreerAnnuellesCalendrier(ANumero);
    AErreur = GenerationErreurStandard(
        TexteVerificateur(VerificateurCalendrier_RS_AjoutAnneeComplete) + QString::number(ANumero));
    AOptions.SetReverifier(true);
}

TBaseViVur &TVerificateurContinuiteRangCalendrier::Base() const {
    return *static_cast<TBaseViVur *>(BaseXi());
}

// Stops at the first wrong position, since one gap shifts all that follow. With ranks 1, 2, 4,
// position 3 holds rank 4 and the report says that rank 3 was expected.
void TVerificateurContinuiteRangCalendrier::Tester(TPtr<IErreur> &AErreur,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiCalendrier &calendriers = *Base().XiCalendrier;
    const int32_t nombre = int32_t(calendriers.NombreArticles());
    for (int32_t i = 1; i <= nombre; ++i) {
        const uint32_t c = calendriers.NumeroParRang(i);
        const uint32_t rang = calendriers.GetRang(c);
        if (rang == uint32_t(i)) continue;
        AErreur = GenerationErreurStandard(Format(TexteVerificateur(VerificateurCalendrier_RS_Rang),
                                                  i, int64_t(c), int64_t(rang)));
        return;
    }
}

void TVerificateurContinuiteRangCalendrier::Corriger(TPtr<IErreur> &AErreur,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TXiCalendrier &calendriers = *Base().XiCalendrier;
    TCardinalDynArray ordre;
    const int32_t nombre = calendriers.NombreArticles();
    // The order is copied before any write, because changing a rank would change what
    // NumeroParRang returns for later positions.
    for (int32_t i = 1; i <= nombre; ++i) ordre.append(calendriers.NumeroParRang(i));
    // Ranks are unique: the misplaced calendars first leave for ranks above every rank, so
    // that the second pass frees each rank before it is given.
    uint32_t haut = 0;
    for (const uint32_t c : ordre) haut = std::max(haut, calendriers.GetRang(c));
    const auto donnerRang = [&](uint32_t ACalendrier, uint32_t ARang) {
        // Works on a copy of the whole record, so the other fields go back unchanged when Modifier
        // writes it.
        TypeCalendrier r = calendriers.GetExistant(ACalendrier);
        r.Rang = ARang;
        calendriers.Modifier(ACalendrier, r);
    };
    TCardinalDynArray deplaces;
    // Calendars already in place are not rewritten. With ranks 1, 3, 4 the positions 1 and 2 (from
    // 0) are misplaced and haut is 4: they go to ranks 5 and 6, then to 2 and 3. No target rank
    // belongs to a calendar left in place, as each position has its own.
    for (int32_t i = 0; i < ordre.size(); ++i)
        if (calendriers.GetRang(ordre[i]) != uint32_t(i + 1)) deplaces.append(uint32_t(i));
    for (const uint32_t i : deplaces) donnerRang(ordre[i], ++haut);
    for (const uint32_t i : deplaces) donnerRang(ordre[i], i + 1);
}
