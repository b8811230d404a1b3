/*
 * Places a course on the grid or takes it off for a set of weeks, with the consequences for its
 * children, the courses in its way, history, cancellations and violations. The entry methods turn
 * their arguments into a TPose for PoserCours, which settles the weeks, splits the course if
 * needed, records history, makes room and calls EcrirePose. EcrirePose writes the row and, for a
 * father, calls PoserCours again for each child. Obstructing courses leave through
 * VirerCoursGenant and DeposerCoursGenant. The result object gathers refusals and obstacles across
 * the recursion, and the dispositions of volatile children are kept from one call to the next.
 */
#include "services/placement/MoteurPlacementCours.h"

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/placement/ServicePlacementCoursDirect.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/MemoCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>

TAV_RESSOURCE(MoteurPlacementCours, RS_AccesCours, "accès cours")

namespace {

// Both states hold a place on the grid; every other state is handled by the engine as unplaced.
bool EstPlaceMoteur(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// The making-room refresh held for a scope; nothing without the substitute service.
class TVerrouMajAnnulations {
public:
    explicit TVerrouMajAnnulations(TPtr<IServiceSubstitut> AService)
        : FService(std::move(AService)) {
        // The destructor tests the same pointer, so without a service neither the lock nor the
        // release takes place and the two stay paired.
        if (FService) FService->VerrouillerMajAnnulationsPourFairePlace();
    }
    // A copy would release in its own destructor a lock that was taken once.
    TVerrouMajAnnulations(const TVerrouMajAnnulations &) = delete;
    TVerrouMajAnnulations &operator=(const TVerrouMajAnnulations &) = delete;
    ~TVerrouMajAnnulations() {
        if (FService) FService->DeverrouillerMajAnnulationsPourFairePlace();
    }

private:
    TPtr<IServiceSubstitut> FService;
};

// The compaction of children held for a scope; the release names what to compact.
class TVerrouCompactage {
public:
    TVerrouCompactage(TServiceCoursDirect &AService, TCardinalDynArray AACompacter)
        : FService(AService), FACompacter(std::move(AACompacter)) {
        // The lock is counted by +1 and -1, so scopes can nest when a father's placement places
        // its children. The list is empty here because the courses to compact are named at the
        // release.
        FService.VerrouillerCompactage(+1, {});
    }
    TVerrouCompactage(const TVerrouCompactage &) = delete;
    TVerrouCompactage &operator=(const TVerrouCompactage &) = delete;
    ~TVerrouCompactage() { Liberer(); }
    void Liberer() {
        // Liberer can be called before the end of the scope and the destructor calls it again; the
        // flag keeps the count from going down twice.
        if (FLibere) return;
        FLibere = true;
        FService.VerrouillerCompactage(-1, FACompacter);
    }

private:
    TServiceCoursDirect &FService;
    TCardinalDynArray FACompacter;
    bool FLibere = false;
};

// The course under test of the calculation traces for a scope.
class TCoursEnTest {
public:
    explicit TCoursEnTest(uint32_t ACours) {
        // The pop in the destructor passes the same first argument as this push. Both ask for the
        // traces again and do nothing when there are none.
        if (TTracesCalculateur *t = TracesCalculateur()) t->PushCoursEnTest(~0u, ACours);
    }
    TCoursEnTest(const TCoursEnTest &) = delete;
    TCoursEnTest &operator=(const TCoursEnTest &) = delete;
    ~TCoursEnTest() {
        if (TTracesCalculateur *t = TracesCalculateur()) t->PopCoursEnTest(~0u);
    }
};

QString TextePeriode(TypeGenrePeriode APeriode) {
    switch (APeriode) {
    case TypeGenrePeriode::SemaineA: return QStringLiteral("A");
    case TypeGenrePeriode::SemaineB: return QStringLiteral("B");
    case TypeGenrePeriode::SemaineAB: return QStringLiteral("AB");
    default: return QStringLiteral("Q");
    }
}

} // namespace

// Trace text, one group per child: child 41 at relative place 2 over both fortnights gives
// "41:2/AB", and the groups are separated by spaces.
QString TexteAgencement(const TypeAgencementPere &AAgencement) {
    QStringList l;
    for (const TypeDispositionFils &d : AAgencement)
        l.append(QStringLiteral("%1:%2/%3")
                     .arg(d.Numero)
                     .arg(d.PlaceRelative)
                     .arg(TextePeriode(d.Periode)));
    return l.join(u' ');
}

// Places run from 0 to FPlacesParCycle - 1, and FPlacesParCycle itself serves throughout as "no
// place". It is read once here, so an engine works with one grid size for its whole life.
TMoteurPlacementCours::TMoteurPlacementCours(TServicePlacementCoursDirect &AService,
                                             const TypeDateEffet &ADateEffet)
    : FService(AService), FDateEffet(ADateEffet),
      FPlacesParCycle(AService.BaseViVur()->ParametresGrille->GetPlacesParCycle()) {}

TMoteurPlacementCours::~TMoteurPlacementCours() = default;

// Reads a course and refuses a child whose father link is broken: the child named as its own
// father, a father that does not exist, or one that is not of the father kind. The later steps add
// the father's place to the child's and recurse from father to child, so they rely on this check.
TypeCours TMoteurPlacementCours::LireCoursSain(uint32_t ACours) const {
    const TXiCours &cours = *FService.BaseViVur()->XiCours;
    const TypeCours c = FService.LireCoursExistant(ACours);
    if (c.Parente == CoursFils) {
        const TypeCours *pere = cours.Get(c.NumeroCoursPere);
        if (c.NumeroCoursPere == ACours || !pere || pere->Parente != CoursPere)
            throw EReferenceInvalide(
                &cours, ACours, ChargerChaineRessourceTraduite(MoteurPlacementCours_RS_AccesCours));
    }
    return c;
}

TCardinalDynArray TMoteurPlacementCours::FilsDe(uint32_t APere) const {
    TCardinalDynArray fils = FService.BaseViVur()->XiCours->CoursFilsDe(APere);
    // The father must not stay in its own list: EcrirePose calls PoserCours on each number
    // returned and would recurse on the father without end.
    fils.removeAll(APere);
    return fils;
}

TypeDomaine TMoteurPlacementCours::DomaineDeFrequence(TypeGenrePeriode APeriode) const {
    return FService.BaseViVur()->ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(APeriode);
}

// The shortest duration that still covers the children, whose places are relative to the father.
// Children at 0 for 2 places and at 3 for 1 place give max(2, 4) = 4. Without children the answer
// is 1, and the sum is made in 64 bits so that a large place cannot wrap round.
uint32_t TMoteurPlacementCours::DureeMinimalePere(uint32_t ACours) const {
    const TXiCours &cours = *FService.BaseViVur()->XiCours;
    uint64_t fin = 1;
    for (uint32_t f : FilsDe(ACours))
        if (const TypeCours *c = cours.Get(f)) fin = std::max(fin, uint64_t(c->Place) + c->Duree);
    return uint32_t(std::min<uint64_t>(fin, UINT32_MAX));
}

// --- entries ---

TypeResultatPlacement TMoteurPlacementCours::PreparerPlacement(
    uint32_t ACours, uint32_t APlace, TypeGenrePeriode APeriode, TypeDomaine ADomaine,
    uint32_t ADuree, TypeDomaine ADomaineProtege, const TypeOptionsPlacementCours &AOptions) {
    TypeResultatPlacement r;
    const TypeCours c = LireCoursSain(ACours);
    TypeEtatCours etat = c.Etat;
    // A place on the grid makes the course Pose, which drops an Impose state unless
    // cConserverVerrou is given. With that option a course already placed keeps its state, while
    // an unplaced one still becomes Pose. A place outside the grid leaves the state as it was.
    if (APlace < FPlacesParCycle &&
        !(AOptions.Contient(cConserverVerrou) && EstPlaceMoteur(c.Etat)))
        etat = Pose;
    TypeOptionsPoseCours o;
    const auto si = [&](TypeOptionPlacementCours APublique, TypeOptionPoseCours AInterne) {
        if (AOptions.Contient(APublique)) o.Inclure(AInterne);
    };
    si(cReorganiserSiFilsVolatiles, opReorganiserFilsVolatiles);
    si(cRespecterPropFixe, opRespecterPropFixe);
    si(cConserverTousAmenagements, opConserverTousAmenagements);
    si(cConserverAnnulationsPlace, opConserverAnnulations);
    si(cEtudeAnnulationsGrossiere, opEtudeAnnulationsGrossiere);
    si(cAutoriserFairePlaceVerrouilles, opFairePlaceVerrouilles);
    si(cAutoriserFairePlaceHistorique, opFairePlaceHistoriques);
    // An extracted course stays extracted: the option can set the flag but not clear it.
    PoserCours({ACours, etat, AOptions.Contient(cExtraireCoursPlace) || c.EstExtrait, APlace,
                APeriode, ADomaine, ADuree, ADomaineProtege, o, FPlacesParCycle},
               r);
    return r;
}

// Moves one child within its father. The place is relative to the father and the child keeps its
// own state, so under an unplaced father an unplaced child stays so. Of the public options, the
// extraction and the two that widen the making of room are taken into account here.
TypeResultatPlacement TMoteurPlacementCours::PreparerPoseFils(
    uint32_t AFils, uint32_t APlaceRelative, TypeGenrePeriode APeriode, uint32_t ADuree,
    TypeDomaine ADomaine, TypeDomaine ADomaineProtege, const TypeOptionsPlacementCours &AOptions) {
    TypeResultatPlacement r;
    const TypeCours c = LireCoursSain(AFils);
    TypeOptionsPoseCours o;
    if (c.AlternanceAutomatique) o.Inclure(opAlternanceAutoFils);
    if (AOptions.Contient(cAutoriserFairePlaceVerrouilles)) o.Inclure(opFairePlaceVerrouilles);
    if (AOptions.Contient(cAutoriserFairePlaceHistorique)) o.Inclure(opFairePlaceHistoriques);
    PoserCours({AFils, c.Etat, AOptions.Contient(cExtraireCoursPlace) || c.EstExtrait,
                APlaceRelative, APeriode, ADomaine, ADuree, ADomaineProtege, o, FPlacesParCycle},
               r);
    return r;
}

TypeRefus TMoteurPlacementCours::PreparerDepose(uint32_t ACours, TypeDomaine ADomaine,
                                                TypeDomaine ADomaineProtege, bool AExtraire,
                                                bool AConserverAmenagements,
                                                bool AConserverAnnulations, bool AConserverMemos,
                                                bool AConserverSubstituts) {
    const TypeCours c = LireCoursSain(ACours);
    TypeOptionsPoseCours o;
    if (AConserverAmenagements) o.Inclure(opConserverTousAmenagements);
    if (AConserverAnnulations) o.Inclure(opConserverAnnulations);
    if (AConserverMemos) o.Inclure(opConserverMemos);
    if (AConserverSubstituts) o.Inclure(opConserverSubstituts);
    TypeResultatPlacement r;
    // The withdrawal is an ordinary pose with the state APoser and the no-place value. The
    // duration 0 is replaced in PoserCours by the course's own, and the period starts from the
    // present one. Only the refusal is handed back; the obstacle lists are for placements.
    PoserCours({ACours, APoser, AExtraire || c.EstExtrait, FPlacesParCycle, c.Periode, ADomaine, 0,
                ADomaineProtege, o, FPlacesParCycle},
               r);
    return r.Refus;
}

// --- one course ---

void TMoteurPlacementCours::PoserCours(TPose APose, TypeResultatPlacement &AResultat) {
    TBaseViVur &b = *FService.BaseViVur();
    TypeCours c = LireCoursSain(APose.Cours);
    if (APose.Duree == 0) APose.Duree = c.Duree;
    const TCoursEnTest enTest(APose.Cours);
    if (EstTracable(tcPoserCoursCourant))
        EcrireLigneTrace(QStringLiteral("<pose cours %1%2 état %3 place %4 semaine %5 durée %6>")
                             .arg(APose.Cours)
                             .arg(c.Parente == CoursFils
                                      ? QStringLiteral(" (père %1)").arg(c.NumeroCoursPere)
                                      : QString())
                             .arg(int(APose.Etat))
                             .arg(APose.Place)
                             .arg(TextePeriode(APose.Periode))
                             .arg(APose.Duree));
    const TPtr<IServiceSubstitut> substituts = FService.Substituts();
    // Held until the method returns by any path, and so across the poses of the children and the
    // withdrawal of the obstructing courses, which take the same lock again.
    TVerrouMajAnnulations verrouMaj(substituts);

    // A child that follows its father receives the father's pose but keeps its own extraction flag
    // and relative place. When the father goes on both fortnights the child also keeps its own
    // period: a child on A stays on A, and one on Q becomes AB. When the father goes on a single
    // fortnight the child takes that one.
    if (APose.Options.Contient(opPoseFilsDuPere)) {
        APose.Extraire = c.EstExtrait;
        APose.Place = c.Place;
        if (APose.Periode == TypeGenrePeriode::SemaineAB)
            APose.Periode =
                c.Periode == TypeGenrePeriode::SemaineQ ? TypeGenrePeriode::SemaineAB : c.Periode;
    }
    // A fortnight also takes the weeks of the other fortnight it does not hold yet, so that
    // the split below keeps them with the course.
    if (APose.Periode == TypeGenrePeriode::SemaineA ||
        APose.Periode == TypeGenrePeriode::SemaineB) {
        const TypeGenrePeriode autre = APose.Periode == TypeGenrePeriode::SemaineA
                                           ? TypeGenrePeriode::SemaineB
                                           : TypeGenrePeriode::SemaineA;
        // Say the calendar has weeks 1 to 4, with 1 and 3 in A and 2 and 4 in B. A pose on A for
        // weeks 1 and 3 becomes 1 to 4 if the course is placed nowhere. If it is already placed on
        // week 2, only week 4 is added, and week 2 remains outside and is split off.
        APose.Domaine =
            APose.Domaine +
            ((FService.DomaineCalendrierDuCours(APose.Cours) * DomaineDeFrequence(autre)) -
             c.DomaineCours);
    }
    APose.Domaine =
        b.RequetesDomaines->DomaineDePeriodesCalendrier(APose.Domaine, c.NumeroCalendrier);

    const bool placer = EstPlaceMoteur(APose.Etat);
    // A withdrawal needs something to withdraw: a placed course, or a child sent to the no-place
    // value. The second case lets the children follow their father even when their own state is
    // not a placed one.
    const bool retrait = !placer && (EstPlaceMoteur(c.Etat) ||
                                     (c.Parente == CoursFils && APose.Place >= FPlacesParCycle));
    TypeDomaine aFractionner;
    // A simple course unplaced before and after has no placed weeks to compare. It returns when
    // state, duration and period are unchanged; otherwise the requested weeks go to the split
    // without being cut to its potential.
    if (!placer && !EstPlaceMoteur(c.Etat) && c.Parente == CoursSimple) {
        if (c.Etat == APose.Etat && c.Duree == APose.Duree && c.Periode == APose.Periode) return;
        aFractionner = APose.Domaine;
    } else {
        aFractionner = APose.Domaine * c.DomainePotentiel;
        // A placement can use any potential week, a withdrawal just the weeks now placed. With
        // potential weeks 1 to 10, placed on 1 to 4, and a request for 3 to 6, a placement works
        // on 3 to 6 and a withdrawal on 3 and 4.
        APose.Domaine = APose.Domaine * (retrait ? c.DomaineCours : c.DomainePotentiel);
        // No week left normally means nothing to do. The exception is the withdrawal of a course
        // in a placed state that has no placed week and no potential week in its period: its state
        // still has to be written.
        if (APose.Domaine.EstVide() &&
            !(retrait && c.DomaineCours.EstVide() &&
              (c.DomainePotentiel * DomaineDeFrequence(c.Periode)).EstVide()))
            return;
    }

    TServiceCoursDirect &coursDirect = FService.CoursDirect();
    // Children are not split on their own.
    if (c.Parente != CoursFils) {
        const TypeDomaine d =
            b.RequetesDomaines->DomaineDePeriodesCalendrier(aFractionner, c.NumeroCalendrier);
        // The split is needed when the course has potential weeks outside the requested ones. With
        // potential weeks 1 to 10 and a pose on 1 to 5, this number keeps 1 to 5 and the new
        // course takes the rest. A full domain, or one that covers the whole potential, leaves the
        // course in one piece.
        if (!(d == DomainePlein) && !(c.DomainePotentiel <= d)) {
            uint32_t cree = 0;
            const TypeRefus refus = coursDirect.Fractionner(
                APose.Cours, d,
                APose.Options.Contient(opRespecterPropFixe) ? cModeAutomatique : cModeManuel, true,
                false, cree);
            AResultat.NumeroFractionne = cree;
            AResultat.Refus = refus;
            if (!refus.EstVide()) return;
            // The split has changed the row, so the copy read at the start no longer gives the
            // right weeks.
            c = LireCoursSain(APose.Cours);
        }
    }

    // History is recorded before any row of this pose is written, while the course still shows its
    // former state.
    if (retrait)
        FService.HistoriserStd(APose.Cours, FDateEffet);
    else {
        // The history takes an absolute place: a child at relative place 2 under a father at 12 is
        // recorded at 14. The sum is made in 64 bits and capped at the no-place value, which also
        // covers a father that has no place.
        uint64_t p = APose.Place;
        if (c.Parente == CoursFils) p += b.XiCours->GetExistant(c.NumeroCoursPere).Place;
        FService.HistoriserStdPlace(APose.Cours, uint32_t(std::min<uint64_t>(p, FPlacesParCycle)),
                                    FDateEffet);
    }
    FService.SignalerChangement();

    {
        TCardinalDynArray aCompacter;
        // A child is not named for compaction.
        if (c.Parente != CoursFils) aCompacter.append(APose.Cours);
        TVerrouCompactage verrouCompactage(coursDirect, aCompacter);
        if (placer) {
            // A child placed along with its father skips this step: the father's own pass has
            // already made room for the whole. A refusal leaves before the pose is written, and
            // the destructors release both locks.
            if (!APose.Options.Contient(opPoseFilsDuPere) &&
                !FairePlaceCoursCourant(c, APose, AResultat))
                return;
            // A course that is already placed is first taken off the weeks it holds among those
            // requested, then put at its new place. opRetraitAvantRepose tells EcrirePose that
            // this is half of a move, so that memos and making-room cancellations survive it.
            if (EstPlaceMoteur(c.Etat)) {
                TPose retire = APose;
                retire.Etat = APoser;
                retire.Place = FPlacesParCycle;
                retire.Domaine = APose.Domaine * c.DomaineCours;
                retire.Options.Inclure(opRetraitAvantRepose);
                EcrirePose(retire, AResultat);
            }
            // Applied after the withdrawal, so that the children have their relative places before
            // EcrirePose goes through them. If the making of room has already computed the
            // dispositions of this father, they are used again.
            if (APose.Options.Contient(opReorganiserFilsVolatiles) && c.Parente == CoursPere &&
                c.CoursFilsVolatiles)
                ArrangerFilsVolatiles(APose.Cours, APose.Periode, APose.Place, APose.Domaine,
                                      APose.Options.Contient(opRespecterPropFixe));
        }
        EcrirePose(APose, AResultat);

        // After a placement by hand, the weeks in which a resource of the course is absent are
        // cancelled, one call per absence with its own weeks. A father is left out because each of
        // its children comes through here in its own pass.
        if (placer && c.Parente != CoursPere && !APose.Options.Contient(opRespecterPropFixe)) {
            TDomaineParCardinal absences;
            if (b.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(
                    APose.Cours, b.XiCours->GetPlaceEtDuree(APose.Cours), &absences)) {
                const TPtr<IServiceSubstitut> s = AccesServiceSubstitut(b);
                for (const auto &[absence, semaines] : absences)
                    s->AnnulerCours(APose.Cours, semaines, cacAbsence, absence,
                                    {cCreerSubstitutsAutomatiquesSiAbsence,
                                     cInterdireAnnulationSousJoursFeries,
                                     cAutoriserAnnulerCoursPere});
            }
        }
        // Labels on the treated weeks are dropped unless the course is cancelled there. A course
        // withdrawn just to be placed again keeps them until the second half; the option arrives
        // here through the children of a father being moved.
        if (!APose.Options.Contient(opConserverAnnulations) &&
            !APose.Options.Contient(opRetraitAvantRepose) &&
            !b.XiRelationCoursEtiquette->DeCoursSurDomaine(APose.Cours, APose.Domaine).isEmpty())
            DonnerService<IServiceRelationCoursEtiquette>(b)->SupprimerSiCoursNonAnnule(
                APose.Cours, APose.Domaine);
        // Released before the update of the cancellations below, so that the compaction comes
        // first. On the earlier return the destructor does it.
        verrouCompactage.Liberer();
    }
    if (substituts) substituts->MettreAJourAnnulationsPourFairePlace(APose.Domaine);
}

// Writes one pose without checking for obstacles, then goes down to the children if the course is
// a father. PoserCours must have settled the duration and the weeks before.
void TMoteurPlacementCours::EcrirePose(TPose APose, TypeResultatPlacement &AResultat) {
    TBaseViVur &b = *FService.BaseViVur();
    TypeCours c = LireCoursSain(APose.Cours);
    // A child's place is relative and keeps its meaning while the father is off the grid, so an
    // unplaced child retains it instead of the no-place value.
    if (c.Parente == CoursFils && APose.Place >= FPlacesParCycle) APose.Place = c.Place;
    const bool placer = EstPlaceMoteur(APose.Etat);
    if (c.Parente != CoursFils) {
        // An unplaced course no longer belongs to one fortnight: A or B goes back to Q, while AB
        // is kept.
        if (!placer && APose.Periode != TypeGenrePeriode::SemaineAB)
            APose.Periode = TypeGenrePeriode::SemaineQ;
        if (APose.Periode != TypeGenrePeriode::SemaineAB && c.AlternanceAutomatique)
            APose.Options.Inclure(opAlternanceAutoCours);
    }
    // The occupation cache only marks the course's resources stale: over every week, the
    // placed weeks of the course before or after.
    TypeDomaine places;
    // The place from which the children's absolute places are worked out. For a withdrawal it is
    // the place before the write, since the row will hold the no-place value afterwards.
    uint32_t placeDeReference;
    if (placer) {
        places = APose.Domaine * c.DomainePotentiel * DomaineDeFrequence(APose.Periode);
        placeDeReference = APose.Place;
    } else
        placeDeReference = c.Place;
    // A withdrawal invalidates before the write, while the course still holds its weeks; a
    // placement does it after the write, once the new weeks are in the row.
    if (!placer)
        b.RequetesCacheRessourceOccupation->InvaliderRessourcesDuCours(APose.Cours,
                                                                       {eIROC_DureePlacee});

    uint32_t placeAbsolue = APose.Place;
    const auto ecrire = [&] {
        // Read again at the moment of writing: for a withdrawn father this runs after the
        // children's passes, which may have changed the row.
        TypeCours n = FService.LireCoursExistant(APose.Cours);
        n.EstExtrait = APose.Extraire;
        // The last known place is remembered when a normal course is placed and left alone by a
        // withdrawal, so it outlasts the time off the grid. Being placed also ends any waiting
        // place.
        if (n.StatutCours == EnseignementNormal && n.Parente != CoursFils && placer) {
            n.DernierePlaceConnue = APose.Place;
            n.PlaceMiseEnAttente = TXiCours::PlaceAucune;
        }
        n.Etat = APose.Etat;
        n.Place = APose.Place;
        n.Duree = APose.Duree;
        n.Periode = APose.Periode;
        // Empty for a withdrawal, because places is filled in only when placing.
        n.DomaineCours = places;
        n.RaisonEchec = Indetermine;
        // A single fortnight is added to the choice already there, AB sets both, and Q leaves the
        // choice as it was. A course that had S1 and is placed on B therefore ends with S1 and S2.
        switch (APose.Periode) {
        case TypeGenrePeriode::SemaineA: n.ChoixSemaine.Inclure(S1); break;
        case TypeGenrePeriode::SemaineB: n.ChoixSemaine.Inclure(S2); break;
        case TypeGenrePeriode::SemaineAB: n.ChoixSemaine = TypeChoixSemaine{S1, S2}; break;
        default: break;
        }
        // Computed last, because the query receives the record with its new place, period and
        // weeks.
        if ((n.Parente == CoursFils && APose.Options.Contient(opAlternanceAutoFils)) ||
            (n.Parente != CoursFils && APose.Options.Contient(opAlternanceAutoCours)))
            n.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(n);
        FService.DoModifierCours(APose.Cours, n);
        if (APose.Options.Contient(opConserverTousAmenagements)) return;
        const bool garderAnnulations = APose.Options.Contient(opConserverAnnulations);
        const bool garderMemos = APose.Options.Contient(opConserverMemos) ||
                                 APose.Options.Contient(opRetraitAvantRepose);
        // Making-room cancellations also survive a plain placement; a final withdrawal lets them
        // go unless all cancellations are kept.
        const bool garderPourFairePlace = APose.Options.Contient(opRetraitAvantRepose) || placer;
        const bool garderSubstituts = APose.Options.Contient(opConserverSubstituts);
        // The arrangements are examined on every week that is not protected, not just on the weeks
        // of this pose.
        const TypeDomaine concerne = DomainePlein - APose.Proteges;
        // The arrangements service is reached only for a course that has some on the weeks.
        bool amenagements = false;
        // A cancellation counts unless it is of the making-room cause and that cause is being
        // kept; one that counts is enough to call the service.
        if (!garderAnnulations)
            for (uint32_t a :
                 b.XiAnnulationCours->AnnulationsDuCoursSurDomaine(APose.Cours, concerne))
                amenagements = amenagements ||
                               !(garderPourFairePlace &&
                                 b.XiAnnulationCours->EstAnnulationDeCause(a, cacPourFairePlace));
        if (!garderMemos && !b.XiMemoCours->MemosDeCoursSurDomaine(APose.Cours, concerne).IsEmpty())
            amenagements = true;
        if (!garderSubstituts)
            for (uint32_t r : b.XiRelationCoursSubstitut->RelationsDuCoursNormal(APose.Cours))
                amenagements = amenagements ||
                               !(b.XiRelationCoursSubstitut->GetDomaine(r) * concerne).EstVide();
        if (amenagements)
            DonnerService<IServiceSubstitutDirect>(b)->SupprimerAmenagementsAuCycle(
                APose.Cours, garderAnnulations, garderMemos, garderPourFairePlace, garderSubstituts,
                concerne);
    };

    // While a child is being placed, PoserCours reads the father's place for the history, so the
    // father's row must already hold the new one.
    if (c.Parente == CoursPere) {
        // A father is written before its children when placed, after them when unplaced.
        if (placer) ecrire();
        for (uint32_t f : FilsDe(APose.Cours)) {
            TPose fils = APose;
            fils.Cours = f;
            // Zero makes PoserCours take the child's own duration instead of the father's.
            fils.Duree = 0;
            fils.Options.Inclure(opReorganiserFilsVolatiles);
            fils.Options.Inclure(opPoseFilsDuPere);
            fils.PlaceReference = placeDeReference;
            PoserCours(fils, AResultat);
        }
        if (!placer) ecrire();
    } else {
        ecrire();
        if (c.Parente == CoursFils) {
            // 64 bits: a father at the no-place value must not wrap round.
            const uint64_t reference = APose.Options.Contient(opPoseFilsDuPere)
                                           ? APose.PlaceReference
                                           : b.XiCours->GetExistant(c.NumeroCoursPere).Place;
            // Relative place 2 under a reference of 12 gives 14. If the father has no place the
            // sum passes the end of the grid and is brought back to FPlacesParCycle. During a
            // father's withdrawal the reference is its former place, so the violations are updated
            // where the child was.
            placeAbsolue = uint32_t(
                std::min<uint64_t>(uint64_t(placeDeReference) + reference, FPlacesParCycle));
        }
        if (placer)
            b.RequetesCacheRessourceOccupation->InvaliderRessourcesDuCours(APose.Cours,
                                                                           {eIROC_DureePlacee});
    }
    // Runs for the father as well as for each child, after the rows are written. The relaxed
    // values are built at the first need and then shared by all the later poses of this engine.
    TGestionViolationsBase *violations = GestionViolationsBase(b);
    if (violations && violations->GestionActive()) {
        if (!FValeursAssouplies) FValeursAssouplies = std::make_unique<TValeursPlacesAssouplies>(b);
        violations->MajViolationsCoursNumero(
            APose.Cours, APose.Domaine, *FValeursAssouplies, placeAbsolue,
            APose.Options.Contient(opRespecterPropFixe) ? cModeAutomatique : cModeManuel,
            APose.Options.Contient(opPoseFilsDuPere));
    }
}

// --- making room ---

bool TMoteurPlacementCours::FairePlaceCoursCourant(const TypeCours &ACours, const TPose &APose,
                                                   TypeResultatPlacement &AResultat) {
    TBaseViVur &b = *FService.BaseViVur();
    if (!b.XiCours->Get(APose.Cours) || APose.Periode == TypeGenrePeriode::SemaineQ) return true;
    TypeDomaine d = APose.Domaine;
    if (!APose.Options.Contient(opRespecterPropFixe))
        d = b.RequetesDomaines->DomaineDePeriodesCalendrier(d, ACours.NumeroCalendrier);
    TypePlaceEtDuree e;
    e.Place = APose.Place;
    e.Duree = APose.Duree;
    e.Periode = APose.Periode;
    // The weeks of the other fortnight, which PoserCours may have added for the split, are taken
    // out again here so that nothing is removed on them.
    e.Domaine = d * DomaineDeFrequence(APose.Periode);

    // The analysis must see the children where they will be, so the father is taken off its old
    // place and its children are arranged for the new one before the search starts.
    if (ACours.Parente == CoursPere && ACours.CoursFilsVolatiles &&
        APose.Options.Contient(opReorganiserFilsVolatiles)) {
        if (EstPlaceMoteur(ACours.Etat)) DeposerCoursGenant(APose.Cours, d, false, false);
        ArrangerFilsVolatiles(APose.Cours, APose.Periode, APose.Place, d,
                              APose.Options.Contient(opRespecterPropFixe));
    }

    // Obstacles that end the search with a refusal. Locked and historical courses join them unless
    // the caller's options allow those to be moved.
    TypeObstaclesSuperposition arret{rasGenantsClotures, rasGenantsCollectifs, rasGenantsFreres,
                                     rasGenantsAvecResiduIllicite, rasHorsGrille};
    if (!APose.Options.Contient(opFairePlaceVerrouilles))
        arret.Inclure(rasGenantsVerrouillesRouges);
    if (!APose.Options.Contient(opFairePlaceHistoriques))
        arret.Inclure(rasGenantsSimplesDontHistoriques);

    TypeObstaclesSuperposition trouves;
    TCardinalDynArray genants;
    bool possible;
    {
        TAnalyseurSuperposition analyseur(b, FDateEffet, cAnalyseAvecSubstitutsTavAnnuel,
                                          APose.Options.Contient(opEtudeAnnulationsGrossiere)
                                              ? cAnnulationsModeReentrant
                                              : cAnnulationsModeNormal);
        TypePlaceEtDuree analyse = e;
        if (ACours.Parente == CoursFils) {
            // The child is analysed at its new place and duration, written for the analysis
            // only and given back on every way out.
            const TypeCours pere = b.XiCours->GetExistant(ACours.NumeroCoursPere);
            analyseur.PereEnPersonnalisation = ACours.NumeroCoursPere;
            // The child's place becomes absolute only under a placed father: 2 under a father at
            // 12 is analysed at 14. Under an unplaced father it stays relative.
            if (EstPlaceMoteur(pere.Etat))
                analyse.Place =
                    uint32_t(std::min<uint64_t>(uint64_t(e.Place) + pere.Place, FPlacesParCycle));
            struct TRestauration {
                TServicePlacementCoursDirect &S;
                uint32_t N;
                TypeCours Avant;
                ~TRestauration() {
                    // The row is read again so that only the place and duration go back to their
                    // former values and any other change made meanwhile stays.
                    TypeCours r = S.LireCoursExistant(N);
                    r.Place = Avant.Place;
                    r.Duree = Avant.Duree;
                    S.DoModifierCoursLocal(N, r);
                }
            } restauration{FService, APose.Cours, FService.LireCoursExistant(APose.Cours)};
            TypeCours temporaire = restauration.Avant;
            temporaire.Place = APose.Place;
            temporaire.Duree = APose.Duree;
            FService.DoModifierCoursLocal(APose.Cours, temporaire);
            trouves = analyseur.ChercherGenants(APose.Cours, analyse, arret);
        } else
            trouves = analyseur.ChercherGenants(APose.Cours, analyse, arret);
        // Obstacles outside the stopping set do not prevent the pose: they are the courses that
        // the loop below removes.
        possible = (trouves * arret).EstVide();
        if (possible) {
            genants = analyseur.GetListeGenantsSimples();
            // A refusal already in the result keeps its own list of courses. Otherwise this list
            // replaces the one left by an earlier pass.
            if (!AResultat.EstUnRefus()) AResultat.CousinsGenants = genants;
        }
    }
    if (EstTracable(tcPoserCoursCourant) && !trouves.EstVide()) {
        EcrireLigneTrace(
            QStringLiteral("Analyse superposition : ") +
            TAnalyseurSuperposition::StrObstaclesSuperposition(trouves) +
            (possible ? QString() : QStringLiteral(" (partiel car condition arrêt rencontrée)")));
        if (!possible) EcrireLigneTrace(QStringLiteral("===> FairePlaceCoursCourant refusé"));
        for (uint32_t g : genants)
            EcrireLigneTrace(QStringLiteral("===> déposer %1 sur %2").arg(g).arg(e.Domaine.Valeur));
    }
    if (!possible) {
        AResultat.ConditionsBloquantes = AResultat.ConditionsBloquantes + trouves;
        return false;
    }

    const TCardinalDynArray avant = AResultat.CousinsGenants;
    const bool verrouilles = APose.Options.Contient(opFairePlaceVerrouilles);
    const bool automatique = APose.Options.Contient(opRespecterPropFixe);
    // At least 1, because the place is divided by it below to find the day.
    const uint32_t parJour = std::max(b.ParametresGrille->GetPlacesParJour(), 1u);
    for (uint32_t g : genants) {
        // Handling one course can delete others in the list, so each is looked up again before
        // use.
        const TypeCours *genant = b.XiCours->Get(g);
        if (!genant) continue;
        if (genant->StatutCours == EnseignementNormal) {
            // A normal course leaves as a whole: if the obstacle is a child, its father is
            // withdrawn.
            VirerCoursGenant(genant->Parente == CoursFils ? genant->NumeroCoursPere : g,
                             APose.Cours, e.Domaine, verrouilles, automatique);
        } else if (APose.Options.Contient(opConserverTousAmenagements)) {
            // When all arrangements are to be kept, the other course stays and the course being
            // placed gives way: it is cancelled on the weeks they share. For a father the
            // cancellation is made child by child.
            const TypeDomaine annule = e.Domaine * genant->DomaineCours;
            const TPtr<IServiceSubstitut> s = AccesServiceSubstitut(b);
            TCardinalDynArray annules = FilsDe(APose.Cours);
            if (ACours.Parente != CoursPere) annules = {APose.Cours};
            for (uint32_t a : annules) s->AnnulerCours(a, annule, cacPourFairePlace, 0, {});
        } else {
            // The weeks still open for that day from the effective date, within those of the pose.
            // The day is the place divided by the places per day: with 10 per day, place 25 falls
            // on day 2.
            const TypeDomaine concerne = b.RequetesCours->DomaineDuJourEntreDates(
                                             FDateEffet, int32_t(APose.Place / parJour)) *
                                         ACours.DomainePotentiel * e.Domaine;
            if (genant->StatutCours == EnseignementHistorique) {
                // The weeks of a historical course are treated in two ways: those on which it took
                // place are deleted, and those already cancelled are kept and cancelled for the
                // making of room. If it was cancelled on week 3 out of 1 to 4, then 1, 2 and 4 are
                // deleted and 3 is cancelled.
                const TypeDomaine nonAssure = b.RequetesSubstituts->DomaineCoursNonAssure(
                    g, concerne, ToutesCausesAnnulation);
                DonnerService<IServiceCoursHistorique>(b)->Supprimer(g, concerne - nonAssure,
                                                                     APose.Cours, true);
                // The deletion just made may have removed the whole course, so its existence is
                // tested before cancelling.
                if (!nonAssure.EstVide() && b.XiCours->Get(g))
                    AccesServiceSubstitut(b)->AnnulerCours(g, nonAssure, cacPourFairePlace, 0,
                                                           {cForcerCyclesVerrouillees});
            } else
                AccesServiceSubstitut(b)->EnleverDomaineSubstitutMemeVerrouille(g, concerne,
                                                                                APose.Cours);
        }
    }
    TCardinalDynArray restants;
    for (uint32_t g : AResultat.CousinsGenants)
        if (b.XiCours->Get(g)) restants.append(g);
    // The obstacles are reported when no obstructing course was listed or when some of them still
    // exist. If each one listed has disappeared, nothing is left to report. A normal course that
    // was merely withdrawn still exists and stays in the list.
    if (avant.isEmpty() || !restants.isEmpty())
        AResultat.ConditionsBloquantes = AResultat.ConditionsBloquantes + trouves;
    AResultat.CousinsGenants = restants;
    return true;
}

// Takes a normal course out of the way on the given weeks. Two children of one father in the list
// bring that father here twice; once it has been withdrawn, the second call finds it unplaced and
// returns.
void TMoteurPlacementCours::VirerCoursGenant(uint32_t AGenant, uint32_t, TypeDomaine ADomaine,
                                             bool AVerrouilles, bool AAutomatique) {
    TBaseViVur &b = *FService.BaseViVur();
    const TypeCours *g = b.XiCours->Get(AGenant);
    if (!g || g->Parente == CoursFils || !EstPlaceMoteur(g->Etat)) return;
    // By hand with locked courses allowed, the weeks depend on the calendar alone. In the other
    // cases DomaineDuCoursPourCalcul chooses them from the course itself.
    const TypeDomaine semaines =
        AVerrouilles && !AAutomatique
            ? b.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, g->NumeroCalendrier)
            : b.RequetesCours->DomaineDuCoursPourCalcul(AGenant, ADomaine, AAutomatique, true);
    // Done before the withdrawal and for moves by hand only; a course that already has the bit is
    // not written again.
    if (!AAutomatique && (g->Familles & 0x80) == 0) {
        TypeCours marque = *g;
        marque.Familles |= 0x80;
        FService.DoModifierCours(AGenant, marque);
    }
    DeposerCoursGenant(AGenant, semaines, AVerrouilles, AAutomatique);
}

