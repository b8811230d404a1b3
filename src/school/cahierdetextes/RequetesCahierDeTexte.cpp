/*
 * Questions about homework-book entries are answered here by following row numbers from table to
 * table: a work or content leads to its entry, the entry to its course and week, and those to a
 * date, a list of pupils or a timetable verdict. Emptiness is built from the bottom up, elements
 * first and then the entry, and the validity, lock and hand-in answers rest on it. Visas count
 * twice, as a lock on an entry and as a reason to keep its last element. No result is kept between
 * calls, so each answer follows the current rows.
 */
#include "school/cahierdetextes/RequetesCahierDeTexte.h"

#include "core/dates/DateHeure.h"
#include "core/texte/TexteDeHtmlSurUneLigne.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/CategorieCahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/cahierdetextes/RelationDocumentJointTAF.h"
#include "school/cahierdetextes/RelationDossierProgression.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/RequetesEmploiDuTemps.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Empty once blanks and control characters are trimmed from both ends.
bool EstBlanc(const QString &ATexte) {
    // A single character above U+0020 settles it; an empty string never enters the loop and counts
    // as blank.
    for (const QChar c : ATexte)
        if (c.unicode() > u' ') return false;
    return true;
}

// The kind of use the timetable queries judge a homework-book occurrence by.
constexpr int32_t UtilisationCahierDeTexte = 2;

} // namespace

// The members are references bound once, so the objects passed in must outlive this one.
// Parameters left unnamed are accepted for the signature's sake and not kept.
TRequetesCahierDeTexte::TRequetesCahierDeTexte(
    TXiCahierDeTexte &ACahiersDeTexte, TXiContenuDeCours &AContenus,
    TXiCategorieCahierDeTexte &ACategories, TXiTravailAFaire &ATravaux,
    TXiRelationCahierDeTexteElement &AElements, TXiDocumentJoint &,
    TXiRelationDocumentJointTAF &ADocumentsElements, TXiVisaCahierDeTexte &AVisas, TXiCours &ACours,
    TXiRelationCoursRessource &, TXiRelationDossierProgressionElement &AElementsDossiers,
    TXiProgression &AProgressions, TXiDossierProgression &ADossiers,
    TXiRelationDossierProgression &ALiensDossiers, TXiRelationProgressionProfesseur &,
    TXiRelationTravailAFaireEleve &ATravauxEleves, TXiMatiere &, TXiDetachementCDT &ADetachements,
    TXiRelationDetachementCDTRessource &ARessourcesDetachees, TXiPartieDeClasse &, TXiClasse &,
    TXiGroupe &, TXiNiveau &, TXiExecutionQCM &AExecutions, TXiEltPgmTravailleCDT &AElementsPgm,
    TRequetesSubstituts &, TRequetesPlaces &APlaces, TRequetesEleve &,
    TRequetesCoursDEleve &ACoursDEleve, TRequetesCours &ARequetesCours, TRequetesCoursDeRessource &,
    TRequetesEquipePedagogique &, TRequetesEmploiDuTemps &AEmploiDuTemps, TRequetesNiveau &,
    TParametresConfiguration &AConfiguration, TParametresGrille &AGrille, TRequetesDatesCycles &)
    : FCahiersDeTexte(ACahiersDeTexte), FContenus(AContenus), FCategories(ACategories),
      FTravaux(ATravaux), FElements(AElements), FDocumentsElements(ADocumentsElements),
      FVisas(AVisas), FCours(ACours), FElementsDossiers(AElementsDossiers),
      FProgressions(AProgressions), FDossiers(ADossiers), FLiensDossiers(ALiensDossiers),
      FTravauxEleves(ATravauxEleves), FDetachements(ADetachements),
      FRessourcesDetachees(ARessourcesDetachees), FExecutions(AExecutions),
      FElementsPgm(AElementsPgm), FPlaces(APlaces), FCoursDEleve(ACoursDEleve),
      FRequetesCours(ARequetesCours), FEmploiDuTemps(AEmploiDuTemps),
      FConfiguration(AConfiguration), FGrille(AGrille) {}

