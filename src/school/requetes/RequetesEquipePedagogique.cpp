/*
 * Works out who teaches a class, part, group or pupil by walking the resource's courses and
 * keeping the members whose weeks overlap its own. EquipePedagogiqueDeRessource is the centre: it
 * adds principal teachers, course teachers and grading-service teachers, then applies the class's
 * correction, whose removals must come after the additions. The queries for groups, classes, parts
 * and pupils call it once per resource and unite the answers. The questions about one teacher in a
 * class run the same computation with a TInfosEquipePedagogique, then read subjects or durations
 * from it. No result is kept between calls, so a repeated question costs a full walk of the
 * courses.
 */
#include "school/requetes/RequetesEquipePedagogique.h"

#include "core/dates/DateHeure.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationClassePP.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"

#include <algorithm>

namespace {

// The set is built from a span over the array's own storage, so the array must stay alive and
// unchanged until the constructor returns.
TypeEnsembleCardinal Ensemble(const TCardinalDynArray &ANumeros) {
    return TypeEnsembleCardinal(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())));
}

// Empties the set of each genre, so a result object can be handed in again without keeping members
// of an earlier query.
void Vider(TypeEnsemblesRessources &AEnsembles) {
    for (TypeEnsembleCardinal &e : AEnsembles) e.Clear();
}

// Unites genre by genre: a number is compared only with numbers of its own genre, so teacher 5 and
// staff member 5 stay two different members.
void Unir(TypeEnsemblesRessources &AResultat, const TypeEnsemblesRessources &AAjout) {
    for (size_t g = 0; g < AResultat.size(); ++g) AResultat[g].Add(AAjout[g]);
}

// Pairs each number with its genre, the form in which TInfosEquipePedagogique is told whom to
// drop.
QList<TypeGenreRessourceEtNumero> Equipiers(TypeGenreRessource AGenre,
                                            const TypeEnsembleCardinal &ANumeros) {
    QList<TypeGenreRessourceEtNumero> liste;
    liste.reserve(ANumeros.Count());
    for (uint32_t n : ANumeros.GetItems()) liste.append({AGenre, n});
    return liste;
}

// The options that need the class's correction. Intersected with the caller's options, it tells in
// one test whether the correction has to be consulted at all.
constexpr TypeEquipiersEquipePedagogique Corrections{
    eepConsidererProfesseursEnPlus, eepConsidererProfesseursEnMoins, eepConsidererPersonnelsEnPlus};

// The class's team computed into AInfos; whether it holds the teacher.
bool ProfesseurDansEquipeDeClasse(TRequetesEquipePedagogique &ARequetes, uint32_t AProfesseur,
                                  uint32_t AClasse, bool AAvecParties, TypeDomaine ADomaine,
                                  TypeEnsembleStatut AStatuts,
                                  TypeEquipiersEquipePedagogique AEquipiers,
                                  TInfosEquipePedagogique &AInfos) {
    // The team itself is local and thrown away; callers use the yes or no and what was gathered in
    // AInfos. The resource is a class, so the flag for a part's class is passed false.
    TypeEnsemblesRessources equipe;
    ARequetes.EquipePedagogiqueDeRessource(equipe, TypeGenreRessource::Classe, AClasse, false,
                                           AAvecParties, ADomaine, AStatuts, {}, AEquipiers,
                                           &AInfos);
    return equipe[TypeGenreRessource::Professeur].Contains(AProfesseur);
}

} // namespace

