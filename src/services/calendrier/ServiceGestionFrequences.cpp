/*
 * Works out which weeks are A, B or every-week after a change, then applies the result to the
 * base. The overloads and the holiday entry point all end in the AffecterDomainesFrequences that
 * takes the three domains; the holiday one first computes them with a free function that works on
 * a copy and touches no base. The steps of that method depend on their order: the stored domains
 * are read before anything is written, because the later steps work from the differences between
 * old and new.
 */
#include "services/calendrier/ServiceGestionFrequences.h"

#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServiceCalendrier.h"
#include "services/contrats/ServiceParametresAnnee.h"
#include "services/contrats/ServicesAutourDesCours.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPeriodeCalendrier.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceGestionFrequences, RS_SemaineAEtB, "Semaine à la fois A et B")

namespace {

// The enumeration values serve as indices into an array of three and are cast back when the
// domains are stored. The braced lists in this file are written in the order H, QZ1, QZ2 and must
// follow these values.
constexpr size_t H = size_t(TypeFrequencePlace::H);
constexpr size_t QZ1 = size_t(TypeFrequencePlace::QZ1);
constexpr size_t QZ2 = size_t(TypeFrequencePlace::QZ2);
// Last week visited, included, by the loops over the year.
constexpr int32_t DerniereSemaine = 62;

bool Dans(TypeDomaine ADomaine, int32_t ASemaine) {
    // The lower bound is tested before the cast, which would turn a negative week into a huge
    // unsigned one.
    return ASemaine >= 1 && ADomaine.Contient(uint32_t(ASemaine));
}

// QZ1, QZ2, or H for a week of neither.
size_t FrequenceDe(const TypeDomainesFrequences &D, int32_t ASemaine) {
    // A week found in both domains counts as QZ1.
    if (Dans(D[QZ1], ASemaine)) return QZ1;
    if (Dans(D[QZ2], ASemaine)) return QZ2;
    return H;
}

// The opposite of QZ2, and of none, is QZ1.
size_t Opposee(size_t AFrequence) { return AFrequence == QZ1 ? QZ2 : QZ1; }

// Keeps three rules at once for the week: it is in the frequency given, not in the opposite one,
// and in the every-week domain. AFrequence must be QZ1 or QZ2; Realterner passes only results of
// Opposee, which never returns H.
void Affecter(TypeDomainesFrequences &D, int32_t ASemaine, size_t AFrequence) {
    D[AFrequence].AjouterCycle(uint32_t(ASemaine));
    D[Opposee(AFrequence)].EnleverCycle(uint32_t(ASemaine));
    D[H].AjouterCycle(uint32_t(ASemaine));
}

// From the frequency of the last A or B week at or before ADebut, each later school week up
// to AFin that is not a holiday takes the opposite of the one before; holidays are skipped
// without breaking the sequence.
void Realterner(TypeDomainesFrequences &D, int32_t ADebut, int32_t AFin, TypeDomaine AFeries) {
    // ADebut itself is read, not changed. With week 4 in B and week 5 a new holiday, already taken
    // out of the domains, a start at 5 steps back to 4, so week 6 becomes A and week 7 B. When no
    // A or B week is found, precedente stays H and the first week handled becomes A.
    size_t precedente = H;
    for (int32_t w = ADebut; w >= 1 && precedente == H; --w) precedente = FrequenceDe(D, w);
    for (int32_t w = ADebut + 1; w <= AFin; ++w) {
        if (Dans(AFeries, w) || !Dans(D[H], w)) continue;
        precedente = Opposee(precedente);
        Affecter(D, w, precedente);
    }
}

} // namespace

TypeDomainesFrequences DomainesFrequencesApresModifCyclesFeries(TypeDomainesFrequences D,
                                                                TypeDomaine AAnciensFeries,
                                                                TypeDomaine ANouveauxFeries,
                                                                bool ARepercuter) {
    // Weeks that are holidays both before and after fall in neither difference and trigger
    // nothing.
    const TypeDomaine nouveaux = ANouveauxFeries - AAnciensFeries;
    const TypeDomaine rouverts = AAnciensFeries - ANouveauxFeries;
    for (TypeDomaine &d : D) d = d - nouveaux;
    // The reopened weeks join the every-week domain only after the loop, so that each looks
    // back at the school weeks that were there before.
    for (int32_t c = 1; c <= DerniereSemaine; ++c) {
        if (!Dans(rouverts, c)) continue;
        // Adjacent reopened weeks get the same letter at this stage: with week 9 in A and weeks 10
        // and 11 reopened, both step back to 9 and become B. The passes below then turn 11 into A.
        int32_t p = c - 1;
        while (p >= 1 && !Dans(D[H], p)) --p;
        D[p >= 1 ? Opposee(FrequenceDe(D, p)) : QZ1].AjouterCycle(uint32_t(c));
    }
    // Needed before the passes below, since Realterner skips a week that is not in the every-week
    // domain.
    D[H] = D[H] + rouverts;
    for (int32_t c = 1; c <= DerniereSemaine; ++c) {
        if (ARepercuter) {
            // Weeks are taken in ascending order, so a pass starting at a later change reads the
            // letters left by the earlier passes and carries on the same sequence.
            if (Dans(nouveaux + rouverts, c)) Realterner(D, c, DerniereSemaine, ANouveauxFeries);
        } else if (Dans(rouverts, c)) {
            // The stretch follows the former holidays, not just the reopened weeks. If 10 to 13
            // were off and only 12 still is, e reaches 13: with 10 in B, 11 becomes A, 12 is
            // skipped and 13 becomes B. Week 14 keeps its letter, even if it repeats that of 13.
            int32_t e = c;
            while (e < DerniereSemaine && Dans(AAnciensFeries, e + 1)) ++e;
            Realterner(D, c, e, ANouveauxFeries);
        }
    }
    return D;
}

