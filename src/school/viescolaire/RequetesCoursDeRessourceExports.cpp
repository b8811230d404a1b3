/*
 * Decides whether a course can be exported and with what reservations, and finds the other courses
 * that would count as the same one. DiagnostiquesExportCours gathers the findings asked for,
 * StatutExportCours sorts them into a status, and StatutExportCoursEtFils merges the statuses of a
 * father's children. CoursEquivalentsPourExport calls DiagnostiquesExportCours back on its
 * candidates, with a set of checks that must stay free of decPonderationAlteree. Nothing is kept
 * between calls: the data come through F, whose Modalites and RequetesMatiere may be null and are
 * tested before use.
 */
#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/cours/Alternance.h"
#include "school/cours/ListeDomaine.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesModalite.h"
#include "school/requetes/RequetesProfesseur.h"
#include "school/types/DateEffet.h"
#include "school/viescolaire/RequetesMatiere.h"

#include <algorithm>
#include <limits>
#include <map>

using G = TypeGenreRessource;
using D = TypeDiagnostiqueExportCours;

namespace {

// What keeps a candidate from standing for a course in the national export. The altered
// weighting is not among them: it asks the equivalent courses, which would ask it again.
constexpr TypeDiagnostiquesExportCours NonExportable{
    decCoursPere,       decAutreEtablissement,  decNonExportManuel,        decCoursComplexe,
    decSansEleves,      decPonderationInvalide, decCoursServiceDureeNulle, decAlternanceNulle,
    decPonderationNulle};

} // namespace

// Builds the remarks on one course from its state, from the extremes of its resource counts over
// its periods, and from whether its resources are shared in co-teaching. A course whose status is
// not EnseignementNormal gets an empty set.
TypeInfosComplementairesDorvane
TRequetesCoursDeRessource::InfosComplementairesDorvaneDuCours(uint32_t ACours,
                                                              const TypeCours &ARecord) const {
    TypeInfosComplementairesDorvane r;
    if (ARecord.StatutCours != EnseignementNormal) return r;
    if (ARecord.Etat == EnEchec || ARecord.Etat == APoser)
        r.Inclure(ARecord.StatusExportationDorvane == SDv_ExporterSeulementNotation
                      ? TICD_NonExportable_NonPlaceExportService
                      : TICD_NonExportable_NonPlaceNonExporte);

    // Smallest and largest counts over the periods of its calendar.
    constexpr int32_t Infini = std::numeric_limits<int32_t>::max();
    // The minima start at the largest int32_t so that the first period replaces them. With no
    // period at all they keep that value and the maxima stay at 0, so the tests below give the
    // full remark and not the partial one.
    int32_t tMin = Infini, tMax = 0, eMin = Infini, eMax = 0, pMin = Infini, pMax = 0;
    TypeListeDomaine periodes;
    F.RequetesAlternance.DomainesDesPeriodesDuCours(periodes, ACours, false, DomainePlein);
    for (int32_t i = 0; i < periodes.Count(); ++i) {
        TypeListesRessources listes;
        F.RelationsCours.ListesRessourcesDuCoursParGenre(ACours, periodes.GetVal(i), listes);
        const int32_t t = listes[G::Professeur].Count();
        const int32_t p = listes[G::PartieDivision].Count();
        // Classes and parts of classes both count as pupils here: one class and two parts give e =
        // 3 and p = 2.
        const int32_t e = listes[G::Classe].Count() + p;
        tMin = std::min(tMin, t), tMax = std::max(tMax, t);
        eMin = std::min(eMin, e), eMax = std::max(eMax, e);
        pMin = std::min(pMin, p), pMax = std::max(pMax, p);
    }
    // The maximum has to be tested first, since a maximum of 0 implies a minimum of 0. Counts of 0
    // and 2 over two periods give the partial remark, 0 and 0 the full one.
    if (eMax == 0)
        r.Inclure(TICD_NonExportable_SansEleves);
    else if (eMin == 0)
        r.Inclure(TICD_PartiellementNonExportable_SansEleves);
    if (tMax == 0)
        r.Inclure(TICD_NonExportable_SansProfesseur);
    else if (tMin == 0)
        r.Inclure(TICD_PartiellementNonExportable_SansProfesseur);

    const bool co = F.RelationsCours.EstRessourcePartageeEnCoEnseignement(ACours, DomainePlein);
    const bool sansMode = ARecord.ModeRepartition == TypeModeRepartition::Aucun;
    // Several teachers at once need either co-teaching or a distribution mode. Without them,
    // teacher counts of 1 and 3 give the partial remark, because one period is still in order,
    // while 2 and 3 give the full one.
    if (!co && sansMode && tMax >= 2)
        r.Inclure(tMin < 2 ? TICD_PartiellementNonExportable_ModeRepartition
                           : TICD_NonExportable_ModeRepartition);
    const bool pere = ARecord.Parente == CoursPere;
    if (pere && CoursPereAvecRessourceNonRepartie(ACours, false, DomainePlein))
        r.Inclure(TICD_NonExportable_RessourceMalPreciseePere);
    // A course whose potential domain is the full one is checked against calendar 0, whatever
    // calendar number its record carries.
    const uint32_t calendrier =
        ARecord.DomainePotentiel == DomainePlein ? 0 : ARecord.NumeroCalendrier;
    if (!F.RequetesCours.EstCoursCompatibleCalendrier(ACours, calendrier))
        r.Inclure(TICD_ADetailler_Periodes);
    // Groups are detailed when the teachers raise no question (at most one per period, or
    // co-teaching) and the pupils do: more than one class or part at the peak, or exactly one
    // part. The query on groups by alternation stands last so that it runs only once the counts
    // have passed.
    if (sansMode && (tMax < 2 || co) && (eMax > 1 || pMax == 1) &&
        !EstCoursDUnSeulGroupeParAlternance(ACours))
        r.Inclure(TICD_ADetailler_Groupes);
    if (pere) r.Inclure(TICD_ADetailler_AfficherFils);
    if (co) r.Inclure(TICD_NonExportable_CoEnseignement);
    return r;
}

