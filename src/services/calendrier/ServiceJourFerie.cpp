/*
 * Keeps the school's holidays as date ranges and carries a change of them through to the courses,
 * substitutions, council sessions, absences and frequencies that depend on them. The methods that
 * add or remove dates pack their arguments into one parameter block and hand it to ModifierFeries,
 * which cuts the request down to permitted days, edits the rows, merges them with Regrouper and,
 * when SurBase is set, updates the dependent data. The order matters there: the old closed weeks
 * and the course history are taken before a row changes, and the new closed weeks after the merge.
 * VerifierPourAnnee takes a separate path, bringing existing rows in line with the year's dates.
 */
#include "services/calendrier/ServiceJourFerie.h"

#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/contrats/ServiceEtablissement.h"
#include "services/contrats/ServiceParametresAnnee.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"
#include "services/contrats/ServicesAutourDesFeries.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"

#include "core/conteneurs/AssociationCardinalDomaine.h"
#include "core/conteneurs/CardinalDomaine.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/Locale.h"

#include <algorithm>
#include <cmath>

namespace {

using TIntervalles = QList<TypeIntervalDateTime>;

// Whole days: an interval holds the days from its first to its last.
TIntervalles Jours(std::span<const TypeIntervalDateTime> AIntervalles) {
    TIntervalles r;
    // The bounds are compared after truncation, so an interval from 10.9 to 10.2 still counts as
    // day 10, while one from 12 to 10 is dropped.
    for (const TypeIntervalDateTime &i : AIntervalles)
        if (std::trunc(i.DateDebut) <= std::trunc(i.DateFin))
            r.append({std::trunc(i.DateDebut), std::trunc(i.DateFin)});
    return r;
}

// Both bounds are inclusive, so {10,20} and {15,25} give {15,20}, and ranges that share a single
// day give a one-day range. The pieces are neither sorted nor merged: ranges that overlap within A
// still overlap in the result.
TIntervalles Intersection(const TIntervalles &A, const TIntervalles &B) {
    TIntervalles r;
    for (const TypeIntervalDateTime &a : A)
        for (const TypeIntervalDateTime &b : B) {
            const TDateTime d = std::max(a.DateDebut, b.DateDebut),
                            f = std::min(a.DateFin, b.DateFin);
            if (d <= f) r.append({d, f});
        }
    return r;
}

// Takes the ranges of B away one at a time, each from what the previous ones left. With A =
// {10,20} and B = {13,15} the result is {10,12} and {16,20}. The steps of one day are right only
// for whole-day bounds, which is why requests pass through Jours first.
TIntervalles Difference(const TIntervalles &A, const TIntervalles &B) {
    TIntervalles r = A;
    for (const TypeIntervalDateTime &b : B) {
        TIntervalles suivant;
        for (const TypeIntervalDateTime &a : r) {
            if (b.DateFin < a.DateDebut || b.DateDebut > a.DateFin) {
                suivant.append(a);
                continue;
            }
            if (a.DateDebut < b.DateDebut) suivant.append({a.DateDebut, b.DateDebut - 1});
            if (a.DateFin > b.DateFin) suivant.append({b.DateFin + 1, a.DateFin});
        }
        r = suivant;
    }
    return r;
}

// The substitutes and the absence and manual cancellations of days that become holidays go.
// Kept substitutes first give way to identical courses standing for no normal course. Those
// stand on the same days, and the dated clearing takes every substitute course of its days,
// linked or not: with kept substitutes the clearing is therefore made here, over what it
// would take less the courses that stand for no normal course, the copies just made and the
// exceptional courses the days already held alike.
void LibererJoursFeries(TBaseViVur &ABase, TDateTime ADebut, TDateTime AFin, bool AGarderSubstituts,
                        IServiceSubstitut *ASubstituts, IServiceSubstitutFeries *AFeries) {
    const TypeCausesAnnulationCours causes{cacAbsence, cacManuelle};
    // Making the exceptional copies needs ASubstituts, so without it the plain dated clearing
    // applies even when AGarderSubstituts is set. If AFeries is null as well, the substitutions
    // are left as they are.
    if (!AGarderSubstituts || !ASubstituts) {
        if (AFeries)
            AFeries->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(ADebut, AFin, causes);
        return;
    }
    TRequetesSubstituts &requetes = *ABase.RequetesSubstituts;
    // The substitute courses of the days, and those standing on other days for a course of
    // these days: the same courses as the clearing's.
    TAssociationCardinalDomaine gardes;
    requetes.CollecterNonAssuresEntreDates(&gardes, nullptr, &gardes, TypeCausesAnnulationCours(),
                                           ADebut, AFin);
    // This must come before the second collection and the deletion below: once the substitutes are
    // gone there is nothing left to copy.
    ASubstituts->TransformerCoursDeSubstitutionEnExceptionnels(&gardes);
    TAssociationCardinalDomaine cours, annulations;
    // Collected afresh because the courses have just changed. This time the cancellations are
    // wanted too, limited to the two causes, so that manual and absence cancellations go and
    // others stay.
    requetes.CollecterNonAssuresEntreDates(&cours, &annulations, &cours, causes, ADebut, AFin);
    const TXiRelationCoursSubstitut &liens = *ABase.XiRelationCoursSubstitut;
    // An empty domain takes the course out of the deletion: what is the substitute of no course,
    // such as a copy just made, must survive.
    for (const TypeCardinalDomaine &c : cours.Associations())
        if (!liens.EstSubstitutDUnCours(c.Numero)) cours.SetValeur(c.Numero, TypeDomaine());
    ASubstituts->SupprimerCoursDeSubstitutionEtAnnulations(&cours, &annulations);
}

// For services that may be absent: callers test the result before using it. DonnerService is used
// where the work cannot go on without the service.
template <class I> TPtr<I> Service(const TBaseXi &ABase) {
    TPtr<I> s;
    TrouverService(ABase, s);
    return s;
}

} // namespace

