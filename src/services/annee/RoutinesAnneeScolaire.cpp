/*
 * Carries a timetable over to changed year dates or to a new year, for the courses and the rows
 * that hang on them. One path shifts week sets by the gap between the old and new first dates:
 * courses first, then the dated rows, which are cut to the weeks the courses now hold. A second
 * path deletes the courses not kept, then cuts or extends the others to the new last week. The
 * rest clears substitutions and cancellations and takes out courses that collide once the
 * fortnights change. The base is the shared state, so rows are read again after service calls that
 * change them.
 */
#include "services/annee/RoutinesAnneeScolaire.h"

#include "services/absences/ServiceInfosDemandeRemplacement.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceBase.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "verify/contrats/ServiceAnnulationCours.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <utility>

TAV_RESSOURCE(RoutinesAnneeScolaire, RS_OptionNonPriseEnCharge,
              "Adaptation des cours à la nouvelle année : option non prise en charge")

namespace {

// An imposed course counts as placed just as a placed one does, so both go through the frequency
// tests and both can be unplaced.
bool EstPose(const TypeCours &ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// A father number of 0 means that the course heads its own family. Course 15 with father 12 gives
// 12; with father 0 it gives 15.
uint32_t TeteDeFamille(const TypeCours &ACours, uint32_t ANumero) {
    return ACours.NumeroCoursPere ? ACours.NumeroCoursPere : ANumero;
}

// The table passed in must be that of the year being moved to: callers intersect the result with
// the new potential weeks to get the weeks a placed course really holds.
TypeDomaine FrequenceDuCours(const TypeCours &ACours, const TypeDomainesFrequences &AFrequences) {
    return AFrequences[size_t(FrequenceDeTypeSemaine(ACours.Periode))];
}

// Bounds are brought into 1..62 and a reversed range gives an empty domain, which callers rely on.
// When the old and new years both end at week 44, Intervalle(45, 44) is empty, so adding it to a
// domain changes nothing.
TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine r;
    if (AFin > 62) AFin = 62;
    if (ADebut < 1) ADebut = 1;
    if (ADebut <= AFin) r.AjouterIntervalle(ADebut, AFin);
    return r;
}

// The annual effective date that allows actions: the courses change on every week.
const TypeDateEffet &DateAnnuelle() { return TypeDateEffet::MakeAnnuelAction; }

// ATete must be the head of the family, not a son. Locked courses go too; AAussiCloture extends
// this to closed weeks. The result holds the refusals: empty means that the deletion went through,
// and DecalerCours relies on that to tell its caller to stop.
TypeRefus SupprimerFamille(TBaseViVur &ABase, uint32_t ATete, bool AAussiCloture) {
    TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
    if (AAussiCloture) options.Inclure(cSupprimerAussiSurDomaineCloture);
    return DonnerService<IServiceCours>(ABase)->SupprimerUnique(DateAnnuelle(), ATete, options);
}

// The stored course changes here, so a copy read before the call is stale: read it again before
// writing it back, or the old placement returns.
void DeposerPartout(TBaseViVur &ABase, uint32_t ACours) {
    DonnerService<IServiceCours>(ABase)->DeposerCours(DateAnnuelle(), ACours, DomainePlein,
                                                      {cAutoriserDeposeVerrouilles});
}

// Week(d) of a year whose week 1 starts on APremiereDate.
int32_t Semaine(TBaseViVur &ABase, TDateTime ADate, TDateTime APremiereDate) {
    return ABase.RequetesDatesCycles->NumeroSemaineDepuis(ADate, APremiereDate);
}

// The new dates must already be in ParametresAnnee. Both are numbered in the old year's weeks: if
// the new first date falls in old week 3, the shift is 2 and old week 10 becomes week 8; if the
// new last date falls in old week 46, 46 is passed as the new end.
TUtilitaireAnneeScolaire Decaleur(TBaseViVur &ABase, TDateTime AAnciennePremiereDate,
                                  int32_t AAncienDernierCycle) {
    TParametresAnnee &annee = *ABase.ParametresAnnee;
    const int32_t decalage = Semaine(ABase, annee.GetPremiereDate(), AAnciennePremiereDate) - 1;
    const int32_t nouveauDernier = Semaine(ABase, annee.GetDerniereDate(), AAnciennePremiereDate);
    return TUtilitaireAnneeScolaire(true, AAncienDernierCycle, decalage, nouveauDernier);
}

} // namespace

// Does nothing on a base that does not manage violations, so callers need not test for it first.
void BasculerViolations(TBaseViVur &ABase, TypeOptionViolation AOption) {
    if (GestionViolationsBase(ABase))
        DonnerService<IServiceCours>(ABase)->ActiverViolations({}, AOption);
}

// Call it once the new dates are written: the old ones come as parameters because ParametresAnnee
// then holds the new year, whose frequencies are used here. It must run before
// DecalerDonneesDateesSurModificationDates, which cuts its rows to the course weeks written here.
void DecalerCoursSurModificationDates(TBaseViVur &ABase, TDateTime AAnciennePremiereDate,
                                      TDateTime AAncienneDerniereDate,
                                      bool ASupprimerCoursDeDomaineVide) {
    const TUtilitaireAnneeScolaire decaleur = Decaleur(
        ABase, AAnciennePremiereDate, Semaine(ABase, AAncienneDerniereDate, AAnciennePremiereDate));
    TypeDomainesFrequences frequences;
    ABase.ParametresAnnee->GetDomainesFrequences(frequences);
    for (const uint32_t cours : ABase.XiCours->TousLesNumeros())
        DecalerCoursEtSesFils(ABase, cours, decaleur, frequences, ASupprimerCoursDeDomaineVide);
}