// Finds the resource's courses, narrows the domain course by course to the weeks that count, and
// keeps a member when his weeks in the course meet the resource's. AInfos, when given, is filled
// along the way and does not change the returned numbers.
TCardinalDynArray TRequetesEquipePedagogique::EquipiersDeRessourceParCours(
    TypeGenreRessource AGenreEquipier, TypeGenreRessource AGenre, uint32_t ANumero,
    TypeDomaine ADomaine, bool AAvecClasseDeLaPartie, bool AAvecPartiesDeLaClasse,
    TInfosEquipePedagogique *AInfos, TypeEnsembleStatut AStatutsCours,
    TypeCausesAnnulationCours ACausesNonAssures) {
    if (AGenreEquipier != TypeGenreRessource::Professeur &&
        AGenreEquipier != TypeGenreRessource::Personnel)
        return {};
    // Each widening flag is honoured only for the genre it makes sense for. A caller passing both
    // as true for a class gets its parts, and the other flag has no effect.
    const bool avecClasse = AAvecClasseDeLaPartie && AGenre == TypeGenreRessource::PartieDivision;
    const bool avecParties = AAvecPartiesDeLaClasse && AGenre == TypeGenreRessource::Classe;
    const TypeDateEffet &annuel = TypeDateEffet::MakeAnnuel;
    // Historised weeks are looked up only when the requested statuses include replacement or
    // historic teaching; otherwise that subtraction is skipped for every course.
    const bool avecHistorique = AStatutsCours.Contient(EnseignementRemplacement) ||
                                AStatutsCours.Contient(EnseignementHistorique);
    // The last two arguments are exclusions, hence the negations: asking for the parts of a class
    // means not excluding them.
    const TypeEnsembleCardinal cours =
        FCoursDeRessource.CoursDeRessource(annuel, AGenre, ANumero, ADomaine, AStatutsCours,
                                           TypeParentesCours{CoursPere}, !avecClasse, !avecParties);
    TypeEnsembleCardinal resultat;
    TypeEnsemblesRessources ensembles;
    // Neither the resources occupied with the resource nor a course's relations change
    // during the walk: found once, and read once per course, instead of searched again for
    // every question asked of the course.
    TypeListeGenreRessourceEtNumero associees;
    // The same two exclusions are passed here in the opposite order from the call above, parts
    // first and then the class. Both are plain booleans, so the compiler would not notice a swap.
    FRessources.RessourcesConcernees(associees, annuel, AGenre, ANumero, !avecParties, !avecClasse,
                                     true, true);
    // One object serves the whole walk and is read again for each course; the answers taken from
    // it are valid only for the course last read.
    TRelationsLuesDuCours relations;
    for (uint32_t c : cours.GetItems()) {
        if (FCours.EstPermanence(c)) continue;
        // Restarts from the full requested domain for each course, so weeks taken away from one
        // course do not affect the next.
        TypeDomaine d = ADomaine;
        // With weeks 1 to 10 asked and weeks 4 and 5 historised, d becomes 1 to 3 and 6 to 10. The
        // weeks not held are then searched within that remainder and taken off in turn.
        if (avecHistorique) d = d - FSubstituts.DomaineHistorise(c, d);
        if (!ACausesNonAssures.EstVide())
            d = d - FSubstituts.DomaineCoursNonAssure(c, d, ACausesNonAssures);
        relations.Lire(FRelationsCours, c);
        // The weeks in which the resource itself is attached to the course; empty when it reaches
        // the course only through a group, class or part.
        const TypeDomaine dr = relations.DomaineDeRessource(AGenre, ANumero, d);
        // The weeks the resource attends: its own when it is in the course directly,
        // otherwise those of the groups, classes and parts it reaches the course through.
        FCoursDeRessource.RemplirRessourcesDuCours(associees, AGenre, true, relations, d, true,
                                                   ensembles);
        // Starts from the resource's own weeks, then adds those of the linked groups, classes and
        // parts. The resource itself is skipped in the loop, as its weeks are already in.
        TypeDomaine da = dr;
        for (TypeGenreRessource g : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                     TypeGenreRessource::PartieDivision})
            for (const uint32_t n : ensembles[g])
                if (g != AGenre || n != ANumero) da = da + relations.DomaineDeRessource(g, n, d);
        // Direct attachment wins over the indirect one. With dr at weeks 1 and 2 and a group at
        // weeks 2 and 3, the union 1 to 3 is cut back to 1 and 2; with dr empty, the group's weeks
        // 2 and 3 are kept.
        if (!dr.EstVide()) da = da * dr;
        // Fills the same sets again, this time for the wanted genre. It must follow the loop
        // above, which still reads the groups, classes and parts from them.
        FCoursDeRessource.RemplirRessourcesDuCours(associees, AGenreEquipier, true, relations, d,
                                                   true, ensembles);
        // Read in place: nothing below changes the sets.
        for (const uint32_t m : ensembles[AGenreEquipier]) {
            // Only teachers go through this test; staff members are taken as they come.
            if (AGenreEquipier == TypeGenreRessource::Professeur &&
                !FProfesseurs.EstProfesseurReel(m))
                continue;
            // The weeks both are there. For a course held in weeks 1 to 10, a teacher present in 1
            // to 5 and a resource in 4 to 10 share 4 and 5. With no common week he is not a member
            // through this course, though another course may still bring him in.
            const TypeDomaine dc = d * relations.DomaineDeRessource(AGenreEquipier, m, d) * da;
            if (dc.EstVide()) continue;
            resultat.Add(m);
            if (!AInfos) continue;
            const TypeGenreRessourceEtNumero equipier{AGenreEquipier, m};
            // Subject, duration and pupils are all asked over dc, the shared weeks, so that time
            // the member spends in the course without the resource is not credited to it.
            const uint32_t matiere =
                FCoursDeRessource.MatiereDeRessourceDansCours(annuel, c, AGenreEquipier, m, dc);
            const double duree = FCoursDeRessource.DureePondereeDeRessourceDansCours(
                annuel, c, AGenreEquipier, m, FRequetesCours.DureeDuCours(c), d, dc,
                TRequetesCoursDeRessource::AlternanceDuCoursPourRessource);
            // Called once per course and member, so a teacher met in three courses of the resource
            // contributes three subject entries with their durations.
            AInfos->MatieresEtDurees().AjouterUneMatiereAUneRessource(equipier, matiere,
                                                                      TypeDuree{duree});
            // The pupils are those the course draws from the resource, with the same widening to
            // parts or class as the search for courses, whatever their GAEV situation.
            TCardinalDynArray eleves;
            FCoursDEleve.ElevesDuCoursDansRessource(eleves, c, AGenre, ANumero, avecParties,
                                                    avecClasse, GAEV_SansImportance, dc,
                                                    Maintenant());
            AInfos->SetEffectif(equipier, eleves);
        }
    }
    return resultat.GetItems();
}

