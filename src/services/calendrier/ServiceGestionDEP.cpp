/*
 * Adds, deletes and replaces rows of the closed half-days table, and writes two statistics
 * settings to the base's parameters. Replacing a month and deleting outside a range both go
 * through the same single-row deletion, so its deletability check and its transaction apply to
 * each row. Dates are floating-point day counts; the rows added here hold whole days, and
 * comparisons have to use truncated values to match them.
 */
#include "services/calendrier/ServiceGestionDEP.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresDEP.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"
#include "school/viescolaire/RequetesDEP.h"

#include "core/dates/Calendrier.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

TAV_RESSOURCE(ServiceGestionDEP, RS_DateHorsAnnee, "Date hors année scolaire")

void TServiceGestionDEP::DeclarerRefus() {
    EErreurDEP::DeclarerMetaInfoClasse();
    EErreurDEPDateHorsAnneeScolaire::DeclarerMetaInfoClasse();
}

void TServiceGestionDEP::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceGestionDEP>();
    // The method and its parameter are looked up by text, so a rename in the interface's
    // declaration has to be repeated here.
    info->GetMethodeDeNom(QStringLiteral("AjouterUneDemiJourneeFermee"))
        ->AffecterSerialisateurParametre(
            QStringLiteral("ANumeroCree"),
            ::Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiDemiJourneeFermeeDEP));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionDEPVerifie::IID));
}

void TServiceGestionDEP::ModifierSeuil(const double &AValeurSeuil) {
    BaseViVur()->ParametresDEP->SetSeuilDEP(AValeurSeuil);
}

void TServiceGestionDEP::ModifierNbDemiJourneesOuvrees(const int32_t &AValeur) {
    BaseViVur()->ParametresDEP->SetNombreDemiJourneesOuvrees(AValeur);
}

void TServiceGestionDEP::AjouterUneDemiJourneeFermee(const TDateTime &ADate,
                                                     const TypeDemiJournee &ADemiJournee,
                                                     uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    // The day is compared, so that a time on the year's last day is in the year.
    const TDateTime jour = std::trunc(ADate);
    if (jour < b.ParametresAnnee->GetPremiereDate() || jour > b.ParametresAnnee->GetDerniereDate())
        throw EErreurDEPDateHorsAnneeScolaire(
            ChargerChaineRessourceTraduite(ServiceGestionDEP_RS_DateHorsAnnee));
    TXiDemiJourneeFermeeDEP &table = *b.XiDemiJourneeFermeeDEP;
    // Starting from the table's default row leaves the fields not set below at their defaults.
    TypeDemiJourneeFermeeDEP r = table.Defaut();
    r.Date = jour;
    r.DemiJournee = ADemiJournee;
    // Written last: when the date is refused, the caller's variable keeps its former value.
    ANumeroCree = table.Creer(r);
}

void TServiceGestionDEP::SupprimerDemiJourneeFermee(uint32_t ANumero) {
    TXiDemiJourneeFermeeDEP &table = *BaseViVur()->XiDemiJourneeFermeeDEP;
    // No result is read, so a refusal can only come as an exception, and it comes before the
    // transaction is opened.
    VerifierArticleSupprimable(&table, ANumero);
    TGardeTransaction transaction(*BaseXi());
    table.Supprimer({ANumero});
    transaction.Valider();
}

void TServiceGestionDEP::ModifierDemiJourneesFermeesDuMois(
    uint16_t AAnnee, uint16_t AMois, std::span<const TypeDateEtDemiJournee> ADemiJourneesFermees) {
    TBaseViVur &b = *BaseViVur();
    TXiDemiJourneeFermeeDEP &table = *b.XiDemiJourneeFermeeDEP;
    TGardeTransaction transaction(*BaseXi());
    // Cut to whole days like the stored rows: with a time left in, Contains would miss a row that
    // is wanted and the row would be deleted.
    TypeEnsembleDateEtDemiJournee voulues;
    for (const TypeDateEtDemiJournee &d : ADemiJourneesFermees)
        voulues.Add(TypeDateEtDemiJournee::Create(std::trunc(d.Date), d.DemiJournee));
    const TDateTime debut = TMethodesCalendrier::EncoderDate(AAnnee, AMois, 1);
    const TDateTime fin = debut + TMethodesCalendrier::NombreJours(AAnnee, AMois);
    // The rows to delete are noted first and deleted after the search, so the table does not
    // change while the result is being walked.
    TCardinalDynArray marquees;
    // For a 30-day month starting at day 1000, fin is 1030, already the next month; nextafter
    // takes the closest value below it, so day 1029 is searched and day 1030 is not.
    for (const uint32_t n : table.DemiJourneesFermeesEntre(debut, std::nextafter(fin, debut))) {
        const TypeDemiJourneeFermeeDEP &r = table.GetExistant(n);
        if (!voulues.Contains(TypeDateEtDemiJournee::Create(r.Date, r.DemiJournee)))
            marquees.append(n);
    }
    std::sort(marquees.begin(), marquees.end());
    for (const uint32_t n : marquees) SupprimerDemiJourneeFermee(n);
    const TDateTime premiere = b.ParametresAnnee->GetPremiereDate(),
                    derniere = b.ParametresAnnee->GetDerniereDate();
    for (const TypeDateEtDemiJournee &d : ADemiJourneesFermees) {
        if (d.Date < premiere || d.Date > derniere) continue;
        // A row kept by the deletions above is not created twice. The question is asked again
        // after each addition, which also covers a pair listed twice.
        if (b.RequetesDEP->EstDemiJourneeFermee(std::trunc(d.Date), d.DemiJournee)) continue;
        uint32_t cree = 0;
        AjouterUneDemiJourneeFermee(d.Date, d.DemiJournee, cree);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceGestionDEP::SupprimerDemiJourneesFermeesHorsDates(
    const TDateTime &ADateMin, const TDateTime &ADateMax, TypeOptionOperationTableau AOption) {
    TXiDemiJourneeFermeeDEP &table = *BaseViVur()->XiDemiJourneeFermeeDEP;
    TCardinalDynArray lignes;
    // With whole-day bounds 100 and 200, the searches cover days 0 to 99, then 201 onwards, so
    // both bounds are kept.
    if (ADateMin > 0)
        for (const uint32_t n : table.DemiJourneesFermeesEntre(0, ADateMin - 1)) lignes.append(n);
    for (const uint32_t n :
         table.DemiJourneesFermeesEntre(ADateMax + 1, std::numeric_limits<double>::max()))
        lignes.append(n);
    // Without this outer guard each row is deleted in its own transaction, and those already
    // deleted stay so when a later one fails.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseXi());
    const TPtr<IResultat> r =
        ParcourirTableau([this](uint32_t ANumero) { SupprimerDemiJourneeFermee(ANumero); },
                         std::span<const uint32_t>(lignes.data(), size_t(lignes.size())), AOption,
                         CreerResultatSuppressionTableauPartielle(false), &table);
    if (transaction) transaction->Valider();
    return r;
}