// Handles one family as a unit: a simple course is shifted alone, while a father first has its
// sons checked, then the sons and the father are shifted in that order.
void DecalerCoursEtSesFils(TBaseViVur &ABase, uint32_t ACours,
                           const TUtilitaireAnneeScolaire &ADecaleur,
                           const TypeDomainesFrequences &AFrequences,
                           bool ASupprimerCoursDeDomaineVide) {
    const TXiCours &table = *ABase.XiCours;
    // An earlier family's removal may have taken this course.
    if (!table.Existe(ACours)) return;
    const TypeCours c = table.GetExistant(ACours);
    // Sons are reached through their father. Taking them here as well would shift their weeks
    // twice, since the caller goes through every course number.
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils) return;
    if (c.Parente == CoursSimple) {
        DecalerCours(ABase, ACours, ADecaleur, AFrequences, ASupprimerCoursDeDomaineVide);
        return;
    }
    const TCardinalDynArray fils = table.CoursFilsDe(ACours);
    // The sons are all judged before any row is written, because one son left without weeks
    // decides for the whole family: deletion or unplacing.
    const bool unFilsPerdu = std::any_of(fils.begin(), fils.end(), [&](uint32_t AFils) {
        return FilsSansSemaineApresDecalage(ABase, AFils, ADecaleur, AFrequences);
    });
    if (unFilsPerdu) {
        if (ASupprimerCoursDeDomaineVide) {
            SupprimerFamille(ABase, TeteDeFamille(c, ACours), true);
            return;
        }
        // The unplacing goes through the father. The copy held here is not written back:
        // DecalerCours reads each row again and so sees the state after this call.
        const uint32_t pere[] = {ACours};
        DonnerService<IServiceCours>(ABase)->Deposer(DateAnnuelle(), pere, DomainePlein,
                                                     {cAutoriserDeposeVerrouilles});
    }
    // True means that the family was deleted, father included, so neither the remaining sons nor
    // the father may be handled after it.
    for (const uint32_t f : fils)
        if (DecalerCours(ABase, f, ADecaleur, AFrequences, ASupprimerCoursDeDomaineVide)) return;
    DecalerCours(ABase, ACours, ADecaleur, AFrequences, ASupprimerCoursDeDomaineVide);
}

// True only for a placed son whose shifted weeks miss its frequency altogether: weeks {5} shifted
// by 2 become {3}, and a frequency holding only even weeks leaves nothing. An unplaced son gives
// false. So does one whose weeks cannot be shifted, since DecalerCours deals with that case by
// removing the family.
bool FilsSansSemaineApresDecalage(TBaseViVur &ABase, uint32_t AFils,
                                  const TUtilitaireAnneeScolaire &ADecaleur,
                                  const TypeDomainesFrequences &AFrequences) {
    if (!ABase.XiCours->Existe(AFils)) return false;
    const TypeCours f = ABase.XiCours->GetExistant(AFils);
    TypeDomaine potentiel = f.DomainePotentiel;
    if (!ADecaleur.DecalerDomaineSiPossible(potentiel, true, true)) return false;
    return EstPose(f) && (potentiel * FrequenceDuCours(f, AFrequences)).EstVide();
}

// Returns true only when the whole family was deleted because the potential weeks could not be
// shifted. The deletion of a simple course left without weeks returns false, as there are no
// relatives for the caller to skip.
bool DecalerCours(TBaseViVur &ABase, uint32_t ACours, const TUtilitaireAnneeScolaire &ADecaleur,
                  const TypeDomainesFrequences &AFrequences, bool ASupprimerCoursDeDomaineVide) {
    TXiCours &table = *ABase.XiCours;
    if (!table.Existe(ACours)) return false;
    TypeCours c = table.GetExistant(ACours);
    TypeDomaine potentiel = c.DomainePotentiel;
    TypeDomaine appel = c.DomaineAppel, appelProprietaire = c.DomaineAppelSaisieProprietaire;
    // Nothing has been written yet at this point, so a course that has no place in the new year
    // goes with its family without leaving a half-shifted row.
    if (!ADecaleur.DecalerDomaineSiPossible(potentiel, true, true))
        return SupprimerFamille(ABase, TeteDeFamille(c, ACours), false).EstVide();
    // Stays empty for an unplaced course: only a placed one holds actual weeks, namely its shifted
    // potential weeks that match its frequency.
    TypeDomaine cours;
    if (EstPose(c)) {
        cours = potentiel * FrequenceDuCours(c, AFrequences);
        // Only a simple course is deleted or unplaced here. For a family that choice was made
        // beforehand by DecalerCoursEtSesFils, over all the sons together.
        if (cours.EstVide() && c.Parente == CoursSimple) {
            if (ASupprimerCoursDeDomaineVide) {
                SupprimerFamille(ABase, ACours, true);
                return false;
            }
            DeposerPartout(ABase, ACours);
            // The unplacing has changed the stored row. Without this new read, the write below
            // would put the former state and place back.
            c = table.GetExistant(ACours);
        }
    }
    // The results are ignored on purpose of flow: a call domain that cannot be shifted neither
    // deletes the course nor stops its move.
    ADecaleur.DecalerDomaineSiPossible(appel, false, false);
    ADecaleur.DecalerDomaineSiPossible(appelProprietaire, false, false);
    c.DomainePotentiel = potentiel;
    c.DomaineCours = cours;
    c.DomaineAppel = appel;
    c.DomaineAppelSaisieProprietaire = appelProprietaire;
    DonnerService<IServiceCoursBasNiveau>(ABase)->DoModifierCours(ACours, c);
    // Relations are looked up over the full domain, so that a resource attached for only a few
    // weeks is shifted along with the course.
    for (const uint32_t r :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, DomainePlein))
        DecalerRelationCoursRessource(ABase, r, ADecaleur);
    return false;
}

// A relation whose weeks cannot be shifted is treated as one with no weeks left, and the resource
// leaves the course.
void DecalerRelationCoursRessource(TBaseViVur &ABase, uint32_t ARelation,
                                   const TUtilitaireAnneeScolaire &ADecaleur) {
    TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(ARelation);
    if (!ADecaleur.DecalerDomaineSiPossible(r.DomaineRelation, true, true))
        r.DomaineRelation.Vider();
    // An emptied relation goes through the course service, which is told not to handle components,
    // whereas a relation that keeps weeks is simply written back with its new domain.
    if (r.DomaineRelation.EstVide()) {
        DonnerService<IServiceCours>(ABase)->SetDomaineRelationCoursRessource(
            DateAnnuelle(), ARelation, r.DomaineRelation, {cSansGererComposantes});
        return;
    }
    DonnerService<IServiceCoursBasNiveau>(ABase)->DoModifierRelationCoursRessource(ARelation, r);
}

