/*
 * Computes the staffing forecast: the hours of forecast courses, the teachers and classes behind
 * them, the number of class structures needed, and the balance of a discipline. Teacher rows and
 * services lead to an alignment and from there to the course whose lessons give the hours;
 * structures draw theirs from their first service. Weighting is carried as a gap beside the raw
 * hours, so that ceilings can be applied to the gap alone. Nothing is cached: the methods read the
 * tables afresh and call one another, the balance standing on top.
 */
#include "school/requetes/RequetesPrevisionnels.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/numerique/Duree.h"
#include "core/systeme/ProduitOrlek.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationDisciplineStructurePRV.h"
#include "school/cours/RelationServicesPrevisionnels.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresRessources.h"
#include "school/personnels/Discipline.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/professeurs/RelationProfesseurPrevisionnel.h"
#include "school/requetes/RequetesProfesseur.h"
#include "school/requetes/RequetesRelationMatiereMEF.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Previsionnel {
// With its mirror below, leaves a dead band around zero, so that rounding residue counts as
// neither a gain nor a loss.
bool EstPositive(double ADuree) { return ADuree > ToleranceDuree; }
bool EstNegative(double ADuree) { return ADuree < -ToleranceDuree; }
// The tolerance is relative for values above 1 and stays at 1e-12 below, which keeps durations
// near zero comparable. Taking the smaller magnitude makes the test symmetric.
bool DoublesEgaux(double A, double B) {
    return std::fabs(A - B) <= std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
}
// A day has 1440 minutes, and durations are fractions of a day.
int32_t EnMinutes(double ADuree) { return TypeDuree{ADuree}.DureeEnUnites(1440); }
} // namespace Previsionnel

using Previsionnel::EnMinutes;
using Previsionnel::EstNegative;
using Previsionnel::EstPositive;
using Previsionnel::NombreStructuresAutomatique;
using Previsionnel::UneHeure;

namespace {

// The order matters: CouleurAlignementLibre takes the earliest of the least used entries.
constexpr std::array<TColor, 30> PaletteAlignements = {
    0xFFCCFF, 0x99FFFF, 0x99FFCC, 0xFFFFCC, 0xFF99CC, 0xCCCCCC, 0xCC66FF, 0x00FFFF,
    0x00FF00, 0xFFFF00, 0xFF0099, 0x899999, 0x9966CC, 0x99CCFF, 0x33CC99, 0xFF9933,
    0x990066, 0x333333, 0xFF00FF, 0x0099FF, 0x336600, 0xFF0000, 0x330099, 0x0066CC,
    0x008080, 0x800000, 0x0000FF, 0x003366, 0x999966, 0x996600};

// ADuree is the length of one lesson, not the total; ANombre says how many there are.
TypeCompositionCoursPrev Composition(uint32_t ANombre, double ADuree, bool ADedoublement,
                                     bool AQuinzaine = false) {
    TypeCompositionCoursPrev c;
    c.NombreCours = ANombre;
    c.DureeCours.Valeur = ADuree;
    c.Dedoublement = ADedoublement;
    c.Quinzaine = AQuinzaine;
    return c;
}

// The class duration is also the answer for a kind outside the three cases.
double DureeEtablissement(const TypeRelationMatiereMEF &ARelation, TypeGenreDureePrev AGenre) {
    switch (AGenre) {
    case gdpDedoublee: return ARelation.DureeDedoubleeEtablissement.Valeur;
    case gdpReduite: return ARelation.DureeReduiteEtablissement.Valeur;
    case gdpClasse: break;
    }
    return ARelation.DureeClasseEtablissement.Valeur;
}

// Goes through a span over the array, so the array has to live until the set is built; repeated
// numbers merge.
TypeEnsembleCardinal EnsemblePrev(const TCardinalDynArray &ANumeros) {
    return TypeEnsembleCardinal(std::span<const uint32_t>(ANumeros.constData(), ANumeros.size()));
}

} // namespace

// ---- Forecast courses and their hours

double TRequetesPrevisionnels::DureesCoursPrevisionnel(uint32_t ACours, bool ADoublerDedoublement,
                                                       double &AEcartPonderation,
                                                       double &ADureeClasse,
                                                       double &ADureeDedoublee) const {
    // Cleared before the look-up, so an unknown course yields zeros everywhere. The class and
    // split parts are raw hours, the returned value is weighted, and the gap is the difference
    // between the weighted and raw totals.
    AEcartPonderation = ADureeClasse = ADureeDedoublee = 0;
    const TypeCoursPrevisionnel *cours = FCours.Get(ACours);
    if (!cours) return 0;
    uint32_t premierService = 0;
    // An aligned course belongs to several services at once; the first of the alignment stands for
    // them when the reduced hours are read below.
    if (cours->NumeroAlignementPrev != 0) {
        const TypeEnsembleCardinal services =
            FServices.ServicesDeAlignement(cours->NumeroAlignementPrev);
        if (!services.IsEmpty()) premierService = services[0];
    } else {
        premierService = cours->NumeroServicePrev;
    }
    double total = 0;
    for (const TypeCompositionCoursPrev &c : cours->ListeCompositions) {
        if (c.NombreCours == 0) continue;
        // Two lessons of 1h every other week count 2 * 1 / 2 = 1h a week; if they are split and
        // doubling is asked for, 2h.
        double d = c.DureeCours.Valeur * c.NombreCours;
        if (c.Quinzaine) d /= 2;
        if (ADoublerDedoublement && c.Dedoublement) d *= 2;
        (c.Dedoublement ? ADureeDedoublee : ADureeClasse) += d;
        total += d;
    }
    // Reduced hours were counted with the class part; they move to the split part. The total does
    // not change, so the weighting below is unaffected.
    if (const TypeServicePrevisionnel *s = FServices.Get(premierService);
        s && s->DureeReduite.Valeur > 0) {
        ADureeClasse -= s->DureeReduite.Valeur;
        ADureeDedoublee += s->DureeReduite.Valeur;
    }
    const double pondere =
        FPonderations.AppliquerCoefficient(total, FCours.PonderationDeCoursPrev(ACours));
    AEcartPonderation = pondere - total;
    return pondere;
}

double TRequetesPrevisionnels::DureePondereeCoursPrevisionnel(uint32_t ACours) const {
    double e, c, d;
    return DureesCoursPrevisionnel(ACours, true, e, c, d);
}

// The split part comes back already doubled, since doubling is on.
double TRequetesPrevisionnels::DureesClasseEtDedoubleeCoursPrevisionnel(
    uint32_t ACours, double &ADureeClasse, double &ADureeDedoublee) const {
    double e;
    return DureesCoursPrevisionnel(ACours, true, e, ADureeClasse, ADureeDedoublee);
}

// The row's hours are those of its whole course; the weighting number is returned as well, so that
// the caller can look up its coefficient.
double TRequetesPrevisionnels::DureePondereeProfesseurPrevisionnel(
    uint32_t ALigne, double &AEcartPonderation, uint32_t &ANumeroPonderation) const {
    const uint32_t cours = CoursPrevisionnelDeProfesseurPrevisionnel(ALigne);
    ANumeroPonderation = FCours.PonderationDeCoursPrev(cours);
    double c, d;
    return DureesCoursPrevisionnel(cours, true, AEcartPonderation, c, d);
}

double TRequetesPrevisionnels::DureePondereeServicePrevisionnel(uint32_t AService,
                                                                bool APropose) const {
    const uint32_t cours = CoursPrevisionnelDeServicePrevisionnel(AService);
    // Split hours are doubled except when proposals are considered and the service already has
    // exactly two teacher rows for them.
    const bool doubler = !(APropose && EstServiceDedoubleADeuxProfesseurs(AService, APropose));
    double e, c, d;
    return DureesCoursPrevisionnel(cours, doubler, e, c, d);
}