// --- dates and occurrences ---

TDateTime TRequetesCahierDeTexte::DateDuCahierDeTexte(uint32_t AEntree) const {
    // The course is checked as well as the entry, because an entry row can carry a course number
    // of 0 or one that is no longer in the course table. The time of day is cut off so that
    // results compare as whole days.
    const TypeCahierDeTexte *e = FCahiersDeTexte.Get(AEntree);
    if (!e || e->NumeroCours == 0 || !FCours.Existe(e->NumeroCours)) return 0;
    return std::trunc(
        FRequetesCours.DateDuCoursDansSemaine(e->NumeroCours, e->NumeroCycle, false, false));
}

// Turns the detachment's place within the cycle into a place of the year, then into a date. For
// Place 10 and Duree 4, the start uses place 10 and the end uses 10 + 4 - 1 = 13.
TDateTime TRequetesCahierDeTexte::DateDeDetachementDansCycle(uint32_t ADetachement, int32_t ACycle,
                                                             bool AFin, bool AAvecHeure) const {
    const TypeDetachementCDT *d = FDetachements.Get(ADetachement);
    if (!d) return 0;
    // A detachment of no duration ends where it starts rather than one place before.
    const uint32_t place = AFin && d->Duree > 0 ? d->Place + d->Duree - 1 : d->Place;
    const int32_t annuelle = FPlaces.PlaceAnnuelleDePlace(int32_t(place), ACycle);
    // AFin counts twice when the time is wanted: it has already selected the last place, and here
    // it asks for the end of that place rather than its beginning. The day alone needs no such
    // choice.
    return AAvecHeure ? FPlaces.DateHeureDePlaceAnnuelle(annuelle, AFin)
                      : FPlaces.DateDePlaceAnnuelle(annuelle);
}

// The tests run from the entry's own row to the timetable, and the emptiness test, which walks all
// the elements, comes last and only on request.
bool TRequetesCahierDeTexte::EstSeanceDeCahierDeTexteValide(uint32_t AEntree, bool ANonVide) const {
    const TypeCahierDeTexte *e = FCahiersDeTexte.Get(AEntree);
    // The negative week must be refused here, since the number is cast to unsigned just below and
    // -1 would become a huge cycle.
    if (!e || FCahiersDeTexte.EstDetache(AEntree) || e->NumeroCours == 0 || e->NumeroCycle < 0)
        return false;
    if (!FEmploiDuTemps.DomaineDuCoursAssure(e->NumeroCours, DomainePlein, CausesNonAssureParDefaut)
             .Contient(uint32_t(e->NumeroCycle)))
        return false;
    if (!FEmploiDuTemps.EstSeanceValide(e->NumeroCours, e->NumeroCycle, UtilisationCahierDeTexte,
                                        false))
        return false;
    // Joined documents count as content and visas are ignored. The entry is known to exist by now,
    // so a false from EstCahierDeTexteVide really means that something is in it.
    return !ANonVide || !EstCahierDeTexteVide(AEntree, true, false);
}

bool TRequetesCahierDeTexte::EstSeanceAttendantCahierDeTexte(uint32_t ACours,
                                                             int32_t ACycle) const {
    // Once an entry exists its validity alone decides, whatever the date; the comparison with
    // today applies only to an occurrence that has no entry yet.
    if (ACours == 0) return false;
    if (const uint32_t e = FCahiersDeTexte.NumeroDuCoursEtCycle(ACours, ACycle))
        return EstSeanceDeCahierDeTexteValide(e, false);
    if (!FEmploiDuTemps.EstSeanceValide(ACours, ACycle, UtilisationCahierDeTexte, false))
        return false;
    // No date: the course is not held that week, so nothing is awaited.
    const TDateTime date = FRequetesCours.DateDuCoursDansSemaine(ACours, ACycle, false, false);
    // Whole days are compared, so a course held this morning is not awaited until tomorrow.
    return date > 0 && std::trunc(date) < std::trunc(Maintenant());
}