// The order matters, as each step reads what earlier ones wrote: substitute links are cut to the
// shifted courses, substitute courses take their weeks from the shifted links, and labels and
// replacement requests are checked against the shifted cancellations. The courses themselves must
// have been shifted before the call.
void DecalerDonneesDateesSurModificationDates(TBaseViVur &ABase, TDateTime AAnciennePremiereDate,
                                              uint32_t AAncienDernierCycle) {
    const TUtilitaireAnneeScolaire decaleur =
        Decaleur(ABase, AAnciennePremiereDate, int32_t(AAncienDernierCycle));
    const auto configuration = DonnerService<IServiceParametresConfiguration>(ABase);
    // The locked weeks are taken and shifted before the lock is cleared, since they could not be
    // read back afterwards. If they cannot be shifted, no week is locked in the new year.
    TypeDomaine verrous(ABase.ParametresConfiguration->GetDomaineVerrouCycles().Valeur);
    if (!decaleur.DecalerDomaineSiPossible(verrous, true, true)) verrous.Vider();
    // Cleared while the rows move, so that no locked week stops them.
    configuration->ModifierDomaineVerrouillageCycles(TypeDomaine());
    if (TPtr<IServiceSubstitut> s; TrouverService(ABase, s)) {
        // Links come before the substitute courses: DecalerCoursDeSubstitution adds up the domains
        // of the links and expects them in the new numbering.
        for (const uint32_t l : ABase.XiRelationCoursSubstitut->TousLesNumeros())
            DecalerRelationCoursSubstitut(ABase, l, decaleur);
        for (const uint32_t c : ABase.XiCours->CoursDesStatuts(
                 TypeEnsembleStatut{EnseignementRemplacement, EnseignementHistorique}))
            DecalerCoursDeSubstitution(ABase, c, decaleur);
    }
    // Must precede the labels and the replacement requests, which are kept or deleted according to
    // the weeks cancelled in the new numbering.
    for (const uint32_t a : ABase.XiAnnulationCours->TousLesNumeros())
        DecalerAnnulationCours(ABase, a, decaleur);
    if (TPtr<IServiceRelationCoursEtiquette> e; TrouverService(ABase, e)) {
        // By course and week, in the order that frees a week before another label of the same
        // course takes it: a course holds one label a week.
        const TXiRelationCoursEtiquette &table = *ABase.XiRelationCoursEtiquette;
        TCardinalDynArray etiquettes = table.TousLesNumeros();
        std::sort(etiquettes.begin(), etiquettes.end(), [&](uint32_t A, uint32_t B) {
            const TypeRelationCoursEtiquette a = table.GetExistant(A), b = table.GetExistant(B);
            return std::pair(a.NumeroCours, a.Cycle) < std::pair(b.NumeroCours, b.Cycle);
        });
        // With a positive shift the weeks go down, so ascending order is right: labels on weeks 3
        // and 5 shifted by 2 go to 1, then to the freed 3. With a negative shift the weeks go up
        // and the latest must move first.
        if (decaleur.Decalage() <= 0) std::reverse(etiquettes.begin(), etiquettes.end());
        for (const uint32_t r : etiquettes) DecalerRelationCoursEtiquette(ABase, r, decaleur);
    }
    TCardinalDynArray memos = ABase.XiMemoCours->TousLesNumeros();
    std::sort(memos.begin(), memos.end());
    if (decaleur.Decalage() <= 0) std::reverse(memos.begin(), memos.end());
    for (const uint32_t m : memos) DecalerMemoCours(ABase, m, decaleur);
    TPtr<IServiceInfosDemandeRemplacement> demandes;
    // Requests wait until the cancellations have moved, since each is kept only if its own
    // cancellation covers its new week.
    if (TrouverService(ABase, demandes)) {
        TCardinalDynArray infos = ABase.XiInfosDemandeRemplacement->TousLesNumeros();
        std::sort(infos.begin(), infos.end());
        if (decaleur.Decalage() < 1) std::reverse(infos.begin(), infos.end());
        for (const uint32_t i : infos) DecalerInfosDemandeRemplacement(ABase, i, decaleur);
    }

    TPtr<IServiceSubstitut> substituts;
    if (TrouverService(ABase, substituts)) {
        TRequetesDatesCycles &dates = *ABase.RequetesDatesCycles;
        TParametresAnnee &annee = *ABase.ParametresAnnee;
        // Shifting works in whole weeks and cannot trim a partly used first or last week. If debut
        // is a Monday and the year's first date the Wednesday after it, the substitutions and
        // cancellations of Monday and Tuesday are deleted here, for the absence and manual causes
        // only.
        const TypeCausesAnnulationCours filtre{cacAbsence, cacManuelle};
        const TDateTime debut = dates.DateDebutAnnee(), fin = dates.DateFinAnnee();
        if (annee.GetPremiereDate() > debut)
            substituts->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
                debut, annee.GetPremiereDate() - 1, filtre);
        if (fin > annee.GetDerniereDate())
            substituts->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
                annee.GetDerniereDate() + 1, fin, filtre);
    }
    // Put back last, in the new numbering, so that the deletions just above also run without any
    // locked week.
    configuration->ModifierDomaineVerrouillageCycles(verrous);
}

// The shifted weeks are cut to those the course now holds, so the course must already be in its
// new state. A cancellation with no week left, or whose course is gone, is deleted.
void DecalerAnnulationCours(TBaseViVur &ABase, uint32_t AAnnulation,
                            const TUtilitaireAnneeScolaire &ADecaleur) {
    TypeAnnulationCours a = ABase.XiAnnulationCours->GetExistant(AAnnulation);
    TypeDomaine domaine = a.DomaineAnnulation;
    const bool decale = ADecaleur.DecalerDomaineSiPossible(domaine, false, false);
    if (decale && ABase.XiCours->Existe(a.NumeroCours))
        domaine = domaine * ABase.XiCours->GetExistant(a.NumeroCours).DomaineCours;
    else
        domaine.Vider();
    if (domaine.EstVide()) {
        const uint32_t annulation[] = {AAnnulation};
        DonnerService<IServiceAnnulationCoursDirect>(ABase)->SupprimerTableau(annulation,
                                                                              OOT_AnnulerSiErreur);
        return;
    }
    // The row itself is written back: the service's change of weeks would drop the
    // replacement requests of the weeks it takes away, before those requests move with them.
    if (domaine != a.DomaineAnnulation) {
        a.DomaineAnnulation = domaine;
        ABase.XiAnnulationCours->Modifier(AAnnulation, a);
    }
}