// Cuts a weekly duration into lessons. It is brought down to whole places, then a band chosen by
// its number of sequences gives the main lessons and the remainder makes one more. With 1h
// sequences and half-hour places, 3h30 gives two lessons of 1h and one of 1h30. A duration that is
// not positive gives an empty list.
TypeListeCompositionCoursPrev
TRequetesPrevisionnels::CompositionsParDefaut(double ADuree, bool ADedoublement) const {
    TypeListeCompositionCoursPrev r;
    const double P = FGrille.GetDureePlace(), S = FGrille.GetDureeSequence();
    // A grid of zero-length places or sequences would divide by zero in the bands below.
    if (!(ADuree > 0) || !(P > 0) || !(S > 0)) return r;
    // A quotient that falls a rounding short of a whole number of places counts that
    // number: 7h / 1h is 6.999... in doubles.
    double quotient = std::floor(ADuree / P);
    if (Previsionnel::DoublesEgaux((quotient + 1) * P, ADuree)) ++quotient;
    // The cap keeps an enormous quotient within the range of a 32-bit count.
    const double n = std::min(quotient, double(std::numeric_limits<int32_t>::max()));
    // At least one place: 20 minutes on a grid of half-hour places become 30 minutes.
    const double D = std::max(1.0, n) * P;
    // Without application information the French rule applies.
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(FCours);
    const TypePaysDistribution pays = information ? information->PaysDistribution() : FRANCE;
    // Half a sequence a week becomes a full sequence every other week. DureesCoursPrevisionnel
    // halves fortnightly lessons, so the weekly hours come out the same.
    if (Previsionnel::DoublesEgaux(D, S / 2) && pays == FRANCE) {
        r.Append(Composition(1, 2 * D, ADedoublement, true));
        return r;
    }
    // Below two sequences nothing is cut: 1h30 on 1h sequences stays a single lesson.
    if (D < 2 * S) {
        r.Append(Composition(1, D, ADedoublement));
        return r;
    }
    double reste;
    // Each band up to eight sequences leaves a remainder of at least one sequence and less than
    // two, so no lesson is shorter than a sequence. For example 6.5 sequences give three single
    // lessons, one double and a remainder of 1.5.
    if (D < 3 * S) {
        r.Append(Composition(1, S, ADedoublement));
        reste = D - S;
    } else if (D < 4 * S) {
        r.Append(Composition(2, S, ADedoublement));
        reste = D - 2 * S;
    } else if (D < 5 * S) {
        r.Append(Composition(3, S, ADedoublement));
        reste = D - 3 * S;
    } else if (D < 6 * S) {
        r.Append(Composition(2, S, ADedoublement));
        r.Append(Composition(1, 2 * S, ADedoublement));
        reste = D - 4 * S;
    } else if (D < 7 * S) {
        r.Append(Composition(3, S, ADedoublement));
        r.Append(Composition(1, 2 * S, ADedoublement));
        reste = D - 5 * S;
    } else if (D < 8 * S) {
        r.Append(Composition(2, S, ADedoublement));
        r.Append(Composition(2, 2 * S, ADedoublement));
        reste = D - 6 * S;
    } else {
        // From eight sequences on, lessons of three are used and the remainder may be anything
        // below three: 8 sequences give two lessons of 3 and one of 2. Under a minute, the
        // remainder is treated as rounding residue and dropped.
        const uint32_t k = uint32_t(std::floor(D / (3 * S)));
        r.Append(Composition(k, 3 * S, ADedoublement));
        reste = D - 3 * k * S;
        if (EnMinutes(reste) >= 1) r.Append(Composition(1, reste, ADedoublement));
        return r;
    }
    if (EnMinutes(reste) < 1) return r;
    TypeCompositionCoursPrev premiere = r[0];
    // A remainder as long as the first lessons joins them instead of making a separate entry: 3h
    // gives two lessons of 1h plus 1h, stored as three of 1h. The entry is a copy, hence the write
    // back.
    if (Previsionnel::DoublesEgaux(reste, premiere.DureeCours.Valeur)) {
        ++premiere.NombreCours;
        r.SetItem(0, premiere);
    } else {
        r.Append(Composition(1, reste, ADedoublement));
    }
    return r;
}

// The course hangs on the alignment and not on a service, so the service argument is 0.
uint32_t
TRequetesPrevisionnels::CoursPrevisionnelDeAlignementMatiere(uint32_t AAlignementMatiere) const {
    const TypeAlignementMatierePrevisionnel *am =
        FAlignementsMatiere.GetArticleExistant(AAlignementMatiere);
    return FCours.NumeroCoursPrev(0, am->NumeroAlignementPrev);
}

// 0 means that the row is unknown or has no alignment-subject, as with a row whose work is carried
// by its children.
uint32_t TRequetesPrevisionnels::CoursPrevisionnelDeProfesseurPrevisionnel(uint32_t ALigne) const {
    const TypeProfesseurPrevisionnel *ligne = FLignes.Get(ALigne);
    if (!ligne || ligne->NumeroAlignementMatiere == 0) return 0;
    return CoursPrevisionnelDeAlignementMatiere(ligne->NumeroAlignementMatiere);
}

// A row with descendants is replaced by them; rows without a course add nothing, and a shared
// course appears once.
TypeEnsembleCardinal
TRequetesPrevisionnels::CoursPrevisionnelsDeProfesseurPrevisionnel(uint32_t ALigne) const {
    TypeEnsembleCardinal r;
    for (const uint32_t l : LignesOuDescendants(ALigne))
        if (const uint32_t c = CoursPrevisionnelDeProfesseurPrevisionnel(l)) r.Add(c);
    return r;
}

// A service outside an alignment-subject has a course of its own; an aligned one shares the course
// of its alignment.
uint32_t TRequetesPrevisionnels::CoursPrevisionnelDeServicePrevisionnel(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.GetArticleExistant(AService);
    if (s->NumeroAlignementMatiere == 0) return FCours.NumeroCoursPrev(AService, 0);
    return CoursPrevisionnelDeAlignementMatiere(s->NumeroAlignementMatiere);
}

// Compares the coefficients, not the weighting numbers, so two weightings with the same
// coefficient tie. HeuresProfesseur sorts with it and needs a consistent order.
int32_t
TRequetesPrevisionnels::ComparerPonderationsProfesseursPrevisionnels(uint32_t ALigneA,
                                                                     uint32_t ALigneB) const {
    const auto coefficient = [this](uint32_t ALigne) {
        return FPonderations.GetCoefficient(
            FCours.PonderationDeCoursPrev(CoursPrevisionnelDeProfesseurPrevisionnel(ALigne)));
    };
    return ComparerDoublesOrdreTotal(coefficient(ALigneA), coefficient(ALigneB));
}

// ---- Teacher-forecast rows, alignments and teachers

TypeEnsembleCardinal TRequetesPrevisionnels::LignesOuDescendants(uint32_t ALigne) const {
    // Stands for the rows that carry the work: the descendants at any depth when there are some,
    // otherwise the row itself. An unknown row gives an empty set.
    if (!FLignes.Get(ALigne)) return {};
    TypeEnsembleCardinal r = FRelationsLignes.FilsDescendants(ALigne);
    if (r.IsEmpty()) r.Add(ALigne);
    return r;
}

// Gathers the disciplines of the aligned services and sets them against the teacher's own. A
// teacher with a single discipline gets that one, even if no service asks for it. With several, a
// single common one wins: {3, 5} against {5, 8} gives 5. Failing that, the main discipline is
// taken.
uint32_t TRequetesPrevisionnels::DisciplineDuProfesseurSurAlignementMatiere(
    uint32_t AProfesseur, uint32_t AAlignementMatiere) const {
    TypeEnsembleCardinal s1;
    if (FAlignementsMatiere.Get(AAlignementMatiere)) {
        for (const uint32_t n : FServices.ServicesDeAlignementMatiere(AAlignementMatiere)) {
            const TypeServicePrevisionnel *s = FServices.GetArticleExistant(n);
            // The discipline set on the service comes before that of its subject.
            if (s->NumeroDiscipline != 0)
                s1.Add(s->NumeroDiscipline);
            else if (const TypeMatiere *m = FMatieres.Get(s->NumeroMatiere))
                s1.Add(m->NumeroDiscipline);
        }
    }
    // Without a known teacher the services decide, and only if they agree; 0 means undecided.
    if (!FProfesseurs.Get(AProfesseur)) return s1.Count() == 1 ? s1[0] : 0;
    const TypeEnsembleCardinal s2 =
        EnsemblePrev(FProfesseursDisciplines.DisciplinesDuProfesseur(AProfesseur));
    if (s2.Count() == 1) return s2[0];
    if (s2.IsEmpty()) return 0;
    const TypeEnsembleCardinal communes = s2 * s1;
    if (communes.Count() == 1) return communes[0];
    return FProfesseursDisciplines.DisciplinePrincipale(AProfesseur);
}

// Keeps the order in which the services are met and lists a class once, even when several of its
// services are aligned.
TypeListeCardinal
TRequetesPrevisionnels::ClassesPrevDeAlignementMatiere(uint32_t AAlignementMatiere) const {
    TypeListeCardinal r;
    for (const uint32_t n : FServices.ServicesDeAlignementMatiere(AAlignementMatiere)) {
        const uint32_t classe = FServices.GetArticleExistant(n)->NumeroClassePrev;
        if (!r.Contains(classe)) r.Append(classe);
    }
    return r;
}

TypeEnsembleCardinal
TRequetesPrevisionnels::ClassesPrevDeProfesseurPrevisionnel(uint32_t ALigne) const {
    const TypeProfesseurPrevisionnel *ligne = FLignes.Get(ALigne);
    if (!ligne) return {};
    TypeEnsembleCardinal r;
    // A row with its own alignment-subject answers for itself; its descendants are not looked at.
    if (ligne->NumeroAlignementMatiere != 0) {
        for (const uint32_t c : ClassesPrevDeAlignementMatiere(ligne->NumeroAlignementMatiere))
            r.Add(c);
        return r;
    }
    // Every descendant is in the walk, so a child without alignment-subject adds nothing
    // its own descendants do not.
    for (const uint32_t d : FRelationsLignes.FilsDescendants(ALigne))
        if (const TypeProfesseurPrevisionnel *fils = FLignes.Get(d);
            fils && fils->NumeroAlignementMatiere != 0)
            for (const uint32_t c : ClassesPrevDeAlignementMatiere(fils->NumeroAlignementMatiere))
                r.Add(c);
    return r;
}