// Returns those of the checks in AVerifications that hold; a finding that was not asked for is not
// reported. An AEtablissement of 0 lifts the conditions on the establishment.
// ACoEnseignementPermis becomes the AClasseUnique of MatieresDistinctesEnCoEnseignement, so true
// makes that test stricter.
TypeDiagnostiquesExportCours TRequetesCoursDeRessource::DiagnostiquesExportCours(
    uint32_t ACours, const TypeCours &ARecord, uint32_t AEtablissement,
    TypeDiagnostiquesExportCours AVerifications, bool ACoEnseignementPermis) const {
    TypeDiagnostiquesExportCours r;
    const bool pere = ARecord.Parente == CoursPere;
    // The request is looked at before the lambda is called, so a check that was not asked for
    // costs no query.
    const auto constater = [&](D AValeur, auto &&ATest) {
        if (AVerifications.Contient(AValeur) && ATest()) r.Inclure(AValeur);
    };
    constater(decCoursPere, [&] { return pere; });
    constater(decAutreEtablissement, [&] {
        if (AEtablissement == 0 || F.RequetesCours.EstCoursDeLEtablissement(ACours, AEtablissement))
            return false;
        // A child without classes belongs where its father does.
        if (ARecord.Parente == CoursFils) {
            TypeEnsembleCardinal classes;
            F.RequetesCours.ClassesDuCours(classes, ACours, ARecord.DomainePotentiel);
            if (classes.Count() == 0)
                return !F.RequetesCours.EstCoursDeLEtablissement(ARecord.NumeroCoursPere,
                                                                 AEtablissement);
        }
        return true;
    });
    // Both findings rest on the same test, which is therefore run once if either is wanted;
    // constater then keeps only the one asked for.
    if (!pere && (AVerifications.Contient(decCoursComplexe) ||
                  AVerifications.Contient(decCoursCoEnseignement))) {
        bool avecMatieres = false;
        // Teachers present at the same time are a problem unless their subjects tell them apart.
        // The empty list and -1 mean that no teacher is left out of that comparison.
        if (F.RelationsCours.ProfesseursSimultanesDansCours(ACours, DomainePlein) &&
            !MatieresDistinctesEnCoEnseignement(ACours, ARecord, ACoEnseignementPermis, {}, -1,
                                                avecMatieres)) {
            constater(decCoursComplexe, [] { return true; });
            constater(decCoursCoEnseignement, [] { return true; });
        }
    }
    constater(decSansEleves,
              [&] { return SemainesSansClasseDansCours(ACours, ARecord.DomainePotentiel); });
    // One call serves both findings. It sets genre to 1 for a null weighting and 2 for another one
    // that cannot be exported, so at most one of the two is reported.
    if (!pere && (AVerifications.Contient(decPonderationNulle) ||
                  AVerifications.Contient(decPonderationInvalide))) {
        uint8_t genre = 0;
        if (ProblemePonderationDuCours(ACours, ARecord, genre)) {
            constater(decPonderationNulle, [&] { return genre == 1; });
            constater(decPonderationInvalide, [&] { return genre == 2; });
        }
    }
    constater(decMEFNonConforme, [&] {
        return (AEtablissement == 0 ||
                F.RequetesCours.EstCoursDeLEtablissement(ACours, AEtablissement)) &&
               MEFNonConformeDuCours(ACours, ARecord, true, true);
    });
    // Without the modality service the check cannot be made and the finding is left out.
    constater(decCoursModaliteDifferente, [&] {
        return !pere && F.Modalites &&
               !F.Modalites->AUneModaliteGEPDeMemeCode(ARecord.NumeroModalite);
    });
    constater(decCoursServiceDureeNulle, [&] {
        return !pere && F.RequetesCours.NombreSemainesDuCours(ACours, DomainePlein) == 0;
    });
    constater(decNonExportManuel,
              [&] { return ARecord.StatutExportationSTSWEB == SESTS_ManuelNonExporter; });
    constater(decPasDeProf, [&] {
        return F.RelationsCours
            .RelationsDuCoursDeGenreSurDomaine(ACours, G::Professeur, DomainePlein)
            .empty();
    });
    // The list of equivalent courses is filled by the call but dropped here: only the yes or no
    // matters.
    constater(decPonderationAlteree, [&] {
        TCardinalDynArray equivalents;
        return !pere && EstPonderationAlteree(ACours, AEtablissement, DomainePlein, equivalents);
    });
    constater(decAlternanceNulle,
              [&] { return !pere && AlternanceNulleDansCours(ACours, ARecord); });
    constater(decAvecSuppleants, [&] { return !pere && CoursAvecSuppleant(ACours); });
    return r;
}