// A label bears on a single week, so it either moves whole or is deleted. The week is wrapped in a
// domain to go through the same shift as the other rows, then read back as that domain's first
// week.
void DecalerRelationCoursEtiquette(TBaseViVur &ABase, uint32_t ARelation,
                                   const TUtilitaireAnneeScolaire &ADecaleur) {
    TXiRelationCoursEtiquette &relations = *ABase.XiRelationCoursEtiquette;
    if (!relations.Existe(ARelation)) return;
    TypeRelationCoursEtiquette r = relations.GetExistant(ARelation);
    TypeDomaine semaine;
    semaine.AjouterCycle(r.Cycle);
    const bool decale = ADecaleur.DecalerDomaineSiPossible(semaine, false, false);
    // Deletion is the default: a label survives only if its week could be shifted, its course
    // still exists and the status of that course accepts the new week.
    bool garder = false;
    if (decale && !semaine.EstVide() && ABase.XiCours->Existe(r.NumeroCours)) {
        r.Cycle = uint32_t(semaine.PremierCycle());
        const TypeCours c = ABase.XiCours->GetExistant(r.NumeroCours);
        // The test depends on the status. A normal or historic course keeps the label only on a
        // week the query reports as not provided, over all cancellation causes; a replacement
        // course keeps it on any week it holds. Labels of other statuses are deleted.
        if (c.StatutCours == EnseignementNormal || c.StatutCours == EnseignementHistorique)
            garder =
                ABase.RequetesSubstituts
                    ->DomaineCoursNonAssure(r.NumeroCours, DomainePlein, ToutesCausesAnnulation)
                    .Contient(r.Cycle);
        else if (c.StatutCours == EnseignementRemplacement)
            garder = c.DomaineCours.Contient(r.Cycle);
    }
    if (garder)
        relations.Modifier(ARelation, r);
    else
        DonnerService<IServiceRelationCoursEtiquette>(ABase)->Supprimer(ARelation);
}

// Follows the same rule as a cancellation: the shifted weeks are cut to those of the course, and a
// memo with no week or no course left is deleted. If a memo on weeks 5 to 8 shifts by 2 and its
// course now holds weeks 4 to 6, it keeps weeks 4 to 6.
void DecalerMemoCours(TBaseViVur &ABase, uint32_t AMemo,
                      const TUtilitaireAnneeScolaire &ADecaleur) {
    TXiMemoCours &memos = *ABase.XiMemoCours;
    TypeMemoCours m = memos.GetExistant(AMemo);
    const bool decale = ADecaleur.DecalerDomaineSiPossible(m.Domaine, false, false);
    if (decale && ABase.XiCours->Existe(m.NumeroCours))
        m.Domaine = m.Domaine * ABase.XiCours->GetExistant(m.NumeroCours).DomaineCours;
    else
        m.Domaine.Vider();
    if (m.Domaine.EstVide())
        memos.Supprimer({AMemo});
    else
        memos.Modifier(AMemo, m);
}

// Works by last week number rather than by shift: weeks keep their numbers and are cut or extended
// at the end of the year. The options are gathered into one structure, with the "keep" flags
// inverted into "delete" flags, then applied in two passes over the courses.
void AdapterCoursANouvelleAnnee(TBaseViVur &ABase, bool AConserverLesCours,
                                bool AConserverUniquementCoursSimples, bool ADepositionner,
                                bool AEnleverLesSalles, bool ADepersonnaliser,
                                bool ASupprimerIndispoCours, bool AConserverLesPeriodes,
                                uint32_t ADernierCycle, uint32_t AAncienDernierCycle,
                                const TypeDomainesFrequences &ADomainesFrequences,
                                bool ASupprimerCoursADepositionner, bool AConserverCoursPermanence,
                                bool ADepositionnerCoursPermanence) {
    // Tested before anything is written, so a refused option leaves the base unchanged. As a
    // result, the three matching fields filled below are false whenever the passes run.
    if (ADepersonnaliser || ASupprimerIndispoCours || !AConserverLesPeriodes)
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(RoutinesAnneeScolaire_RS_OptionNonPriseEnCharge));
    TypeChangementAnneeDuCours ch;
    ch.SupprimerTousLesCours = !AConserverLesCours;
    ch.SupprimerSltCoursComplexes = AConserverLesCours && AConserverUniquementCoursSimples;
    ch.Depositionner = ADepositionner;
    ch.EnleverLesSalles = AEnleverLesSalles;
    ch.DepersonnaliserCoursComplexe = ADepersonnaliser;
    ch.SupprimerIndispoCours = ASupprimerIndispoCours;
    ch.AvecDomainesDeReference = !AConserverLesPeriodes;
    ch.SupprimerCoursADepositionner = ASupprimerCoursADepositionner;
    ch.SupprimerCoursPermanence = !AConserverCoursPermanence;
    ch.DepositionnerCoursPermanence = ADepositionnerCoursPermanence;
    ch.Derniercycle = ADernierCycle;
    ch.AncienDernierCycle = AAncienDernierCycle;
    ch.DomainesFrequences = ADomainesFrequences;
    // Violations are switched off before the mass unplacing and are still off on return.
    // BasculerViolations is available to callers for setting them again.
    if (ch.Depositionner) BasculerViolations(ABase, cDesactiverViolations);
    for (const uint32_t c : ABase.XiCours->TousLesNumeros())
        SupprimerCoursNonConserve(ABase, c, ch);
    // The numbers are listed again after the deletions. Each course is still tested for existence,
    // as adapting one family may delete it while its members remain in this list.
    for (const uint32_t c : ABase.XiCours->TousLesNumeros()) AdapterCours(ABase, c, ch);
}

// Judges a family by its father alone. Besides the options, a course goes when none of its
// potential weeks fits the new year: with a last week of 40, a course on weeks 41 to 43 is
// deleted, while one on weeks 38 to 43 stays and is cut later.
void SupprimerCoursNonConserve(TBaseViVur &ABase, uint32_t ACours,
                               const TypeChangementAnneeDuCours &AChangement) {
    if (!ABase.XiCours->Existe(ACours)) return;
    const TypeCours c = ABase.XiCours->GetExistant(ACours);
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils) return;
    const bool supprimer = AChangement.SupprimerTousLesCours ||
                           (AChangement.SupprimerSltCoursComplexes && c.Parente == CoursPere) ||
                           (c.EstPermanence && AChangement.SupprimerCoursPermanence) ||
                           (c.DomainePotentiel * Intervalle(1, AChangement.Derniercycle)).EstVide();
    if (supprimer) SupprimerFamille(ABase, ACours, true);
}