void TMoteurPlacementCours::DeposerCoursGenant(uint32_t ACours, TypeDomaine ADomaine,
                                               bool AVerrouilles, bool AAutomatique) {
    TBaseViVur &b = *FService.BaseViVur();
    const TypeCours c = LireCoursSain(ACours);
    // A child goes back through the engine with its relative place unchanged, without options and
    // without protected weeks. In automatic mode it also becomes extracted. The local result is
    // dropped, so the caller's lists do not change.
    if (c.Parente == CoursFils) {
        TypeResultatPlacement r;
        PoserCours({ACours,
                    APoser,
                    c.EstExtrait || AAutomatique,
                    c.Place,
                    c.Periode,
                    ADomaine,
                    0,
                    TypeDomaine(),
                    {},
                    FPlacesParCycle},
                   r);
        return;
    }
    // Withdrawing locked courses is allowed in every case, because the caller has already decided
    // whether this one may move. AVerrouilles goes further and adds cVirerVerrouJaune.
    TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles};
    if (AAutomatique) options.Inclure(cExtraireCoursDepose);
    if (AVerrouilles) options.Inclure(cVirerVerrouJaune);
    // Through the course facade when the base has one; its refusals are not used.
    if (EssayerDonnerService(b, IServiceCours::IID)) {
        DonnerService<IServiceCours>(b)->DeposerCours(FDateEffet, ACours, ADomaine, options);
        return;
    }
    // Without the facade the placement service is called directly, with the cancellation refresh
    // and the compaction held around the call. The empty list means that the release names no
    // course to compact.
    TVerrouMajAnnulations verrouMaj(FService.Substituts());
    TVerrouCompactage verrouCompactage(FService.CoursDirect(), {});
    const uint32_t un[] = {ACours};
    FService.Deposer(FDateEffet, un, ADomaine, TypeDomaine(), options);
}