// Ranks the findings in three groups: those that set the course aside, those that block it, then
// mere warnings. AConstats receives only the group that decided. A course with decNonExportManuel
// and decSansEleves is thus SEC_AIGNORER, with decNonExportManuel alone in AConstats.
EnumStatutExportCours
TRequetesCoursDeRessource::StatutExportCours(uint32_t ACours, const TypeCours &ARecord,
                                             TypeDiagnostiquesExportCours &AConstats) const {
    const bool co = F.RelationsCours.EstRessourcePartageeEnCoEnseignement(ACours, DomainePlein);
    // All checks are requested, with no establishment. Sharing a resource in co-teaching lifts the
    // demand for a single class or part, hence the negation.
    const TypeDiagnostiquesExportCours f =
        DiagnostiquesExportCours(ACours, ARecord, 0, TypeDiagnostiquesExportCours::Plein(), !co);
    constexpr TypeDiagnostiquesExportCours AIgnorer{decPonderationNulle, decNonExportManuel};
    constexpr TypeDiagnostiquesExportCours Bloquants{decCoursComplexe, decSansEleves,
                                                     decPonderationInvalide,
                                                     decCoursServiceDureeNulle, decAlternanceNulle};
    if (!(f * AIgnorer).EstVide()) {
        AConstats = f * AIgnorer;
        return SEC_AIGNORER;
    }
    if (!(f * Bloquants).EstVide()) {
        AConstats = f * Bloquants;
        return SEC_NONEXPORTABLE;
    }
    AConstats = f;
    // A father carries at least decCoursPere at this point, so by itself it comes out with a
    // warning and not as SEC_EXPORTABLE.
    return f.EstVide() ? SEC_EXPORTABLE : SEC_EXPORTABLEAVECWARNING;
}