bool TRequetesCahierDeTexte::PeutSaisirCahierDeTexte(uint32_t ACours, int32_t ACycle,
                                                     bool AVerifierSemaine) const {
    if (ACours == 0 ||
        !FEmploiDuTemps.EstSeanceValide(ACours, ACycle, UtilisationCahierDeTexte, AVerifierSemaine))
        return false;
    const uint32_t e = FCahiersDeTexte.NumeroDuCoursEtCycle(ACours, ACycle);
    // An occurrence without an entry has nothing to lock. The emptiness of the entry plays no part
    // here, whereas EstCahierDeTexteVerrouille chooses its setting by it.
    return !(e != 0 && FConfiguration.GetVerrouillerCDTVises() && FVisas.AUnVisa(e));
}

// Shared by the before and after queries, which differ only in AAvant. Both sides are cut to whole
// days: with ADate 45000.6, an entry dated 45000 is on the day itself and enters only with
// AInclusif.
TypeEnsembleCardinal TRequetesCahierDeTexte::CahiersDeTexteSelonDate(TDateTime ADate, bool AAvant,
                                                                     bool AInclusif,
                                                                     bool AAvecDetaches) const {
    const double jour = std::trunc(ADate);
    TypeEnsembleCardinal r;
    for (const uint32_t n : FCahiersDeTexte.TousLesNumeros()) {
        uint32_t detachement = 0;
        TDateTime date;
        if (FCahiersDeTexte.EstDetache(n, detachement)) {
            if (!AAvecDetaches) continue;
            // A detachment has its own place, so its date comes from there and not from the
            // course; the entry still supplies the week.
            date = DateDeDetachementDansCycle(detachement, FCahiersDeTexte.GetNumeroCycle(n), false,
                                              false);
        } else {
            date = DateDuCahierDeTexte(n);
            // With AAvecDetaches an undated entry goes on with date 0, which sorts it before any
            // ordinary day: it appears among the earlier entries and not among the later ones.
            if (date == 0 && !AAvecDetaches) continue;
        }
        const double d = std::trunc(date);
        if (AAvant ? (d < jour || (AInclusif && d == jour))
                   : (d > jour || (AInclusif && d == jour)))
            r.Add(n);
    }
    return r;
}

TypeEnsembleCardinal TRequetesCahierDeTexte::CahiersDeTexteAvantDate(TDateTime ADate,
                                                                     bool AInclusif,
                                                                     bool AAvecDetaches) const {
    return CahiersDeTexteSelonDate(ADate, true, AInclusif, AAvecDetaches);
}

TypeEnsembleCardinal TRequetesCahierDeTexte::CahiersDeTexteApresDate(TDateTime ADate,
                                                                     bool AInclusif,
                                                                     bool AAvecDetaches) const {
    return CahiersDeTexteSelonDate(ADate, false, AInclusif, AAvecDetaches);
}

// Builds the half-open range of places [debut, fin) for the chosen part of the day and adds up the
// entries of each course that overlaps it. The entries of all weeks are counted, since only the
// course's place is compared.
uint32_t
TRequetesCahierDeTexte::NombreCahiersDeTexteDeDemiJournees(uint32_t AJour,
                                                           TypeSetDemiJournee ADemiJournees) const {
    // Here p is the number of places in a day and m the place where the afternoon starts. With p =
    // 10, m = 4 and AJour = 2, the whole day is [20, 30), the morning [20, 24) and the afternoon
    // [24, 30).
    const int64_t p = FGrille.GetPlacesParJour(), m = FGrille.GetPlaceDemiJourneeAbsence();
    const bool matin = ADemiJournees.Contient(TypeDemiJournee::Matin);
    const bool apresMidi = ADemiJournees.Contient(TypeDemiJournee::ApresMidi);
    int64_t debut = int64_t(AJour) * p, longueur = p;
    if (!(matin && apresMidi)) {
        if (apresMidi) debut += m;
        longueur = (matin ? m : 0) + (apresMidi ? p - m : 0);
    }
    const int64_t fin = debut + longueur;
    uint32_t r = 0;
    for (const uint32_t c : FCours.TousLesNumeros()) {
        const TypeCours &cours = FCours.GetExistant(c);
        // This is an overlap test, not containment: with the numbers above, a course at place 22
        // lasting 4 ends at 26 and counts for the morning as well as the afternoon. Asking for
        // both half-days uses one range, so it is then counted once.
        if (int64_t(cours.Place) < fin && int64_t(cours.Place) + int64_t(cours.Duree) > debut)
            r += uint32_t(FCahiersDeTexte.NumerosDuCours(c).size());
    }
    return r;
}