void TServiceJourFerie::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceJourFerie>();
    // Methods and parameters are found here by their names as text, so the compiler does not
    // notice when one is renamed; the strings have to follow by hand.
    info->GetMethodeDeNom(QStringLiteral("ModifierLibelle"))
        ->AffecterSerialisateurParametre(
            QStringLiteral("ANumeroJourFerie"),
            ::Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiJourFerie));
    // The pupils and parts left in error by the year's new dates cross as row numbers.
    const auto academie =
        info->GetMethodeDeNom(QStringLiteral("ModifierAnneeScolaireEtFeriesDeLAcademie"));
    academie->AffecterSerialisateurParametre(
        QStringLiteral("AElevesEnErreur.Elements.NumeroEleve"),
        ::Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiEleve));
    academie->AffecterSerialisateurParametre(
        QStringLiteral("AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie"),
        ::Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiPartieDeClasse));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceJourFerieVerifie::IID));
}

// The label alone changes, so none of the follow-up work of ModifierFeries is needed. A later
// merge or a supplied list of labels can still replace it.
void TServiceJourFerie::ModifierLibelle(uint32_t ANumeroJourFerie, const QString &ALibelle) {
    ModifierArticle(*BaseViVur()->XiJourFerie, ANumeroJourFerie,
                    [&](TypeJourFerie &J) { J.Libelle = ALibelle; });
}