// Settles whether a family is unplaced or deleted as a whole, then has the weeks of each member
// rewritten, sons before father. AChangement is not const because it carries the result of the
// sons' check for the current family.
void AdapterCours(TBaseViVur &ABase, uint32_t ACours, TypeChangementAnneeDuCours &AChangement) {
    if (!ABase.XiCours->Existe(ACours)) return;
    const TypeCours c = ABase.XiCours->GetExistant(ACours);
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils) return;
    const TCardinalDynArray fils =
        c.Parente == CoursPere ? ABase.XiCours->CoursFilsDe(ACours) : TCardinalDynArray();
    // Reset for each course: a value left from the previous family would unplace or delete this
    // one for no reason.
    AChangement.CoursFilsADepositionner = false;
    for (const uint32_t f : fils)
        if (FilsADepositionner(ABase, f, AChangement)) break;
    const auto service = DonnerService<IServiceCours>(ABase);
    // Comes before the family test, so a permanence course under this option is only unplaced and
    // never deleted, even if a son has lost its weeks. The soft lock is lifted before the
    // unplacing.
    if (c.EstPermanence && !AChangement.SupprimerCoursPermanence &&
        AChangement.DepositionnerCoursPermanence) {
        service->SetVerrouSoupleUnique(ACours, false);
        DeposerPartout(ABase, ACours);
    } else if (c.Parente == CoursPere && AChangement.CoursFilsADepositionner) {
        // One son to unplace commits the whole family. A simple course skips this branch, as
        // AdapterDomainesCours makes the choice for it.
        if (AChangement.SupprimerCoursADepositionner) {
            SupprimerFamille(ABase, TeteDeFamille(c, ACours), true);
            return;
        }
        service->SetVerrouSoupleUnique(ACours, false);
        DeposerPartout(ABase, ACours);
    }
    for (const uint32_t f : fils) AdapterDomainesCours(ABase, f, AChangement);
    AdapterDomainesCours(ABase, ACours, AChangement);
}

namespace {

// The new potential weeks of a course: cut to the new year, or extended to its end when
// they ran to the old year's end.
TypeDomaine NouveauPotentiel(TypeDomaine AAncien, const TypeChangementAnneeDuCours &AChangement) {
    // A full domain stays full whatever the length of the new year, so it needs neither cutting
    // nor extending.
    if (AAncien == DomainePlein) return DomainePlein;
    if (AChangement.AvecDomainesDeReference) return DomainePlein;
    // With an old last week of 44, weeks 10 to 44 become 10 to 46 if the new year ends at 46, and
    // 10 to 40 if it ends at 40. Weeks 10 to 30 stay as they are in both cases, since they stopped
    // before the end of the old year.
    const uint32_t dernier = uint32_t(AAncien.DernierCycle());
    TypeDomaine p = AAncien;
    if (dernier > AChangement.Derniercycle)
        p = AAncien * Intervalle(1, AChangement.Derniercycle);
    else if (dernier == AChangement.AncienDernierCycle)
        p = AAncien + Intervalle(AChangement.AncienDernierCycle + 1, AChangement.Derniercycle);
    // Weeks covering the whole new year are stored as the full domain, so that the next change of
    // year recognises the course as a full-year one.
    return p == Intervalle(1, AChangement.Derniercycle) ? DomainePlein : p;
}

// Each option acts on its own kind of course: Depositionner spares permanence courses, and
// DepositionnerCoursPermanence touches nothing else.
bool OptionDeposer(const TypeCours &ACours, const TypeChangementAnneeDuCours &AChangement) {
    return (AChangement.Depositionner && !ACours.EstPermanence) ||
           (AChangement.DepositionnerCoursPermanence && ACours.EstPermanence);
}

} // namespace

// Records its answer in AChangement for AdapterCours and also returns it, so that the search stops
// at the first such son. Nothing is written to the base.
bool FilsADepositionner(TBaseViVur &ABase, uint32_t AFils,
                        TypeChangementAnneeDuCours &AChangement) {
    if (!ABase.XiCours->Existe(AFils)) return false;
    const TypeCours f = ABase.XiCours->GetExistant(AFils);
    const TypeDomaine p = NouveauPotentiel(f.DomainePotentiel, AChangement);
    // A son that is unplaced, or that has no potential week left, gives no reason to unplace the
    // family.
    if (p.EstVide() || !EstPose(f)) return false;
    // The son forces the unplacing either because its new weeks miss its frequency or because the
    // option asks for it for every placed course.
    if ((p * FrequenceDuCours(f, AChangement.DomainesFrequences)).EstVide() ||
        AChangement.Depositionner) {
        AChangement.CoursFilsADepositionner = true;
        return true;
    }
    return false;
}

// Rewrites the weeks of one course, then those of its relations. Placement is decided here only
// for a simple course; for a father or a son, AdapterCours has already dealt with it.
void AdapterDomainesCours(TBaseViVur &ABase, uint32_t ACours,
                          const TypeChangementAnneeDuCours &AChangement) {
    TXiCours &table = *ABase.XiCours;
    if (!table.Existe(ACours)) return;
    TypeCours c = table.GetExistant(ACours);
    const TypeDomaine p = NouveauPotentiel(c.DomainePotentiel, AChangement);
    // A course with no potential week in the new year is left untouched, relations included.
    if (p.EstVide()) return;
    const auto service = DonnerService<IServiceCours>(ABase);
    if (EstPose(c)) {
        const TypeDomaine x = p * FrequenceDuCours(c, AChangement.DomainesFrequences);
        // Beyond the need for at least one week, this is the exact opposite of OptionDeposer: the
        // course keeps its place only if the option for its kind is off.
        const bool garder = !x.EstVide() && (!AChangement.Depositionner || c.EstPermanence) &&
                            (!AChangement.DepositionnerCoursPermanence || !c.EstPermanence);
        if (!garder && c.Parente == CoursSimple) {
            // Permanence courses are exempt from the deletion and fall through to the unplacing.
            if (AChangement.SupprimerCoursADepositionner && !c.EstPermanence) {
                SupprimerFamille(ABase, ACours, true);
                return;
            }
            service->SetVerrouSoupleUnique(ACours, false);
            DeposerPartout(ABase, ACours);
            // Refreshes the copy after the unplacing, so that the write further down does not
            // restore the former place.
            c = table.GetExistant(ACours);
        }
        // A simple course that has just been unplaced keeps the weeks the service left it. The
        // others take the computed weeks, which may be empty for a member of a family.
        if (garder || c.Parente != CoursSimple) c.DomaineCours = x;
    }
    // The state is tested again because the unplacing may have changed it. A course in failure is
    // reset only when the option for its kind is on, then read again since the service has written
    // to it.
    if (!EstPose(c) && c.Etat == EnEchec && OptionDeposer(c, AChangement)) {
        service->ModifierRaisonEchecUnique(ACours, PasEnEchec);
        c = table.GetExistant(ACours);
    }
    c.DomainePotentiel = p;
    // Unlike in DecalerCours, the roll-call weeks are emptied rather than shifted: a new year
    // starts with none recorded.
    c.DomaineAppel.Vider();
    c.DomaineAppelSaisieProprietaire.Vider();
    // The course is written before its relations, because AdapterRelationCoursRessource reads its
    // potential weeks back from the table.
    DonnerService<IServiceCoursBasNiveau>(ABase)->DoModifierCours(ACours, c);
    for (const uint32_t r :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, DomainePlein))
        AdapterRelationCoursRessource(ABase, r, AChangement);
}