// Classes without a positive rank by name are left out, so the result can hold fewer entries than
// the set of classes.
TypeEnsembleCardinal
TRequetesPrevisionnels::RangsClassesPrevDeProfesseurPrevisionnel(uint32_t ALigne) const {
    TypeEnsembleCardinal r;
    for (const uint32_t c : ClassesPrevDeProfesseurPrevisionnel(ALigne))
        if (const int32_t rang = FClasses.RangParNom(c); rang > 0) r.Add(uint32_t(rang));
    return r;
}

// The sorting is done by the set of ranks, which relies on its being walked in ascending order.
TypeListeCardinal
TRequetesPrevisionnels::ClassesPrevTrieesDeProfesseurPrevisionnel(uint32_t ALigne) const {
    TypeListeCardinal r;
    for (const uint32_t rang : RangsClassesPrevDeProfesseurPrevisionnel(ALigne))
        r.Append(FClasses.ClassePrevDeRangParNom(int32_t(rang)));
    return r;
}

// Unknown classes and classes without a level are skipped, so 0 is not in the result.
TypeEnsembleCardinal
TRequetesPrevisionnels::NiveauxDeProfesseurPrevisionnel(uint32_t ALigne) const {
    TypeEnsembleCardinal r;
    for (const uint32_t c : ClassesPrevDeProfesseurPrevisionnel(ALigne))
        if (const TypeClassePrev *classe = FClasses.Get(c); classe && classe->NumeroNiveau != 0)
            r.Add(classe->NumeroNiveau);
    return r;
}

// Unlike the levels, 0 is added for a row without a known alignment-subject: callers can find it
// in the set.
TypeEnsembleCardinal
TRequetesPrevisionnels::MatieresDeProfesseurPrevisionnel(uint32_t ALigne) const {
    TypeEnsembleCardinal r;
    for (const uint32_t l : LignesOuDescendants(ALigne)) {
        const TypeProfesseurPrevisionnel *ligne = FLignes.Get(l);
        const TypeAlignementMatierePrevisionnel *am =
            ligne ? FAlignementsMatiere.Get(ligne->NumeroAlignementMatiere) : nullptr;
        r.Add(am ? am->NumeroMatiere : 0);
    }
    return r;
}

// A wished row without its own alignment-subject is passed over, even if its descendants reach the
// level.
bool TRequetesPrevisionnels::ProfesseurSouhaiteSurNiveau(uint32_t AProfesseur,
                                                         uint32_t ANiveau) const {
    for (const uint32_t l : FRelationsLignes.ServicesSouhaitesPour(AProfesseur, true)) {
        const TypeProfesseurPrevisionnel *ligne = FLignes.Get(l);
        if (ligne && ligne->NumeroAlignementMatiere != 0 &&
            NiveauxDeProfesseurPrevisionnel(l).Contains(ANiveau))
            return true;
    }
    return false;
}

// 0 when the row or its alignment-subject is unknown.
uint32_t
TRequetesPrevisionnels::AlignementPrevisionnelDeProfesseurPrevisionnel(uint32_t ALigne) const {
    const TypeProfesseurPrevisionnel *ligne = FLignes.Get(ALigne);
    const TypeAlignementMatierePrevisionnel *am =
        ligne ? FAlignementsMatiere.Get(ligne->NumeroAlignementMatiere) : nullptr;
    return am ? am->NumeroAlignementPrev : 0;
}

// Teacher rows are reached through an alignment, so the course of a lone service gives an empty
// set. The rows of the alignment's subjects are merged.
TypeEnsembleCardinal
TRequetesPrevisionnels::ProfesseursPrevisionnelsDeCoursPrevisionnel(uint32_t ACours) const {
    const TypeCoursPrevisionnel *cours = FCours.Get(ACours);
    if (!cours || cours->NumeroAlignementPrev == 0) return {};
    TypeEnsembleCardinal r;
    for (const uint32_t am : FAlignementsMatiere.LiensDeAlignement(cours->NumeroAlignementPrev))
        r.Add(EnsemblePrev(FLignes.ServicesDeAlignement(am)));
    return r;
}

// Sorts the rows in two by their wished teacher: those without one are returned, the others only
// raise the flag. An empty list with the flag down means that there are no rows.
TypeListeCardinal TRequetesPrevisionnels::ProfesseursPrevisionnelsSansSouhaitDeAlignementMatiere(
    uint32_t AAlignementMatiere, bool &AAvecSouhait) const {
    AAvecSouhait = false;
    TypeListeCardinal r;
    for (const uint32_t l : FLignes.ServicesDeAlignement(AAlignementMatiere)) {
        if (FLignes.GetArticleExistant(l)->NumeroProfSouhaite == 0)
            r.Append(l);
        else
            AAvecSouhait = true;
    }
    return r;
}

TypeListeCardinal
TRequetesPrevisionnels::ProfesseursPrevisionnelsDeServicePrevisionnel(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    if (!s) return {};
    const TCardinalDynArray lignes = FLignes.ServicesDeAlignement(s->NumeroAlignementMatiere);
    return TypeListeCardinal(std::span<const uint32_t>(lignes.constData(), lignes.size()));
}

// Services outside an alignment-subject have no teacher rows and are ignored.
TypeEnsembleCardinal
TRequetesPrevisionnels::ProfesseursPrevisionnelsDeClassePrev(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : FServices.ServicesDeClassePrev(AClasse))
        if (const uint32_t am = FServices.GetArticleExistant(n)->NumeroAlignementMatiere)
            r.Add(EnsemblePrev(FLignes.ServicesDeAlignement(am)));
    return r;
}

// Without AAvecFils, rows that are children of another are left out, so that a father and its
// parts are not both listed.
TypeEnsembleCardinal
TRequetesPrevisionnels::ProfesseursPrevisionnelsDeDiscipline(uint32_t ADiscipline,
                                                             bool AAvecFils) const {
    TypeEnsembleCardinal r;
    for (const uint32_t l : FLignes.ServicesDeDiscipline(ADiscipline))
        if (AAvecFils || !FRelationsLignes.EstFils(l)) r.Add(l);
    return r;
}

// For two teachers, the classes of their proposed rows must meet. For the same teacher given
// twice, that test would mean nothing, so the answer is whether the rows cover more than one
// subject, a missing subject counting as one.
bool TRequetesPrevisionnels::ProfesseursPrevisionnelsPartagentClasses(uint32_t AProfesseurA,
                                                                      uint32_t AProfesseurB) const {
    const TCardinalDynArray lignesA = FRelationsLignes.ServicesProposesA(AProfesseurA, true);
    if (AProfesseurA == AProfesseurB) {
        TypeEnsembleCardinal matieres;
        for (const uint32_t l : lignesA) {
            const TypeAlignementMatierePrevisionnel *am =
                FAlignementsMatiere.Get(FLignes.GetArticleExistant(l)->NumeroAlignementMatiere);
            matieres.Add(am ? am->NumeroMatiere : 0);
        }
        return matieres.Count() > 1;
    }
    const auto classes = [this](const TCardinalDynArray &ALignes) {
        TypeEnsembleCardinal r;
        for (const uint32_t l : ALignes) r.Add(ClassesPrevDeProfesseurPrevisionnel(l));
        return r;
    };
    return classes(FRelationsLignes.ServicesProposesA(AProfesseurB, true))
        .Intersects(classes(lignesA));
}

// The level shared by the classes of the alignment; 0 when two differ and also when no class can
// be read.
uint32_t TRequetesPrevisionnels::NiveauDeAlignementPrevisionnel(uint32_t AAlignement) const {
    uint32_t niveau = 0;
    bool lu = false;
    for (const uint32_t n : FServices.ServicesDeAlignement(AAlignement)) {
        const TypeServicePrevisionnel *s = FServices.Get(n);
        const TypeClassePrev *classe = s ? FClasses.Get(s->NumeroClassePrev) : nullptr;
        if (!classe) continue;
        // The flag is needed because the first class read may itself have level 0, which must
        // still be compared with the next.
        if (lu && classe->NumeroNiveau != niveau) return 0;
        niveau = classe->NumeroNiveau;
        lu = true;
    }
    return niveau;
}

// Counts the palette colours of the alignments of this level, ignoring colours from outside the
// palette, and returns the least used. On a tie the earliest wins: if the first two are used once
// and the others not at all, the third is returned.
TColor TRequetesPrevisionnels::CouleurAlignementLibre(uint32_t ANiveau) const {
    std::array<int32_t, PaletteAlignements.size()> comptes{};
    for (const uint32_t a : FAlignements.TousLesNumeros()) {
        if (NiveauDeAlignementPrevisionnel(a) != ANiveau) continue;
        const TColor couleur = FAlignements.GetArticleExistant(a)->Couleur;
        const auto p = std::find(PaletteAlignements.begin(), PaletteAlignements.end(), couleur);
        if (p != PaletteAlignements.end()) ++comptes[size_t(p - PaletteAlignements.begin())];
    }
    return PaletteAlignements[size_t(std::min_element(comptes.begin(), comptes.end()) -
                                     comptes.begin())];
}

