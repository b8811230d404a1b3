/*
 * Answers which weeks of a course are cancelled, for which cause and because of which absence, by
 * reading the table of cancellation rows. The constructor creates the indexes, and the queries
 * then look rows up by key or walk them in index order. Most questions about one course go through
 * visitor templates that hand each row to a lambda, which collects a result or ends the walk.
 * Questions about a resource follow the row's causing number into the absence table. Where a query
 * takes a set of weeks, a row counts as soon as it shares one week with it.
 */
#include "school/enseignements/AnnulationCours.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The five tables are kept as references, so they must outlive this one.
TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiAbsenceRessource &AAbsences,
                                                 TXiCopieUtilisateur &ACopiesUtilisateurs,
                                                 TXiCours &ACours, TXiPersonnel &APersonnels,
                                                 TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiAnnulationCours"_s), FAbsences(AAbsences),
      FCopiesUtilisateurs(ACopiesUtilisateurs), FCours(ACours), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
    // The field order matters: a key filled on its first field selects a course, on its first two
    // a course and a cause. Uniqueness lets NumeroAnnulation answer with a single number.
    FIndexCoursCause =
        CreerIndex(true, {u"NumeroCours"_s, u"GenreCauseAnnulation"_s, u"NumeroCauseAnnulation"_s});
    // Starts with the cause because the index above, led by the course, cannot find a cause's rows
    // without going through every course.
    FIndexCause = CreerIndex(false, {u"GenreCauseAnnulation"_s, u"NumeroCauseAnnulation"_s});
    FIndexAuteur = CreerIndex(false, {u"GenreAuteur"_s, u"NumeroAuteur"_s});
    FIndexDate = CreerIndex(false, {u"DateAuteur"_s});
    // The three indexes offered begin with the fields used by the references declared in
    // DeclarerReferencements. No reference uses the date, so its index is not offered.
    Referencements().ProposerIndex(*FIndexCoursCause);
    Referencements().ProposerIndex(*FIndexCause);
    Referencements().ProposerIndex(*FIndexAuteur);
}

void TXiAnnulationCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, false);
    DeclarerReferencementParGenre(InfoType<TypeCauseAnnulationCours>(), false,
                                  {u"NumeroCauseAnnulation"_s}, u"GenreCauseAnnulation"_s, false);
    DeclarerReferenceAuteur(*this, u"NumeroAuteur"_s, u"GenreAuteur"_s, true);
}

void TXiAnnulationCours::ValeursParDefautDe(TypeAnnulationCours &ARecord) const {
    TXiAnnulationCours_Base::ValeursParDefautDe(ARecord);
    // Set after the inherited defaults so that they cannot overwrite it. NumeroAuteur keeps
    // whatever the inherited call gave it.
    ARecord.GenreAuteur = GIA_Utilisateur;
}

// Positions the walk on the course alone, then checks every row, because the walk can run on into
// the next course. With rows for courses 7, 7 and 9, asking for 7 visits two rows and stops on the
// third. The course is tested before AVisite is called, so a visitor never receives another
// course's row.
template <class F>
void TXiAnnulationCours::PourChaqueAnnulation(uint32_t ACours, F &&AVisite) const {
    TypeAnnulationCours cle{};
    cle.NumeroCours = ACours;
    TParcoursIndex p;
    p.InitSurCle(*FIndexCoursCause, &cle, 1);
    while (p.Suivant()) {
        const TypeAnnulationCours &r = *Get(p.Numero);
        if (r.NumeroCours != ACours || !AVisite(p.Numero, r)) return;
    }
}

// Same walk with two key fields filled: it ends at the first row whose course or cause differs, so
// the course's rows for other causes are not visited.
template <class F>
void TXiAnnulationCours::PourChaqueAnnulationDeCause(uint32_t ACours,
                                                     TypeCauseAnnulationCours ACause,
                                                     F &&AVisite) const {
    TypeAnnulationCours cle{};
    cle.NumeroCours = ACours;
    cle.GenreCauseAnnulation = ACause;
    TParcoursIndex p;
    p.InitSurCle(*FIndexCoursCause, &cle, 2);
    while (p.Suivant()) {
        const TypeAnnulationCours &r = *Get(p.Numero);
        if (r.NumeroCours != ACours || r.GenreCauseAnnulation != ACause || !AVisite(p.Numero, r))
            return;
    }
}

