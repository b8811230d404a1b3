/*
 * Changes the settings of the school year and carries each change to the rows that depend on them:
 * marking periods, class relations, placed courses and calendar periods. AffecterPremiereDate
 * works out a last date and goes through AffecterPremiereDateEtDerniere, which hands the work to
 * another service. ModifierPremiereEtDerniereDate stores the new bounds first, because the later
 * steps read them back, then moves the period ends, clips the free periods and notifies. Dates are
 * day numbers held in doubles, and the settings are reached through FParametres or the base's own
 * ParametresAnnee.
 */
#include "services/parametres/ServiceParametresAnnee.h"

#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/socle/SerialisateursArticles.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"

#include "school/agenda/RequetesAnnulationsCours.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/notation/PeriodeNotation.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "data/base/ServicesBase.h"
#include "data/transactions/TransactionBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(ServiceParametresAnnee, RS_DeposeRefusee,
              "Le cours %s ne peut pas être retiré de la grille")

namespace {

// The days after the first date at which the first and second trimesters and the first
// semester end by default.
constexpr double FinPremierTrimestre = 84, FinSecondTrimestre = 182, FinPremierSemestre = 140;

// The class dates of these periods sit on the day before their stored end.
bool DatesClassesLaVeille(TypePeriodeNotationOfficielle APeriode) {
    return APeriode == PremierTrimestre || APeriode == SecondTrimestre ||
           APeriode == PremierSemestre;
}

// The selection in ModifierDomainesFrequences and the second check in ActualiserCoursPose share
// this test, so that both agree on what a placed course is.
bool EstPose(const TypeCours &ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

} // namespace

// The base class is built first, which is what lets BaseViVur() be used to initialise FParametres.
TServiceParametresAnnee::TServiceParametresAnnee(TListeProxiesServicesInvocables *AListeProxies,
                                                 TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresAnneeRW>(BaseViVur()->ParametresAnnee)) {}

void TServiceParametresAnnee::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceParametresAnnee>();
    // The pupils and parts left in error cross the proxy as row numbers of their tables.
    for (const char *m : {"AffecterPremiereDateEtDerniere", "AffecterPremiereDate"}) {
        // A path goes from the parameter through Elements to a field, so the part number is
        // reached inside the list held by each pupil. The paths are plain text and must follow any
        // renaming of those fields.
        const auto methode = info->GetMethodeDeNom(QString::fromLatin1(m));
        methode->AffecterSerialisateurParametre(
            QStringLiteral("AElevesEnErreur.Elements.NumeroEleve"),
            ::Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiEleve));
        methode->AffecterSerialisateurParametre(
            QStringLiteral("AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie"),
            ::Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiPartieDeClasse));
    }
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceParametresAnnee::AffecterPremiereDateEtDerniere(
    const TypeDateEffet &ADateEffet, double APremiereDate, double ADerniereDate,
    bool AForcerAnneeScolaire, bool APourConstructionBaseExemple, bool ASupprimerCoursDeDomaineVide,
    bool ASansNotificationInformation, TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) {
    // Emptied before the call, so that entries left by an earlier use of the array cannot pass for
    // errors of this change.
    AElevesEnErreur.clear();
    // The change re-dates the rows of services built above this one.
    DonnerService<IServiceChangementDatesAnnee>(*BaseXi())->AffecterPremiereDateEtDerniere(
        ADateEffet, APremiereDate, ADerniereDate, AForcerAnneeScolaire,
        APourConstructionBaseExemple, ASupprimerCoursDeDomaineVide, ASansNotificationInformation,
        AElevesEnErreur);
}

