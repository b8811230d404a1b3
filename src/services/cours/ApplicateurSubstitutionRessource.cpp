/*
 * Applies a set of resource replacements, held as one value per cycle for each course-resource
 * relation, to the courses of the base. AppliquerSubstitution lifts the courses concerned, splits
 * them until each can take its replacements, removes the old resources, adds the new ones,
 * corrects the room domains and places the courses again. FEmplacements carries the position of
 * each lifted course from the lifting to the placing, FAjouts the additions queued during the
 * removals, and FTouches the courses to clean up. The splits rewrite FSubstitution as they go, so
 * the steps must run in this order.
 */
#include "services/cours/ApplicateurSubstitutionRessource.h"

#include "services/cours/ServiceCoursDirect.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <exception>

TAV_RESSOURCE(ApplicateurSubstitutionRessource, RS_QuinzainesHeterogenes,
              "Solution invalide : comporte des quinzaines hétérogènes")
TAV_RESSOURCE(ApplicateurSubstitutionRessource, RS_ErreurTraitement, "Erreur de traitement FS7819")

namespace {

// Indexed by the enum's value, so the names must stay in the enum's order; a value past the end of
// the table gives "?" rather than a read outside it.
const char *NomEtat(TypeEtatCours AEtat) {
    static const char *const noms[] = {"EnEchec", "Impose", "Pose", "APoser"};
    return size_t(AEtat) < std::size(noms) ? noms[AEtat] : "?";
}

const char *NomSemaine(TypeGenrePeriode ASemaine) {
    static const char *const noms[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
    return size_t(ASemaine) < std::size(noms) ? noms[size_t(ASemaine)] : "?";
}

// A domain of one cycle, so that a single cycle can go through the same closure and set operations
// as a larger domain.
TypeDomaine Cycle(uint32_t ACycle) {
    TypeDomaine d;
    d.AjouterCycle(ACycle);
    return d;
}

bool EstDans(TypeDomaine A, TypeDomaine B) { return A <= B; }

} // namespace

// An empty message is replaced by the translated text on mixed fortnights, which is what
// ResoudreQuinzaines reports when it throws without a message.
ESubstitutionInvalide::ESubstitutionInvalide(const QString &AMessage)
    : EExceptionSerialisable(AMessage.isEmpty()
                                 ? ChargerChaineRessourceTraduite(
                                       ApplicateurSubstitutionRessource_RS_QuinzainesHeterogenes)
                                 : AMessage) {}

// Notes what is needed to put a course back once it has been lifted. Callers then overwrite the
// domain or the week when only a part of the course is to be placed again.
TApplicateurSubstitutionRessource::TEmplacementCours
TApplicateurSubstitutionRessource::TEmplacementCours::DeCours(const TypeCours &ACours) {
    TEmplacementCours e;
    e.Domaine = ACours.DomainePotentiel;
    e.Place = ACours.Place;
    e.Etat = ACours.Etat;
    e.Semaine = ACours.Periode;
    e.Desancre = ACours.CoursFilsVolatiles;
    // 0 is an ordinary placing. ResoudreQuinzaines may set 1, for a course that ReposerCours
    // deletes instead of placing, or 2, for its twin, which is then placed in both weeks.
    e.Creation = 0;
    return e;
}

QString TApplicateurSubstitutionRessource::TEmplacementCours::Str(uint32_t ACours) const {
    const QString marque = Creation == 1 ? QStringLiteral(" * NE SERA PAS CREE")
                           : Creation == 2
                               ? QStringLiteral(" * a été étendu AB car jumeau non créable")
                               : QString();
    return QStringLiteral("info pose cours %1 : p %2 etat %3 sem %4 dom %5 %6 %7")
        .arg(ACours)
        .arg(Place)
        .arg(QLatin1String(NomEtat(Etat)), QLatin1String(NomSemaine(Semaine)), Domaine.ToString(),
             Desancre ? QStringLiteral("*désancré*") : QString(), marque);
}

TApplicateurSubstitutionRessource::TApplicateurSubstitutionRessource(
    TBaseViVur &ABase, TSubstitutionRessources &ASubstitution, const TypeDateEffet &ADateEffet)
    : FBase(ABase), FSubstitution(ASubstitution), FDateEffet(ADateEffet),
      FCours(DonnerService<IServiceCours>(ABase)),
      FBasNiveau(DonnerService<IServiceCoursBasNiveau>(ABase)) {}

// The line is already built when it gets here, so the test spares the writing but not the
// formatting.
void TApplicateurSubstitutionRessource::Tracer(const QString &ALigne) const {
    if (EstTracable(tcRepartitionSalles)) EcrireLigneTrace(ALigne);
}

// The map's own order is a hash's: the relations are taken in ascending number so that two
// runs over one base do the same.
TCardinalDynArray TApplicateurSubstitutionRessource::RelationsTriees() const {
    // The result is a copy, which lets ReporterSubstitutionSurCopie add relations to FSubstitution
    // while it loops over the list; the ones added are seen by the next call.
    QList<uint32_t> r = FSubstitution.Relations();
    std::sort(r.begin(), r.end());
    return TCardinalDynArray(r.begin(), r.end());
}

// The cycles, from 1 to 62, for which the relation has a replacement. Zero means no replacement,
// and a relation without a vector gives an empty domain.
TypeDomaine TApplicateurSubstitutionRessource::CyclesSubstitues(uint32_t ARelation) const {
    TypeDomaine d;
    if (const TVecteurCycleCardinal *v = FSubstitution.Vecteur(ARelation))
        for (uint32_t c = 1; c <= 62; ++c)
            if (v->GetValeur(uint8_t(c)) > 0) d.AjouterCycle(c);
    return d;
}

// Tells whether the cycles of ADomaine share one value, and gives that value. With 5, 5 and 7 on
// cycles 1, 2 and 3, the domain 1-2 gives true and 5, while 1-3 gives false and leaves the first
// value, 5, in AValeur. An empty domain gives true and 0, and a relation without a vector counts
// as 0 throughout.
bool TApplicateurSubstitutionRessource::ValeurUnique(uint32_t ARelation, TypeDomaine ADomaine,
                                                     uint32_t &AValeur) const {
    AValeur = 0;
    const TVecteurCycleCardinal *v = FSubstitution.Vecteur(ARelation);
    bool premier = true;
    for (uint32_t c = 1; c <= 62; ++c) {
        if (!ADomaine.Contient(c)) continue;
        const uint32_t x = v ? v->GetValeur(uint8_t(c)) : 0;
        if (premier) {
            AValeur = x;
            premier = false;
        } else if (x != AValeur)
            return false;
    }
    return true;
}

// Restates the domain in the periods of the course's own calendar. Splits and changes of relation
// go through it, so the result can hold other cycles than those asked for; callers take the
// result, not their own cycle, off what is left to do.
TypeDomaine TApplicateurSubstitutionRessource::Cloture(TypeDomaine ADomaine,
                                                       uint32_t ACours) const {
    return FBase.RequetesDomaines->DomaineDePeriodesCalendrier(
        ADomaine, FBase.XiCours->GetNumeroCalendrier(ACours));
}

void TApplicateurSubstitutionRessource::InvaliderCache(TypeGenreRessource AGenre,
                                                       uint32_t ARessource) {
    // Zero stands for no resource, so there is no occupation to recompute.
    if (ARessource)
        FBase.RequetesCacheRessourceOccupation->InvaliderGenreEtNumero(
            AGenre, ARessource, TypeInfosRessourceOccupationCalcule::Plein());
}

// --- the whole application ---

bool TApplicateurSubstitutionRessource::AppliquerSubstitution(bool ACompacter) {
    // False means that a step was refused, and the steps after it are not run. This method opens
    // no transaction and undoes nothing itself, so changes made before the refusal are still there
    // when it returns.
    Tracer(QStringLiteral("Début application substitution"));
    const TPtr<IServiceSubstitut> substituts = AccesServiceSubstitut(FBase);
    bool reussi = false;
    FCours->BloquerCompactage();
    // Shared by the normal end and the failure path, so that the lock and the block on compaction
    // are lifted in both. They go in the reverse order of their taking, and the compaction asked
    // for by ACompacter has to wait until compaction is unblocked. It also runs after a refusal.
    const auto liberer = [&] {
        substituts->DeverrouillerMajAnnulationsPourFairePlace();
        FCours->DebloquerCompactage();
        if (ACompacter) FCours->CompacterTousLesCours(true);
    };
    try {
        substituts->VerrouillerMajAnnulationsPourFairePlace();
        if (DeposerCoursASubstituer()) {
            // Each call makes at most one split and returns true, since a split changes the
            // courses and relations being looped over. The loop ends on a full pass that finds
            // nothing left to split.
            while (ResoudreQuinzaines()) {}
            if (PasseSuppression() && PasseAjout()) {
                // The whole domain in the periods of calendar 0, used below to bound the weeks
                // that may be added to a room's relation.
                const TypeDomaine periodes0 =
                    FBase.RequetesDomaines->DomaineDePeriodesCalendrier(DomainePlein, 0);
                // This has to come before ReposerCours, which empties FEmplacements: the week
                // noted there stands in for that of a course whose period is now SemaineQ.
                for (const uint32_t c : FTouches)
                    if (FEmplacements.contains(c))
                        CorrigerDomainesRelationDuCours(c, TypeGenreRessource::Salle,
                                                        FEmplacements.value(c).Semaine, periodes0);
                reussi = ReposerCours();
            }
        }
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        try {
            liberer();
        } catch (...) {
            // The failure that stopped the application is the one to report.
        }
        std::rethrow_exception(e);
    }
    liberer();
    // Done on success only, and after the release, so any compaction asked for has already run.
    if (reussi) SupprimerFilsHorsQuinzaine(FTouches);
    return reussi;
}

// Works out, course by course, the weeks to lift, then lifts them and notes the positions. The
// domains of several relations of one course are joined first, so it is lifted once: relations
// replaced on cycles 1-2 and 2-5 give one lifting on 1-5, if the closure adds nothing.
bool TApplicateurSubstitutionRessource::DeposerCoursASubstituer() {
    Tracer(QStringLiteral("Dépose des cours à substituer"));
    QMap<uint32_t, TypeDomaine> aDeposer;
    QMap<uint32_t, TypeDomaine> fils;
    for (const uint32_t r : RelationsTriees()) {
        if (!FBase.XiRelationCoursRessource->Existe(r)) continue;
        const TypeRelationCoursRessource rel = FBase.XiRelationCoursRessource->GetExistant(r);
        uint32_t c = rel.NumeroCours;
        const TypeDomaine d =
            Cloture(CyclesSubstitues(r) * FSubstitution.DomaineFiltre() * rel.DomaineRelation, c);
        // A son is not lifted by itself: its weeks are added to its father's, and the father is
        // the one passed to DeposerCours. The closure above was made with the son's calendar,
        // before c changes to the father.
        if (FBase.XiCours->EstCoursFils(c)) {
            fils[c] = fils.value(c) + d;
            c = FBase.XiCours->GetNumeroCoursPere(c);
        }
        aDeposer[c] = aDeposer.value(c) + d;
    }
    const TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles,
                                         cEtendreDeposeCoursNonFractionnable};
    for (auto it = aDeposer.cbegin(); it != aDeposer.cend(); ++it) {
        if (!FBase.XiCours->Existe(it.key())) continue;
        // Read before the lifting, as the place and state to restore are those the course has now.
        // The domain is then cut to the lifted weeks, since the others stay where they are.
        TEmplacementCours e = TEmplacementCours::DeCours(FBase.XiCours->GetExistant(it.key()));
        e.Domaine = it.value();
        FEmplacements.insert(it.key(), e);
        // An empty result is an acceptance; anything in it is a refusal and stops the application.
        if (!FCours->DeposerCours(FDateEffet, it.key(), it.value(), options).EstVide())
            return false;
        Tracer(QStringLiteral("[non-fils] ") + e.Str(it.key()));
    }
    for (auto it = fils.cbegin(); it != fils.cend(); ++it) {
        if (!FBase.XiCours->Existe(it.key())) continue;
        // A son keeps its whole potential domain here. ReposerCours takes only the place and the
        // week from a son's entry.
        const TEmplacementCours e =
            TEmplacementCours::DeCours(FBase.XiCours->GetExistant(it.key()));
        FEmplacements.insert(it.key(), e);
        Tracer(QStringLiteral("[fils] ") + e.Str(it.key()));
    }
    Tracer(QStringLiteral("Fin dépose"));
    return true;
}