// Merges holidays that overlap or follow each other without a free day. The rows are walked by
// start date, and the first of each run stays and absorbs the next ones: 10-12 and 13-20 become
// 10-20, while 10-12 and 14-20 stay apart because 14 is greater than 12 + 1.
void TServiceJourFerie::Regrouper() {
    TXiJourFerie &feries = *BaseViVur()->XiJourFerie;
    QList<std::pair<TDateTime, uint32_t>> ordre;
    for (const uint32_t n : feries.TousLesNumeros())
        ordre.append({feries.GetExistant(n).DateDebut, n});
    // Pairs sort by date, then by number, so of two holidays starting on the same day the one with
    // the lower number survives.
    std::sort(ordre.begin(), ordre.end());
    uint32_t groupe = 0;
    TDateTime fin = 0, longueur = 0;
    for (const auto &[debut, n] : ordre) {
        // A copy, because the row may be deleted below while its dates and label are still needed.
        const TypeJourFerie h = feries.GetExistant(n);
        if (groupe == 0 || h.DateDebut > fin + 1) {
            groupe = n;
            fin = h.DateFin;
            longueur = h.DateFin - h.DateDebut;
            continue;
        }
        feries.Supprimer({n});
        TypeJourFerie g = feries.GetExistant(groupe);
        // A holiday lying wholly inside the group leaves the end alone; without this test,
        // absorbing 12-14 into 10-20 would shorten the group to 14.
        if (h.DateFin > fin) {
            g.DateFin = h.DateFin;
            fin = h.DateFin;
        }
        // An absorbed label wins when the group has none or when its holiday is longer than the
        // one that opened the group. With 10-12 absorbing 13-20, the lengths are 2 and 7, so the
        // second label is taken. An empty label never replaces a filled one.
        if (!h.Libelle.isEmpty() && (g.Libelle.isEmpty() || h.DateFin - h.DateDebut > longueur))
            g.Libelle = h.Libelle;
        feries.Modifier(groupe, g);
    }
}

// AAnciensCyclesFeries is the caller's picture of the closed weeks before the change. It is
// compared with the weeks computed from the corrected rows, and the frequencies are updated only
// if the two differ.
void TServiceJourFerie::VerifierPourAnnee(const TypeDateEffet &ADateEffet,
                                          bool AMettreAJourFrequences,
                                          bool ASupprimerCoursADomaineCoursVide,
                                          const TypeDomaine &AAnciensCyclesFeries) {
    TBaseViVur &b = *BaseViVur();
    TXiJourFerie &feries = *b.XiJourFerie;
    const TDateTime premiere = b.ParametresAnnee->GetPremiereDate(),
                    derniere = b.ParametresAnnee->GetDerniereDate();
    // The numbers are listed before the loop because rows are deleted on the way.
    TCardinalDynArray numeros = feries.TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        TypeJourFerie h = feries.GetExistant(n);
        if (h.DateFin < premiere || h.DateDebut > derniere) {
            feries.Supprimer({n});
            continue;
        }
        if (h.DateDebut < premiere)
            h.DateDebut = premiere;
        else if (h.DateFin > derniere)
            h.DateFin = derniere;
        else
            continue;
        feries.Modifier(n, h);
    }
    if (!AMettreAJourFrequences) return;
    const TypeDomaine nouveaux = b.RequetesDomaines->DomaineSemainesNonOuvrees(premiere, derniere);
    if (nouveaux == AAnciensCyclesFeries) return;
    bool deposes = false;
    // The first false stands where ModifierFeries passes its alternation option. The flag for
    // courses taken off the grid is received but not handed back to the caller.
    DonnerService<IServiceGestionFrequencesFeries>(*BaseXi())
        ->MajDomainesFrequencesApresModifCyclesFeries(ADateEffet, AAnciensCyclesFeries, nouveaux,
                                                      false, ASupprimerCoursADomaineCoursVide,
                                                      deposes);
}

void TServiceJourFerie::AjouterUnFerie(const TypeDateEffet &ADateEffet, const TDateTime &ADatedebut,
                                       const TDateTime &ADatefin,
                                       bool ARepercuterSurAlternanceFrequences,
                                       bool ASupprimerCoursADomaineCoursVide,
                                       bool &ADesCoursDepositionnes) {
    const TypeIntervalDateTime ajout[] = {{ADatedebut, ADatefin}};
    TParametresModification p;
    p.DateEffet = ADateEffet;
    p.Ajouter = ajout;
    p.SurBase = true;
    p.Alternance = ARepercuterSurAlternanceFrequences;
    p.SupprimerCoursVides = ASupprimerCoursADomaineCoursVide;
    ADesCoursDepositionnes = ModifierFeries(p).CoursDepositionnes;
}