TPtr<IResultat> TServiceParametresAnnee::AffecterPremiereDate(
    const TypeDateEffet &ADateEffet, double APremiereDate, bool AffecterDerniereDate,
    bool AForcerAnneeScolaire, bool APourConstructionBaseExemple, bool ASupprimerCoursDeDomaineVide,
    bool ASansNotificationInformation, TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) {
    // A stored last date that cannot end a year starting on the new first date gives way to
    // the longest year allowed.
    double derniere = FParametres->GetDerniereDate();
    // The last date may be at most 363 days after the first, which makes 364 days with both ends,
    // or 52 weeks. For a first date of 1000, a stored last date of 1363 stays, while 1364 or 900
    // gives way to 1363. AffecterDerniereDate forces that longest year whatever is stored.
    if (AffecterDerniereDate || APremiereDate > derniere || derniere >= APremiereDate + 364)
        derniere = APremiereDate + 363;
    AElevesEnErreur.clear();
    AffecterPremiereDateEtDerniere(ADateEffet, APremiereDate, derniere, AForcerAnneeScolaire,
                                   APourConstructionBaseExemple, ASupprimerCoursDeDomaineVide,
                                   ASansNotificationInformation, AElevesEnErreur);
    // The result stays empty: the pupils in error go back through AElevesEnErreur.
    return {};
}

void TServiceParametresAnnee::ModifierNombreSemaines(uint32_t AValeur) {
    FParametres->SetNombreSemaines(AValeur);
}

void TServiceParametresAnnee::ModifierFrequencesActives(bool AValeur) {
    FParametres->SetFrequencesActives(AValeur);
}

void TServiceParametresAnnee::ModifierAnneeScolaire(const QString &AAnneeScolaire) {
    FParametres->SetAnneeScolaire(AAnneeScolaire);
}

// A start later than the end makes the old end the new start, and the requested date becomes the
// end. With 10 to 20 stored, asking for a start of 30 gives 20 to 30.
void TServiceParametresAnnee::ModifierDateNotationDebut(double ADateNotationDebut) {
    const double fin = FParametres->GetDateNotationFin();
    if (ADateNotationDebut > fin) {
        // The start must be stored before the call below: that method then finds a start no later
        // than its date and takes its plain branch, which ends the mutual recursion after one
        // step.
        FParametres->SetDateNotationDebut(fin);
        ModifierDateNotationFin(ADateNotationDebut);
    } else {
        FParametres->SetDateNotationDebut(ADateNotationDebut);
    }
}

// Mirror of ModifierDateNotationDebut: with 10 to 20 stored, asking for an end of 5 gives 5 to 10.
void TServiceParametresAnnee::ModifierDateNotationFin(double ADateNotationFin) {
    const double debut = FParametres->GetDateNotationDebut();
    if (debut > ADateNotationFin) {
        FParametres->SetDateNotationFin(debut);
        ModifierDateNotationDebut(ADateNotationFin);
    } else {
        FParametres->SetDateNotationFin(ADateNotationFin);
    }
}

void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(
    TypePeriodeNotationOfficielle APeriode, double ADate) {
    // The old end is read before it is overwritten, since the class dates are recognised by it.
    const double ancienne = FParametres->GetDateFinPeriodeNotation(APeriode);
    FParametres->SetDateFinPeriodeNotation(APeriode, ADate);
    // With a first date of 100, moving the first trimester from 170 to 184 makes the class dates
    // go from 169 to 183. An end on the first date or earlier is passed unshifted, as the day
    // before it would fall outside the year.
    if (DatesClassesLaVeille(APeriode) && ADate > FParametres->GetPremiereDate())
        SuivreRelationsClasses(APeriode, ancienne - 1, ADate - 1);
    else
        SuivreRelationsClasses(APeriode, ancienne, ADate);
}