void TServiceGestionFrequences::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceGestionFrequences>(), TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceGestionFrequencesFeries>(), TypesClientsServicesMetier,
        false));
}

TypeDomainesFrequences TServiceGestionFrequences::DomainesStockes() const {
    TParametresAnnee &annee = *BaseViVur()->ParametresAnnee;
    return {annee.GetDomaineFrequence(TypeFrequencePlace::H),
            annee.GetDomaineFrequence(TypeFrequencePlace::QZ1),
            annee.GetDomaineFrequence(TypeFrequencePlace::QZ2)};
}

void TServiceGestionFrequences::AffecterDomainesFrequences(
    const TypeDateEffet &ADateEffet, const TypeDomainesFrequences &ADomaineFrequences,
    bool ASupprimerCoursADomaineCoursVide, TCardinalDynArray &ACoursDepositionnes) {
    // Emptied at once and filled only after the transaction is validated, so a failure never
    // leaves the caller a list of courses whose change was not kept.
    ACoursDepositionnes.clear();
    if (!(ADomaineFrequences[QZ1] * ADomaineFrequences[QZ2]).EstVide())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceGestionFrequences_RS_SemaineAEtB));
    TBaseViVur &b = *BaseViVur();
    // Taken before the year parameters are modified; read later, the old and new domains would be
    // equal and every difference below empty.
    const TypeDomainesFrequences anciens = DomainesStockes();
    TGardeTransaction garde(b, false);
    DonnerService<IServiceDisponibilite>(b)
        ->MettreAJourIndisponibilitesSurChangementDomainesFrequences(anciens, ADomaineFrequences);
    const TPtr<IServiceParametresAnnee> annee = DonnerService<IServiceParametresAnnee>(b);
    // A domain equal to the stored one is not written again.
    for (size_t f : {H, QZ1, QZ2})
        if (!(anciens[f] == ADomaineFrequences[f]))
            annee->ModifierDomainesFrequences(ADateEffet, TypeFrequencePlace(f),
                                              ADomaineFrequences[f], true);
    NotifierApresChamboulementBase(b);
    DonnerService<IServiceCalendrier>(b)->MettreAJourHebdomadaireSurChangementFrequences();
    // Weeks that gain a letter, including those that swap: a week going from A to B is missing
    // from the first difference but present in the second. A week that only loses its letter is
    // not in the result, so it causes no course to be examined.
    const TypeDomaine nouvellesAB =
        (ADomaineFrequences[QZ1] - anciens[QZ1]) + (ADomaineFrequences[QZ2] - anciens[QZ2]);
    const TCardinalDynArray depositionnes = MajCoursSurChangementDomainesFrequences(
        ADateEffet, nouvellesAB, ASupprimerCoursADomaineCoursVide);
    // Not built in every base yet: a base without it has no absences to cancel for.
    TPtr<IServiceAbsenceRessourceFeries> absences;
    if (TrouverService(b, absences)) absences->CreerLesAnnulationsCoursManquantesDues();
    TypeDomaine entrees;
    // Wider than nouvellesAB: a week that joins only the every-week domain counts here too.
    for (size_t f : {H, QZ1, QZ2}) entrees = entrees + (ADomaineFrequences[f] - anciens[f]);
    DonnerService<IServiceSubstitut>(b)->FairePlaceTousSubstituts(entrees);
    garde.Valider();
    ACoursDepositionnes = depositionnes;
}

void TServiceGestionFrequences::AffecterDomainesFrequences(const TypeDateEffet &ADateEffet,
                                                           const TypeDomaine &ADomaineQz1,
                                                           const TypeDomaine &ADomaineQz2,
                                                           bool ASupprimerCoursVides,
                                                           TCardinalDynArray &ACoursDepositionnes) {
    TypeDomainesFrequences d = DomainesStockes();
    d[QZ1] = ADomaineQz1;
    d[QZ2] = ADomaineQz2;
    AffecterDomainesFrequences(ADateEffet, d, ASupprimerCoursVides, ACoursDepositionnes);
}