// Disagreement and the absence of a known alignment both give the number of the empty subject, so
// the caller cannot tell them apart.
uint32_t
TRequetesPrevisionnels::MatiereCommuneDesAlignements(std::span<const uint32_t> AAlignements) const {
    uint32_t matiere = 0;
    bool lu = false;
    for (const uint32_t a : AAlignements) {
        const TypeAlignementPrevisionnel *alignement = FAlignements.Get(a);
        if (!alignement) continue;
        if (lu && alignement->NumeroMatiere != matiere) return FMatieres.NumeroMatiereVide();
        matiere = alignement->NumeroMatiere;
        lu = true;
    }
    return lu ? matiere : FMatieres.NumeroMatiereVide();
}

// Adds up the teacher's raw hours, the plain weighting gap and a capped one. Two limits act on the
// capped gap: the rows of retained classes share one UneHeure, then the positive part is reduced
// in proportion when the weighted hours exceed the hours due.
void TRequetesPrevisionnels::HeuresProfesseur(TypeHeuresProfesseurPrev &AHeures,
                                              uint32_t AProfesseur, bool ARacines, bool APropose,
                                              uint32_t ADiscipline) const {
    AHeures = {};
    const double obligation =
        FRequetesProfesseur
            .HeuresDues(AProfesseur, ADiscipline, TypeGenresAHE::Plein(), true, false)
            .Valeur;
    const TCardinalDynArray toutes =
        APropose ? FRelationsLignes.ServicesProposesA(AProfesseur, true)
                 : FRelationsLignes.ServicesSouhaitesPour(AProfesseur, true);
    TCardinalDynArray lignes;
    // Takes either the top rows or the rows without children, so the hours of a father and of its
    // children are not added twice.
    for (const uint32_t l : toutes)
        if (ARacines ? !FRelationsLignes.EstFils(l) : FRelationsLignes.RelationsDuPere(l).isEmpty())
            lignes.append(l);
    // Stable: the cap below depends on the order, and rows of one coefficient keep the
    // order of the look-up.
    std::stable_sort(lignes.begin(), lignes.end(), [this](uint32_t A, uint32_t B) {
        return ComparerPonderationsProfesseursPrevisionnels(A, B) < 0;
    });
    const uint32_t principale = FProfesseursDisciplines.DisciplinePrincipale(AProfesseur);
    const TCardinalDynArray disciplines =
        FProfesseursDisciplines.DisciplinesDuProfesseur(AProfesseur);
    double plafonne = 0, positifs = 0, ponderees = 0;
    for (const uint32_t l : lignes) {
        const TypeProfesseurPrevisionnel *ligne = FLignes.Get(l);
        if (!ligne) continue;
        // Rows of another discipline still count in one case: the main discipline is asked for and
        // the row's discipline is none of the teacher's. Such hours would otherwise fit under no
        // discipline. With ADiscipline 0 nothing is filtered.
        if (ADiscipline != 0 && ligne->NumeroDiscipline != ADiscipline &&
            (ADiscipline != principale || disciplines.contains(ligne->NumeroDiscipline)))
            continue;
        double ecart = 0;
        uint32_t ponderation = 0;
        const double w = DureePondereeProfesseurPrevisionnel(l, ecart, ponderation);
        // The weighted hours less the gap give back the raw hours.
        const double brutes = w - ecart;
        AHeures.Heures += brutes;
        AHeures.Ecart += ecart;
        bool retenue = false;
        // One retained class is enough for the row to fall under the shared ceiling.
        for (const uint32_t c : ClassesPrevDeProfesseurPrevisionnel(l))
            if (EstClassePrevDeMEFRetenu(c)) {
                retenue = true;
                break;
            }
        if (retenue && FPonderations.GetCoefficient(ponderation) != 0) {
            // The comparison in float absorbs the rounding left by the additions in double. The
            // raw hours and the plain gap are already counted, so only the capped gap stops
            // growing.
            if (float(plafonne) == float(UneHeure)) continue;
            // The row gets what is left of the ceiling: after 0.6h, a gap of 0.7h is cut to 0.4h.
            // A negative gap passes whole and makes room; the ascending sort by coefficient
            // settles who is served first.
            ecart = std::min(UneHeure - plafonne, ecart);
            plafonne += ecart;
        }
        // Positive gaps wait, with their raw hours, for the proportional reduction below; the
        // others are taken at once and in full.
        if (EstPositive(ecart)) {
            positifs += ecart;
            ponderees += brutes;
        } else {
            AHeures.HeuresPlafonnees += ecart;
        }
    }
    // With 2h of positive gaps on 20h of raw hours and 15h due, 2 * 15 / 20 = 1.5h are kept.
    AHeures.HeuresPlafonnees +=
        ponderees > obligation ? positifs * obligation / ponderees : positifs;
}

// The parameter chooses between the capped gap and the plain one; the raw hours are the same
// either way.
double TRequetesPrevisionnels::TotalHeuresProfesseur(uint32_t AProfesseur, bool ARacines,
                                                     bool APropose, uint32_t ADiscipline) const {
    TypeHeuresProfesseurPrev h;
    HeuresProfesseur(h, AProfesseur, ARacines, APropose, ADiscipline);
    return h.Heures + (FRessources.EcretagePonderationActive() ? h.HeuresPlafonnees : h.Ecart);
}

// ---- Forecast services

uint32_t TRequetesPrevisionnels::EffectifCalculeServicePrevisionnel(uint32_t AService) const {
    // The headcount can be deduced only if the service takes each of its MEFs whole. One relation
    // with a different headcount, or an unknown MEF, gives 0. Otherwise the pupils of those MEFs
    // in the class are added: 12 and 15 give 27.
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    if (!s) return 0;
    TypeEnsembleCardinal mefs;
    for (const uint32_t r : FServicesMatiereMEF.RelationsMatiereMEFDuService(AService)) {
        const TypeRelationMatiereMEF *relation = FMatieresMEF.GetArticleExistant(r);
        const TypeMEF *mef = FMEFs.Get(relation->NumeroMEF);
        if (!mef || relation->Effectif != mef->EffectifMEF) return 0;
        mefs.Add(relation->NumeroMEF);
    }
    // Summed over the set, because two relations of the same MEF would count its pupils twice.
    uint32_t r = 0;
    for (const uint32_t mef : mefs)
        r += FClassesMEF.EffectifClassePrevMEF(s->NumeroClassePrev, mef);
    return r;
}

// The service's own headcount is set against the one calculated for its root, where the MEF
// relations are looked up. A calculated 0 conforms to a stored 0.
bool TRequetesPrevisionnels::EstEffectifServicePrevisionnelConforme(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    return s &&
           s->Effectif == EffectifCalculeServicePrevisionnel(FServices.ServiceRacine(AService));
}

TypeEnsembleCardinal
TRequetesPrevisionnels::ServicesPrevisionnelsConformesDeClassePrev(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : FServices.ServicesDeClassePrev(AClasse))
        if (EstEffectifServicePrevisionnelConforme(n)) r.Add(n);
    return r;
}

// Equality with the class headcount marks a service taught to the whole class; children are left
// out even if they match.
TypeEnsembleCardinal
TRequetesPrevisionnels::ServicesPeresClasseEntiereDeClassePrev(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    const uint32_t effectif = FClassesMEF.EffectifClassePrev(AClasse);
    for (const uint32_t n : FServices.ServicesDeClassePrev(AClasse)) {
        const TypeServicePrevisionnel *s = FServices.GetArticleExistant(n);
        if (s->EstPere && s->Effectif == effectif) r.Add(n);
    }
    return r;
}

// Relations that cannot be read are skipped, and relations on the same MEF merge.
TypeEnsembleCardinal
TRequetesPrevisionnels::MEFsDesRelations(const TCardinalDynArray &ARelations) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ARelations)
        if (const TypeRelationMatiereMEF *relation = FMatieresMEF.Get(n))
            r.Add(relation->NumeroMEF);
    return r;
}

TypeEnsembleCardinal TRequetesPrevisionnels::MEFsDeServicePrevisionnel(uint32_t AService) const {
    return MEFsDesRelations(FServicesMatiereMEF.RelationsMatiereMEFDuService(AService));
}

TypeEnsembleCardinal TRequetesPrevisionnels::MEFsDeStructurePRV(uint32_t AStructurePRV) const {
    return MEFsDesRelations(FStructuresPRVMatiereMEF.RelationsMatiereMEFDeStructure(AStructurePRV));
}

// The output is cleared first, so it holds 0 if the delegated search leaves it alone.
bool TRequetesPrevisionnels::StructurePRVDeRelationMatiereMEF(uint32_t ARelation,
                                                              TypeGenreDureePrev AGenre,
                                                              uint32_t &AStructurePRV) const {
    AStructurePRV = 0;
    return TRequetesRelationMatiereMEF::StructurePRVDeRelation(FMatieresMEF, FMEFs, FStructuresPRV,
                                                               ARelation, AGenre, AStructurePRV);
}

// The first MEF of the class with a modality other than Sans decides, so the order of the MEFs
// matters when they differ.
TypeModaliteDElection
TRequetesPrevisionnels::ModaliteDeMatiereDansClassePrev(uint32_t AClasse, uint32_t AMatiere) const {
    for (const uint32_t mef : FClassesMEF.MEFsDeClassePrev(AClasse))
        if (const TypeModaliteDElection m =
                FMatieresMEF.ModaliteDeMatiereDansMEF(AMatiere, mef, false);
            m != Sans)
            return m;
    return Sans;
}