// The courses that share an identifier and a calendar with the father of ACours and, for a son,
// with each of its siblings. Taken before a split, the list lets ReporterApresFractionnement tell
// the courses that the split created. It relies on GetNumeroCoursPere giving an existing course
// even when ACours is not a son.
TCardinalDynArray TApplicateurSubstitutionRessource::CoursLies(uint32_t ACours) const {
    TXiCours &t = *FBase.XiCours;
    const uint32_t pere = t.GetNumeroCoursPere(ACours);
    const auto ajouter = [&](TCardinalDynArray &AListe, uint32_t AModele) {
        const TypeCours &m = t.GetExistant(AModele);
        for (const uint32_t c : t.CoursDIdentifiant(m.IdentifiantCours, m.NumeroCalendrier))
            if (!AListe.contains(c)) AListe.append(c);
    };
    TCardinalDynArray r;
    ajouter(r, pere);
    if (t.EstCoursFils(ACours))
        for (const uint32_t f : t.CoursDePere(pere)) ajouter(r, f);
    return r;
}

// Gives the course a new period on P alone. The split comes first, so that the weeks outside P go
// to another course and keep their period; that course is not followed up here but found later by
// ReporterApresFractionnement.
void TApplicateurSubstitutionRessource::ChangerPeriodeCours(uint32_t ACours,
                                                            TypeGenrePeriode APeriode,
                                                            TypeDomaine P) {
    uint32_t cree = 0;
    FCours->Fractionner(ACours, Cloture(P, ACours), cModeManuel, cree);
    // Read after the split, as a record read earlier would write back the course as it was before.
    TypeCours c = FBase.XiCours->GetExistant(ACours);
    c.Periode = APeriode;
    // The automatic alternation is computed from the record, so the new period must already be in
    // it.
    if (c.AlternanceAutomatique)
        c.NumeroAlternance = FBase.RequetesAlternance->NumeroAlternanceDuCours(c);
    FBasNiveau->DoModifierCours(ACours, c);
    // The record was written through the low-level service, so the occupation of the course's
    // resources is invalidated here by hand.
    FBase.RequetesCacheRessourceOccupation->InvaliderRessourcesDuCours(
        ACours, TypeInfosRessourceOccupationCalcule::Plein());
}