// Applies to a relation the cut or extension that NouveauPotentiel applies to a course. A relation
// that ended before the last week of the old year, and still fits in the new one, is not written
// at all.
void AdapterRelationCoursRessource(TBaseViVur &ABase, uint32_t ARelation,
                                   const TypeChangementAnneeDuCours &AChangement) {
    TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(ARelation);
    if (!ABase.XiCours->Existe(r.NumeroCours)) return;
    // Rooms are detached by giving the relation an empty domain through the course service,
    // whatever weeks it covered.
    if (r.GenreRessource == TypeGenreRessource::Salle && AChangement.EnleverLesSalles) {
        DonnerService<IServiceCours>(ABase)->SetDomaineRelationCoursRessource(
            DateAnnuelle(), ARelation, TypeDomaine(), {cSansGererComposantes});
        return;
    }
    const uint32_t dernier = uint32_t(r.DomaineRelation.DernierCycle());
    TypeDomaine d;
    // The extension is limited to the new potential weeks of the course. With an old end of 44 and
    // a new one of 46, a relation on weeks 20 to 44 becomes 20 to 46 if the course now runs to 46;
    // read before the course was written, it would have stopped at 44.
    if (dernier > AChangement.Derniercycle)
        d = r.DomaineRelation * Intervalle(1, AChangement.Derniercycle);
    else if (dernier == AChangement.AncienDernierCycle)
        d = (r.DomaineRelation +
             Intervalle(AChangement.AncienDernierCycle + 1, AChangement.Derniercycle)) *
            ABase.XiCours->GetExistant(r.NumeroCours).DomainePotentiel;
    else
        return;
    r.DomaineRelation = d == Intervalle(1, AChangement.Derniercycle) ? DomainePlein : d;
    DonnerService<IServiceCoursBasNiveau>(ABase)->DoModifierRelationCoursRessource(ARelation, r);
}