void TServiceJourFerie::AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(
    const TDateTime &ADatedebut, const TDateTime &ADatefin, bool ASupprimerCoursADomaineCoursVide) {
    const TypeIntervalDateTime ajout[] = {{ADatedebut, ADatefin}};
    TParametresModification p;
    p.Ajouter = ajout;
    p.Alternance = true;
    p.SupprimerCoursVides = ASupprimerCoursADomaineCoursVide;
    ModifierFeries(p);
}

void TServiceJourFerie::ModifierLesDatesFeriees(
    const TypeDateEffet &ADateEffet, std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
    std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
    bool AAccepterModifPartiellesPourCyclesVerrouilles, bool ARepercuterSurAlternanceFrequences,
    bool ASupprimerCoursADomaineCoursVide, bool AConserverSubstitutCommeExceptionnel,
    std::span<const TypeVacanceScolaire> ALibellesFeriees, bool &ADesCoursDepositionnes) {
    TParametresModification p;
    p.DateEffet = ADateEffet;
    p.Retirer = ADatesFerieesASupprimer;
    p.Ajouter = ADatesFerieesAAjouter;
    p.AccepterPartiel = AAccepterModifPartiellesPourCyclesVerrouilles;
    // SurBase switches on the course history, the clearing of substitutions and the frequency and
    // absence updates in ModifierFeries. ModifierLesDatesFerieesSansRepercutionBase does not set
    // it.
    p.SurBase = true;
    p.Alternance = ARepercuterSurAlternanceFrequences;
    p.SupprimerCoursVides = ASupprimerCoursADomaineCoursVide;
    p.GarderSubstituts = AConserverSubstitutCommeExceptionnel;
    p.Libelles = ALibellesFeriees;
    ADesCoursDepositionnes = ModifierFeries(p).CoursDepositionnes;
}

bool TServiceJourFerie::ModifierLesDatesFeriees(
    const TypeDateEffet &ADateEffet, std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
    std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
    bool AAccepterModifPartiellesPourCyclesVerrouilles, bool ARepercuterSurAlternanceFrequences,
    bool ASupprimerCoursADomaineCoursVide, bool AConserverSubstitutCommeExceptionnel,
    std::span<const TypeVacanceScolaire> ALibellesFeriees) {
    bool depositionnes = false;
    ModifierLesDatesFeriees(ADateEffet, ADatesFerieesASupprimer, ADatesFerieesAAjouter,
                            AAccepterModifPartiellesPourCyclesVerrouilles,
                            ARepercuterSurAlternanceFrequences, ASupprimerCoursADomaineCoursVide,
                            AConserverSubstitutCommeExceptionnel, ALibellesFeriees, depositionnes);
    return depositionnes;
}