// Finds the services of the MEF's classes that match in subject and in the three durations and
// that have a forecast course. The result set is emptied first, and a service reached twice
// appears once.
void TRequetesPrevisionnels::ServicesEquivalentsDeMEF(TypeEnsembleCardinal &AServices,
                                                      uint32_t AMEF, uint32_t AMatiere,
                                                      double ADureeClasse, double ADureeReduite,
                                                      double ADureeDedoublee,
                                                      bool AAvecFils) const {
    AServices.Clear();
    // The durations are compared with a tolerance, since equal hours may come from different
    // calculations.
    const auto examiner = [&](uint32_t AService) {
        const TypeServicePrevisionnel *s = FServices.Get(AService);
        if (s && s->NumeroMatiere == AMatiere &&
            Previsionnel::DoublesEgaux(s->DureeClasse.Valeur, ADureeClasse) &&
            Previsionnel::DoublesEgaux(s->DureeDedoublee.Valeur, ADureeDedoublee) &&
            Previsionnel::DoublesEgaux(s->DureeReduite.Valeur, ADureeReduite) &&
            CoursPrevisionnelDeServicePrevisionnel(AService) != 0)
            AServices.Add(AService);
    };
    for (const uint32_t classe : FClassesMEF.ClassesPrevDeMEF(AMEF))
        for (const uint32_t n : FServices.ServicesDeClassePrev(classe)) {
            const TypeServicePrevisionnel *pere = FServices.GetArticleExistant(n);
            // The walk starts from fathers only; children are examined through them, and only on
            // request.
            if (!pere->EstPere) continue;
            examiner(n);
            if (AAvecFils)
                for (const uint32_t fils :
                     FRelationsServices.ServicesFils(pere->NumeroServicePere, false))
                    examiner(fils);
        }
}

// Deactivated children are dropped only if asked; a relation leading to an unknown service is
// always ignored.
TypeListeCardinal TRequetesPrevisionnels::ServicesFils(uint32_t AService,
                                                       bool ASansDesactives) const {
    TypeListeCardinal r;
    for (const uint32_t n : FRelationsServices.ServicesFilsParRelations(AService, false))
        if (const TypeServicePrevisionnel *s = FServices.Get(n);
            s && !(ASansDesactives && s->Desactive))
            r.Append(n);
    return r;
}

// The result includes the service itself, so a count of 1 means that it is alone in its alignment.
// No valid alignment gives an empty list.
TypeListeCardinal TRequetesPrevisionnels::ServicesAlignesAvec(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    const TypeAlignementMatierePrevisionnel *am =
        s ? FAlignementsMatiere.Get(s->NumeroAlignementMatiere) : nullptr;
    if (!am || !FAlignements.Get(am->NumeroAlignementPrev)) return {};
    TypeListeCardinal r;
    for (const uint32_t lien : FAlignementsMatiere.LiensDeAlignement(am->NumeroAlignementPrev))
        for (const uint32_t n : FServices.ServicesDeAlignementMatiere(lien)) r.Append(n);
    return r;
}

// A father is judged by its children, deactivated ones included, any other service by itself. The
// first candidate found in an alignment-subject ends the search, so the flag speaks of that
// candidate and not of later ones.
bool TRequetesPrevisionnels::EstServicePrevisionnelAligne(uint32_t AService,
                                                          bool &ASeulDansAlignementMatiere) const {
    ASeulDansAlignementMatiere = false;
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    if (!s) return false;
    TypeListeCardinal candidats;
    if (s->EstPere)
        candidats = ServicesFils(AService, false);
    else
        candidats.Append(AService);
    for (const uint32_t c : candidats) {
        const TypeServicePrevisionnel *candidat = FServices.Get(c);
        if (!candidat || candidat->NumeroAlignementMatiere == 0) continue;
        const int32_t n =
            FServices.NombreServicesDeAlignementMatiere(candidat->NumeroAlignementMatiere);
        if (n == 0) continue;
        if (n == 1) ASeulDansAlignementMatiere = true;
        return true;
    }
    return false;
}

// One entry per known teacher row, with the placeholder teacher where nobody is named, so the
// count is that of rows and not of distinct people. A father, or a service outside an
// alignment-subject, gives an empty list.
TypeListeCardinal
TRequetesPrevisionnels::ProfesseursDeServicePrevisionnel(uint32_t AService, bool APropose,
                                                         bool &ADeuxProfesseursDedouble) const {
    ADeuxProfesseursDedouble = false;
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    if (!s || s->EstPere || s->NumeroAlignementMatiere == 0) return {};
    TypeListeCardinal r;
    for (const uint32_t l : FLignes.ServicesDeAlignement(s->NumeroAlignementMatiere)) {
        const TypeProfesseurPrevisionnel *ligne = FLignes.Get(l);
        if (!ligne) continue;
        const uint32_t p = APropose ? ligne->NumeroProfPropose : ligne->NumeroProfSouhaite;
        r.Append(p != 0 ? p : FProfesseurs.NumeroProfesseurNonDesigne());
    }
    // Two rows share the split hours only if the service is alone in its alignment; otherwise the
    // second row may be there for another service. Placeholders count towards the two.
    ADeuxProfesseursDedouble = s->DureeDedoublee.Valeur > 0 &&
                               ServicesAlignesAvec(AService).Count() == 1 && r.Count() == 2;
    return r;
}

TypeListeCardinal TRequetesPrevisionnels::ProfesseursDeServicePrevisionnel(uint32_t AService,
                                                                           bool APropose) const {
    bool deux;
    return ProfesseursDeServicePrevisionnel(AService, APropose, deux);
}

bool TRequetesPrevisionnels::EstServiceDedoubleADeuxProfesseurs(uint32_t AService,
                                                                bool APropose) const {
    bool deux;
    ProfesseursDeServicePrevisionnel(AService, APropose, deux);
    return deux;
}

// Adds up the active fathers that have at least one of the wanted MEFs. A single headcount of 0
// makes the answer 0, since a partial sum would pass for a complete one: 14, 0 and 16 give 0, not
// 30.
uint32_t TRequetesPrevisionnels::EffectifServicesDeMEFs(uint32_t AClasse, uint32_t AMatiere,
                                                        std::span<const uint32_t> AMEFs) const {
    const TypeEnsembleCardinal cherches(AMEFs);
    uint32_t r = 0;
    for (const uint32_t n : FServices.ServicesPeresActifsDeClasseEtMatiere(AClasse, AMatiere)) {
        if (!FServicesMatiereMEF.MEFsDuService(n).Intersects(cherches)) continue;
        const uint32_t effectif = FServices.GetArticleExistant(n)->Effectif;
        if (effectif == 0) return 0;
        r += effectif;
    }
    return r;
}

TypeEnsembleCardinal
TRequetesPrevisionnels::MEFsDesServicesDeClassePrevEtMatiere(uint32_t AClasse,
                                                             uint32_t AMatiere) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : FServices.ServicesPeresActifsDeClasseEtMatiere(AClasse, AMatiere))
        r.Add(FServicesMatiereMEF.MEFsDuService(n));
    return r;
}

// Without a MEF the level of the class decides. With some, one retained MEF is enough; a MEF
// reported as off the list counts only if the level is retained.
bool TRequetesPrevisionnels::EstClassePrevDeMEFRetenu(uint32_t AClasse) const {
    const TypeClassePrev *classe = FClasses.Get(AClasse);
    if (!classe) return false;
    const bool niveauRetenu = EstNiveauRetenu(classe->NumeroNiveau);
    const TCardinalDynArray mefs = FClassesMEF.MEFsDeClassePrev(AClasse);
    if (mefs.isEmpty()) return niveauRetenu;
    for (const uint32_t mef : mefs) {
        bool horsListe = false;
        if (EstMEFRetenu(mef, horsListe) || (niveauRetenu && horsListe)) return true;
    }
    return false;
}

// Judged by the origin recorded when the level was created, so renaming a level has no effect
// here.
bool TRequetesPrevisionnels::EstNiveauRetenu(uint32_t ANiveau) const {
    if (!FNiveaux.Get(ANiveau)) return false;
    const TypeOrigineCreationNiveau origine = FNiveaux.GetOrigineCreation(ANiveau);
    return origine == OCN_Pre_1ERE || origine == OCN_Pre_TERMINALE;
}

// AHorsListe is reset first, so an unknown MEF is neither retained nor off the list.
bool TRequetesPrevisionnels::EstMEFRetenu(uint32_t AMEF, bool &AHorsListe) const {
    AHorsListe = false;
    return FMEFs.Get(AMEF) && FMEFs.EstMEFPremiereOuTerminale(AMEF, AHorsListe);
}

// The off-list flag is dropped: unlike for a class, no level can make up for it here.
bool TRequetesPrevisionnels::UnMEFRetenu(const TypeEnsembleCardinal &AMEFs) const {
    bool horsListe;
    for (const uint32_t mef : AMEFs)
        if (EstMEFRetenu(mef, horsListe)) return true;
    return false;
}