// The copy's relation that stands for ARelation: of the same genre and resource, at the same
// rank among those of the course.
static uint32_t RelationDeLaCopie(TBaseViVur &ABase, uint32_t ARelation, uint32_t ACopie) {
    const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(ARelation);
    const TCardinalDynArray origine = ABase.XiRelationCoursRessource->RelationsDuCoursEtRessource(
        r.NumeroCours, r.GenreRessource, r.NumeroRessource);
    const TCardinalDynArray copie = ABase.XiRelationCoursRessource->RelationsDuCoursEtRessource(
        ACopie, r.GenreRessource, r.NumeroRessource);
    // The rank tells apart relations on the same resource. If the course has relations 12 and 15
    // on one room and the copy has 40 and 43, then 15 has rank 1 and gives 43. A copy with fewer
    // such relations gives 0, which the caller skips.
    const qsizetype rang = origine.indexOf(ARelation);
    return rang >= 0 && rang < copie.size() ? copie[rang] : 0;
}

// Gives each relation of the copy the replacements of the matching relation of ACours. In uniform
// mode one value, read on ADomaineValeur, fills the weeks; otherwise the values are taken over
// cycle by cycle. It must run before the vectors of ACours are cleared or rewritten, because it
// reads them.
void TApplicateurSubstitutionRessource::ReporterSubstitutionSurCopie(uint32_t ACours,
                                                                     uint32_t ACopie,
                                                                     TypeDomaine ADomaine,
                                                                     TypeDomaine ADomaineValeur,
                                                                     bool AValeurUniforme) {
    if (!ACopie || !FBase.XiCours->Existe(ACopie)) return;
    const TypeDomaine potentielCopie = FBase.XiCours->GetDomainePotentiel(ACopie);
    for (const uint32_t r : RelationsTriees()) {
        if (!FBase.XiRelationCoursRessource->Existe(r) ||
            FBase.XiRelationCoursRessource->GetNumeroCours(r) != ACours)
            continue;
        const uint32_t rc = RelationDeLaCopie(FBase, r, ACopie);
        // A relation already in the substitution keeps its own vector.
        if (!rc || FSubstitution.Contient(rc)) continue;
        // Only weeks that the copy's relation and the copy itself both hold can receive a value.
        const TypeDomaine d = ADomaine *
                              FBase.XiRelationCoursRessource->GetExistant(rc).DomaineRelation *
                              potentielCopie;
        const TVecteurCycleCardinal *v = FSubstitution.Vecteur(r);
        TVecteurCycleCardinal nouveau;
        uint32_t valeur = 0;
        // A fortnight with no replacement gives the copy none: its weeks are not the
        // course's.
        const bool uniforme = AValeurUniforme || !ADomaineValeur.EstVide();
        if (uniforme) ValeurUnique(r, ADomaineValeur, valeur);
        // The uniform value goes to each cycle of d, which may be wider than the domain it was
        // read on: a 7 found on cycle 4 is also written on cycle 3 if d holds both.
        for (uint32_t c = 1; c <= 62; ++c)
            if (d.Contient(c))
                nouveau.SetValeur(uint8_t(c),
                                  uniforme ? valeur : (v ? v->GetValeur(uint8_t(c)) : 0));
        FSubstitution.Ajouter(rc, nouveau);
    }
}