void TServiceJourFerie::ModifierAnneeScolaireEtFeriesDeLAcademie(
    const QString &ANomAcademie, const TDateTime &ADateDebut, const TDateTime &ADateFin,
    std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
    std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
    bool AAccepterModifPartiellesPourCyclesVerrouilles, bool ARepercuterSurAlternanceFrequences,
    bool ASupprimerCoursADomaineCoursVide, bool AConserverSubstitutCommeExceptionnel,
    std::span<const TypeVacanceScolaire> ALibellesFeriees, bool &ADesCoursDepositionnes,
    TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) {
    // Both outputs are reset first, since the year-date step that receives the pupils in error may
    // be skipped and an exception may come before the holidays are reached.
    AElevesEnErreur.clear();
    ADesCoursDepositionnes = false;
    TBaseViVur &b = *BaseViVur();
    // This guard spans the academy, the year dates and the holidays, although ModifierFeries opens
    // its own. Valider is reached only if all the steps return, so an exception in one of them
    // leaves the whole unvalidated.
    TGardeTransaction transaction(*BaseXi());
    if (!ANomAcademie.isEmpty()) {
        const auto etablissements = DonnerService<IServiceEtablissement>(*BaseXi());
        for (const uint32_t n : b.XiEtablissementBase->TousLesNumeros())
            etablissements->ModifierAcademie(
                b.XiEtablissementBase->GetExistant(n).NumeroEtablissement, ANomAcademie);
    }
    // The year's dates must be set before the holidays: ModifierFeries reads them and cuts
    // additions to the year, so new days in an extended year would otherwise be lost.
    if (ADateDebut != b.ParametresAnnee->GetPremiereDate() ||
        ADateFin != b.ParametresAnnee->GetDerniereDate())
        DonnerService<IServiceParametresAnnee>(*BaseXi())->AffecterPremiereDateEtDerniere(
            TypeDateEffet::MakeAnnuelAction, ADateDebut, ADateFin, false, false, false, true,
            AElevesEnErreur);
    ModifierLesDatesFeriees(TypeDateEffet::MakeAnnuelAction, ADatesFerieesASupprimer,
                            ADatesFerieesAAjouter, AAccepterModifPartiellesPourCyclesVerrouilles,
                            ARepercuterSurAlternanceFrequences, ASupprimerCoursADomaineCoursVide,
                            AConserverSubstitutCommeExceptionnel, ALibellesFeriees,
                            ADesCoursDepositionnes);
    transaction.Valider();
}

void TServiceJourFerie::ModifierLesDatesFerieesSansRepercutionBase(
    std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
    std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter, bool AForcerCyclesVerrouilles,
    bool &AModifPartiellePourCyclesVerrouilles, bool &ACyclesFeriesModifies) {
    TParametresModification p;
    p.Retirer = ADatesFerieesASupprimer;
    p.Ajouter = ADatesFerieesAAjouter;
    p.ForcerVerrouilles = AForcerCyclesVerrouilles;
    // Partial changes are accepted, so the request is never refused: unless forced, the days in
    // locked weeks are simply left out, and the caller learns of them through the first output.
    p.AccepterPartiel = true;
    const TSortiesModification s = ModifierFeries(p);
    AModifPartiellePourCyclesVerrouilles = s.PartielVerrouilles;
    ACyclesFeriesModifies = s.CyclesFeriesModifies;
}