void TServiceGestionFrequences::AffecterDomainesFrequencesEtHebdomadaire(
    const TypeDateEffet &ADateEffet, const TypeDomaine &ADomaineHebdomadaire,
    const TypeDomaine &ADomaineQz1, const TypeDomaine &ADomaineQz2, bool ASupprimerCoursVides,
    TCardinalDynArray &ACoursDepositionnes) {
    AffecterDomainesFrequences(ADateEffet, {ADomaineHebdomadaire, ADomaineQz1, ADomaineQz2},
                               ASupprimerCoursVides, ACoursDepositionnes);
}

void TServiceGestionFrequences::MajDomainesFrequencesApresModifCyclesFeries(
    const TypeDateEffet &ADateEffet, const TypeDomaine &AAnciensCyclesFeries,
    const TypeDomaine &ANouveauxCyclesFeries, bool ARepercuterSurAlternanceFrequences,
    bool ASupprimerCoursADomaineCoursVide, bool &ADesCoursDepositionnes) {
    ADesCoursDepositionnes = false;
    // This outer guard holds the reading of the stored domains together with their replacement,
    // which opens its own guard inside.
    TGardeTransaction garde(*BaseViVur(), false);
    const TypeDomainesFrequences d = DomainesFrequencesApresModifCyclesFeries(
        DomainesStockes(), AAnciensCyclesFeries, ANouveauxCyclesFeries,
        ARepercuterSurAlternanceFrequences);
    TCardinalDynArray depositionnes;
    AffecterDomainesFrequences(ADateEffet, d, ASupprimerCoursADomaineCoursVide, depositionnes);
    garde.Valider();
    ADesCoursDepositionnes = !depositionnes.isEmpty();
}

TCardinalDynArray TServiceGestionFrequences::MajCoursSurChangementDomainesFrequences(
    const TypeDateEffet &ADateEffet, TypeDomaine ANouvellesSemaines, bool ASupprimer) {
    TCardinalDynArray r;
    if (ANouvellesSemaines.EstVide()) return r;
    TBaseViVur &b = *BaseViVur();
    TXiCours &cours = *b.XiCours;
    // Courses are selected in full before the first one is touched, because the second loop may
    // delete rows from the table being walked here.
    TCardinalDynArray examines;
    for (uint32_t c : cours.TousLesNumeros()) {
        const TypeCours &x = cours.GetExistant(c);
        if ((x.Etat != Impose && x.Etat != Pose) || x.StatutCours != EnseignementNormal ||
            x.Parente == CoursFils || x.Periode != TypeGenrePeriode::SemaineAB)
            continue;
        if (b.RequetesPeriodeCalendrier
                ->PeriodesDuCalendrierSurDomaine(x.NumeroCalendrier, ANouvellesSemaines)
                .Count() == 0)
            continue;
        examines.append(c);
    }
    if (examines.isEmpty()) return r;
    const TPtr<IServiceCours> service = DonnerService<IServiceCours>(b);
    const TPtr<IServiceSubstitut> substituts = DonnerService<IServiceSubstitut>(b);
    for (uint32_t c : examines) {
        // A copy, unlike the reference in the loop above: the place, duration and domains are
        // still needed once the course has been taken off.
        const TypeCours x = cours.GetExistant(c);
        bool placable = false;
        {
            // A trial: the course taken off, asked whether it fits again, then given back.
            TGardeTransaction essai(b, false);
            substituts->VerrouillerMajAnnulationsPourFairePlace();
            // The unlock is written on both paths, so that an exception from the trial does not
            // leave the substitutes' service locked.
            try {
                service->DeposerCours(ADateEffet, c, x.DomainePotentiel,
                                      TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
                placable = CoursPlacableSansGenant(b, ADateEffet, c, x.Place, x.Duree, x.Periode,
                                                   x.DomaineCours);
            } catch (...) {
                substituts->DeverrouillerMajAnnulationsPourFairePlace();
                throw;
            }
            substituts->DeverrouillerMajAnnulationsPourFairePlace();
            essai.Annuler();
        }
        // A course that still fits stays where it is and is not reported. One taken off for real
        // leaves its place free for the courses examined after it, so each trial sees the outcome
        // of the previous ones.
        if (placable) continue;
        const uint32_t liste[] = {c};
        if (ASupprimer)
            service->Supprimer(ADateEffet, liste,
                               TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                           cSupprimerAussiSurDomaineCloture});
        else
            service->Deposer(ADateEffet, liste, x.DomainePotentiel,
                             TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        // With ASupprimer these numbers belong to courses already deleted, so a caller must not
        // look them up in the table.
        r.append(c);
    }
    return r;
}