// Unlike the two walks above, this one ignores what the visitor returns and cannot be stopped
// early.
template <class F> void TXiAnnulationCours::PourToutes(F &&AVisite) const {
    TParcoursIndex p;
    p.Init(*FIndexCoursCause);
    while (p.Suivant()) AVisite(p.Numero, *Get(p.Numero));
}

uint32_t TXiAnnulationCours::NumeroAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                              uint32_t ANumeroCause) const {
    TypeAnnulationCours cle{};
    cle.NumeroCours = ACours;
    cle.GenreCauseAnnulation = ACause;
    cle.NumeroCauseAnnulation = ANumeroCause;
    // All three key fields are filled, so at most one row matches; EstCoursAnnuleParAbsence reads
    // 0 as no row.
    return FIndexCoursCause->NumeroDeCle(&cle);
}

TypeDomaine TXiAnnulationCours::DomaineAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                                  uint32_t ANumeroCause) const {
    return GetDomaineAnnulation(NumeroAnnulation(ACours, ACause, ANumeroCause));
}

TypeDomaine TXiAnnulationCours::GetDomaineAnnulation(uint32_t ANumero) const {
    // The result of Get is passed on unchecked, so a missing row ends in an empty domain here.
    // DomaineAnnulation relies on this when its lookup finds nothing.
    return ChampOu(Get(ANumero), &TypeAnnulationCours::DomaineAnnulation);
}

TCardinalDynArray TXiAnnulationCours::AnnulationsDuCours(uint32_t ACours) const {
    return NumerosDeChamp(*FIndexCoursCause, &TypeAnnulationCours::NumeroCours, ACours, 1);
}

TCardinalDynArray TXiAnnulationCours::AnnulationsDuCoursSurDomaine(uint32_t ACours,
                                                                   TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    PourChaqueAnnulation(ACours, [&](uint32_t ANumero, const TypeAnnulationCours &A) {
        if (!A.DomaineAnnulation.EstDisjoint(ADomaine)) r.append(ANumero);
        return true;
    });
    return r;
}

TCardinalDynArray TXiAnnulationCours::AnnulationsDeLAbsence(uint32_t AAbsence) const {
    TypeAnnulationCours cle{};
    // The cause must go with the number: the same number under another cause does not designate an
    // absence.
    cle.GenreCauseAnnulation = cacAbsence;
    cle.NumeroCauseAnnulation = AAbsence;
    return FIndexCause->NumerosDeCle(&cle);
}

TCardinalDynArray TXiAnnulationCours::CoursAnnulesParAbsence(uint32_t AAbsence) const {
    TCardinalDynArray r = AnnulationsDeLAbsence(AAbsence);
    // Replaces each row number in place by its course. The numbers have just come from the index,
    // hence no check on Get. Since course, cause and causing row are unique together, one absence
    // cannot yield the same course twice.
    for (uint32_t &n : r) n = Get(n)->NumeroCours;
    return r;
}

TCardinalDynArray TXiAnnulationCours::AnnulationsDeLAuteur(uint32_t AAuteur,
                                                           TypeGenreIndividuAuteur AGenre) const {
    TypeAnnulationCours cle{};
    cle.GenreAuteur = AGenre;
    cle.NumeroAuteur = AAuteur;
    return FIndexAuteur->NumerosDeCle(&cle);
}

// Reads the whole table to give course order. With one row for course 9 and causing row 3, and
// another for course 4 and causing row 8, this lists course 4 first, while AnnulationsParCause
// lists course 9 first.
TCardinalDynArray TXiAnnulationCours::AnnulationsDeCause(TypeCauseAnnulationCours ACause) const {
    TCardinalDynArray r;
    PourToutes([&](uint32_t ANumero, const TypeAnnulationCours &A) {
        if (A.GenreCauseAnnulation == ACause) r.append(ANumero);
    });
    return r;
}

TCardinalDynArray TXiAnnulationCours::AnnulationsParCause(TypeCauseAnnulationCours ACause) const {
    TypeAnnulationCours cle{};
    cle.GenreCauseAnnulation = ACause;
    TCardinalDynArray r;
    TParcoursIndex p;
    p.InitSurCle(*FIndexCause, &cle, 1);
    while (p.Suivant()) {
        if (Get(p.Numero)->GenreCauseAnnulation != ACause) break;
        r.append(p.Numero);
    }
    return r;
}

bool TXiAnnulationCours::ExisteAnnulationDeCause(TypeCauseAnnulationCours ACause) const {
    TypeAnnulationCours cle{};
    cle.GenreCauseAnnulation = ACause;
    TParcoursIndex p;
    p.InitSurCle(*FIndexCause, &cle, 1);
    // One step is enough: if the cause has any row, the walk starts on it. The cause is still
    // checked, since the first row reached may belong to another one.
    return p.Suivant() && Get(p.Numero)->GenreCauseAnnulation == ACause;
}