// Gathers the entries of each detachment into one set, so an entry number reached twice is
// returned once.
TypeEnsembleCardinal TRequetesCahierDeTexte::CahiersDeTexteDetachesDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine, bool ATous) const {
    TypeEnsembleCardinal r;
    for (const uint32_t d :
         FRessourcesDetachees.DetachementsDeRessource(AGenre, ANumero, ADomaine, ATous))
        r.Add(TypeEnsembleCardinal(FCahiersDeTexte.NumerosDuDetachement(d)));
    return r;
}

// --- emptiness and locks ---

bool TRequetesCahierDeTexte::EstCahierDeTexteVide(uint32_t AEntree, bool AAvecDocuments,
                                                  bool ARefuserSiVisa) const {
    // An absent entry is reported as not empty, so a caller that acts on empty entries leaves it
    // alone.
    if (!FCahiersDeTexte.Existe(AEntree)) return false;
    if (ARefuserSiVisa && FVisas.AUnVisa(AEntree)) return false;
    // The elements are judged with AAvecVisa false because the visa belongs to the entry and has
    // been dealt with above. An entry with no element at all passes the loop and depends on the
    // programme elements alone.
    for (const uint32_t lien : FElements.NumerosDuCahierDeTexte(AEntree)) {
        const uint32_t element = FElements.GetNumeroElementCDT(lien);
        // Whatever is not a course content is read as a work. A link whose element row is absent
        // makes the entry not empty, since both element tests answer false for an absent row.
        const bool vide = FElements.GetGenreElementCDT(lien) == tGECDT_ContenuDeCours
                              ? EstContenuVide(element, AAvecDocuments, false)
                              : EstTravailVide(element, AAvecDocuments, false);
        if (!vide) return false;
    }
    return FElementsPgm.NumerosDuCahierDeTexte(AEntree).isEmpty();
}

bool TRequetesCahierDeTexte::SeulElementSurCDTVise(TypeGenreElementCDT AGenre,
                                                   uint32_t AElement) const {
    const uint32_t entree = FElements.CahierDeTexteDeElement(AElement, AGenre);
    // The element is itself among those counted, so fewer than two means that it stands alone.
    return entree != 0 && FVisas.AUnVisa(entree) && FElements.NombreElements(entree) < 2;
}

// An absent content answers false, like one that is filled in. A category is enough to make a
// content not empty even when the title and text are blank.
bool TRequetesCahierDeTexte::EstContenuVide(uint32_t AContenu, bool AAvecDocuments,
                                            bool AAvecVisa) const {
    const TypeContenuDeCours *c = FContenus.Get(AContenu);
    if (!c || !EstBlanc(c->Titre) || c->NumeroCategorie != 0 ||
        !EstBlanc(TexteDeHtmlSurUneLigne(c->Libelle)))
        return false;
    if (AAvecDocuments && FDocumentsElements.NombreDocumentsDuContenu(AContenu) > 0) return false;
    if (ContenuAUneExecutionQCM(AContenu)) return false;
    return !(AAvecVisa && SeulElementSurCDTVise(tGECDT_ContenuDeCours, AContenu));
}