// --- volatile children ---

void TMoteurPlacementCours::ArrangerFilsVolatiles(uint32_t APere, TypeGenrePeriode APeriode,
                                                  uint32_t APlace, TypeDomaine ADomaine,
                                                  bool AAutomatique) {
    // The calculation covers the father for all places, so it is done once per father. Place and
    // period just select an arrangement from it, and trying another place does not start it again.
    if (FDispositions.NumeroPere != APere)
        FDispositions = AccesAgencementsFilsVolatiles(*FService.BaseViVur())
                            ->CalculerMeilleuresDispositionsFilsVolatiles(FDateEffet, APere,
                                                                          ADomaine, AAutomatique);
    DisposerLesFilsDeLaMeilleureFacon(APeriode, APlace);
}

void TMoteurPlacementCours::DisposerLesFilsDeLaMeilleureFacon(TypeGenrePeriode APeriode,
                                                              uint32_t APlace) {
    const TypeAgencementPere agencement =
        FDispositions.GetAgencement(APlace, APeriode == TypeGenrePeriode::SemaineB);
    if (EstTracable(tcEvaluationAppel))
        EcrireLigneTrace(QStringLiteral("DisposerLesFilsDeLaMeilleureFacon cours %1, meilleur "
                                        "disposition \"%2\"")
                             .arg(FDispositions.NumeroPere)
                             .arg(TexteAgencement(agencement)));
    AccesAgencementsFilsVolatiles(*FService.BaseViVur())
        ->AppliquerAgencementPere(FDateEffet, FDispositions.NumeroPere, agencement);
}
