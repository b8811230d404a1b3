/*
 * Gathers what is needed to judge the places of a class council within its session: the session's
 * grid, the resources the council's course involves, and for each of them the other courses and
 * councils that may clash with it, held as cousinages. The master context turns places into days,
 * slots and weeks. The evaluation context lists its resources once, in its constructor, and
 * CompleterCousinages then rebuilds all the links from the relations and convocations in the base.
 * Resources, evaluated resources and links live in block allocators and are destroyed by hand,
 * while repeated lookups of resources and occurrences go through caches.
 */
#include "calc/conseils/ContexteConseil.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/requetes/RequetesSubstituts.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/Path.h"
#include "data/tables/coeur/CustomXi.h"

#include <new>

TAV_RESSOURCE(ContexteConseil, RS_SessionSansHoraire,
              "Session conseil sans place par jour : aucune grille à évaluer")

namespace EvaluationConseils {

namespace {

// The largest 32-bit value. EstPlaceDeSession refuses it, since no number of places can exceed it,
// so DomaineDeLaPlace gives it an empty domain.
constexpr uint32_t KPlaceAucune = 4294967295u;
// Objects a block of the context's allocators.
constexpr uint32_t KParBloc = 50;

TypeGrille GrilleDeSession(const TypeSessionConseil &ASession) {
    return TypeGrille{int32_t(ASession.JoursDansSession), int32_t(ASession.DureeParJour)};
}

// Checks the session before a grid is made from it. DureeParJour is the divisor in PlaceEnCoord,
// EstPlaceDeSession and DomaineDeLaPlace, so a zero must be stopped here.
const TypeSessionConseil &SessionExistante(TBaseViVur &ABase, uint32_t ASession) {
    const TypeSessionConseil *s = ABase.XiSessionConseil->Get(ASession);
    if (!s) throw EExceptionArticleInexistant(ABase.XiSessionConseil, ASession);
    if (s->DureeParJour == 0)
        throw EArgumentException(
            ChargerChaineRessourceTraduite(ContexteConseil_RS_SessionSansHoraire));
    return *s;
}

// Used to tell ordinary teaching, which can occupy people, from the other course statuses; a class
// council is handled apart.
bool EstStatutEnseignement(TypeStatutCours AStatut) {
    return AStatut == EnseignementNormal || AStatut == EnseignementRemplacement ||
           AStatut == EnseignementHistorique;
}

bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// The objects are built by placement new in the allocator's memory, so plain delete cannot be
// used: the destructor is called first, then the memory goes back. AAllocateur must be the one the
// object came from.
template <class T> void Detruire(TAllocateurParBloc &AAllocateur, T *AObjet) {
    AObjet->~T();
    AAllocateur.Liberer(AObjet);
}

} // namespace

// --- TContexteMasterConseil ---

TContexteMasterConseil::TContexteMasterConseil(TBaseViVur &ABase, uint32_t ASession,
                                               TypeOptionsContrainteConseil AOptions)
    : TContexteMaster(GrilleDeSession(SessionExistante(ABase, ASession)),
                      ABase.RequetesDomaineSessionConseil->DomaineDeLaSession(ASession)),
      FBase(ABase), FSession(ASession), FEnregistrement(*ABase.XiSessionConseil->Get(ASession)) {
    // The base initialiser has already passed through SessionExistante, so the session is known to
    // exist by the time the record is copied into FEnregistrement.
    Options = AOptions.Contient(oeAvecValeursPlaces) ? 1 : 0;
}

// With 8 places a day, place 17 is day 2, slot 1, both counted from 0. No bounds are checked here.
TypeCoordGrille TContexteMasterConseil::PlaceEnCoord(uint32_t APlace) const {
    const uint32_t d = FEnregistrement.DureeParJour;
    return {int32_t(APlace / d), int32_t(APlace % d)};
}

// Both limits are needed, because the number of places is stored apart from the number of days.
// With 8 places a day, 3 days and 26 places, place 25 passes the first test but falls on day 3,
// past the last day, 2.
bool TContexteMasterConseil::EstPlaceDeSession(uint32_t APlace) const {
    return APlace < FEnregistrement.PlacesDansSession &&
           APlace / FEnregistrement.DureeParJour < FEnregistrement.JoursDansSession;
}

// APlace is written in both outcomes, KPlaceAucune on failure. A course placed outside the session
// counts as not placed, just like one whose state is neither Impose nor Pose.
bool TContexteMasterConseil::GetPlace(const TypeCours &ACours, uint32_t &APlace) const {
    if (EstPlace(ACours.Etat) && EstPlaceDeSession(ACours.Place)) {
        APlace = ACours.Place;
        return true;
    }
    APlace = KPlaceAucune;
    return false;
}

// Gives the week that holds the place, remembered per day: all the places of a day share the
// answer of the first one asked.
TypeDomaine TContexteMasterConseil::DomaineDeLaPlace(uint32_t APlace) const {
    if (!EstPlaceDeSession(APlace)) return {};
    const uint32_t jour = APlace / FEnregistrement.DureeParJour;
    if (FSemainesParJour.empty()) FSemainesParJour.resize(FEnregistrement.JoursDansSession);
    TypeDomaine &r = FSemainesParJour[jour];
    // An empty domain doubles as the mark for a day not asked yet, so a day for which no week is
    // found is looked up again at each call.
    if (r.EstVide()) {
        const int32_t s = FBase.RequetesPlacesSessionConseil->SemaineDeLaPlace(APlace, FSession);
        if (s > 0) r.AjouterCycle(uint32_t(s));
    }
    return r;
}

// --- TContexteEvalConseil ---

TContexteEvalConseil::TContexteEvalConseil(std::unique_ptr<TContexteMasterConseil> AMaster,
                                           uint32_t ACours, uint32_t ADuree)
    : TContexteEval(std::move(AMaster), ACours, ADuree),
      FAllocateurRessources(sizeof(TRessourceConseil), KParBloc),
      FAllocateurCousinages(sizeof(TCousinageConseil), KParBloc),
      FAllocateurRessourcesEvaluees(sizeof(TRessourceEvalueeConseil), KParBloc) {
    FCours = BaseXi().XiCours->GetExistant(ACours);
    // Relies on the allocators, which the initialiser list has set up, and on Numero, set by the
    // base class.
    ConstruireRessourcesEvaluees();
}

// Undoes the construction in reverse: links were given pointers to evaluated resources and
// resources, and evaluated resources were initialised from resources. The allocators are members,
// so they outlive this body.
TContexteEvalConseil::~TContexteEvalConseil() {
    LibererCousinages();
    for (TRessourceEvalueeConseil *r : FRessourcesEvaluees)
        Detruire(FAllocateurRessourcesEvaluees, r);
    for (auto &[cle, r] : FRessources) Detruire(FAllocateurRessources, r);
}

std::vector<TRessourceEvaluee *> TContexteEvalConseil::RessourcesEvaluees() const {
    return {FRessourcesEvaluees.begin(), FRessourcesEvaluees.end()};
}

// Returns the one object standing for this genre and number, creating it at first use; it belongs
// to the context. The last one returned is tested first, which spares the map lookup when the same
// resource is asked several times in a row.
TRessourceConseil *TContexteEvalConseil::GetRessource(TypeGenreRessourceEx AGenre,
                                                      uint32_t ANumero) {
    if (FDerniereRessource && FDerniereRessource->GenreEx() == AGenre &&
        FDerniereRessource->Numero() == ANumero)
        return FDerniereRessource;
    // The lookup inserts a null entry for a new key, and r refers to that entry, so the assignment
    // below also stores the new object in the map.
    TRessourceConseil *&r = FRessources[{AGenre, ANumero}];
    if (!r) {
        r = ::new (FAllocateurRessources.Allouer()) TRessourceConseil;
        r->Initialiser(AGenre, ANumero);
    }
    FDerniereRessource = r;
    return r;
}

TRessourceEvalueeConseil *TContexteEvalConseil::AjouterRessourceEvaluee(TypeGenreRessourceEx AGenre,
                                                                        uint32_t ANumero,
                                                                        bool AObligatoire) {
    auto *r = ::new (FAllocateurRessourcesEvaluees.Allouer()) TRessourceEvalueeConseil;
    r->Initialiser(*GetRessource(AGenre, ANumero), AObligatoire);
    FRessourcesEvaluees.push_back(r);
    return r;
}

// Two sources feed the list: the relations of the council's course, then the people convoked to
// the council it holds. Groups and parts of classes are left out, and a class is kept but never as
// mandatory, whatever its relation says.
void TContexteEvalConseil::ConstruireRessourcesEvaluees() {
    TBaseViVur &b = BaseXi();
    for (uint32_t n : b.XiRelationCoursRessource->RelationsDuCours(Numero)) {
        const TypeRelationCoursRessource &l = b.XiRelationCoursRessource->GetExistant(n);
        bool obligatoire = l.RessourceObligatoire;
        switch (l.GenreRessource) {
        case TypeGenreRessource::Groupe:
        case TypeGenreRessource::PartieDivision: continue;
        case TypeGenreRessource::Salle:
            // A room standing for several occurrences is not one room to keep free.
            if (b.XiSalle->GetNombreDOccurences(l.NumeroRessource) > 1) continue;
            break;
        case TypeGenreRessource::Classe: obligatoire = false; break;
        default: break;
        }
        // The cast keeps the numeric value, so the genres that get this far must have the same
        // values in both enumerations. CousinagesParRelations makes the opposite cast.
        AjouterRessourceEvaluee(TypeGenreRessourceEx(uint8_t(l.GenreRessource)), l.NumeroRessource,
                                obligatoire);
    }
    // A course that holds no council keeps only the resources from its relations.
    const uint32_t conseil = b.XiConseilDeClasse->ConseilDuCours(Numero);
    if (!conseil) return;
    for (uint32_t n : b.XiConvocationConseil->ConvocationsDuConseil(conseil)) {
        const TypeConvocationConseil &c = b.XiConvocationConseil->GetExistant(n);
        // Any genre other than pupil or guardian becomes PersonnelEx, a president included; this
        // is why CompleterCousinages asks for both kinds of convocation for PersonnelEx.
        const TypeGenreRessourceEx g = c.GenreConvoque == GCC_Eleve         ? EleveEx
                                       : c.GenreConvoque == GCC_Responsable ? ResponsableEx
                                                                            : PersonnelEx;
        AjouterRessourceEvaluee(g, c.NumeroConvoque, c.EstObligatoire);
    }
}

// Makes one link and offers it to the evaluated resource. Returns null when the resource declines
// it; otherwise the context owns the link, through FCousinages, until LibererCousinages.
TCousinageConseil *TContexteEvalConseil::CreerCousinage(TRessourceEvalueeConseil *ARessource,
                                                        TRessourceConseil *ACousine,
                                                        uint32_t ANumeroCousin, uint32_t APlace,
                                                        uint32_t ADuree, bool AObligatoire,
                                                        bool AEstCours,
                                                        TypeDependanceCousinage AGenre) {
    const TContexteMasterConseil &m = MasterConseil();
    auto *k = ::new (FAllocateurCousinages.Allouer()) TCousinageConseil;
    // The qualified call picks the base class's PlaceEnCoord and not the master's own division,
    // and it also receives KPlaceAucune for councils without a place.
    k->Initialiser(&BaseXi(), ARessource, ACousine, ANumeroCousin, int32_t(ADuree),
                   m.TContexteMaster::PlaceEnCoord(APlace), m.DomaineDeLaPlace(APlace),
                   AObligatoire, AEstCours);
    // A declined link is destroyed at once, as it is not yet in FCousinages and nothing else would
    // free it.
    if (!ARessource->DeclarerCousinage(k, AGenre)) {
        Detruire(FAllocateurCousinages, k);
        return nullptr;
    }
    FCousinages.push_back(k);
    return k;
}

void TContexteEvalConseil::LibererCousinages() {
    for (TCousinageConseil *k : FCousinages) Detruire(FAllocateurCousinages, k);
    FCousinages.clear();
}

// Several resources of the council can meet the same course, so the session's occurrences are
// asked once for each place, duration, period and domain. The session is not in the key because it
// is fixed for the context. The reference returned is lost when CompleterCousinages clears the
// cache.
const TypeListePlaceEtDuree &
TContexteEvalConseil::OccurrencesDansSession(const TypePlaceEtDuree &APlacement) {
    const auto cle = std::make_tuple(APlacement.Place, APlacement.Duree,
                                     uint8_t(APlacement.Periode), APlacement.Domaine.Valeur);
    auto i = FOccurrences.find(cle);
    if (i == FOccurrences.end())
        i = FOccurrences
                .emplace(cle, BaseXi().RequetesPlacesSessionConseil->PlacesDansLaSession(
                                  Session(), APlacement))
                .first;
    return i->second;
}

// Starts from nothing at each call: the old links are destroyed, the occurrence cache is emptied,
// and each evaluated resource clears its own links before new ones are declared to it.
void TContexteEvalConseil::CompleterCousinages() {
    LibererCousinages();
    FOccurrences.clear();
    for (TRessourceEvalueeConseil *r : FRessourcesEvaluees) {
        r->ClearCousinages();
        const TypeDependancesCousinages d = r->DependancesCousinages();
        switch (r->GenreEx()) {
        case ProfesseurEx:
        case ClasseEx:
        case SalleEx: CousinagesParRelations(r, d, true); break;
        case ResponsableEx: CousinagesParConvocations(r, d, GCC_Responsable); break;
        // For these people councils are found through convocations and courses through relations.
        // The false keeps the relations from bringing in a council of the session as well.
        case PersonnelEx:
            CousinagesParConvocations(r, d, GCC_AutrePersonnel);
            CousinagesParConvocations(r, d, GCC_President);
            CousinagesParRelations(r, d, false);
            break;
        default: break; // pupils never clash
        }
    }
}

// AAvecConseils decides whether the session's councils found through a relation count. Other
// courses count only if they are teaching, are placed and are not a CoursPere; a council of
// another session fails the teaching test and is dropped.
void TContexteEvalConseil::CousinagesParRelations(TRessourceEvalueeConseil *ARessource,
                                                  TypeDependancesCousinages ADependances,
                                                  bool AAvecConseils) {
    TBaseViVur &b = BaseXi();
    const TypeGenreRessource g = TypeGenreRessource(uint8_t(ARessource->GenreEx()));
    for (uint32_t n : b.XiRelationCoursRessource->RelationsDeRessourceSurDomaine(
             g, ARessource->Numero(), Domaine)) {
        const TypeRelationCoursRessource &l = b.XiRelationCoursRessource->GetExistant(n);
        const TypeCours *x = b.XiCours->Get(l.NumeroCours);
        if (!x) continue;
        const bool conseil =
            x->StatutCours == ConseilDeClasse &&
            b.RequetesConseils->ConseilDuCoursDansSession(l.NumeroCours, Session()) != 0;
        const bool compte = conseil ? AAvecConseils
                                    : x->Parente != CoursPere &&
                                          EstStatutEnseignement(x->StatutCours) &&
                                          EstPlace(b.XiCours->GetEtat(l.NumeroCours));
        if (!compte) continue;
        AjouterCousinageConseil(l.NumeroCours, ARessource,
                                GetRessource(ARessource->GenreEx(), l.NumeroRessource),
                                l.RessourceObligatoire, ADependances, l.DomaineRelation);
    }
}

// Finds the other councils of the session to which the person is convoked under one genre. A
// council without a course is skipped, as there is nothing to place. The domain passed on is the
// context's own, since a convocation brings none.
void TContexteEvalConseil::CousinagesParConvocations(TRessourceEvalueeConseil *ARessource,
                                                     TypeDependancesCousinages ADependances,
                                                     TypeGenreConvocationConseil AGenre) {
    TBaseViVur &b = BaseXi();
    for (uint32_t n :
         b.XiConvocationConseil
             ->ConvocationsDeLaPersonneDansLaSession(AGenre, ARessource->Numero(), Session())
             .Items()) {
        const TypeConvocationConseil &c = b.XiConvocationConseil->GetExistant(n);
        const uint32_t cours = b.XiConseilDeClasse->GetNumeroCours(c.NumeroConseil);
        if (!cours) continue;
        AjouterCousinageConseil(cours, ARessource,
                                GetRessource(ARessource->GenreEx(), c.NumeroConvoque),
                                c.EstObligatoire, ADependances, Domaine);
    }
}

// Three cases: the evaluated course itself, a teaching course, which can give one link for each
// occurrence in the session, and another council, which gives at most one.
void TContexteEvalConseil::AjouterCousinageConseil(uint32_t ACours,
                                                   TRessourceEvalueeConseil *ARessource,
                                                   TRessourceConseil *ACousine, bool AObligatoire,
                                                   TypeDependancesCousinages ADependances,
                                                   TypeDomaine ADomaine) {
    TBaseViVur &b = BaseXi();
    // The council being evaluated is linked to itself as cSynchroneSelf, with place 0 whatever its
    // current place. This test comes first so that it is not also treated as a council fixed
    // elsewhere.
    if (ACours == Numero) {
        CreerCousinage(ARessource, ACousine, ACours, 0, Duree, AObligatoire, false, cSynchroneSelf);
        return;
    }
    const TypeCours *x = b.XiCours->Get(ACours);
    if (!x) return;
    if (x->StatutCours != ConseilDeClasse) {
        if (!EstStatutEnseignement(x->StatutCours) || !EstPlace(b.XiCours->GetEtat(ACours))) return;
        // Only the session's weeks can hold an occurrence within its dates, and most courses
        // have none (they end before the session's day begins): the occurrences are asked
        // first, the cancelled weeks only of a course that has some.
        TypePlaceEtDuree p = b.XiCours->GetPlaceEtDuree(ACours);
        // Keeps the weeks common to the course, its relation with the resource and the session.
        // With weeks 3 to 5, 4 to 6 and 5 alone, only week 5 is left; with none in common there is
        // no link.
        p.Domaine = x->DomaineCours * ADomaine * Domaine;
        if (p.Domaine.EstVide()) return;
        const TypeListePlaceEtDuree &occurrences = OccurrencesDansSession(p);
        if (occurrences.Count() == 0) return;
        // A course cancelled for a class council still occupies its people here.
        TypeCausesAnnulationCours causes = ToutesCausesAnnulation;
        causes.Exclure(cacConseilDeClasse);
        const TypeDomaine annulees =
            b.RequetesSubstituts->DomaineCoursNonAssure(ACours, p.Domaine, causes);
        // An occurrence is dropped when its week is among the cancelled ones. With occurrences in
        // weeks 10 and 11 and week 11 cancelled, one link is made, for week 10.
        for (int32_t i = 0; i < occurrences.Count(); ++i) {
            const TypePlaceEtDuree &o = occurrences.GetVal(i);
            // Each occurrence holds the one week it falls in.
            if (!(o.Domaine - annulees).EstVide())
                CreerCousinage(ARessource, ACousine, ACours, o.Place, o.Duree, AObligatoire, true,
                               cFixe);
        }
        return;
    }
    uint32_t place = 0;
    // A council with a place in the session gives a fixed link. One without is reported only to
    // resources whose dependencies include cNonPlace, and its link carries no place and an empty
    // domain.
    if (MasterConseil().GetPlace(*x, place))
        CreerCousinage(ARessource, ACousine, ACours, place, x->Duree, AObligatoire, false, cFixe);
    else if (ADependances.Contient(cNonPlace))
        CreerCousinage(ARessource, ACousine, ACours, KPlaceAucune, x->Duree, AObligatoire, false,
                       cNonPlace);
}

} // namespace EvaluationConseils