// For a course that is not a father this is StatutExportCours. For a father the status is the
// greatest among its readable children, in the order of the enumeration, and AConstats adds their
// findings to its own. Its own status stands only when no child could be read.
EnumStatutExportCours
TRequetesCoursDeRessource::StatutExportCoursEtFils(uint32_t ACours, const TypeCours &ARecord,
                                                   TypeDiagnostiquesExportCours &AConstats,
                                                   bool &AFilsDifferents) const {
    AFilsDifferents = false;
    EnumStatutExportCours r = StatutExportCours(ACours, ARecord, AConstats);
    if (ARecord.Parente != CoursPere) return r;
    // StatutExportCours drops this finding when it keeps only the group that decided, so it is put
    // back.
    AConstats.Inclure(decCoursPere);
    // A warning beside a clean export is no difference worth telling.
    const auto differents = [](EnumStatutExportCours A, EnumStatutExportCours B) {
        const auto exportable = [](EnumStatutExportCours S) {
            return S == SEC_EXPORTABLE || S == SEC_EXPORTABLEAVECWARNING;
        };
        return A != B && !(exportable(A) && exportable(B));
    };
    QList<EnumStatutExportCours> vus;
    TypeCours fils;
    for (const uint32_t numero : F.Cours.CoursFilsDe(ACours)) {
        if (!F.Cours.Lire(numero, fils)) continue;
        TypeDiagnostiquesExportCours constats;
        const EnumStatutExportCours s = StatutExportCours(numero, fils, constats);
        AConstats = AConstats + constats;
        // The new child is compared with each one before it, not with the running maximum, which
        // no longer shows the lower statuses it has absorbed.
        for (const EnumStatutExportCours v : vus)
            if (differents(v, s)) AFilsDifferents = true;
        // The first child replaces the father's own status instead of being merged with it;
        // otherwise the father's status would weigh on the result.
        r = vus.isEmpty() ? s : std::max(r, s);
        vus.append(s);
    }
    return r;
}

// True when the teachers of a co-teaching course can be treated as distinct: either none has a
// subject of its own, or each has a different one. Two teachers with subjects A and B give 2
// relations and 2 subjects, hence true; A and A, or A and none, give 2 and 1, hence false.
// AAvecMatieres tells the two true cases apart.
bool TRequetesCoursDeRessource::MatieresDistinctesEnCoEnseignement(
    uint32_t ACours, const TypeCours &ARecord, bool AClasseUnique,
    std::span<const uint32_t> AExclus, int32_t ADernier, bool &AAvecMatieres) const {
    AAvecMatieres = false;
    if (!F.Modalites || !F.Modalites->EstCoEnseignementSelonCode(ARecord.NumeroModalite))
        return false;
    // Classes and parts are added up and must make exactly 1, so one class plus one part is
    // refused. A non-zero answer from GroupeUniqueDuCours lifts this demand.
    if (AClasseUnique && GroupeUniqueDuCours(ACours, ARecord.DomainePotentiel) == 0 &&
        F.RelationsCours.NombreRessourcesDuCours(ACours, G::Classe, DomainePlein, false) +
                F.RelationsCours.NombreRessourcesDuCours(ACours, G::PartieDivision, DomainePlein,
                                                         false) !=
            1)
        return false;
    if (ARecord.ModeRepartition != TypeModeRepartition::Aucun) return false;
    // ADernier is the index of the last excluded entry, not a count: -1 excludes nobody and 1
    // excludes the first two. The clamp keeps an index past the end from overrunning the span.
    const auto exclus =
        AExclus.first(size_t(std::clamp<int32_t>(ADernier + 1, 0, int32_t(AExclus.size()))));
    QList<uint32_t> relations;
    for (const uint32_t relation :
         F.RelationsCours.RelationsDuCoursDeGenreSurDomaine(ACours, G::Professeur, DomainePlein))
        if (std::ranges::find(exclus, F.RelationsCours.GetExistant(relation).NumeroRessource) ==
            exclus.end())
            relations.append(relation);
    // Counted after the exclusions: a course of three teachers with two of them excluded has one
    // relation left and fails.
    if (relations.size() < 2) return false;
    const uint32_t vide = F.Matieres.NumeroMatiereVide();
    TypeEnsembleCardinal matieres;
    TypeRelationCoursRessource lue;
    for (const uint32_t relation : relations)
        if (F.RelationsCours.Lire(relation, lue) && lue.NumeroMatiere != vide)
            matieres.Add(lue.NumeroMatiere);
    // Only relations without a subject remain, which counts as distinct; AAvecMatieres stays false
    // to mark this case.
    if (matieres.Count() == 0) return true;
    AAvecMatieres = true;
    return relations.size() == matieres.Count();
}