// Clears what it can and goes on past refusals, for both replacement and historic courses. The
// making-room lock is held throughout and released on both the normal and the failing path; errors
// not caught by the inner handlers are passed on to the caller.
void SupprimerSubstitutionsAnnulationsEtMemos(TBaseViVur &ABase) {
    const auto substituts = DonnerService<IServiceSubstitut>(ABase);
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    try {
        for (const uint32_t c : ABase.XiCours->CoursDesStatuts(
                 TypeEnsembleStatut{EnseignementRemplacement, EnseignementHistorique})) {
            try {
                substituts->EnleverDomaineSubstitutMemeVerrouille(c, DomainePlein, 0);
            } catch (const Exception &) {
                // One substitute that cannot go does not keep the others.
            }
        }
        const TCardinalDynArray annulations = ABase.XiAnnulationCours->TousLesNumeros();
        if (!annulations.isEmpty()) {
            // The deletion continues past a row that fails, and an exception from the whole call
            // is swallowed too, so the memos below are still removed.
            try {
                DonnerService<IServiceAnnulationCoursDirect>(ABase)->SupprimerTableau(
                    annulations, OOT_ContinuerSiErreur);
            } catch (const Exception &) {}
        }
        const TCardinalDynArray memos = ABase.XiMemoCours->TousLesNumeros();
        if (!memos.isEmpty()) ABase.XiMemoCours->Supprimer(memos);
    } catch (...) {
        substituts->DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    substituts->DeverrouillerMajAnnulationsPourFairePlace();
}

// Stricter than SupprimerSubstitutionsAnnulationsEtMemos: the first failure stops everything and
// reaches the caller. Only replacement courses are taken away, without the historic ones, and the
// memos stay.
void SupprimerCoursDeRemplacement(TBaseViVur &ABase) {
    const auto substituts = DonnerService<IServiceSubstitut>(ABase);
    const auto cours = DonnerService<IServiceCours>(ABase);
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    bool compactageBloque = false;
    try {
        // The flag is set only after the call succeeds, so that the handler never lifts a block
        // that was not obtained.
        cours->BloquerCompactage();
        compactageBloque = true;
        for (const uint32_t c :
             ABase.XiCours->CoursDesStatuts(TypeEnsembleStatut{EnseignementRemplacement}))
            substituts->EnleverDomaineSubstitutMemeVerrouille(c, DomainePlein, 0);
        DonnerService<IServiceAnnulationCours>(ABase)->SupprimerToutesSurDomaine(DomainePlein);
        // Cleared before the release: if DebloquerCompactage itself throws, the handler does not
        // call it a second time.
        compactageBloque = false;
        cours->DebloquerCompactage();
    } catch (...) {
        // A failure leaves no lock behind; the caller's rollback undoes the rest.
        if (compactageBloque) {
            try {
                cours->DebloquerCompactage();
            } catch (const Exception &) {}
        }
        substituts->DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    substituts->DeverrouillerMajAnnulationsPourFairePlace();
}

// Fills APeriodes with the periods touching a week that a fortnight has gained, and returns
// whether there is one. Any earlier content of the list is dropped.
bool PeriodesAQuinzainesModifiees(TBaseViVur &ABase, const TypeDomainesFrequences &ANouvelles,
                                  const TypeDomainesFrequences &AAnciennes,
                                  TCardinalDynArray &APeriodes) {
    APeriodes.clear();
    constexpr size_t qz1 = size_t(TypeFrequencePlace::QZ1), qz2 = size_t(TypeFrequencePlace::QZ2);
    // A week moving from QZ1 to QZ2 counts, as QZ2 gains it. A week that leaves a fortnight
    // without joining the other does not count, since it brings no course onto a new week.
    const TypeDomaine gagnees =
        (ANouvelles[qz1] - AAnciennes[qz1]) + (ANouvelles[qz2] - AAnciennes[qz2]);
    const TXiPeriodeCalendrier &periodes = *ABase.XiPeriodeCalendrier;
    for (const uint32_t p : periodes.TousLesNumeros())
        if (!(periodes.GetExistant(p).DomainePeriode * gagnees).EstVide()) APeriodes.append(p);
    return !APeriodes.isEmpty();
}

// Only a placed, normal course of the SemaineAB kind can be concerned, and a family is represented
// by its father.
bool CoursConcerneParPeriodes(TBaseViVur &ABase, const TCardinalDynArray &APeriodes,
                              uint32_t ACours) {
    const TXiCours &table = *ABase.XiCours;
    if (!table.Existe(ACours)) return false;
    const TypeCours c = table.GetExistant(ACours);
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils || !EstPose(c) ||
        c.Periode != TypeGenrePeriode::SemaineAB)
        return false;
    // A course held on every week of the year, with its whole family, meets every period.
    bool partout = c.DomainePotentiel == DomainePlein;
    // One son with narrower weeks is enough for the family to go through the period test below.
    if (partout && c.Parente == CoursPere)
        for (const uint32_t f : table.CoursFilsDe(ACours))
            partout = partout && table.GetExistant(f).DomainePotentiel == DomainePlein;
    if (partout) return false;
    const TXiRelationAlternancePeriodeCalendrierCalendrier &liens =
        *ABase.XiRelationAlternancePeriodeCalendrierCalendrier;
    // The period must belong to the calendar of the course and lie wholly within its potential
    // weeks: a period on weeks 10 to 12 does not concern a course on weeks 11 to 20, as week 10 is
    // outside.
    for (const uint32_t p : APeriodes)
        if (ABase.XiPeriodeCalendrier->Existe(p) &&
            liens.EstPeriodeDuCalendrier(p, c.NumeroCalendrier) &&
            ABase.XiPeriodeCalendrier->GetExistant(p).DomainePeriode <= c.DomainePotentiel)
            return true;
    return false;
}

// The list is complete before any course is touched, so the choice does not depend on changes made
// to earlier courses.
TCardinalDynArray CoursDesPeriodes(TBaseViVur &ABase, const TCardinalDynArray &APeriodes) {
    TCardinalDynArray r;
    for (const uint32_t c : ABase.XiCours->TousLesNumeros())
        if (CoursConcerneParPeriodes(ABase, APeriodes, c)) r.append(c);
    return r;
}

// Tests whether the present place of the course is still free of others and, if not, deletes or
// unplaces it; no other place is looked for. Returns true only when it has acted, so an untouched
// course is not counted by TraiterCoursDesPeriodes.
bool ReplacerOuDepositionnerCours(const TypeDateEffet &ADateEffet, TBaseViVur &ABase,
                                  uint32_t ACours, bool ASupprimer) {
    const TXiCours &table = *ABase.XiCours;
    if (!table.Existe(ACours)) return false;
    const TypeCours c = table.GetExistant(ACours);
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils || !EstPose(c)) return false;
    const auto cours = DonnerService<IServiceCours>(ABase);
    bool genants = false;
    {
        // Only a trial: the transaction is always rolled back, the making-room lock with it.
        TGardeTransaction essai(ABase, true);
        DonnerService<IServiceSubstitut>(ABase)->VerrouillerMajAnnulationsPourFairePlace();
        BasculerViolations(ABase, cDesactiverViolations);
        // The course is lifted from its place first, so that the place is judged without it. The
        // analysis then uses the place and duration from the copy read before the trial, as the
        // stored row no longer holds them.
        cours->DeposerCours(ADateEffet, ACours, c.DomainePotentiel, {cAutoriserDeposeVerrouilles});
        TAnalyseurSuperposition analyseur(ABase, ADateEffet, cAnalyseTavSemaine,
                                          cAnnulationsModeNormal);
        genants = analyseur.GenantsExistent(
            ACours, TypePlaceEtDuree::Create(c.Place, c.Duree, c.Periode, c.DomainePotentiel), {});
        essai.Annuler();
    }
    if (!genants) return false;
    // Done again for real, outside the trial, whose rollback put the course back in its place.
    if (ASupprimer)
        SupprimerFamille(ABase, ACours, true);
    else
        cours->DeposerCours(ADateEffet, ACours, c.DomainePotentiel, {cAutoriserDeposeVerrouilles});
    return true;
}

// Returns the number of courses deleted or unplaced. Existence is tested at each turn because an
// earlier deletion may have removed a course from the list prepared beforehand.
uint32_t TraiterCoursDesPeriodes(const TypeDateEffet &ADateEffet, TBaseViVur &ABase,
                                 const TCardinalDynArray &APeriodes,
                                 bool ASupprimerCoursDeDomaineVide) {
    uint32_t r = 0;
    for (const uint32_t c : CoursDesPeriodes(ABase, APeriodes))
        if (ABase.XiCours->Existe(c) &&
            ReplacerOuDepositionnerCours(ADateEffet, ABase, c, ASupprimerCoursDeDomaineVide))
            ++r;
    return r;
}

// Entry point after a change of fortnights; returns 0 without looking at any course when no period
// has gained a week.
uint32_t TraiterCoursSurChangementQuinzaines(const TypeDateEffet &ADateEffet, TBaseViVur &ABase,
                                             const TypeDomainesFrequences &AAnciennes,
                                             const TypeDomainesFrequences &ANouvelles,
                                             bool ASupprimerCoursDeDomaineVide) {
    TCardinalDynArray periodes;
    // Here the new frequencies come first, the reverse of this function's own parameters. Both
    // have the same type, so a swap would compile and look for lost weeks instead of gained ones.
    if (!PeriodesAQuinzainesModifiees(ABase, ANouvelles, AAnciennes, periodes)) return 0;
    return TraiterCoursDesPeriodes(ADateEffet, ABase, periodes, ASupprimerCoursDeDomaineVide);
}