TCardinalDynArray TXiAnnulationCours::AnnulationsSurDomaine(TypeDomaine ADomaine,
                                                            bool AAvecHistoriques) const {
    TCardinalDynArray r;
    PourToutes([&](uint32_t ANumero, const TypeAnnulationCours &A) {
        if (!A.DomaineAnnulation.EstDisjoint(ADomaine) &&
            (AAvecHistoriques || A.GenreCauseAnnulation != cacHistorique))
            r.append(ANumero);
    });
    return r;
}

bool TXiAnnulationCours::EstAnnulationDeCause(uint32_t ANumero,
                                              TypeCauseAnnulationCours ACause) const {
    const TypeAnnulationCours *r = Get(ANumero);
    // A missing row answers false here, whereas EstAnnulationPourAbsence raises.
    return r && r->GenreCauseAnnulation == ACause;
}

bool TXiAnnulationCours::EstAnnulationPourAbsence(uint32_t ANumero) const {
    return GetArticleExistant(ANumero)->GenreCauseAnnulation == cacAbsence;
}

TypeDomaine
TXiAnnulationCours::DomaineAnnuleDuCoursSelonCauses(uint32_t ACours,
                                                    TypeCausesAnnulationCours ACauses) const {
    return DomaineAnnuleDuCours(ACours, ACauses, {});
}

TypeDomaine
TXiAnnulationCours::DomaineAnnuleDuCours(uint32_t ACours, TypeCausesAnnulationCours ACauses,
                                         std::span<const uint32_t> AAbsencesExclues) const {
    TypeDomaine r;
    PourChaqueAnnulation(ACours, [&](uint32_t, const TypeAnnulationCours &A) {
        // The exclusion list holds absence numbers, so it is consulted for absence rows only.
        // Excluding 12 drops the row caused by absence 12 but keeps a manual row whose causing
        // number happens to be 12. The remaining weeks are merged: {3, 4} and {4, 5} give {3, 4,
        // 5}.
        if (ACauses.Contient(A.GenreCauseAnnulation) &&
            !(A.GenreCauseAnnulation == cacAbsence &&
              std::ranges::find(AAbsencesExclues, A.NumeroCauseAnnulation) !=
                  AAbsencesExclues.end()))
            r.AjouterDomaine(A.DomaineAnnulation);
        return true;
    });
    return r;
}

TypeDomaine TXiAnnulationCours::DomaineAnnulePourAbsences(uint32_t ACours) const {
    TypeDomaine r;
    PourChaqueAnnulationDeCause(ACours, cacAbsence, [&](uint32_t, const TypeAnnulationCours &A) {
        r.AjouterDomaine(A.DomaineAnnulation);
        return true;
    });
    return r;
}

bool TXiAnnulationCours::EstCoursAnnuleSurDomaine(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                                  TypeDomaine ADomaine) const {
    bool r = false;
    PourChaqueAnnulationDeCause(ACours, ACause, [&](uint32_t, const TypeAnnulationCours &A) {
        // Each row overwrites the previous answer, which is correct only because the walk stops at
        // the first row that meets the domain.
        r = !A.DomaineAnnulation.EstDisjoint(ADomaine);
        return !r;
    });
    return r;
}

TypeEnsembleCardinal
TXiAnnulationCours::AbsencesAnnulantLeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeEnsembleCardinal r;
    PourChaqueAnnulationDeCause(ACours, cacAbsence, [&](uint32_t, const TypeAnnulationCours &A) {
        // Takes the number from the row without reading the absence table, so an absence that no
        // longer exists is still reported and nothing is raised.
        if (!A.DomaineAnnulation.EstDisjoint(ADomaine)) r.Add(A.NumeroCauseAnnulation);
        return true;
    });
    return r;
}

TCardinalDynArray TXiAnnulationCours::AbsencesAnnulantLeCours(uint32_t ACours, TypeDomaine ADomaine,
                                                              TypeGenresRessource AGenres) const {
    TypeDomaine annule;
    return AbsencesAnnulantLeCours(ACours, ADomaine, AGenres, annule);
}