// Follows EstContenuVide without the category and without the questionnaire runs; a caller that
// cares about a run on a work has to ask TravailAUneExecutionQCM too.
bool TRequetesCahierDeTexte::EstTravailVide(uint32_t ATravail, bool AAvecDocuments,
                                            bool AAvecVisa) const {
    const TypeTravailAFaire *t = FTravaux.Get(ATravail);
    if (!t || !EstBlanc(t->Titre) || !EstBlanc(TexteDeHtmlSurUneLigne(t->Libelle))) return false;
    if (AAvecDocuments && FDocumentsElements.NombreDocumentsDuTravail(ATravail) > 0) return false;
    return !(AAvecVisa && SeulElementSurCDTVise(tGECDT_TravailAFaire, ATravail));
}

// Two conditions must hold: nothing is in the content, documents included, and removing it does
// not strip an entry of its only element while VisaHorsInspecteurSurCDTNonRempli holds for that
// entry.
bool TRequetesCahierDeTexte::EstContenuSupprimable(uint32_t AContenu) const {
    if (!EstContenuVide(AContenu, true, false)) return false;
    const uint32_t entree = FElements.CahierDeTexteDeElement(AContenu, tGECDT_ContenuDeCours);
    return !(FVisas.VisaHorsInspecteurSurCDTNonRempli(entree) &&
             FElements.EstSeulElement(entree, tGECDT_ContenuDeCours, AContenu));
}

// Uses the same visa and single-element condition as EstContenuSupprimable, but says nothing of
// whether the work is empty; that remains for the caller to check.
bool TRequetesCahierDeTexte::EstTravailSeulSurCDTVise(uint32_t ATravail) const {
    const uint32_t entree = FElements.CahierDeTexteDeElement(ATravail, tGECDT_TravailAFaire);
    return FVisas.VisaHorsInspecteurSurCDTNonRempli(entree) &&
           FElements.EstSeulElement(entree, tGECDT_TravailAFaire, ATravail);
}

bool TRequetesCahierDeTexte::EstCahierDeTexteVerrouille(uint32_t AEntree) const {
    const bool vises = FConfiguration.GetVerrouillerCDTVises();
    const bool nonRemplis = FConfiguration.GetVerrouillerCDTNonRempliVises();
    // With both settings off no entry can be locked, so the visa and element lookups are skipped.
    if (!(vises || nonRemplis) || !FCahiersDeTexte.Existe(AEntree) || !FVisas.AUnVisa(AEntree))
        return false;
    // Documents count as content here: an entry holding just a joined document follows the first
    // setting. With vises on and nonRemplis off, a visa'd entry with text is locked and a visa'd
    // empty one stays open.
    return EstCahierDeTexteVide(AEntree, true, false) ? nonRemplis : vises;
}

// --- works, pupils and questionnaires ---

TCardinalDynArray TRequetesCahierDeTexte::ElevesDuCoursDansCycle(uint32_t ACours,
                                                                 int32_t ACycle) const {
    TCardinalDynArray r;
    if (!FCours.Existe(ACours)) return r;
    // The course members are read for the single day of the occurrence, given as both start and
    // end, so a pupil's membership on that day is what counts. A week in which the course is not
    // held has no date and gives no pupils.
    const TDateTime date =
        std::trunc(FRequetesCours.DateDuCoursDansSemaine(ACours, ACycle, false, false));
    if (!(date > 0)) return r;
    FCoursDEleve.ElevesDuCoursEntreDates(r, ACours, date, date, GAEV_SansImportance, false);
    return r;
}

// Goes through the entry that holds the work, so the pupils are those of the day the work was
// given, not of the day it is due.
TCardinalDynArray TRequetesCahierDeTexte::ElevesDuCoursDuTravail(uint32_t ATravail) const {
    const uint32_t entree = FElements.CahierDeTexteDeElement(ATravail, tGECDT_TravailAFaire);
    return ElevesDuCoursDansCycle(FCahiersDeTexte.GetNumeroCours(entree),
                                  FCahiersDeTexte.GetNumeroCycle(entree));
}