// Finds the courses that a split has just created and gives them replacements and a position, so
// that the later passes treat them like the others. A course is new if it shares the identifier
// and calendar of a family member and is neither in ALiesAvant nor in FEmplacements.
void TApplicateurSubstitutionRessource::ReporterApresFractionnement(
    uint32_t ACours, TypeDomaine P, const TCardinalDynArray &ALiesAvant) {
    TXiCours &t = *FBase.XiCours;
    const uint32_t pere = t.GetNumeroCoursPere(ACours);
    TCardinalDynArray concernes{pere};
    // Splitting a son can concern its father and siblings, so the whole family is looked at.
    if (t.EstCoursFils(ACours)) concernes += t.CoursDePere(pere);
    for (const uint32_t x : concernes) {
        if (!FEmplacements.contains(x) || !t.Existe(x)) continue;
        const TypeCours cx = t.GetExistant(x);
        // Fathers and sons take the domain the split has left them. A simple course keeps the
        // lifted domain noted earlier, which ReposerCours cuts to the course's potential domain.
        if (cx.Parente != CoursSimple) FEmplacements[x].Domaine = cx.DomainePotentiel;
        for (const uint32_t y : t.CoursDIdentifiant(cx.IdentifiantCours, cx.NumeroCalendrier)) {
            if (y == x || ALiesAvant.contains(y) || FEmplacements.contains(y)) continue;
            Tracer(QStringLiteral("Cours %1%2 a été auparavant fractionné en %3 sur %4")
                       .arg(x)
                       .arg(cx.Parente == CoursPere   ? QStringLiteral(" (père)")
                            : cx.Parente == CoursFils ? QStringLiteral(" (fils de %1)").arg(pere)
                                                      : QString())
                       .arg(y)
                       .arg(P.ToString()));
            // The new course holds the weeks outside P, so it takes over the values found there,
            // cycle by cycle.
            ReporterSubstitutionSurCopie(x, y, DomainePlein - P, TypeDomaine(), false);
            const TypeCours cy = t.GetExistant(y);
            // The new course goes back to the place of the one it came from. The Creation mark is
            // not inherited, as it was decided for the weeks of P.
            TEmplacementCours e = FEmplacements.value(x);
            e.Domaine = cy.DomainePotentiel;
            e.Creation = 0;
            // SemaineQ does not say which week to place in, so the week noted for the original
            // course is kept in that case.
            if (cy.Periode != TypeGenrePeriode::SemaineQ) e.Semaine = cy.Periode;
            FEmplacements.insert(y, e);
            Tracer(QStringLiteral("[fractionné] ") + e.Str(y));
        }
        Tracer(QStringLiteral("Cours %1 après fractionnement a été restreint à %2")
                   .arg(x)
                   .arg(t.GetDomainePotentiel(x).ToString()));
    }
}