bool TRequetesPrevisionnels::EstDisciplineValide(uint32_t ADiscipline) const {
    return FDisciplines.EstDisciplineAutreQueL1900(ADiscipline);
}

// The class duration is the fallback for any other kind, as in DureeEtablissement.
double TRequetesPrevisionnels::DureeDeGenre(const TypeServicePrevisionnel &AService,
                                            TypeGenreDureePrev AGenre) const {
    switch (AGenre) {
    case gdpDedoublee: return AService.DureeDedoublee.Valeur;
    case gdpReduite: return AService.DureeReduite.Valeur;
    case gdpClasse: break;
    }
    return AService.DureeClasse.Valeur;
}

// ---- Structures of forecast classes

TCardinalDynArray TRequetesPrevisionnels::ServicesDeStructure(uint32_t AStructure) const {
    // Sorted so that the first service is the one with the smallest number, whatever the order of
    // the links. PremierService, and the values read through it, depend on this.
    TCardinalDynArray r = FStructuresServices.ServicesDeStructure(AStructure);
    std::sort(r.begin(), r.end());
    return r;
}

// Null for a structure without services, and when the first one cannot be read; the next one is
// not tried.
const TypeServicePrevisionnel *TRequetesPrevisionnels::PremierService(uint32_t AStructure) const {
    const TCardinalDynArray services = ServicesDeStructure(AStructure);
    return services.isEmpty() ? nullptr : FServices.Get(services[0]);
}

// An effective headcount of -1 means calculated: the headcounts of the services are added. Any
// other value, 0 included, is taken as entered.
uint32_t TRequetesPrevisionnels::EffectifStructureClassePrev(uint32_t AStructure) const {
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    if (!s) return 0;
    if (s->Effectif != -1) return uint32_t(s->Effectif);
    uint32_t r = 0;
    for (const uint32_t n : ServicesDeStructure(AStructure))
        if (const TypeServicePrevisionnel *service = FServices.Get(n)) r += service->Effectif;
    return r;
}

bool TRequetesPrevisionnels::EstStructureMultiServices(uint32_t AStructure) const {
    return ServicesDeStructure(AStructure).size() > 1;
}

// The first service speaks for the structure: services that pass SontServicesRegroupables have the
// same duration, so the hours are not added. The structure's kind says which of the three
// durations to read.
double TRequetesPrevisionnels::DureeStructure(uint32_t AStructure) const {
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    if (!s) return 0;
    const TypeServicePrevisionnel *premier = PremierService(AStructure);
    return premier ? DureeDeGenre(*premier, s->GenreDuree) : 0;
}

uint32_t TRequetesPrevisionnels::PonderationStructure(uint32_t AStructure) const {
    const TypeServicePrevisionnel *s = PremierService(AStructure);
    return s ? s->NumeroPonderation : 0;
}

uint32_t TRequetesPrevisionnels::MatiereStructure(uint32_t AStructure) const {
    const TypeServicePrevisionnel *s = PremierService(AStructure);
    return s ? s->NumeroMatiere : 0;
}

// SansModalite is the answer without a service; it is not the Sans that
// ModaliteDeMatiereDansClassePrev returns.
TypeModaliteDElection TRequetesPrevisionnels::ModaliteStructure(uint32_t AStructure) const {
    const TypeServicePrevisionnel *s = PremierService(AStructure);
    return s ? s->ModaliteDElection : SansModalite;
}

TypeEnsembleCardinal TRequetesPrevisionnels::ClassesDeStructure(uint32_t AStructure) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ServicesDeStructure(AStructure))
        if (const TypeServicePrevisionnel *s = FServices.Get(n)) r.Add(s->NumeroClassePrev);
    return r;
}

// A level of 0 is kept in the set here, so OntStructuresMemesNiveaux also compares classes without
// a level.
TypeEnsembleCardinal TRequetesPrevisionnels::NiveauxDeStructure(uint32_t AStructure) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ServicesDeStructure(AStructure)) {
        const TypeServicePrevisionnel *s = FServices.Get(n);
        if (const TypeClassePrev *c = s ? FClasses.Get(s->NumeroClassePrev) : nullptr)
            r.Add(c->NumeroNiveau);
    }
    return r;
}

// Joins the class names in name order. AEffectif receives the pupils of the whole classes, which
// may exceed the headcount of the structure's services.
QString TRequetesPrevisionnels::LibelleClassesStructure(uint32_t AStructure,
                                                        uint32_t &AEffectif) const {
    AEffectif = 0;
    TCardinalDynArray classes = ClassesDeStructure(AStructure).Items();
    FClasses.TrierParNom(classes);
    QString r;
    for (const uint32_t c : classes) {
        if (!r.isEmpty()) r += u", ";
        r += FClasses.NomDeClassePrev(c);
        AEffectif += FClassesMEF.EffectifClassePrev(c);
    }
    return r;
}

TypeEnsembleCardinal TRequetesPrevisionnels::StructuresDeDiscipline(uint32_t ADiscipline) const {
    return EnsemblePrev(FStructures.StructuresClassePrevDeDiscipline(ADiscipline));
}

uint32_t TRequetesPrevisionnels::EffectifClassePrevDuService(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    return s ? FClassesMEF.EffectifClassePrev(s->NumeroClassePrev) : 0;
}

// The relations are read on the root service, and the smallest group size wins, because the
// strictest limit must hold. No relation gives 0.
uint32_t
TRequetesPrevisionnels::EffectifParGroupeMinimumServicePrevisionnel(uint32_t AService) const {
    const uint32_t racine = FServices.ServiceRacine(AService);
    uint32_t r = 0;
    bool lu = false;
    for (const uint32_t n : FServicesMatiereMEF.RelationsMatiereMEFDuService(racine)) {
        const TypeRelationMatiereMEF *relation = FMatieresMEF.GetArticleExistant(n);
        // The flag tells a first value from a real minimum: starting from 0 would make the result
        // 0 every time.
        r = lu ? std::min(r, relation->EffectifParGroupe) : relation->EffectifParGroupe;
        lu = true;
    }
    return r;
}

TypeEnsembleCardinal TRequetesPrevisionnels::MEFsDuServicePereRacine(uint32_t AService) const {
    return MEFsDeServicePrevisionnel(FServices.ServiceRacine(AService));
}

// The class size comes from the MEFs themselves, while the group size comes from the subject
// relations. Unknown MEFs are ignored.
uint32_t
TRequetesPrevisionnels::EffectifParClasseMinimumServicePrevisionnel(uint32_t AService) const {
    uint32_t r = 0;
    bool lu = false;
    for (const uint32_t n : MEFsDuServicePereRacine(AService))
        if (const TypeMEF *mef = FMEFs.Get(n)) {
            r = lu ? std::min(r, mef->EffectifParClasse) : mef->EffectifParClasse;
            lu = true;
        }
    return r;
}

// The capacity is the smallest among the services: 30 and 24 give 24. A service without a limit
// answers 0 and brings the whole down to 0, which the counts of structures treat as nothing to
// calculate.
uint32_t TRequetesPrevisionnels::CapaciteStructureClassePrev(uint32_t AStructure) const {
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    if (!s) return 0;
    uint32_t r = 0;
    bool lu = false;
    for (const uint32_t n : ServicesDeStructure(AStructure)) {
        const uint32_t c = s->GenreDuree == gdpReduite
                               ? EffectifParGroupeMinimumServicePrevisionnel(n)
                               : EffectifParClasseMinimumServicePrevisionnel(n);
        r = lu ? std::min(r, c) : c;
        lu = true;
    }
    return r;
}

// Every readable service must take its whole class. The result starts at false, so a structure
// without a readable service is not a whole class.
bool TRequetesPrevisionnels::EstStructureClasseEntiere(uint32_t AStructure) const {
    bool r = false;
    for (const uint32_t n : ServicesDeStructure(AStructure)) {
        const TypeServicePrevisionnel *s = FServices.Get(n);
        if (!s) continue;
        r = s->Effectif == FClassesMEF.EffectifClassePrev(s->NumeroClassePrev);
        if (!r) break;
    }
    return r;
}

// Only the class kind can be full. A headcount of 0 with a capacity of 0 also passes, so callers
// test the headcount apart.
bool TRequetesPrevisionnels::EstStructureClassePleine(uint32_t AStructure) const {
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    return s && s->GenreDuree == gdpClasse &&
           EffectifStructureClassePrev(AStructure) == CapaciteStructureClassePrev(AStructure);
}

// The others are compared with the first alone, on duration of the given kind, subject, modality
// and weighting. A single service passes if it and its class exist; an empty list does not.
bool TRequetesPrevisionnels::SontServicesRegroupables(std::span<const uint32_t> AServices,
                                                      TypeGenreDureePrev AGenre) const {
    if (AServices.empty()) return false;
    const TypeServicePrevisionnel *premier = FServices.Get(AServices[0]);
    if (!premier || !FClasses.Get(premier->NumeroClassePrev)) return false;
    for (const uint32_t n : AServices.subspan(1)) {
        const TypeServicePrevisionnel *s = FServices.Get(n);
        if (!s || !FClasses.Get(s->NumeroClassePrev) ||
            !Previsionnel::DoublesEgaux(DureeDeGenre(*s, AGenre), DureeDeGenre(*premier, AGenre)) ||
            s->NumeroMatiere != premier->NumeroMatiere ||
            s->ModaliteDElection != premier->ModaliteDElection ||
            s->NumeroPonderation != premier->NumeroPonderation)
            return false;
    }
    return true;
}