TServiceJourFerie::TSortiesModification
TServiceJourFerie::ModifierFeries(const TParametresModification &P) {
    TBaseViVur &b = *BaseViVur();
    TXiJourFerie &feries = *b.XiJourFerie;
    TRequetesDatesCycles &dates = *b.RequetesDatesCycles;
    TSortiesModification s;
    const TDateTime premiere = b.ParametresAnnee->GetPremiereDate(),
                    derniere = b.ParametresAnnee->GetDerniereDate();
    // Started the wrong way round so that the first touched day sets both bounds. In a year from
    // 100 to 400, touching 150-160 gives min(400,150) = 150 and max(100,160) = 160.
    TDateTime premiereTouchee = derniere, derniereTouchee = premiere;

    // The dates of the locked weeks.
    TIntervalles verrouilles;
    const TypeDomaine verrou = b.ParametresConfiguration->GetDomaineVerrouCycles();
    for (uint32_t c = 1; c <= 62; ++c)
        if (verrou.Contient(c))
            verrouilles.append(
                {dates.PremierJourSemaine(int32_t(c)), dates.DernierJourSemaine(int32_t(c))});
    const TIntervalles R = Jours(P.Retirer), A = Jours(P.Ajouter);
    // Tested on the request as received, before any cutting, so it also becomes true when the
    // locked weeks are forced and the change is complete.
    s.PartielVerrouilles =
        !Intersection(R, verrouilles).isEmpty() || !Intersection(A, verrouilles).isEmpty();
    // The refusal comes before any lock, transaction or edit; the caller gets only the locked-week
    // flag.
    if (s.PartielVerrouilles && !P.AccepterPartiel && !P.ForcerVerrouilles) return s;
    const TIntervalles annee{{premiere, derniere}};
    // Adding 10-20 with 13-19 locked leaves 10-12 and 20-20. Additions are also limited to the
    // year; removals are not.
    const TIntervalles ajout = P.ForcerVerrouilles
                                   ? Intersection(A, annee)
                                   : Difference(Intersection(A, annee), verrouilles);
    const TIntervalles retrait = P.ForcerVerrouilles ? R : Difference(R, verrouilles);

    // The week count and the closed weeks are read now because the edits below can change both;
    // they serve as the former state for the period and frequency updates.
    const int32_t semaines = dates.NombreSemaines();
    const TypeDomaine anciensFeries =
        b.RequetesDomaines->DomaineSemainesNonOuvrees(premiere, derniere);
    const TPtr<IServiceSubstitut> substituts = Service<IServiceSubstitut>(*BaseXi());
    const TPtr<IServiceSubstitutFeries> substitutsFeries =
        Service<IServiceSubstitutFeries>(*BaseXi());
    if (substituts) substituts->VerrouillerMajAnnulationsPourFairePlace();
    if (substitutsFeries) substitutsFeries->VerrouillerMaintienDeCoursCoEnseignement();
    // Releases both locks on every way out, exceptions included, in the reverse order of taking
    // them. It is declared before the transaction guard, so it is destroyed after it and the locks
    // outlast the transaction.
    struct TDeverrouillage {
        const TPtr<IServiceSubstitut> &S;
        const TPtr<IServiceSubstitutFeries> &F;
        ~TDeverrouillage() {
            if (F) F->DeverrouillerMaintienDeCoursCoEnseignement();
            if (S) S->DeverrouillerMajAnnulationsPourFairePlace();
        }
    } deverrouillage{substituts, substitutsFeries};

    TGardeTransaction transaction(*BaseXi());
    // The history has to be taken before the holiday rows change, so that it records the courses
    // as they stood.
    if (P.SurBase) {
        TypeDomaine touches;
        for (const TIntervalles *l : {&ajout, &retrait})
            for (const TypeIntervalDateTime &i : *l)
                for (TDateTime d = i.DateDebut; d <= i.DateFin; d += 1) {
                    bool dansAnnee = false;
                    const int32_t c = dates.SemaineDeDateDansAnnee(d, dansAnnee);
                    if (dansAnnee && c >= 1 && c <= 62) touches.AjouterCycle(uint32_t(c));
                }
        TIntervalles tous = ajout + retrait;
        if (!touches.EstVide()) {
            // Only normal courses have a history: the substitutes of the days go with the
            // holiday's substitutions below.
            TCardinalDynArray cours;
            // The week test is a cheap filter; the query on the exact dates then drops courses
            // that meet in a touched week but not on the touched days. Its last argument is the
            // index of the last interval, which cannot be -1 because a touched week implies an
            // interval.
            for (const uint32_t c : b.XiCours->TousLesNumeros()) {
                const TypeCours *r = b.XiCours->Get(c);
                if (r && r->StatutCours == EnseignementNormal &&
                    !r->DomaineCours.EstDisjoint(touches) &&
                    !b.RequetesCours
                         ->DomaineDuCoursSurIntervalles(c, tous, int32_t(tous.size()) - 1)
                         .EstVide())
                    cours.append(c);
            }
            if (!cours.isEmpty()) {
                const auto basNiveau = DonnerService<IServiceCoursBasNiveau>(*BaseXi());
                // Done after the search is complete, so that the courses are not changed while
                // they are being walked.
                for (const uint32_t c : cours) basNiveau->HistoriserStd(c, P.DateEffet);
            }
        }
    }

    for (const TypeIntervalDateTime &I : retrait) {
        for (const uint32_t n : feries.JoursFeriesEntreDates(I.DateDebut, I.DateFin)) {
            TypeJourFerie h = feries.GetExistant(n);
            // Only the part of the holiday that is really removed counts as touched: taking 5-12
            // from a holiday 10-20 touches 10-12.
            premiereTouchee = std::min(premiereTouchee, std::max(h.DateDebut, I.DateDebut));
            derniereTouchee = std::max(derniereTouchee, std::min(h.DateFin, I.DateFin));
            // Three cases for a holiday 10-20. Removing 13-15 shortens it to 10-12 and creates
            // 16-20; removing 5-12 moves its start to 16 - 3 = 13; removing 5-25 deletes the row.
            if (h.DateDebut < I.DateDebut) {
                const TDateTime ancienneFin = h.DateFin;
                h.DateFin = I.DateDebut - 1;
                // The row is shortened before the remainder is created, so the two never cover the
                // same days.
                feries.Modifier(n, h);
                if (ancienneFin > I.DateFin) {
                    TypeJourFerie reste = feries.Defaut();
                    reste.DateDebut = I.DateFin + 1;
                    reste.DateFin = ancienneFin;
                    feries.Creer(reste);
                }
            } else if (h.DateFin > I.DateFin) {
                h.DateDebut = I.DateFin + 1;
                feries.Modifier(n, h);
            } else {
                feries.Supprimer({n});
            }
        }
    }

    for (const TypeIntervalDateTime &I : ajout) {
        premiereTouchee = std::min(premiereTouchee, I.DateDebut);
        derniereTouchee = std::max(derniereTouchee, I.DateFin);
        TDateTime debut = 0, fin = 0;
        // Finds the first day on which no holiday starts, and the loop below the last day on which
        // none ends, so the new row shares neither bound with an existing one. With 10-12 present,
        // adding 10-15 creates 11-15, and Regrouper then joins them into 10-15.
        for (TDateTime d = I.DateDebut; d <= I.DateFin; d += 1)
            if (feries.NumeroDeDateDebut(d) == 0) {
                debut = d;
                break;
            }
        for (TDateTime d = I.DateFin; d >= I.DateDebut; d -= 1)
            if (feries.NumeroDeDateFin(d) == 0) {
                fin = d;
                break;
            }
        TDateTime effectifDebut = debut, effectifFin = fin;
        // Zero means no bound. The effect dates apply to the clearing and to the touched range,
        // not to the holiday itself: with 11-15 added and effect from 14, the row covers 11-15 but
        // substitutions are cleared for 14-15.
        if (P.DateEffet.DebutDateEffet != 0) {
            effectifDebut = std::max(debut, P.DateEffet.DebutDateEffet);
            premiereTouchee = std::max(premiereTouchee, P.DateEffet.DebutDateEffet);
        }
        if (P.DateEffet.FinDateEffet != 0) {
            effectifFin = std::min(fin, P.DateEffet.FinDateEffet);
            derniereTouchee = std::min(derniereTouchee, P.DateEffet.FinDateEffet);
        }
        // The bounds can be missing or crossed when the days are already held: with 10-11 present,
        // adding 10-11 gives a start of 11 and an end of 10, and nothing is created.
        if (debut != 0 && fin != 0 && debut <= fin) {
            TypeJourFerie h = feries.Defaut();
            h.DateDebut = debut;
            h.DateFin = fin;
            h.Libelle.clear();
            feries.Creer(h);
        }
        if (P.SurBase && effectifDebut != 0 && effectifFin != 0 && effectifDebut <= effectifFin)
            LibererJoursFeries(b, effectifDebut, effectifFin, P.GarderSubstituts, substituts.get(),
                               substitutsFeries.get());
    }

    // Merging comes before labelling because the labels are looked up for the dates of the final
    // periods, not for the fragments just created.
    Regrouper();
    if (!P.Libelles.empty()) {
        const TypeTableauVacancesScolaires vacances(P.Libelles.begin(), P.Libelles.end());
        for (const uint32_t n : feries.TousLesNumeros()) {
            TypeJourFerie h = feries.GetExistant(n);
            const QString libelle = TUtilitaireTableauVacancesScolaires::GetLibelleDePeriode(
                vacances, {h.DateDebut, h.DateFin});
            // A label differing only in case or accents is kept, which spares a pointless write.
            if (!libelle.isEmpty() && ComparerTexteSansCasseNiAccents(libelle, h.Libelle) != 0) {
                h.Libelle = libelle;
                feries.Modifier(n, h);
            }
        }
    }
    const TypeDomaine nouveauxFeries =
        b.RequetesDomaines->DomaineSemainesNonOuvrees(premiere, derniere);
    // Rows can change without this becoming true: only a different set of closed weeks calls for
    // the frequency update.
    s.CyclesFeriesModifies = nouveauxFeries != anciensFeries;

    const bool sansFeries = b.ParametresGrille->GetGrillesTavEnCycle() == TMG_CycleSansFeries;
    const auto notifierCache = [&] { NotifierApresChamboulementBase(*BaseXi()); };
    if (sansFeries) {
        if (P.SurBase) {
            // Runs from the first touched day to the end of the year, not to the last touched day,
            // whereas the council sessions below are examined only within the touched range.
            if (substitutsFeries)
                substitutsFeries->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
                    premiereTouchee, derniere, TypeCausesAnnulationCours{cacAbsence});
            const TPtr<IServiceSessionConseilFeries> conseils =
                Service<IServiceSessionConseilFeries>(*BaseXi());
            for (const uint32_t n : b.XiSessionConseil->TousLesNumeros()) {
                const TypeSessionConseil &session = b.XiSessionConseil->GetExistant(n);
                if (session.DateFin < premiereTouchee || session.DateDebut > derniereTouchee)
                    continue;
                // Holidays are trimmed from both ends: a session 10-12 with 10-11 closed becomes
                // 12-12. If it is closed throughout, the start passes the end (13-12) and is
                // handed on that way. Holidays in the middle do not split it.
                TDateTime debut = session.DateDebut, fin = session.DateFin;
                while (debut <= fin && feries.EstFerie(debut)) debut += 1;
                while (fin >= debut && feries.EstFerie(fin)) fin -= 1;
                if (conseils) conseils->TraiterSurModificationPlageDates(n, debut, fin, true);
            }
        }
        // In this mode the week dates depend on the holidays, so they are invalidated even without
        // SurBase, and before the listeners and updates below can read them.
        dates.Invalider();
        if (P.SurBase) notifierCache();
    }
    if (P.SurBase) {
        if (s.CyclesFeriesModifies) {
            notifierCache();
            DonnerService<IServiceGestionFrequencesFeries>(*BaseXi())
                ->MajDomainesFrequencesApresModifCyclesFeries(
                    P.DateEffet, anciensFeries, nouveauxFeries, P.Alternance, P.SupprimerCoursVides,
                    s.CoursDepositionnes);
            // Counted once: the update may merge or drop periods, and its listeners are told
            // whatever it left.
            if (sansFeries && b.XiPeriodeCalendrier->NombreArticles() > 1) {
                DonnerService<IServicePeriodeCalendrier>(*BaseXi())
                    ->MettreAJourSurModificationAnneeScolaireEnCours(premiere, semaines);
                NotifierApresModificationPeriodes(*BaseXi());
            }
        }
        // These conversions are outside the closed-week test because a single holiday changes the
        // open days even when no whole week closes or reopens.
        if (const auto absences = Service<IServiceAbsenceEleveFeries>(*BaseXi()))
            absences->ConvertirSuivantJoursOuvresEtFeries(true);
        if (const auto retards = Service<IServiceRetardFeries>(*BaseXi()))
            retards->ConvertirSuivantJoursOuvresEtFeries();
        if (const auto internat = Service<IServiceAbsenceInternatFeries>(*BaseXi()))
            internat->ConvertirSuivantJoursOuvresEtFeries();
        // Removing a holiday reopens days on which courses of absent resources may need a
        // cancellation again. Additions alone reopen none, except in the mode without holidays,
        // where the step is always run.
        if (!retrait.isEmpty() || sansFeries)
            if (const auto ressources = Service<IServiceAbsenceRessourceFeries>(*BaseXi()))
                ressources->CreerLesAnnulationsCoursManquantesDues();
    }
    transaction.Valider();
    return s;
}