// Moves five closing and publication dates of each class relation of the period. A date moves if
// it sat on the old reference day, if it lies outside the year, or if the old reference itself
// precedes the year. The report date of ModifierDateReleve is not among them;
// ReinitialiserLesDatesPublicationReleveDesRelationPeriodeNotationClasse handles it.
void TServiceParametresAnnee::SuivreRelationsClasses(TypePeriodeNotationOfficielle APeriode,
                                                     double AAncienne, double ANouvelle) {
    // Values after SecondSemestre in the enumeration have no class relation to move here.
    if (APeriode > SecondSemestre) return;
    const uint32_t periode = BaseViVur()->XiPeriodeNotation->GetPeriodeOfficielle(APeriode);
    if (periode == 0) return;
    TParametresAnnee &annee = *BaseViVur()->ParametresAnnee;
    // During a change of year the new first date is already stored, so an old end left before it
    // makes all five dates follow.
    const bool avantAnnee = AAncienne < annee.GetPremiereDate();
    const TXiRelationPeriodeNotationClasse &relations =
        *BaseViVur()->XiRelationPeriodeNotationClasse;
    const TCardinalDynArray numeros = relations.RelationsDeLaPeriode(periode);
    if (numeros.isEmpty()) return;
    const auto service = DonnerService<IServiceRelationPeriodeNotationClasse>(*BaseXi());
    using Ecrire = void (IServiceRelationPeriodeNotationClasse::*)(uint32_t, double);
    for (const uint32_t numero : numeros) {
        // The row is copied, so each decision rests on the dates as they were before the writes
        // below.
        const TypeRelationPeriodeNotationClasse r = relations.GetExistant(numero);
        // Each date is paired with the method that writes it, so the five are decided one by one
        // and a relation may keep some while others move.
        const std::pair<double, Ecrire> dates[] = {
            {r.DateClotureVS, &IServiceRelationPeriodeNotationClasse::ModifierDateClotureVS},
            {r.DateNoteCloture, &IServiceRelationPeriodeNotationClasse::ModifierDateNoteCloture},
            {r.DateAppCloture, &IServiceRelationPeriodeNotationClasse::ModifierDateAppCloture},
            {r.DatePublicationBulletin,
             &IServiceRelationPeriodeNotationClasse::ModifierDateBulletin},
            {r.DatePublicationBulletinCompetence,
             &IServiceRelationPeriodeNotationClasse::ModifierDatePublicationBulletinCompetence},
        };
        // A date the user set elsewhere inside the year stays.
        for (const auto &[date, ecrire] : dates)
            if (avantAnnee || std::trunc(date) == AAncienne || !annee.EstDansAnnee(date))
                (service.get()->*ecrire)(numero, ANouvelle);
    }
}

// Unlike SuivreRelationsClasses, this writes ADate to every relation of the period without looking
// at the present value, so a report date chosen by hand is replaced.
void TServiceParametresAnnee::
    ReinitialiserLesDatesPublicationReleveDesRelationPeriodeNotationClasse(
        TypePeriodeNotationOfficielle ATypeDate, double ADate) {
    if (ATypeDate > SecondSemestre) return;
    const uint32_t periode = BaseViVur()->XiPeriodeNotation->GetPeriodeOfficielle(ATypeDate);
    if (periode == 0) return;
    const TCardinalDynArray numeros =
        BaseViVur()->XiRelationPeriodeNotationClasse->RelationsDeLaPeriode(periode);
    if (numeros.isEmpty()) return;
    const auto service = DonnerService<IServiceRelationPeriodeNotationClasse>(*BaseXi());
    for (const uint32_t numero : numeros) service->ModifierDateReleve(numero, ADate);
}