// Teachers are gathered in a local set and written to AResultat at the very end, once removals are
// done. The courses are always consulted; the other sources depend on AEquipiers.
void TRequetesEquipePedagogique::EquipePedagogiqueDeRessource(
    TypeEnsemblesRessources &AResultat, TypeGenreRessource AGenre, uint32_t ANumero,
    bool AAvecClasseDeLaPartie, bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours, TypeCausesAnnulationCours ACausesNonAssures,
    TypeEquipiersEquipePedagogique AEquipiers, TInfosEquipePedagogique *AInfos) {
    Vider(AResultat);
    TypeEnsembleCardinal professeurs;
    const bool estDeClasse =
        AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
    // The class whose principal teachers and correction apply: the class itself, or the one the
    // part belongs to. It stays 0 for other genres and for a part that does not exist.
    uint32_t classe = 0;
    if (AGenre == TypeGenreRessource::Classe)
        classe = ANumero;
    else if (AGenre == TypeGenreRessource::PartieDivision && FParties.Existe(ANumero))
        classe = FParties.GetNumeroClasse(ANumero);
    if (estDeClasse && AEquipiers.Contient(eepConsidererPPx))
        professeurs.Add(Ensemble(FPP.ProfesseursPrincipauxDeClasse(classe)));
    professeurs.Add(Ensemble(EquipiersDeRessourceParCours(
        TypeGenreRessource::Professeur, AGenre, ANumero, ADomaine, AAvecClasseDeLaPartie,
        AAvecPartiesDeLaClasse, AInfos, AStatutsCours, ACausesNonAssures)));
    // Teachers who only grade a service enter here even without a shared course. Coming before the
    // correction, they can still be removed by it.
    if (AEquipiers.Contient(eepConsidererProfesseursServiceNotation))
        professeurs.Add(Ensemble(ProfesseursDesServicesNotation(
            AGenre, ANumero, AAvecClasseDeLaPartie, AAvecPartiesDeLaClasse, AInfos)));
    // A group has no correction of its own, so the block is skipped for it whatever AEquipiers
    // holds.
    if (estDeClasse && !(AEquipiers * Corrections).EstVide()) {
        if (AEquipiers.Contient(eepConsidererProfesseursEnPlus))
            professeurs.Add(
                FEquipes.RessourcesDeLaClasse(TypeGenreRessource::Professeur, classe, PEP_EnPlus));
        if (AEquipiers.Contient(eepConsidererProfesseursEnMoins)) {
            // Taken off whatever brought the teacher in. If teachers 3 and 9 were found, 7 is
            // added, and 7 and 9 are removed, only 3 is left.
            const TypeEnsembleCardinal retires =
                FEquipes.RessourcesDeLaClasse(TypeGenreRessource::Professeur, classe, PEP_EnMoins);
            professeurs.Remove(retires);
            // What was gathered about the removed teachers has to go too, otherwise their subjects
            // and durations would outlive their membership.
            if (AInfos)
                AInfos->OterLesEquipiers(Equipiers(TypeGenreRessource::Professeur, retires));
        }
        if (AEquipiers.Contient(eepConsidererPersonnelsEnPlus)) {
            const TypeEnsembleCardinal ajoutes =
                FEquipes.RessourcesDeLaClasse(TypeGenreRessource::Personnel, classe, PEP_EnPlus);
            if (AInfos) {
                // Gathered so that the added staff's subjects and pupils are recorded; the
                // others' are dropped at once.
                TypeEnsembleCardinal personnels = Ensemble(EquipiersDeRessourceParCours(
                    TypeGenreRessource::Personnel, AGenre, ANumero, ADomaine, AAvecClasseDeLaPartie,
                    AAvecPartiesDeLaClasse, AInfos, AStatutsCours, ACausesNonAssures));
                // What is left is the staff met in courses but not added by the correction. If 4
                // and 8 were met and 8 is added, 4 is dropped from AInfos and 8 keeps its
                // subjects.
                personnels.Remove(ajoutes);
                AInfos->OterLesEquipiers(Equipiers(TypeGenreRessource::Personnel, personnels));
            }
            // Membership comes from the correction alone: an added staff member with no course is
            // in the team, but nothing was gathered about him in the courses.
            AResultat[TypeGenreRessource::Personnel].Add(ajoutes);
        }
    }
    AResultat[TypeGenreRessource::Professeur].Add(professeurs);
}