// Discipline and kind are compared first, because the duration to compare depends on the kind. The
// services are then merged into one set, so a shared service is tested once.
bool TRequetesPrevisionnels::SontStructuresRegroupables(uint32_t AStructure1,
                                                        uint32_t AStructure2) const {
    const TypeStructureClassePrev *s1 = FStructures.Get(AStructure1);
    const TypeStructureClassePrev *s2 = FStructures.Get(AStructure2);
    if (!s1 || !s2 || s1->NumeroDiscipline != s2->NumeroDiscipline ||
        s1->GenreDuree != s2->GenreDuree)
        return false;
    TypeEnsembleCardinal services = EnsemblePrev(ServicesDeStructure(AStructure1));
    services.Add(EnsemblePrev(ServicesDeStructure(AStructure2)));
    const QList<uint32_t> liste = services.Items();
    return SontServicesRegroupables(std::span<const uint32_t>(liste.constData(), liste.size()),
                                    s1->GenreDuree);
}

// The sets must be equal, not just meet. Two known structures without levels compare as equal.
bool TRequetesPrevisionnels::OntStructuresMemesNiveaux(uint32_t AStructure1,
                                                       uint32_t AStructure2) const {
    return FStructures.Get(AStructure1) && FStructures.Get(AStructure2) &&
           NiveauxDeStructure(AStructure1) == NiveauxDeStructure(AStructure2);
}

// Fewer than two structures leave nothing to group. The others are compared with the first, not
// with one another.
bool TRequetesPrevisionnels::SontStructuresToutesRegroupables(
    std::span<const uint32_t> AStructures) const {
    if (AStructures.size() < 2) return false;
    for (const uint32_t s : AStructures.subspan(1))
        if (!SontStructuresRegroupables(AStructures[0], s)) return false;
    return true;
}

// The set starts with the structure itself, so a known structure gets at least one element, and a
// count above 1 means that there are partners.
TypeEnsembleCardinal TRequetesPrevisionnels::StructuresRegroupablesAvec(uint32_t AStructure) const {
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    if (!s) return {};
    TypeEnsembleCardinal r{AStructure};
    const auto entiereOuPleine = [this](uint32_t AS) {
        return EstStructureClasseEntiere(AS) || EstStructureClassePleine(AS);
    };
    // These structures stay alone: split ones, whole or full classes, those without pupils, those
    // of several services, and those whose number has been imposed.
    if (s->GenreDuree == gdpDedoublee) return r;
    if (s->GenreDuree == gdpClasse && entiereOuPleine(AStructure)) return r;
    if (EffectifStructureClassePrev(AStructure) == 0 || EstStructureMultiServices(AStructure) ||
        s->NombreStructures != NombreStructuresAutomatique)
        return r;
    for (const uint32_t n : FStructures.StructuresClassePrevDeDiscipline(s->NumeroDiscipline)) {
        if (n == AStructure) continue;
        const TypeStructureClassePrev *s2 = FStructures.Get(n);
        if (!s2) continue;
        // The candidates pass the same filters as the structure itself, then must share its levels
        // and have comparable services.
        if (s2->GenreDuree == gdpClasse && entiereOuPleine(n)) continue;
        if (EffectifStructureClassePrev(n) != 0 &&
            s2->NombreStructures == NombreStructuresAutomatique && !EstStructureMultiServices(n) &&
            OntStructuresMemesNiveaux(AStructure, n) && SontStructuresRegroupables(AStructure, n))
            r.Add(n);
    }
    return r;
}

// A fractional number, to be added up before rounding. AGenre tells where it comes from: 1 for an
// imposed number, 2 for a calculated ratio, 0 for the other cases. No pupils or no capacity gives
// 0 and also protects the divisions, even before an imposed number.
double TRequetesPrevisionnels::NombreStructuresClassePrev(uint32_t AStructure,
                                                          uint8_t &AGenre) const {
    AGenre = 0;
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    if (!s) return 0;
    const uint32_t E = EffectifStructureClassePrev(AStructure);
    const uint32_t C = CapaciteStructureClassePrev(AStructure);
    if (E == 0 || C == 0) return 0;
    // Splitting makes two halves whatever the headcount.
    if (s->GenreDuree == gdpDedoublee) return 2.0;
    if (s->NombreStructures != NombreStructuresAutomatique) {
        AGenre = 1;
        return s->NombreStructures;
    }
    // Whole classes count one structure per class, even above the capacity.
    if (s->GenreDuree == gdpClasse && EstStructureClasseEntiere(AStructure))
        return ClassesDeStructure(AStructure).Count();
    AGenre = 2;
    if (s->GenreDuree == gdpReduite) {
        const TypeEnsembleCardinal groupe = StructuresRegroupablesAvec(AStructure);
        if (groupe.Count() > 1) {
            double somme = 0;
            for (const uint32_t n : groupe) somme += EffectifStructureClassePrev(n);
            // The group's need is shared evenly among its members: 20 and 25 pupils with a
            // capacity of 15 need 3 groups, and each structure answers 45 / (15 * 2) = 1.5.
            return somme / (double(C) * groupe.Count());
        }
    }
    return double(E) / C;
}

// The whole-number counterpart, rounded for the structure alone: no grouping with others, and no
// case of its own for split structures. AGenre has the same meaning, 2 marking a rounded result.
uint32_t TRequetesPrevisionnels::NombreStructuresEntierClassePrev(uint32_t AStructure,
                                                                  uint8_t &AGenre) const {
    AGenre = 0;
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    if (!s) return 0;
    const uint32_t E = EffectifStructureClassePrev(AStructure);
    const uint32_t C = CapaciteStructureClassePrev(AStructure);
    const TCardinalDynArray services = ServicesDeStructure(AStructure);
    const uint32_t EC = services.isEmpty() ? 0 : EffectifClassePrevDuService(services[0]);
    if (E == 0 || C == 0) return 0;
    if (s->NombreStructures != NombreStructuresAutomatique) {
        AGenre = 1;
        return s->NombreStructures;
    }
    // A full or whole class is one structure exactly. The class headcount is that of the first
    // service's class.
    if (s->GenreDuree == gdpClasse && (E == C || (EC != 0 && E == EC))) return 1;
    if (s->GenreDuree == gdpReduite && E % C == 0) return E / C;
    AGenre = 2;
    // Rounds up in integers: 35 pupils for 30 places give (35 + 29) / 30 = 2.
    return (E + C - 1) / C;
}

// The number is not rounded: 1.5 structures of 2h need 3h.
double TRequetesPrevisionnels::BesoinStructure(uint32_t AStructure) const {
    uint8_t genre;
    return NombreStructuresClassePrev(AStructure, genre) * DureeStructure(AStructure);
}

// Adds the fractions of structures that can be grouped and rounds up once per group. Two
// structures of 0.5 need one class, where rounding them apart would give two. Structures of
// another kind are ignored.
double TRequetesPrevisionnels::BesoinGroupesStructures(const TypeEnsembleCardinal &AStructures,
                                                       TypeGenreDureePrev AGenre, bool APondere,
                                                       int32_t &ANombre) const {
    double total = 0;
    ANombre = 0;
    TypeEnsembleCardinal faites;
    for (const uint32_t s : AStructures) {
        if (faites.Contains(s)) continue;
        const TypeStructureClassePrev *structure = FStructures.Get(s);
        if (!structure || structure->GenreDuree != AGenre) continue;
        // Partners outside the requested set are removed, so the result depends on the set passed:
        // a structure counted with its partner in one call may be counted alone in another.
        const TypeEnsembleCardinal groupe = StructuresRegroupablesAvec(s) * AStructures;
        double somme = 0;
        for (const uint32_t g : groupe) {
            uint8_t genre;
            somme += NombreStructuresClassePrev(g, genre);
        }
        const double n = std::ceil(somme);
        // The duration and the weighting of one member serve the group, since grouping requires
        // them to be equal.
        double d = n * DureeStructure(s);
        if (APondere) d = FPonderations.AppliquerCoefficient(d, PonderationStructure(s));
        ANombre += int32_t(n);
        total += d;
        // Marks the partners too; otherwise the group would be counted again when the walk reaches
        // them.
        faites.Add(groupe);
    }
    return total;
}

// The three kinds are handled apart, as a group holds a single kind. The hours of split structures
// are in the total, but their number is not returned.
double TRequetesPrevisionnels::BesoinStructures(const TypeEnsembleCardinal &AStructures,
                                                bool APondere, int32_t &ANombreClasses,
                                                int32_t &ANombreReduites) const {
    int32_t dedoublees = 0;
    double r = BesoinGroupesStructures(AStructures, gdpClasse, APondere, ANombreClasses);
    r += BesoinGroupesStructures(AStructures, gdpDedoublee, APondere, dedoublees);
    r += BesoinGroupesStructures(AStructures, gdpReduite, APondere, ANombreReduites);
    return r;
}