// Looks for the first relation whose replacements one course cannot carry, splits the course and
// returns true; false means there is none left. A course that does not admit partial resources is
// first cut down to one period, then, if weeks A and B take different resources, divided into a
// week A course and a week B copy.
bool TApplicateurSubstitutionRessource::ResoudreQuinzaines() {
    TXiCours &t = *FBase.XiCours;
    const TypeDomaine annee =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineAB);
    const TypeDomaine semA =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA);
    const TypeDomaine semB =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB);
    for (const uint32_t r : RelationsTriees()) {
        if (!FBase.XiRelationCoursRessource->Existe(r)) continue;
        const uint32_t c = FBase.XiRelationCoursRessource->GetNumeroCours(r);
        TypeDomaine S = CyclesSubstitues(r) * FSubstitution.DomaineFiltre();
        uint32_t valeur = 0;
        if (ValeurUnique(r, S, valeur)) continue;
        // S loses each period as it is handled, so the values of that period are read on this
        // untouched set.
        const TypeDomaine S0 = S;
        for (uint32_t cycle = 1; cycle <= 62; ++cycle) {
            // The cycles of a period already handled have left S: if cycle 1 closes to 1-2, cycle
            // 2 is skipped.
            if (!S.Contient(cycle)) continue;
            const TypeDomaine P = Cloture(Cycle(cycle), c) * annee * FSubstitution.DomaineFiltre();
            S = S - P;
            const TypeDomaine PA = P * semA;
            const TypeDomaine PB = P * semB;
            const TypeCours cours = t.GetExistant(c);
            // Replacements remain outside P, and this course must have one resource over all its
            // weeks, so P is cut out before its fortnights are compared.
            if (!S.EstVide() && !cours.AdmetRessourcesPartielles()) {
                const TCardinalDynArray lies = CoursLies(c);
                uint32_t cree = 0;
                FCours->Fractionner(c, Cloture(P, c), cModeManuel, cree);
                ReporterApresFractionnement(c, P, lies);
                // Those weeks now belong to the new course, which received their values just
                // above; clearing them earlier would have passed on zeros. Left in place, they
                // would make the next pass find the same mixed values and split again.
                if (TVecteurCycleCardinal *v = FSubstitution.Vecteur(r))
                    for (uint32_t k = 1; k <= 62; ++k)
                        if (S.Contient(k)) v->SetValeur(uint8_t(k), 0);
                return true;
            }
            uint32_t valeurA = 0;
            uint32_t valeurB = 0;
            // Dividing by week can separate two values at most. If cycles 1 and 3 are in week A
            // and 2 is in week B, the values 5, 7, 5 give A = 5 and B = 7, but 5, 7, 6 leave week
            // A with two resources and are refused.
            if (!ValeurUnique(r, PB * S0, valeurB) || !ValeurUnique(r, PA * S0, valeurA))
                throw ESubstitutionInvalide();
            // A course that is not in both weeks has nothing to divide, and equal values suit a
            // single course.
            if (cours.Periode != TypeGenrePeriode::SemaineAB || valeurA == valeurB) continue;
            // The two fortnights take different resources: the course keeps week A, a copy
            // takes week B.
            const TCardinalDynArray liesAvant = CoursLies(c);
            // The copy is added to this list further down, so that ReporterApresFractionnement
            // does not take it for a remainder of the split and give it the values from outside P.
            TCardinalDynArray lies = liesAvant;
            const TypeDomaine potentielAvant = cours.DomainePotentiel;
            // The course itself is put in SemaineQ; the week it must really be placed in is kept
            // in FEmplacements.
            ChangerPeriodeCours(c, TypeGenrePeriode::SemaineQ, P);
            TEmplacementCours &ec = FEmplacements[c];
            ec.Semaine = TypeGenrePeriode::SemaineA;
            ec.Domaine = potentielAvant;
            // When P lies wholly in week B, the week A course would have no week of its own: it is
            // marked for deletion and its copy, marked 2 below, goes to both weeks.
            if (EstDans(P, semB)) ec.Creation = 1;
            const uint32_t modele = c;
            const TCardinalDynArray copies = DonnerService<IServiceCoursDirect>(FBase)->Dupliquer(
                {&modele, 1}, 0, P, 0, dupCreerSurModeleAccepterFils);
            // Zero when no copy was made; the steps below that need the copy are then skipped.
            const uint32_t k = copies.isEmpty() ? 0 : copies.first();
            if (k) lies.append(k);
            if (k && t.EstCoursFils(k)) ChangerPeriodeCours(k, TypeGenrePeriode::SemaineB, P);
            Tracer(QStringLiteral("Cours %1 passe semaineA sur %2 avec copie %3 semaineB")
                       .arg(c)
                       .arg(P.ToString())
                       .arg(k));
            // The copy takes the single week B value on all its weeks in P. If week B has no
            // replacement, that value is 0 and the copy keeps its resources.
            ReporterSubstitutionSurCopie(c, k, P, PB * S0, true);
            if (k) {
                TEmplacementCours ek = FEmplacements.value(c);
                ek.Semaine = TypeGenrePeriode::SemaineB;
                ek.Domaine = t.GetDomainePotentiel(k);
                TEmplacementCours &ec2 = FEmplacements[c];
                // The mirror case: with P wholly in week A the copy is the one without weeks, so
                // it is marked 1 and the course 2. If P spans both weeks, both marks stay at 0 and
                // both courses are placed.
                if (ec2.Creation != 1 && EstDans(P, semA)) {
                    ek.Creation = 1;
                    ec2.Creation = 2;
                    Tracer(QStringLiteral(
                        "   (finalement passera à AB car cours jumeau ne sera pas créé)"));
                } else if (ec2.Creation == 1)
                    ek.Creation = 2;
                FEmplacements.insert(k, ek);
                Tracer(QStringLiteral("[duplicata] ") + ek.Str(k));
            }
            ReporterApresFractionnement(c, P, lies);
            const TypeDomaine potentielCopie = k ? t.GetDomainePotentiel(k) : TypeDomaine();
            // The course's own relations are rewritten last, once the copies have read the old
            // vectors. Each keeps only its week A value, written over all the weeks of P it shares
            // with the copy, week B included, so the relation has one value and the next pass
            // leaves it alone.
            for (const uint32_t r2 : RelationsTriees()) {
                if (!FBase.XiRelationCoursRessource->Existe(r2) ||
                    FBase.XiRelationCoursRessource->GetNumeroCours(r2) != c)
                    continue;
                TVecteurCycleCardinal *v = FSubstitution.Vecteur(r2);
                if (!v) continue;
                uint32_t x = 0;
                ValeurUnique(r2, PA * S0, x);
                v->Vider();
                const TypeDomaine d =
                    P * FBase.XiRelationCoursRessource->GetExistant(r2).DomaineRelation *
                    potentielCopie;
                for (uint32_t q = 1; q <= 62; ++q)
                    if (d.Contient(q)) v->SetValeur(uint8_t(q), x);
            }
            return true;
        }
    }
    return false;
}