TCardinalDynArray TXiAnnulationCours::AbsencesAnnulantLeCours(uint32_t ACours, TypeDomaine ADomaine,
                                                              TypeGenresRessource AGenres,
                                                              TypeDomaine &ADomaineAnnule) const {
    TCardinalDynArray r;
    // Cleared first, so weeks left by the caller do not mix with the result, even when no row
    // matches.
    ADomaineAnnule = {};
    PourChaqueAnnulationDeCause(ACours, cacAbsence, [&](uint32_t, const TypeAnnulationCours &A) {
        // Tested before the absence is read: a missing absence raises only if its row meets
        // ADomaine.
        if (A.DomaineAnnulation.EstDisjoint(ADomaine)) return true;
        const TypeAbsenceRessource &absence =
            *FAbsences.GetArticleExistant(A.NumeroCauseAnnulation);
        if (AGenres.Contient(absence.GenreRessource)) {
            r.append(A.NumeroCauseAnnulation);
            // Only the weeks common to both are added: a row on {10, 11, 12} asked over {11, 12,
            // 13} contributes {11, 12}.
            ADomaineAnnule.AjouterDomaine(A.DomaineAnnulation * ADomaine);
        }
        return true;
    });
    return r;
}

TCardinalDynArray TXiAnnulationCours::AbsencesDeRessourceAnnulantLeCours(
    uint32_t ACours, TypeDomaine ADomaine, TypeGenreRessource AGenre, uint32_t ARessource) const {
    TCardinalDynArray r = AbsencesAnnulantLeCours(ACours, ADomaine, {AGenre});
    // The first call has already read each listed absence and would have raised on a missing one,
    // so the filter works on existing absences. For 0 the list stays whole.
    if (ARessource != 0)
        r.removeIf([&](uint32_t AAbsence) {
            return FAbsences.GetNumeroRessource(AAbsence) != ARessource;
        });
    return r;
}

bool TXiAnnulationCours::EstCoursAnnuleParAbsenceDeGenre(uint32_t ACours, TypeDomaine ADomaine,
                                                         TypeGenreRessource AGenre) const {
    // Passes 0 to accept every resource of the genre; a missing absence met on the way raises here
    // too.
    return !AbsencesDeRessourceAnnulantLeCours(ACours, ADomaine, AGenre, 0).isEmpty();
}

// Returns cancellation rows, not absences, and skips a row whose absence is missing instead of
// raising. ARessource is compared as given: 0 is no wildcard here and matches nothing, since an
// absence's resource number is never 0.
TCardinalDynArray TXiAnnulationCours::AnnulationsDuCoursParAbsenceDe(TypeDomaine ADomaine,
                                                                     TypeGenreRessource AGenre,
                                                                     uint32_t ARessource,
                                                                     uint32_t ACours) const {
    TCardinalDynArray r;
    PourChaqueAnnulationDeCause(
        ACours, cacAbsence, [&](uint32_t ANumero, const TypeAnnulationCours &A) {
            if (A.DomaineAnnulation.EstDisjoint(ADomaine)) return true;
            if (const TypeAbsenceRessource *absence = FAbsences.Get(A.NumeroCauseAnnulation);
                absence && absence->GenreRessource == AGenre &&
                absence->NumeroRessource == ARessource)
                r.append(ANumero);
            return true;
        });
    return r;
}

bool TXiAnnulationCours::EstCoursAnnuleParAbsenceDe(TypeDomaine ADomaine, TypeGenreRessource AGenre,
                                                    uint32_t ARessource, uint32_t ACours) const {
    return !AnnulationsDuCoursParAbsenceDe(ADomaine, AGenre, ARessource, ACours).isEmpty();
}

bool TXiAnnulationCours::EstCoursAnnuleParAbsence(uint32_t ACours, TypeDomaine ADomaine,
                                                  uint32_t AAbsence) const {
    // Goes straight to the one possible row by its full key, with no walk and no reading of the
    // absence itself.
    const uint32_t n = NumeroAnnulation(ACours, cacAbsence, AAbsence);
    return n != 0 && !GetDomaineAnnulation(n).EstDisjoint(ADomaine);
}

bool TXiAnnulationCours::EstCoursAnnuleParAbsenceEnSemaine(uint32_t ACours,
                                                           uint32_t ASemaine) const {
    bool r = false;
    PourChaqueAnnulationDeCause(ACours, cacAbsence, [&](uint32_t, const TypeAnnulationCours &A) {
        // Stops at the first absence row containing the week, so the last value assigned is the
        // answer; with no absence row it stays false.
        r = A.DomaineAnnulation.Contient(ASemaine);
        return !r;
    });
    return r;
}