// Goes from the resource to the groups and classes concerned, then to their services, then to the
// services' teachers. The domain and the course statuses play no part here.
TCardinalDynArray TRequetesEquipePedagogique::ProfesseursDesServicesNotation(
    TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecClasseDeLaPartie,
    bool AAvecPartiesDeLaClasse, TInfosEquipePedagogique *AInfos) const {
    const bool estPartie = AGenre == TypeGenreRessource::PartieDivision;
    TypeListeGenreRessourceEtNumero concernees;
    // Parts are excluded from the expansion in every case, and the class is let in only for a part
    // whose caller asked for it.
    FRessources.RessourcesConcernees(concernees, TypeDateEffet::MakeAnnuel, AGenre, ANumero, true,
                                     !(AAvecClasseDeLaPartie && estPartie), !estPartie, true);
    TypeEnsembleCardinal resultat;
    // Only groups and classes are asked for services. Any other genre in the list leaves services
    // empty and the loop below does nothing.
    for (const TypeGenreRessourceEtNumero &r : concernees) {
        TCardinalDynArray services;
        if (r.Genre == TypeGenreRessource::Groupe)
            services = FServices.ServicesDuGroupe(r.Numero, false);
        else if (r.Genre == TypeGenreRessource::Classe)
            services = FServices.ServicesDeLaClasse(r.Numero, AAvecPartiesDeLaClasse);
        // Gives a fixed order in which subjects are recorded into AInfos, independent of the order
        // the services were found in.
        std::sort(services.begin(), services.end());
        for (uint32_t s : services) {
            const TypeEnsembleCardinal professeurs = FServices.ProfesseursDuService(s);
            resultat.Add(professeurs);
            if (!AInfos) continue;
            const uint32_t matiere = FServices.NumeroMatiere(s);
            for (uint32_t p : professeurs.GetItems())
                AInfos->MatieresEtDurees().AjouterUneMatiereAUneRessource(
                    {TypeGenreRessource::Professeur, p}, matiere, TypeDuree{});
        }
    }
    return resultat.GetItems();
}

// Of the options in AEquipiers, only the one for grading services has an effect here: principal
// teachers and corrections are reserved for classes and parts.
void TRequetesEquipePedagogique::EquipePedagogiqueDeGroupe(
    TypeEnsemblesRessources &AResultat, uint32_t AGroupe, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours, TypeEquipiersEquipePedagogique AEquipiers) {
    EquipePedagogiqueDeRessource(AResultat, TypeGenreRessource::Groupe, AGroupe, false, false,
                                 ADomaine, AStatutsCours, {}, AEquipiers, nullptr);
}

void TRequetesEquipePedagogique::EquipePedagogiqueDeClasse(
    TypeEnsemblesRessources &AResultat, uint32_t AClasse, bool AAvecPartiesDeLaClasse,
    TypeDomaine ADomaine, TypeEnsembleStatut AStatutsCours,
    TypeEquipiersEquipePedagogique AEquipiers) {
    EquipePedagogiqueDeRessource(AResultat, TypeGenreRessource::Classe, AClasse, false,
                                 AAvecPartiesDeLaClasse, ADomaine, AStatutsCours, {}, AEquipiers,
                                 nullptr);
}