// Stops at the first weighting that cannot be exported, and AGenre describes that one: 1 for null,
// 2 for any other cause. It is 0 when the result is false.
bool TRequetesCoursDeRessource::ProblemePonderationDuCours(uint32_t ACours,
                                                           const TypeCours &ARecord,
                                                           uint8_t &AGenre) const {
    AGenre = 0;
    const auto invalide = [&](uint32_t APonderation) {
        bool nulle = false;
        if (F.Ponderations.EstPonderationExportableSTSWEB(APonderation, true, nulle)) return false;
        AGenre = nulle ? 1 : 2;
        return true;
    };
    const TCardinalDynArray relations =
        F.RelationsCours.RelationsDuCoursDeGenreSurDomaine(ACours, G::Professeur, DomainePlein);
    // Without a teacher there is no relation to carry a weighting, so the course's own is judged
    // instead.
    if (relations.empty()) return invalide(ARecord.NumeroPonderation);
    for (const uint32_t relation : relations)
        if (invalide(F.RelationsCours.PonderationDeRelation(relation))) return true;
    return false;
}

// True if a teacher's relation, or the course itself when it has no teacher, uses an alternation
// whose numerator is 0. The predefined empty alternation is not counted as null, nor is one that
// cannot be read.
bool TRequetesCoursDeRessource::AlternanceNulleDansCours(uint32_t ACours,
                                                         const TypeCours &ARecord) const {
    const uint32_t vide = F.Alternances.NumeroAlternancePredefinie(OCA_Vide);
    const auto nulle = [&](uint32_t AAlternance) {
        TypeAlternance a;
        return AAlternance != vide && F.Alternances.Lire(AAlternance, a) && a.Numerateur == 0;
    };
    const TCardinalDynArray relations =
        F.RelationsCours.RelationsDuCoursDeGenreSurDomaine(ACours, G::Professeur, DomainePlein);
    if (relations.empty()) return nulle(ARecord.NumeroAlternance);
    return std::ranges::any_of(relations, [&](uint32_t ARelation) {
        return nulle(F.RelationsCours.AlternanceDeRelation(ARelation));
    });
}

// One relation whose teacher passes EstSuppleant is enough; a course without teachers gives false,
// as any_of does on an empty range.
bool TRequetesCoursDeRessource::CoursAvecSuppleant(uint32_t ACours) const {
    return std::ranges::any_of(F.RelationsCours.RelationsDuCoursDeGenre(ACours, G::Professeur),
                               [&](uint32_t ARelation) {
                                   return F.RequetesProfesseur.EstSuppleant(
                                       F.RelationsCours.GetExistant(ARelation).NumeroRessource);
                               });
}