void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(double APremiereDate,
                                                             double ADerniereDate) {
    // The old bounds must be read before the setters below, because the comparisons with them
    // decide which steps run.
    const double ancienneP = FParametres->GetPremiereDate();
    const double ancienneD = FParametres->GetDerniereDate();
    TGardeTransaction transaction(*BaseXi());
    FParametres->SetPremiereDate(APremiereDate);
    FParametres->SetDerniereDate(ADerniereDate);
    const double P = APremiereDate, D = ADerniereDate;
    // When only the last date moves, the ends tied to it follow, and the other three are reset
    // only if they now exceed it. With P at 100 and D brought down to 400, a second trimester
    // ending on 410 goes back to 282, while one ending on 300 stays.
    if (P == ancienneP && D != ancienneD) {
        ModifierDateNotationFin(D);
        const auto finBornee = [&](TypePeriodeNotationOfficielle APeriode, double ADecalage) {
            if (FParametres->GetDateFinPeriodeNotation(APeriode) > D)
                ModifierDateFinPeriodeNotationOfficielle(APeriode, P + ADecalage);
        };
        finBornee(PremierTrimestre, FinPremierTrimestre);
        finBornee(SecondTrimestre, FinSecondTrimestre);
        ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, D);
        finBornee(PremierSemestre, FinPremierSemestre);
        ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, D);
        ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, D);
    }
    if (P != ancienneP) {
        TParametresAnnee &annee = *BaseViVur()->ParametresAnnee;
        double debut = FParametres->GetDateNotationDebut();
        double fin = FParametres->GetDateNotationFin();
        // A marking date still inside the new year is kept. For a year from 500 to 863, stored
        // dates of 480 and 800 become 500 and 800.
        if (!annee.EstDansAnnee(debut)) debut = P;
        if (!annee.EstDansAnnee(fin)) fin = D;
        FParametres->SetDateNotationDebut(std::min(debut, fin));
        FParametres->SetDateNotationFin(std::max(debut, fin));
        // A new first date resets every official end, even one set by hand. With P at 500, the
        // first two trimesters end on 584 and 682 and the first semester on 640; the others end on
        // D. Each call also moves the class dates.
        ModifierDateFinPeriodeNotationOfficielle(PremierTrimestre, P + FinPremierTrimestre);
        ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, P + FinSecondTrimestre);
        ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, D);
        ModifierDateFinPeriodeNotationOfficielle(PremierSemestre, P + FinPremierSemestre);
        ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, D);
        ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, D);
        // Runs once all the ends are stored, since it reads them back: an end of 584 gives a
        // report date of 583 for the first trimester. The loop needs the enumeration to be
        // contiguous between its two bounds.
        for (int p = PremierTrimestre; p <= PeriodeContinue; ++p) {
            const auto periode = TypePeriodeNotationOfficielle(p);
            const double fin = FParametres->GetDateFinPeriodeNotation(periode);
            ReinitialiserLesDatesPublicationReleveDesRelationPeriodeNotationClasse(
                periode, DatesClassesLaVeille(periode) ? fin - 1 : fin);
        }
    }
    // Unchanged bounds skip all of this. The cycle dates are invalidated before the notification,
    // so that a listener asking for them does not get those of the old year. Listeners are called
    // before the transaction is validated.
    if (P != ancienneP || D != ancienneD) {
        BornerPeriodesLibres();
        BaseViVur()->RequetesDatesCycles->Invalider();
        NotifierDatesAnnee();
    }
    transaction.Valider();
}

// Official periods are skipped because the caller sets their ends itself. The year's new bounds
// must already be stored, as the clipping relies on them.
void TServiceParametresAnnee::BornerPeriodesLibres() {
    TParametresAnnee &annee = *BaseViVur()->ParametresAnnee;
    const TXiPeriodeNotation &periodes = *BaseViVur()->XiPeriodeNotation;
    const TXiRelationPeriodeNotationClasse &relations =
        *BaseViVur()->XiRelationPeriodeNotationClasse;
    TPtr<IServicePeriodeNotation> servicePeriodes;
    TPtr<IServiceRelationPeriodeNotationClasse> serviceRelations;
    for (const uint32_t numero : periodes.TousLesNumeros()) {
        if (periodes.EstPeriodeOfficielle(numero)) continue;
        const TypePeriodeNotation p = periodes.GetExistant(numero);
        // 0 stands for the year's bound and stays.
        const double debut = p.DateDebut > 0 ? annee.BornerDate(p.DateDebut) : 0;
        // For a year from 500 to 863, a period from 450 to 520 becomes 500 to 520, and one from
        // 300 to 400 shrinks to the single day 500. The maximum keeps a set end from falling
        // before the start.
        const double fin = p.DateFin > 0 ? std::max(debut, annee.BornerDate(p.DateFin)) : 0;
        if (debut != p.DateDebut || fin != p.DateFin) {
            // The services are fetched on first need, so a base with nothing to correct asks for
            // none.
            if (!servicePeriodes)
                servicePeriodes = DonnerService<IServicePeriodeNotation>(*BaseXi());
            servicePeriodes->ModifierDateDebutEtFin(numero, debut, fin);
        }
        // Relations are checked even when their period did not change, since its dates may still
        // depend on the year's bounds, as a 0 does.
        const TCardinalDynArray liees = relations.RelationsDeLaPeriode(numero);
        if (liees.isEmpty()) continue;
        if (!serviceRelations)
            serviceRelations = DonnerService<IServiceRelationPeriodeNotationClasse>(*BaseXi());
        for (const uint32_t relation : liees)
            serviceRelations->ControleValiditeDatesCloturesEtPublications(relation);
    }
}