// Each class is corrected on its own before the union, so a teacher removed from one class stays
// in the result if another class of the list still has him.
void TRequetesEquipePedagogique::EquipePedagogiqueDeClasses(
    TypeEnsemblesRessources &AResultat, std::span<const uint32_t> AClasses,
    bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine, TypeEnsembleStatut AStatutsCours,
    TypeEquipiersEquipePedagogique AEquipiers) {
    // Cleared here as well, since with an empty list no inner call would do it and the caller
    // would read stale members.
    Vider(AResultat);
    TypeEnsemblesRessources equipe;
    for (uint32_t c : AClasses) {
        EquipePedagogiqueDeClasse(equipe, c, AAvecPartiesDeLaClasse, ADomaine, AStatutsCours,
                                  AEquipiers);
        Unir(AResultat, equipe);
    }
}

// Each part brings in the principal teachers and correction of the class it belongs to, when
// asked. A class without parts gives an empty team, even if its correction adds someone.
void TRequetesEquipePedagogique::EquipePedagogiqueDesPartiesDeClasse(
    TypeEnsemblesRessources &AResultat, uint32_t AClasse, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours, TypeEquipiersEquipePedagogique AEquipiers) {
    Vider(AResultat);
    TypeEnsemblesRessources equipe;
    for (uint32_t p : FParties.PartiesDeLaClasse(AClasse)) {
        EquipePedagogiqueDeRessource(equipe, TypeGenreRessource::PartieDivision, p, false, false,
                                     ADomaine, AStatutsCours, {}, AEquipiers, nullptr);
        Unir(AResultat, equipe);
    }
}

void TRequetesEquipePedagogique::EquipePedagogiqueDesClassesDeProfesseur(
    TypeEnsemblesRessources &AResultat, uint32_t AProfesseur,
    TypeEquipiersEquipePedagogique AEquipiers) {
    // The same statuses choose the classes linked to the teacher and the courses of their teams,
    // so the two steps agree. AEquipiers likewise governs both: a class he joins only through an
    // addition counts only when additions are asked for.
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
    const TypeEnsembleCardinal classes = FCoursDeRessource.ClassesLieesAuProfesseur(
        AProfesseur, AEquipiers.Contient(eepConsidererPPx),
        AEquipiers.Contient(eepConsidererProfesseursServiceNotation), true, true,
        AEquipiers.Contient(eepConsidererProfesseursEnPlus),
        AEquipiers.Contient(eepConsidererProfesseursEnMoins), statuts,
        TypeEtatsCours{Impose, Pose});
    // Held in a named variable because the span below only points into it.
    const TCardinalDynArray numeros = classes.GetItems();
    EquipePedagogiqueDeClasses(
        AResultat, std::span<const uint32_t>(numeros.constData(), size_t(numeros.size())), true,
        DomainePlein, statuts, AEquipiers);
}

bool TRequetesEquipePedagogique::EstProfesseurDeLEquipePedagogique(
    uint32_t AProfesseur, uint32_t AClasse, bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours, TypeEquipiersEquipePedagogique AEquipiers) {
    // Checked first so that an unknown number costs no walk through the courses.
    if (!FProfesseurs.Existe(AProfesseur) || !FClasses.Existe(AClasse)) return false;
    TypeEnsemblesRessources equipe;
    EquipePedagogiqueDeClasse(equipe, AClasse, AAvecPartiesDeLaClasse, ADomaine, AStatutsCours,
                              AEquipiers);
    return equipe[TypeGenreRessource::Professeur].Contains(AProfesseur);
}