// True when no modality examined has the course's subject accepted for all of its classes. A
// father is not judged itself but through its children, and one nonconforming child is enough.
// Without the subject service or without a subject the answer is false; with a subject but no
// class it is true.
bool TRequetesCoursDeRessource::MEFNonConformeDuCours(uint32_t ACours, const TypeCours &ARecord,
                                                      bool ANational, bool AToutesModalites) const {
    if (ARecord.StatutCours != EnseignementNormal) return false;
    if (ARecord.Parente == CoursPere) {
        TypeCours fils;
        for (const uint32_t numero : F.Cours.CoursFilsDe(ACours)) {
            F.Cours.LireExistant(numero, fils);
            if (MEFNonConformeDuCours(numero, fils, ANational, AToutesModalites)) return true;
        }
        return false;
    }
    if (!F.RequetesMatiere) return false;
    TypeEnsembleCardinal classes;
    F.RequetesCours.ClassesDuCours(classes, ACours, DomainePlein);
    TypeEnsembleModaliteDElection modalites;
    // Either all modalities are tried, or only the one written in the course's record.
    if (AToutesModalites)
        modalites = TypeEnsembleModaliteDElection::Plein();
    else
        modalites.Inclure(ARecord.ModaliteDElection);
    const TypeEnsembleCardinal matieres = MatieresDuCours(ACours);
    if (matieres.Count() == 0) return false;
    // Only the highest subject decides.
    const uint32_t matiere = matieres.GetVal(matieres.Count() - 1);
    const auto accepte = [&](TypeModaliteDElection AModalite, uint32_t AClasse) {
        return ANational
                   ? F.RequetesMatiere->EstMatiereDesMEFGEPDeLaClasse(AModalite, matiere, AClasse)
                   : F.RequetesMatiere->EstMatiereDesMEFDeLaClasse(AModalite, matiere, AClasse);
    };
    for (int m = SansModalite; m <= Religieux; ++m) {
        const auto modalite = TypeModaliteDElection(m);
        if (!modalites.Contient(modalite) || classes.Count() == 0) continue;
        // A single modality has to suit all the classes at once. If class A is accepted only under
        // one modality and class B only under another, neither passes and the course is
        // nonconforming.
        bool ok = true;
        for (int32_t i = 0; i < classes.Count() && ok; ++i)
            ok = accepte(modalite, classes.GetVal(i));
        if (ok) return false;
    }
    return true;
}