// First of two passes: takes the old resource off the weeks to be replaced and queues the new one
// in FAjouts. No addition is made until all removals are done, so if one course goes from room 5
// to 6 and another from 6 to 5, neither addition meets the other's old use of the room.
bool TApplicateurSubstitutionRessource::PasseSuppression() {
    TXiCours &t = *FBase.XiCours;
    TXiRelationCoursRessource &rels = *FBase.XiRelationCoursRessource;
    const TypeDomaine annee =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineAB);
    for (const uint32_t r : RelationsTriees()) {
        if (!rels.Existe(r)) continue;
        const TypeRelationCoursRessource rel = rels.GetExistant(r);
        const TypeGenreRessource g = rel.GenreRessource;
        const uint32_t c = rel.NumeroCours;
        InvaliderCache(g, rel.NumeroRessource);
        // The father is noted as well, because SupprimerFilsHorsQuinzaine starts from fathers.
        for (const uint32_t touche : {c, t.GetNumeroCoursPere(c)})
            if (!FTouches.contains(touche)) FTouches.append(touche);
        const TypeCours cours = t.GetExistant(c);
        TypeDomaine base = annee * FSubstitution.DomaineFiltre() * cours.DomainePotentiel;
        // Computed before base is narrowed to one fortnight below: the weeks to work on cover
        // both, while base then serves only as the measure used by domaineDe.
        TypeDomaine travail = rel.DomaineRelation * CyclesSubstitues(r) * base;
        // The noted week comes first, since a divided course is now in SemaineQ and its own period
        // no longer tells A from B.
        const TypeGenrePeriode semaine =
            FEmplacements.contains(c) ? FEmplacements.value(c).Semaine : cours.Periode;
        base = base *
               FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(
                   semaine == TypeGenrePeriode::SemaineA || semaine == TypeGenrePeriode::SemaineB
                       ? semaine
                       : TypeGenrePeriode::SemaineAB);
        // If the closed cycles cover all the course's weeks in its fortnight, the whole potential
        // domain within the filter is taken, so that nothing stays behind in the other fortnight.
        // For a week A course on 1-4 with week A on 1 and 3, the cycles 1 and 3 give 1-4.
        const auto domaineDe = [&](TypeDomaine ACycles) {
            const TypeDomaine d = Cloture(ACycles * FSubstitution.DomaineFiltre(), c);
            return EstDans(base, d) ? cours.DomainePotentiel * FSubstitution.DomaineFiltre() : d;
        };
        uint32_t x = 0;
        if (ValeurUnique(r, travail, x)) {
            // Nothing to replace, or the replacement is the resource already there.
            if (travail.EstVide() || x == rel.NumeroRessource) continue;
            const TypeDomaine d = domaineDe(travail);
            InvaliderCache(g, x);
            TypeOptionsModifRessource options{cSupprimerDePereSiInutilisee, cSansGererComposantes,
                                              cSansFractionnerPere};
            if (x) {
                // Added only when a resource is queued to take the place of the one removed.
                options.Inclure(cRemplacantGaranti);
                FAjouts.append({c, g, x, d});
            }
            Tracer(QStringLiteral("remplacement de rcr %1 (crs %2) par ressource %3 étape 1 : "
                                  "suppression sur %4")
                       .arg(r)
                       .arg(c)
                       .arg(x)
                       .arg(d.ToString()));
            if (!FCours
                     ->SetDomaineRelationCoursRessource(FDateEffet, r, rel.DomaineRelation - d,
                                                        options)
                     .EstVide())
                return false;
            continue;
        }
        const TVecteurCycleCardinal vecteur = *FSubstitution.Vecteur(r);
        // The relation has several values, so it is cut period by period. With 5, 5, 8, 8 on
        // cycles 1-4 and periods 1-2 and 3-4, it queues 5 on 1-2, then 8 on 3-4; taking d off
        // travail keeps cycles 2 and 4 from being queued again.
        for (uint32_t cycle = 1; cycle <= 62; ++cycle) {
            if (!travail.Contient(cycle)) continue;
            x = vecteur.GetValeur(uint8_t(cycle));
            if (x == rel.NumeroRessource) continue;
            const TypeDomaine d = domaineDe(Cycle(cycle));
            travail = travail - d;
            InvaliderCache(g, x);
            TypeOptionsModifRessource options{cSansGererComposantes};
            if (x) {
                options.Inclure(cRemplacantGaranti);
                FAjouts.append({c, g, x, d});
            }
            // Each turn shrinks the relation. If it is gone while cycles remain, its domain can no
            // longer be read, and the error carries its number.
            if (!rels.Existe(r))
                throw EExceptionSerialisable(
                    ChargerChaineRessourceTraduite(
                        ApplicateurSubstitutionRessource_RS_ErreurTraitement) +
                    QStringLiteral(" (rcr %1)").arg(r));
            // The domain is read again at each turn: the one in rel dates from before the loop and
            // would give back the weeks already removed.
            if (!FCours
                     ->SetDomaineRelationCoursRessource(
                         FDateEffet, r, rels.GetExistant(r).DomaineRelation - d, options)
                     .EstVide())
                return false;
        }
    }
    return true;
}