double TRequetesPrevisionnels::BesoinStructures(const TypeEnsembleCardinal &AStructures,
                                                bool APondere) const {
    int32_t c, r;
    return BesoinStructures(AStructures, APondere, c, r);
}

// The MEFs are those of the root service, while the discipline tested is the service's own.
bool TRequetesPrevisionnels::EstServicePrevisionnelDeMEFRetenu(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    if (!s || !EstDisciplineValide(s->NumeroDiscipline)) return false;
    return UnMEFRetenu(MEFsDuServicePereRacine(AService));
}

// Each service is asked for its own MEFs, without going up to its root; one retained MEF among
// them is enough.
bool TRequetesPrevisionnels::EstStructureDeMEFRetenu(uint32_t AStructure) const {
    const TypeStructureClassePrev *s = FStructures.Get(AStructure);
    if (!s || !EstDisciplineValide(s->NumeroDiscipline)) return false;
    for (const uint32_t service : ServicesDeStructure(AStructure))
        if (UnMEFRetenu(MEFsDeServicePrevisionnel(service))) return true;
    return false;
}

// ---- Forecast structures by level

uint32_t TRequetesPrevisionnels::EffectifStructurePRV(uint32_t AStructurePRV) const {
    // Adds the pupils of the relations that have hours of the structure's own kind: a relation
    // without reduced hours brings no pupils to a reduced structure.
    const TypeStructurePRV *p = FStructuresPRV.Get(AStructurePRV);
    if (!p) return 0;
    uint32_t r = 0;
    for (const uint32_t n :
         FStructuresPRVMatiereMEF.RelationsMatiereMEFDeStructure(AStructurePRV)) {
        const TypeRelationMatiereMEF *relation = FMatieresMEF.GetArticleExistant(n);
        if (DureeEtablissement(*relation, p->GenreDuree) > 0) r += relation->Effectif;
    }
    return r;
}

uint32_t
TRequetesPrevisionnels::EffectifParClasseMinimumStructurePRV(uint32_t AStructurePRV) const {
    uint32_t r = 0;
    bool lu = false;
    for (const uint32_t n : FStructuresPRVMatiereMEF.MEFsDeStructure(AStructurePRV))
        if (const TypeMEF *mef = FMEFs.Get(n)) {
            r = lu ? std::min(r, mef->EffectifParClasse) : mef->EffectifParClasse;
            lu = true;
        }
    return r;
}

// The smallest group size among all the structure's relations, including those that have no hours
// of its kind; 0 without a relation.
uint32_t
TRequetesPrevisionnels::EffectifParGroupeMinimumStructurePRV(uint32_t AStructurePRV) const {
    uint32_t r = 0;
    bool lu = false;
    for (const uint32_t n :
         FStructuresPRVMatiereMEF.RelationsMatiereMEFDeStructure(AStructurePRV)) {
        const TypeRelationMatiereMEF *relation = FMatieresMEF.GetArticleExistant(n);
        r = lu ? std::min(r, relation->EffectifParGroupe) : relation->EffectifParGroupe;
        lu = true;
    }
    return r;
}

// Tells whether the structure's subject is taught by some MEF of the structure's level.
bool TRequetesPrevisionnels::EstMatiereStructurePRVAuNiveau(uint32_t AStructurePRV) const {
    const TypeStructurePRV *p = FStructuresPRV.GetArticleExistant(AStructurePRV);
    for (const uint32_t mef : FMatieresMEF.MEFsDeMatiere(p->NumeroMatiere))
        if (FMEFs.GetArticleExistant(mef)->NumeroNiveau == p->NumeroNiveau) return true;
    return false;
}

// A structure can be linked to several disciplines; one valid link is enough before the MEFs are
// examined.
bool TRequetesPrevisionnels::EstStructurePRVDeMEFRetenu(uint32_t AStructurePRV) const {
    bool disciplineValide = false;
    for (const uint32_t n : FDisciplinesStructuresPRV.RelationsDeStructure(AStructurePRV))
        if (const TypeRelationDisciplineStructurePRV *lien = FDisciplinesStructuresPRV.Get(n);
            lien && EstDisciplineValide(lien->NumeroDiscipline)) {
            disciplineValide = true;
            break;
        }
    if (!disciplineValide) return false;
    return UnMEFRetenu(MEFsDeStructurePRV(AStructurePRV));
}

// ---- Discipline balance

void TRequetesPrevisionnels::BilanDiscipline(TypeBilanDiscipline &ABilan, uint32_t ADiscipline,
                                             bool AParClasses) const {
    // Sets the hours available against the hours needed, then works out how much of the weighting
    // gap can be granted. Both ways of counting fill the same working values: A and B are the raw
    // hours with a positive gap, retained or not, GB the positive gap outside the retained ones,
    // GN the negative gap.
    ABilan = {};
    int32_t professeurs = 0;
    for (const uint32_t p : FProfesseursDisciplines.ProfesseursAvecDiscipline(ADiscipline)) {
        if (!FProfesseurs.EstProfesseurReel(p)) continue;
        const TypeStatutProfesseur statut = FProfesseurs.StatutDeProfesseur(p);
        // Only real teachers with a permanent or provisional status bring hours, and the same
        // count sets the ceiling below.
        if (statut != STP_Definitif && statut != STP_Provisoire) continue;
        ++professeurs;
        // Both AHE levels and the service given elsewhere come off the main discipline
        // only; a negative balance is kept until the total is bounded below.
        ABilan.HeuresDisponibles +=
            FRequetesProfesseur.HeuresDues(p, ADiscipline, TypeGenresAHE::Plein(), true, true)
                .Valeur;
    }
    ABilan.HeuresDisponibles = std::max(ABilan.HeuresDisponibles, 0.0);

    double A = 0, B = 0, GB = 0, GN = 0;
    if (AParClasses) {
        const TypeEnsembleCardinal T = StructuresDeDiscipline(ADiscipline);
        ABilan.Besoin = BesoinStructures(T, false);
        // The need is calculated twice, raw and weighted, and the gap is the difference.
        ABilan.EcartPonderation = BesoinStructures(T, true) - ABilan.Besoin;
        // R takes the weighted-up structures of retained MEFs, O the other weighted-up ones, N the
        // weighted-down ones. A coefficient of exactly 1 makes no gap and enters none of the
        // three.
        TypeEnsembleCardinal R, O, N;
        for (const uint32_t s : T) {
            const double c = FPonderations.GetCoefficient(PonderationStructure(s));
            if (c > 1)
                (EstStructureDeMEFRetenu(s) ? R : O).Add(s);
            else if (c < 1)
                N.Add(s);
        }
        // Groups are formed inside the set passed, so partners that land in R and O are rounded
        // separately, and these hours may differ from those counted in Besoin.
        A = BesoinStructures(R, false);
        B = BesoinStructures(O, false);
        ABilan.EcartRetenu = BesoinStructures(R, true) - A;
        GB = BesoinStructures(O, true) - B;
        GN = BesoinStructures(N, true) - BesoinStructures(N, false);
    } else {
        // By level, the hours are already totals for a structure, so they are added without
        // grouping or rounding.
        for (const uint32_t n : FDisciplinesStructuresPRV.StructuresDeDisciplinePRV(ADiscipline)) {
            const TypeStructurePRV *p = FStructuresPRV.Get(n);
            if (!p) continue;
            const double d = p->DureeMEF.Valeur;
            ABilan.Besoin += d;
            const double e = FPonderations.AppliquerCoefficient(d, p->NumeroPonderation) - d;
            ABilan.EcartPonderation += e;
            // A gap within the tolerance goes into the total gap but into neither the positive nor
            // the negative part.
            if (EstPositive(e)) {
                if (EstStructurePRVDeMEFRetenu(n)) {
                    A += d;
                    ABilan.EcartRetenu += e;
                } else {
                    B += d;
                    GB += e;
                }
            } else if (EstNegative(e)) {
                GN += e;
            }
        }
    }
    // One UneHeure per teacher counted above, shared by the whole discipline.
    ABilan.PlafondEcartRetenu = professeurs * UneHeure;
    double retenu = ABilan.EcartRetenu;
    if (ABilan.EcartRetenu > ABilan.PlafondEcartRetenu) {
        // The hours shrink in the same proportion as their gap, so they keep matching: 30h with a
        // gap of 3h under a ceiling of 2h become 20h. EcartRetenu itself keeps the amount before
        // the ceiling.
        A = A * ABilan.PlafondEcartRetenu / ABilan.EcartRetenu;
        retenu = ABilan.PlafondEcartRetenu;
    }
    ABilan.HeuresPonderees = B + A;
    // If the weighted hours exceed those available, the positive gap is granted in proportion and
    // the negative one applies in full: 18h available for 20h, a gap of 2h and a negative one of
    // 1h give -1 + 2 * 18 / 20 = 0.8h. The comparison also keeps the divisor above zero, as the
    // available hours are not negative.
    ABilan.EcartAccorde =
        ABilan.HeuresPonderees > ABilan.HeuresDisponibles
            ? GN + (retenu + GB) * ABilan.HeuresDisponibles / ABilan.HeuresPonderees
            : GN + retenu + GB;
}