// Finds the courses that count as the same as ACours for the export. The candidates are the
// courses of the given teachers; they are then compared, establishment by establishment, on
// classes, parts, subject, exportability, modality and, where it applies, co-teaching. Agreement
// in one establishment is enough to enter the result. No test here sets ACours itself aside.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursEquivalentsPourExport(
    uint32_t ACours, std::span<const uint32_t> AProfesseurs, uint32_t AEtablissement,
    TypeDomaine ADomaine) const {
    TypeEnsembleCardinal r;
    TypeCours cours;
    if (!F.Cours.Lire(ACours, cours)) return r;
    // Every week: the domain only decides which classes and subjects are compared.
    std::map<uint32_t, TypeCours> candidats;
    // The map is keyed by course number, so a course reached through two teachers is held once.
    // Fathers are left out, which is why CoursEquivalentsDuCours asks for their children instead.
    for (const uint32_t professeur : AProfesseurs)
        for (const uint32_t c : F.RelationsCours.CoursDeRessource(
                 G::Professeur, professeur, TypeEnsembleStatut{EnseignementNormal}, DomainePlein,
                 {}, true)) {
            TypeCours candidat;
            if (candidats.contains(c) || !F.Cours.Lire(c, candidat) ||
                candidat.Parente == CoursPere)
                continue;
            if (AEtablissement && !F.RequetesCours.EstCoursDeLEtablissement(c, AEtablissement))
                continue;
            candidats.emplace(c, candidat);
        }
    if (candidats.empty()) return r;

    bool avecMatieres = false;
    // Settled once for the reference course; each candidate is held to the same answer further
    // down.
    const bool distinctes =
        MatieresDistinctesEnCoEnseignement(ACours, cours, true, {}, -1, avecMatieres);
    const auto eleves = [&](uint32_t ACoursEleves, uint32_t AEtablissementEleves) {
        TypeEnsemblesRessources e;
        F.RelationsCours.EnsemblesRessourcesDuCoursDeLEtablissement(
            ACoursEleves, AEtablissementEleves, ADomaine, e);
        return e;
    };
    // The subject compared does not hang on the establishment: found once per course.
    std::map<uint32_t, uint32_t> matieresPropres;
    const auto matiereNationale = [&](uint32_t ACoursMatiere, const TypeCours &ARecord,
                                      uint32_t AEtablissementMatiere) {
        auto it = matieresPropres.find(ACoursMatiere);
        if (it == matieresPropres.end()) {
            // A course with exactly one subject over the domain is compared on that one; with none
            // or several, the subject of its record decides.
            const TypeEnsembleCardinal matieres =
                MatieresDuCoursSurDomaine(ACoursMatiere, ADomaine);
            it = matieresPropres
                     .emplace(ACoursMatiere,
                              matieres.Count() == 1 ? matieres.GetVal(0) : ARecord.NumeroMatiere)
                     .first;
        }
        return F.MatieresGEP.MatiereGEPDeLEtablissement(it->second, AEtablissementMatiere);
    };
    // The same whatever the establishment tried: computed once per candidate.
    std::map<uint32_t, bool> exportables;
    const auto exportable = [&](uint32_t ACandidat, const TypeCours &ARecord) {
        const auto it = exportables.find(ACandidat);
        if (it != exportables.end()) return it->second;
        const bool co =
            F.RelationsCours.EstRessourcePartageeEnCoEnseignement(ACandidat, DomainePlein);
        const bool oui =
            (DiagnostiquesExportCours(ACandidat, ARecord, AEtablissement, NonExportable, !co) *
             NonExportable)
                .EstVide();
        exportables.emplace(ACandidat, oui);
        return oui;
    };
    // With no establishment given, all of them are tried in turn.
    const TCardinalDynArray etablissements =
        AEtablissement ? TCardinalDynArray{AEtablissement} : F.Etablissements.TousLesNumeros();
    for (const uint32_t e : etablissements) {
        const TypeEnsemblesRessources ressources = eleves(ACours, e);
        // Where the reference has neither class nor part there is nothing to compare. Without this
        // skip, any candidate that is also without pupils there would pass the comparison of
        // classes and parts.
        if (ressources[G::Classe].IsEmpty() && ressources[G::PartieDivision].IsEmpty()) continue;
        const uint32_t matiere = matiereNationale(ACours, cours, e);
        for (const auto &[c, candidat] : candidats) {
            // Already accepted through an earlier establishment, so the comparisons need not be
            // repeated.
            if (r.Contains(c)) continue;
            const TypeEnsemblesRessources siennes = eleves(c, e);
            if (siennes[G::Classe] != ressources[G::Classe] ||
                siennes[G::PartieDivision] != ressources[G::PartieDivision])
                continue;
            // The subject comes first so that the diagnosis, the heavier of the two, runs only for
            // a candidate that agrees on it.
            if (matiereNationale(c, candidat, e) != matiere || !exportable(c, candidat)) continue;
            // Modalities must be shown to be identical: without the service no candidate passes
            // and the result stays empty.
            if (!F.Modalites || !F.Modalites->ModalitesGEPIdentiques(c, ACours)) continue;
            bool sesMatieres = false;
            // Asked only if the reference itself has distinct co-teachers. The candidate must then
            // have them too, and in the same way: both with subjects on the teachers, or both
            // without.
            if (distinctes &&
                (!MatieresDistinctesEnCoEnseignement(c, candidat, true, {}, -1, sesMatieres) ||
                 sesMatieres != avecMatieres))
                continue;
            r.Add(c);
        }
    }
    return r;
}