// Second pass, run once the removals have succeeded. The 0 given before the new resource means
// that none is being replaced, the old one having already been taken off. The first refusal stops
// the pass.
bool TApplicateurSubstitutionRessource::PasseAjout() {
    const TypeOptionsModifRessource options{cSansGererComposantes, cSallesReaffectables,
                                            cSansFractionnerPere};
    for (const TAjout &a : FAjouts) {
        Tracer(QStringLiteral("remplacement dans crs %1 par ressource %2 étape 2 : ajout sur %3")
                   .arg(a.Cours)
                   .arg(a.Ressource)
                   .arg(a.Domaine.ToString()));
        if (!FCours
                 ->ModifierRessourceUniqueSansSuivi(FDateEffet, a.Cours, a.Genre, 0, a.Ressource,
                                                    a.Domaine, options)
                 .EstVide())
            return false;
    }
    return true;
}

// For a course held in one fortnight only, settles its relations of the given genre over the other
// one. With a week A course on 1-4 and week B on 2 and 4, a relation on 1 and 3 is widened to 1-4
// if ADomaine allows it, while a relation on 2 alone is emptied.
void TApplicateurSubstitutionRessource::CorrigerDomainesRelationDuCours(uint32_t ACours,
                                                                        TypeGenreRessource AGenre,
                                                                        TypeGenrePeriode ASemaine,
                                                                        TypeDomaine ADomaine) {
    TXiCours &t = *FBase.XiCours;
    if (!t.Existe(ACours)) return;
    const TypeCours c = t.GetExistant(ACours);
    TypeGenrePeriode w = c.Periode;
    // A father in both weeks counts as a one-week course when its sons all share that week.
    if (c.Parente == CoursPere && c.Periode == TypeGenrePeriode::SemaineAB) {
        bool tousB = true;
        bool tousA = true;
        for (const uint32_t f : t.CoursDePere(ACours)) {
            const TypeGenrePeriode p = t.GetPeriode(f);
            tousB = tousB && p == TypeGenrePeriode::SemaineB;
            tousA = tousA && p == TypeGenrePeriode::SemaineA;
        }
        w = tousB   ? TypeGenrePeriode::SemaineB
            : tousA ? TypeGenrePeriode::SemaineA
                    : TypeGenrePeriode::SemaineAB;
    } else if (c.Periode == TypeGenrePeriode::SemaineQ)
        w = ASemaine;
    if (w != TypeGenrePeriode::SemaineA && w != TypeGenrePeriode::SemaineB) return;
    const TypeDomaine autre = FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(
                                  w == TypeGenrePeriode::SemaineA ? TypeGenrePeriode::SemaineB
                                                                  : TypeGenrePeriode::SemaineA) *
                              c.DomainePotentiel;
    for (const uint32_t r :
         FBase.XiRelationCoursRessource->RelationsDuCoursDeGenre(ACours, AGenre)) {
        TypeRelationCoursRessource rel = FBase.XiRelationCoursRessource->GetExistant(r);
        // The relation has weeks only in the fortnight where the course is not held, so its domain
        // is emptied.
        if (EstDans(rel.DomaineRelation, autre)) {
            FCours->SetDomaineRelationCoursRessource(
                FDateEffet, r, TypeDomaine(),
                TypeOptionsModifRessource{cSupprimerDePereSiInutilisee, cSansGererComposantes});
        } else {
            rel.DomaineRelation = Cloture(rel.DomaineRelation + (autre * ADomaine), ACours);
            FBasNiveau->DoModifierRelationCoursRessource(r, rel);
        }
    }
}