// The entry must be a valid, non-empty occurrence or the work concerns nobody. A work for all
// takes the pupils of the course on the day; otherwise the pupils linked to the work one by one
// are returned, without comparing them with the course.
TCardinalDynArray TRequetesCahierDeTexte::ElevesDuTravail(uint32_t ATravail) const {
    const uint32_t entree = FElements.CahierDeTexteDeElement(ATravail, tGECDT_TravailAFaire);
    if (!EstSeanceDeCahierDeTexteValide(entree, true)) return {};
    if (FTravaux.GetPourTous(ATravail)) return ElevesDuCoursDuTravail(ATravail);
    return FTravauxEleves.ElevesDuTravail(ATravail).Items();
}

// One pupil marked as having handed in is enough; TravailARenduDisponible asks instead whether a
// copy can be had.
bool TRequetesCahierDeTexte::TravailARendu(uint32_t ATravail) const {
    for (const uint32_t n : FTravauxEleves.NumerosDuTravail(ATravail))
        if (FTravauxEleves.GetEstRendu(n)) return true;
    return false;
}

bool TRequetesCahierDeTexte::TravailARenduDisponible(uint32_t ATravail) const {
    for (const uint32_t n : FTravauxEleves.NumerosDuTravail(ATravail))
        if (FTravauxEleves.CopieRendueDisponible(n)) return true;
    return false;
}

TypeGenresRenduTAF TRequetesCahierDeTexte::GenresRenduPossibles(uint32_t ATravail) const {
    TypeGenresRenduTAF r{GRTAF_AucunRendu, GRTAF_RenduPapier, GRTAF_RenduDorvane};
    // Once a copy came in, the work must keep a way to hand it in.
    if (TravailARendu(ATravail)) r.Exclure(GRTAF_AucunRendu);
    // A copy that is available rules out paper. When the test above excludes GRTAF_AucunRendu too,
    // a single kind is left.
    if (TravailARenduDisponible(ATravail)) r.Exclure(GRTAF_RenduPapier);
    return r;
}

bool TRequetesCahierDeTexte::EstTravailEchu(uint32_t ATravail) const {
    if (!FTravaux.Existe(ATravail)) return false;
    // The limit is the end of the last place of the due day, not midnight, so the work can still
    // be handed in during that day's places.
    const int32_t derniere = FPlaces.DernierePlaceAnnuelleDeDate(FTravaux.GetDate(ATravail));
    return Maintenant() > FPlaces.DateHeureDePlaceAnnuelle(derniere, true);
}

// The kind of hand-in is tested first as it costs one lookup, before the pupil list is built.
// GRTAF_RenduKiosque is accepted here although GenresRenduPossibles does not propose it.
bool TRequetesCahierDeTexte::PeutRendreTravail(uint32_t AEleve, uint32_t ATravail) const {
    const TypeGenreRenduTAF rendu = FTravaux.GetGenreRendu(ATravail);
    if (rendu != GRTAF_RenduDorvane && rendu != GRTAF_RenduKiosque) return false;
    if (!ElevesDuTravail(ATravail).contains(AEleve) || EstTravailEchu(ATravail)) return false;
    const uint32_t lien = FTravauxEleves.NumeroDeRelation(ATravail, AEleve);
    // No relation row yet means that nothing has locked this pupil's hand-in, which is the usual
    // state of a work given to the whole course.
    return lien == 0 || !FTravauxEleves.GetVerrouille(lien);
}

bool TRequetesCahierDeTexte::ExecutionQCMDeTravail(uint32_t ATravail, uint32_t &AExecution) const {
    // The output is cleared first, so it holds 0 whenever the answer is false. The link number
    // that the lookup also yields is dropped.
    AExecution = 0;
    if (ATravail == 0) return false;
    uint32_t lien = 0;
    AExecution = FExecutions.ExecutionDuTravail(ATravail, lien);
    return AExecution != 0;
}

bool TRequetesCahierDeTexte::TravailAUneExecutionQCM(uint32_t ATravail) const {
    uint32_t execution = 0;
    return ExecutionQCMDeTravail(ATravail, execution);
}