// Unites the equivalents of the course or, for a father, of each of its children, searched over
// all establishments. An unreadable course gives an empty set.
TypeEnsembleCardinal
TRequetesCoursDeRessource::CoursEquivalentsDuCours(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeEnsembleCardinal r;
    TypeCours cours;
    if (!F.Cours.Lire(ACours, cours)) return r;
    const TCardinalDynArray examines =
        cours.Parente == CoursPere ? F.Cours.CoursFilsDe(ACours) : TCardinalDynArray{ACours};
    for (const uint32_t c : examines)
        r.Add(CoursEquivalentsPourExport(
            c, F.RelationsCours.RessourcesDuCours(c, G::Professeur, ADomaine, false, true), 0,
            ADomaine));
    return r;
}

// Compares, teacher by teacher, the weighting in this course with the weighting in each equivalent
// course. If a teacher has the same weighting in one equivalent and another in a second, the
// answer is true and both courses are appended. ACoursEquivalents is not cleared, and stays as it
// was when nothing differs.
bool TRequetesCoursDeRessource::PonderationDifferenteDesCoursEquivalents(
    uint32_t ACours, const TypeCours &ARecord, uint32_t AEtablissement, TypeDomaine ADomaine,
    TCardinalDynArray &ACoursEquivalents, bool AArretAuPremier) const {
    const TCardinalDynArray professeurs =
        F.RelationsCours.RessourcesDuCours(ACours, G::Professeur, ADomaine, false, true);
    // Tested before the search for equivalents, which is far heavier and would be useless: only
    // real teachers are compared below.
    if (std::ranges::none_of(professeurs,
                             [&](uint32_t p) { return F.Professeurs.EstProfesseurReel(p); }))
        return false;
    const TypeEnsembleCardinal equivalents =
        CoursEquivalentsPourExport(ACours, professeurs, AEtablissement, ADomaine);
    if (equivalents.IsEmpty()) return false;
    // The teacher's own weighting in the course, else the course's.
    const auto ponderation = [&](uint32_t ACoursPonderation, uint32_t AParDefaut,
                                 uint32_t AProfesseur) {
        TypeListeCardinal liste;
        PonderationsDeRessourceDansCours(TypeDateEffet::MakeIgnore, ACoursPonderation,
                                         G::Professeur, AProfesseur, false, ADomaine, liste);
        // If the list holds several weightings, the first one stands for the teacher.
        return liste.Count() ? liste.GetVal(0) : AParDefaut;
    };
    bool r = false;
    for (const uint32_t professeur : professeurs) {
        // Such a teacher still helped to find the equivalents above; only the comparison of
        // weightings passes over it.
        if (!F.Professeurs.EstProfesseurReel(professeur)) continue;
        const uint32_t w = ponderation(ACours, ARecord.NumeroPonderation, professeur);
        bool differente = false;
        for (const uint32_t c : equivalents)
            if (ponderation(c, F.Cours.GetExistant(c).NumeroPonderation, professeur) != w) {
                differente = true;
                break;
            }
        if (!differente) continue;
        // Once: the array lists the courses to look at, not each teacher's difference.
        if (!r)
            for (const uint32_t c : equivalents) ACoursEquivalents.append(c);
        r = true;
        // Stopping here changes neither the result nor the array, both settled by the first
        // teacher who differs; it only saves the remaining lookups.
        if (AArretAuPremier) break;
    }
    return r;
}

// Yes-or-no form of the comparison, stopping at the first teacher who differs. A father or an
// unreadable course gives false.
bool TRequetesCoursDeRessource::EstPonderationAlteree(uint32_t ACours, uint32_t AEtablissement,
                                                      TypeDomaine ADomaine,
                                                      TCardinalDynArray &ACoursEquivalents) const {
    TypeCours cours;
    if (!F.Cours.Lire(ACours, cours) || cours.Parente == CoursPere) return false;
    return PonderationDifferenteDesCoursEquivalents(ACours, cours, AEtablissement, ADomaine,
                                                    ACoursEquivalents, true);
}