// Puts the lifted courses back from FEmplacements, sons before the others, and returns false at
// the first refusal.
bool TApplicateurSubstitutionRessource::ReposerCours() {
    TXiCours &t = *FBase.XiCours;
    Tracer(QStringLiteral("Repose des cours, d'abord les fils sans poser le père"));
    // The Creation mark is not looked at for sons; those in a fortnight where their father has no
    // week are removed at the end by SupprimerFilsHorsQuinzaine.
    for (auto it = FEmplacements.cbegin(); it != FEmplacements.cend(); ++it)
        if (t.Existe(it.key()) && t.EstCoursFils(it.key()) &&
            FCours->PoserFils(FDateEffet, it.key(), it->Place, it->Semaine, 0, DomainePlein, {})
                .EstUnRefus())
            return false;
    Tracer(QStringLiteral("Repose : puis les non-fils"));
    for (auto it = FEmplacements.cbegin(); it != FEmplacements.cend(); ++it) {
        const uint32_t c = it.key();
        if (!t.Existe(c) || t.EstCoursFils(c)) continue;
        // No week is left for this course in its fortnight; its twin, marked 2, is placed in both
        // weeks just below.
        if (it->Creation == 1) {
            if (!FCours
                     ->SupprimerUnique(
                         FDateEffet, c,
                         TypeOptionsSuppressionCours{cSupprimerAussiSurDomaineCloture})
                     .EstVide())
                return false;
            continue;
        }
        const TypeGenrePeriode semaine =
            it->Creation == 2 ? TypeGenrePeriode::SemaineAB : it->Semaine;
        // Later splits may have shrunk the course since its domain was noted, so it is placed only
        // on what it still holds.
        if (FCours
                ->Placer(FDateEffet, c, it->Place, semaine, 0,
                         it->Domaine * t.GetDomainePotentiel(c), {})
                .EstUnRefus())
            return false;
        // Lifting allowed locked courses too, so one that was imposed gets its lock back at the
        // same place.
        if (it->Etat == Impose && !FCours->ModifierVerrouUnique(c, VerrouilleMemePlace).EstVide())
            return false;
    }
    Tracer(QStringLiteral("Fin repose (avant compactage)"));
    FEmplacements.clear();
    return true;
}

// Removes the sons left in a week their father does not have. If a father in both weeks has only
// cycles 1 and 3, both in week A, its week B sons go; a father with cycles in both fortnights
// loses none.
void TApplicateurSubstitutionRessource::SupprimerFilsHorsQuinzaine(
    const TCardinalDynArray &ACours) {
    TXiCours &t = *FBase.XiCours;
    const TypeDomaine semA =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA);
    const TypeDomaine semB =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB);
    TCardinalDynArray aSupprimer;
    for (const uint32_t c : ACours) {
        if (!t.Existe(c) || !t.EstCoursPere(c) || t.GetPeriode(c) != TypeGenrePeriode::SemaineAB)
            continue;
        const TypeDomaine potentiel = t.GetDomainePotentiel(c);
        const TypeGenrePeriode horsQuinzaine = EstDans(potentiel, semA) ? TypeGenrePeriode::SemaineB
                                               : EstDans(potentiel, semB)
                                                   ? TypeGenrePeriode::SemaineA
                                                   : TypeGenrePeriode::SemaineAB;
        // SemaineAB is used here to mean that neither fortnight is to be removed.
        if (horsQuinzaine == TypeGenrePeriode::SemaineAB) continue;
        for (const uint32_t f : t.CoursDePere(c))
            if (t.GetPeriode(f) == horsQuinzaine) aSupprimer.append(f);
    }
    // The sons are gathered first and deleted in one call, so no list of sons is being read while
    // courses disappear. Locked sons are deleted as well.
    if (!aSupprimer.isEmpty())
        FCours->Supprimer(FDateEffet, aSupprimer,
                          TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                      cSupprimerAussiSurDomaineCloture});
}