// A request bears on one week and depends on its cancellation. It must run after
// DecalerAnnulationCours, since it compares its new week with the cancellation's stored weeks.
void DecalerInfosDemandeRemplacement(TBaseViVur &ABase, uint32_t AInfos,
                                     const TUtilitaireAnneeScolaire &ADecaleur) {
    if (!ABase.XiInfosDemandeRemplacement->Existe(AInfos)) return;
    TypeInfosDemandeRemplacement i = ABase.XiInfosDemandeRemplacement->GetExistant(AInfos);
    const auto service = DonnerService<IServiceInfosDemandeRemplacement>(ABase);
    TypeDomaine semaine;
    semaine.AjouterCycle(i.SemaineRemplacement);
    if (!ADecaleur.DecalerDomaineSiPossible(semaine, false, false) || semaine.EstVide()) {
        service->Supprimer(AInfos);
        return;
    }
    i.SemaineRemplacement = uint32_t(semaine.PremierCycle());
    const TXiAnnulationCours &annulations = *ABase.XiAnnulationCours;
    // A request is deleted when its cancellation is gone or no longer covers the shifted week: a
    // request of week 7 shifted by 2 stays only if the cancellation now includes week 5.
    if (annulations.Existe(i.NumeroAnnulation) &&
        annulations.GetExistant(i.NumeroAnnulation)
            .DomaineAnnulation.Contient(i.SemaineRemplacement))
        service->ModifierSurModele(AInfos, i);
    else
        service->Supprimer(AInfos);
}

// Shifts the weeks for which one course stands in for another, cut to those the normal course now
// holds. The normal course must therefore already be shifted, and the substitute not yet.
void DecalerRelationCoursSubstitut(TBaseViVur &ABase, uint32_t ALien,
                                   const TUtilitaireAnneeScolaire &ADecaleur) {
    TXiRelationCoursSubstitut &liens = *ABase.XiRelationCoursSubstitut;
    // Taking an earlier substitute away may have taken its links with it.
    if (!liens.Existe(ALien)) return;
    TypeRelationCoursSubstitut l = liens.GetExistant(ALien);
    const TXiCours &cours = *ABase.XiCours;
    TypeDomaine domaine = l.Domaine;
    if (ADecaleur.DecalerDomaineSiPossible(domaine, false, false) &&
        cours.Existe(l.NumeroCoursNormal))
        domaine = domaine * cours.GetExistant(l.NumeroCoursNormal).DomaineCours;
    else
        domaine.Vider();
    if (domaine.EstVide()) {
        // With no week left to stand in for, the substitute is removed from all the weeks it
        // holds. These are still in the old numbering, because substitute courses are shifted
        // after the links.
        if (cours.Existe(l.NumeroCoursSubstitut))
            DonnerService<IServiceSubstitut>(ABase)->EnleverDomaineSubstitutSaufVerrouille(
                l.NumeroCoursSubstitut, cours.GetExistant(l.NumeroCoursSubstitut).DomaineCours, 0);
        return;
    }
    l.Domaine = domaine;
    liens.Modifier(ALien, l);
}

// Sets the weeks of a substitute from its links or from its own shifted domain, and keeps its
// actual and potential weeks identical in both cases.
void DecalerCoursDeSubstitution(TBaseViVur &ABase, uint32_t ACours,
                                const TUtilitaireAnneeScolaire &ADecaleur) {
    TXiCours &table = *ABase.XiCours;
    if (!table.Existe(ACours)) return;
    TypeCours c = table.GetExistant(ACours);
    const TXiRelationCoursSubstitut &liens = *ABase.XiRelationCoursSubstitut;
    TypeDomaine desLiens;
    bool lienLarge = false;
    for (const uint32_t l : liens.RelationsDuCoursSubstitut(ACours)) {
        const TypeRelationCoursSubstitut r = liens.GetExistant(l);
        desLiens.AjouterDomaine(r.Domaine);
        // Counts only a link to another course that covers several weeks; a link from the course
        // to itself never makes the choice.
        lienLarge = lienLarge || (r.NumeroCoursNormal != ACours && r.Domaine.NombreCycles() > 1);
    }
    TypeDomaine appel = c.DomaineAppel, appelProprietaire = c.DomaineAppelSaisieProprietaire;
    ADecaleur.DecalerDomaineSiPossible(appel, false, false);
    ADecaleur.DecalerDomaineSiPossible(appelProprietaire, false, false);
    if (lienLarge) {
        // The links are already shifted and cut to the normal courses, so their union is taken as
        // it is: links on weeks 3 to 5 and on week 8 give the course those four weeks. Shifting it
        // again would move them twice. The roll-call weeks are then limited to the same set.
        c.DomaineCours = c.DomainePotentiel = desLiens;
        appel = appel * desLiens;
        appelProprietaire = appelProprietaire * desLiens;
    } else {
        TypeDomaine domaine = c.DomaineCours;
        // A substitute whose own weeks cannot be shifted is withdrawn, and the function stops
        // before writing a course or relations that may be gone.
        if (!ADecaleur.DecalerDomaineSiPossible(domaine, false, false)) {
            DonnerService<IServiceSubstitut>(ABase)->EnleverDomaineSubstitutSaufVerrouille(
                ACours, c.DomaineCours, 0);
            return;
        }
        c.DomaineCours = c.DomainePotentiel = domaine;
    }
    c.DomaineAppel = appel;
    c.DomaineAppelSaisieProprietaire = appelProprietaire;
    DonnerService<IServiceCoursBasNiveau>(ABase)->DoModifierCours(ACours, c);
    for (const uint32_t r : ABase.XiRelationCoursRessource->RelationsDuCours(ACours))
        DecalerRelationCoursRessourceDansDomaine(ABase, r, ADecaleur, c.DomainePotentiel);
}

// Variant for substitute courses: the shifted weeks of the resource are also cut to ADomaine, the
// weeks just given to the course, so that no resource stays on a week the course has lost.
void DecalerRelationCoursRessourceDansDomaine(TBaseViVur &ABase, uint32_t ARelation,
                                              const TUtilitaireAnneeScolaire &ADecaleur,
                                              TypeDomaine ADomaine) {
    TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(ARelation);
    if (!ADecaleur.DecalerDomaineSiPossible(r.DomaineRelation, false, false)) return;
    r.DomaineRelation = r.DomaineRelation * ADomaine;
    DonnerService<IServiceCoursBasNiveau>(ABase)->DoModifierRelationCoursRessource(ARelation, r);
}