void TServiceParametresAnnee::NotifierDatesAnnee() {
    IBaseTrans *stockage = BaseXi()->Stockage();
    // Without a storage or its manager of invokers there is no one to notify, and the change goes
    // on.
    if (!stockage || !stockage->GetGestionnaireInvocateurs()) return;
    const auto invocateur =
        GetInvocateur<INotifieurCSAnnee>(*stockage->GetGestionnaireInvocateurs());
    if (const auto notifieur = InterfaceInvocateur<INotifieurCSAnnee>(invocateur.get()))
        notifieur->ApresChangementDatesAnnee();
}

void TServiceParametresAnnee::ModifierDomainesFrequences(const TypeDateEffet &ADateEffet,
                                                         TypeFrequencePlace AFreqPlace,
                                                         const TypeDomaine &AValeur,
                                                         bool AvecActualisationDomainesCours) {
    if (AvecActualisationDomainesCours) {
        // The courses follow while the parameter still holds the old weeks.
        const TXiCours &cours = *BaseViVur()->XiCours;
        const TypeGenrePeriode genre = GenrePeriodeDeFrequence(AFreqPlace);
        // The numbers are gathered before any course is changed, because ActualiserCoursPose
        // rewrites courses and may unplace whole families while the table would still be being
        // walked.
        TCardinalDynArray poses;
        for (const uint32_t numero : cours.TousLesNumeros()) {
            if (!cours.Existe(numero)) continue;
            const TypeCours &c = cours.GetExistant(numero);
            if (EstPose(c) && c.Periode == genre && c.StatutCours == EnseignementNormal)
                poses.append(numero);
        }
        for (const uint32_t numero : poses) ActualiserCoursPose(ADateEffet, numero, AValeur);
    }
    FParametres->SetDomaineFrequence(AFreqPlace, AValeur);
}