bool TRequetesCahierDeTexte::ContenuAUneExecutionQCM(uint32_t AContenu) const {
    return !FExecutions.ExecutionsDuContenu(AContenu).IsEmpty();
}

bool TRequetesCahierDeTexte::EstLienSansExecutionQCM(uint32_t ALien) const {
    if (!FElements.Existe(ALien)) return false;
    // Links to contents answer true without any lookup; only a work's run is searched for.
    if (FElements.GetGenreElementCDT(ALien) == tGECDT_ContenuDeCours) return true;
    return !TravailAUneExecutionQCM(FElements.GetNumeroElementCDT(ALien));
}

// --- progressions, contents and documents ---

TypeEnsembleCardinal TRequetesCahierDeTexte::ElementsDeProgression(uint32_t AProgression,
                                                                   bool ATravaux) const {
    TypeEnsembleCardinal r;
    for (const uint32_t d : FDossiers.NumerosDeProgression(AProgression)) {
        const TypeListeCardinal elements = ATravaux ? FElementsDossiers.TravauxDuDossier(d)
                                                    : FElementsDossiers.ContenusDuDossier(d);
        r.Add(TypeEnsembleCardinal(elements.Items()));
    }
    return r;
}

bool TRequetesCahierDeTexte::EstProgressionVide(uint32_t AProgression, bool AAvecElements) const {
    // One folder is enough to answer false, even if it holds nothing. The elements are searched
    // only when AAvecElements asks for it and no folder was found.
    if (!FProgressions.Existe(AProgression) ||
        !FDossiers.NumerosDeProgressionOrdonnes(AProgression).IsEmpty())
        return false;
    return !AAvecElements || (ElementsDeProgression(AProgression, false).IsEmpty() &&
                              ElementsDeProgression(AProgression, true).IsEmpty());
}

uint32_t TRequetesCahierDeTexte::ProgressionDeLienDocument(uint32_t ALien) const {
    const TypeRelationDocumentJointTAF *l = FDocumentsElements.Get(ALien);
    if (!l) return 0;
    return FElementsDossiers.ProgressionDeElement(l->NumeroElementCDT, l->GenreElementCDT);
}

// Builds the title from right to left, putting the folder and then its parent in front. Content
// "Angles" in folder "Triangles" under "Geometry" gives "Triangles : Angles", then "Geometry -
// Triangles : Angles" with the fullest option.
QString TRequetesCahierDeTexte::TitreDeContenu(uint32_t AContenu,
                                               TypeOptionTitreContenu AOption) const {
    const TypeContenuDeCours *c = FContenus.Get(AContenu);
    if (!c) return {};
    QString r = c->Titre;
    if (AOption == tOTC_Titre) return r;
    const uint32_t dossier = FElementsDossiers.DossierDeElement(AContenu, tGECDT_ContenuDeCours);
    // An untitled folder adds neither text nor separator, so no stray " : " starts the title. Its
    // parent is still looked up below.
    if (const QString titre = FDossiers.GetTitre(dossier); !titre.isEmpty())
        r = titre + u" : "_s + r;
    if (AOption == tOTC_DossierSousDossierTitre) {
        if (const QString titre = FDossiers.GetTitre(FLiensDossiers.PereDe(dossier));
            !titre.isEmpty())
            r = titre + u" - "_s + r;
    }
    return r;
}

TCardinalDynArray TRequetesCahierDeTexte::ContenusDeCategorieDevoir(bool AEvaluation,
                                                                    uint32_t AEntree) const {
    TCardinalDynArray r;
    const uint32_t categorie = FCategories.NumeroCategorieDevoirOuEvaluation(AEvaluation);
    // Without this return, a missing category would be compared as 0 and match each content that
    // has no category.
    if (categorie == 0) return r;
    for (const uint32_t c : FElements.ElementsDuCahierDeTexte(AEntree, tGECDT_ContenuDeCours))
        if (FContenus.GetNumeroCategorie(c) == categorie) r.append(c);
    return r;
}