// Takes the pupil's classes and parts one after the other and unites their teams. Both widening
// flags are false in the calls because the parts are visited in their own right.
void TRequetesEquipePedagogique::EquipePedagogiqueDEleve(
    TypeEnsemblesRessources &AResultat, uint32_t AEleve, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours, TypeCausesAnnulationCours ACausesNonAssures,
    TypeEquipiersEquipePedagogique AEquipiers, TInfosEquipePedagogique *AInfos,
    TypeOptionElevesGAEV AOptionGaev, uint32_t AClasseFiltre) {
    Vider(AResultat);
    // Memberships are searched between two dates, not week by week. For a domain of weeks 3 and 8,
    // a part the pupil was in only during week 5 is therefore included.
    TDateTime debut = 0, fin = 0;
    FDatesCycles.BornesDuDomaine(ADomaine, debut, fin);
    TypeEnsemblesRessources equipe;
    for (TypeGenreRessource genre :
         {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
        for (uint32_t r :
             FEleves.RessourcesDEleveEntreDates(genre, AEleve, debut, fin, AOptionGaev)) {
            // With 0 no filter applies; otherwise both classes and parts go through the same test
            // of belonging to that class.
            if (AClasseFiltre != 0 && !FRessources.RessourceEstDeLaClasse(genre, r, AClasseFiltre))
                continue;
            // Over the whole domain: a teacher of the class in weeks the pupil was elsewhere
            // belongs to his team too.
            EquipePedagogiqueDeRessource(equipe, genre, r, false, false, ADomaine, AStatutsCours,
                                         ACausesNonAssures, AEquipiers, AInfos);
            Unir(AResultat, equipe);
        }
}

TCardinalDynArray TRequetesEquipePedagogique::MatieresDeProfesseurDansClasse(
    uint32_t AProfesseur, uint32_t AClasse, bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours, TypeEquipiersEquipePedagogique AEquipiers) {
    TInfosEquipePedagogique infos;
    // This call also fills infos, so it must come before anything is read from it.
    if (!ProfesseurDansEquipeDeClasse(*this, AProfesseur, AClasse, AAvecPartiesDeLaClasse, ADomaine,
                                      AStatutsCours, AEquipiers, infos))
        return {};
    TCardinalDynArray matieres = infos.MatieresEtDurees().NumerosMatieresDeRessource(
        {TypeGenreRessource::Professeur, AProfesseur});
    // Sorting by number first settles ties: the stable sort below keeps that order for subjects
    // with equal label and code, so numbers 12 and 5 sharing both come out as 5, 12.
    std::sort(matieres.begin(), matieres.end());
    std::stable_sort(matieres.begin(), matieres.end(), [this](uint32_t A, uint32_t B) {
        const int l = FMatieres.GetLibelle(A).compare(FMatieres.GetLibelle(B));
        return l != 0 ? l < 0 : FMatieres.GetCode(A).compare(FMatieres.GetCode(B)) < 0;
    });
    return matieres;
}

// Compares the durations gathered over the class's courses, so the answer depends on the domain
// and statuses passed in.
uint32_t TRequetesEquipePedagogique::MatierePrincipaleDeProfesseurDansClasse(
    uint32_t AProfesseur, uint32_t AClasse, bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours, TypeEquipiersEquipePedagogique AEquipiers) {
    TInfosEquipePedagogique infos;
    if (!ProfesseurDansEquipeDeClasse(*this, AProfesseur, AClasse, AAvecPartiesDeLaClasse, ADomaine,
                                      AStatutsCours, AEquipiers, infos))
        return 0;
    return infos.MatieresEtDurees().MatiereMaxDureeDeRessource(
        {TypeGenreRessource::Professeur, AProfesseur});
}

// The correction is deliberately left out of the options here: a teacher it removes from the class
// still gets the duration of his courses there.
TypeDuree TRequetesEquipePedagogique::DureeDeProfesseurDansClasse(
    uint32_t AProfesseur, uint32_t AClasse, bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatutsCours) {
    TInfosEquipePedagogique infos;
    if (!ProfesseurDansEquipeDeClasse(*this, AProfesseur, AClasse, AAvecPartiesDeLaClasse, ADomaine,
                                      AStatutsCours, {eepConsidererPPx}, infos))
        return {};
    return infos.MatieresEtDurees().DureePourLaRessource(
        {TypeGenreRessource::Professeur, AProfesseur});
}

// Asks the courses directly instead of the team, which holds only the staff the correction adds.
// Here a staff member met in the class's courses is enough.
TypeDuree TRequetesEquipePedagogique::DureeDePersonnelDansClasse(uint32_t APersonnel,
                                                                 uint32_t AClasse,
                                                                 bool AAvecPartiesDeLaClasse,
                                                                 TypeDomaine ADomaine,
                                                                 TypeEnsembleStatut AStatutsCours) {
    TInfosEquipePedagogique infos;
    const TCardinalDynArray personnels = EquipiersDeRessourceParCours(
        TypeGenreRessource::Personnel, TypeGenreRessource::Classe, AClasse, ADomaine, false,
        AAvecPartiesDeLaClasse, &infos, AStatutsCours, {});
    if (!personnels.contains(APersonnel)) return {};
    return infos.MatieresEtDurees().DureePourLaRessource(
        {TypeGenreRessource::Personnel, APersonnel});
}