// Gives a placed course the weeks of the new frequency, then brings its substitutes,
// cancellations, memos and labels into line. A course left without a week is unplaced instead.
void TServiceParametresAnnee::ActualiserCoursPose(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                                  TypeDomaine ADomaine) {
    TXiCours &cours = *BaseViVur()->XiCours;
    TypeCours c = cours.GetExistant(ACours);
    // An earlier course of the pass may have unplaced this one with its family.
    if (!EstPose(c) || c.StatutCours != EnseignementNormal) return;
    // The intersection starts from the potential weeks, not the current ones, so weeks lost to an
    // earlier frequency can return. Potential weeks 1 to 6 with a frequency of odd weeks give 1, 3
    // and 5.
    const TypeDomaine nouveau = c.DomainePotentiel * ADomaine;
    if (nouveau.EstVide()) {
        // A father number of 0 means that the course heads its own family. The whole family is
        // unplaced, locked courses included. A non-empty answer is a refusal: the exception ends
        // the pass before ModifierDomainesFrequences stores the new weeks.
        const uint32_t pere = c.NumeroCoursPere ? c.NumeroCoursPere : ACours;
        TypeOptionsDeposeCours options;
        options.Inclure(cAutoriserDeposeVerrouilles);
        const uint32_t famille[] = {pere};
        if (!DonnerService<IServiceCours>(*BaseXi())
                 ->Deposer(ADateEffet, famille, DomainePlein, options)
                 .isEmpty())
            throw EEtapeRefusee(
                Format(ChargerChaineRessourceTraduite(ServiceParametresAnnee_RS_DeposeRefusee),
                       QString::number(pere)));
        return;
    }
    c.DomaineCours = nouveau;
    const auto basNiveau = DonnerService<IServiceCoursBasNiveau>(*BaseXi());
    // History is taken before the write, while the table still holds the old weeks.
    basNiveau->HistoriserStd(ACours, ADateEffet);
    basNiveau->DoModifierCours(ACours, c);

    const TXiRelationCoursSubstitut &liens = *BaseViVur()->XiRelationCoursSubstitut;
    const TCardinalDynArray numerosLiens = liens.RelationsDuCoursNormal(ACours);
    if (!numerosLiens.isEmpty()) {
        // Read back after the write, so that the links are compared with the weeks the course
        // really holds.
        const TypeDomaine domaineCours = cours.GetExistant(ACours).DomaineCours;
        const auto substituts = DonnerService<IServiceSubstitut>(*BaseXi());
        for (const uint32_t numero : numerosLiens) {
            const TypeRelationCoursSubstitut lien = liens.GetExistant(numero);
            if (cours.GetExistant(lien.NumeroCoursSubstitut).StatutCours == EnseignementHistorique)
                continue;
            // A link on weeks 3, 4 and 5 of a course now on 3 and 5 gives up week 4. A link on 4
            // and 6 keeps nothing, so the full domain is passed and the substitute is cleared of
            // every week.
            const TypeDomaine enleve = lien.Domaine - domaineCours;
            // A link that keeps no week of the course loses all of them.
            substituts->EnleverDomaineSubstitutMemeVerrouille(
                lien.NumeroCoursSubstitut, enleve != lien.Domaine ? enleve : DomainePlein, 0);
        }
    }
    // This comes after the course is written, so the query for the effective weeks runs against
    // its new ones.
    const TCardinalDynArray annulations =
        BaseViVur()->XiAnnulationCours->AnnulationsDuCours(ACours);
    if (!annulations.isEmpty()) {
        const auto service = DonnerService<IServiceAnnulationCoursDirect>(*BaseXi());
        for (const uint32_t annulation : annulations)
            service->ModifierDomaine(
                annulation, DomainePlein,
                BaseViVur()->RequetesAnnulationsCours->DomaineEffectifDAnnulation(annulation));
    }
    // These two come last, once the course, its substitutes and its cancellations have been
    // updated.
    DonnerService<IServiceMemoCours>(*BaseXi())->CorrigerDomainesPourCours(ACours);
    DonnerService<IServiceRelationCoursEtiquette>(*BaseXi())->SupprimerSiCoursNonAnnule(
        ACours, DomainePlein);
}

void TServiceParametresAnnee::ModifierCouleursFrequences(
    TypeFrequencePlace AFreqPlace, int32_t AValeur, bool AMAJPeriodesHebdo,
    TypeOptionOperationTableau AOptionMAJPeriodesHebdo) {
    TGardeTransaction transaction(*BaseXi());
    // The old colour is read before it is overwritten, because the periods are updated from the
    // old colour to the new one.
    const int32_t ancienne = FParametres->GetCouleurFrequence(AFreqPlace);
    FParametres->SetCouleurFrequence(AFreqPlace, AValeur);
    if (AMAJPeriodesHebdo) {
        const TXiCalendrier &calendriers = *BaseViVur()->XiCalendrier;
        uint32_t hebdomadaire = 0;
        int nombre = 0;
        for (const uint32_t numero : calendriers.TousLesNumeros())
            if (calendriers.GetExistant(numero).ModeleCalendrier == Hebdomadaire) {
                hebdomadaire = numero;
                ++nombre;
            }
        // Periods are recoloured only when exactly one weekly calendar exists. With none there is
        // nothing to recolour, and with two or more the number kept is merely the last one met, so
        // no calendar is touched.
        if (nombre == 1) {
            const TCardinalDynArray periodes = BaseViVur()
                                                   ->XiRelationAlternancePeriodeCalendrierCalendrier
                                                   ->PeriodesPropresAuCalendrier(hebdomadaire)
                                                   .GetItems();
            if (!periodes.isEmpty())
                DonnerService<IServicePeriodeCalendrier>(*BaseXi())
                    ->ActualiserCouleurSurModificationCouleurFrequenceTableau(
                        periodes, FParametres->GetDomaineFrequence(AFreqPlace), ancienne, AValeur,
                        AOptionMAJPeriodesHebdo);
        }
    }
    transaction.Valider();
}
