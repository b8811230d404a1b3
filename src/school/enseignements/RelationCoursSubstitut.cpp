/*
 * Answers questions about which courses stand in for which, and over which weeks, from a table
 * holding one row per pair of normal and substitute course. Two indexes hold the same pair in
 * opposite orders, so a search can start from either course, and their order also fixes the order
 * of the results. Exact lookups go straight to an index, while queries that filter or merge rows
 * pass a visitor to one shared walk. The course table is read as well when the answer depends on a
 * course's status.
 */
#include "school/enseignements/RelationCoursSubstitut.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base(
    TXiCopieUtilisateur &ACopiesUtilisateurs, TXiCours &ACours, TXiPersonnel &APersonnels,
    TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationCoursSubstitut"_s), FCopiesUtilisateurs(ACopiesUtilisateurs),
      FCours(ACours), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    // Unique on the pair, so a normal course and its substitute share a single row, whose domain
    // carries all their weeks. The leading field decides which course a search can start from:
    // this index serves searches by normal course and the next one searches by substitute.
    FIndexNormalSubstitut = CreerIndex(true, {u"NumeroCoursNormal"_s, u"NumeroCoursSubstitut"_s});
    FIndexSubstitutNormal = CreerIndex(false, {u"NumeroCoursSubstitut"_s, u"NumeroCoursNormal"_s});
    // The kind comes before the number because an author number has meaning only within the table
    // of its kind.
    FIndexAuteur = CreerIndex(false, {u"GenreAuteur"_s, u"NumeroAuteur"_s});
    FIndexDate = CreerIndex(false, {u"DateAuteur"_s});
    Referencements().ProposerIndex(*FIndexNormalSubstitut);
    Referencements().ProposerIndex(*FIndexSubstitutNormal);
    Referencements().ProposerIndex(*FIndexAuteur);
}

void TXiRelationCoursSubstitut_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCoursNormal"_s}, &FCours, false);
    DeclarerReferencement({u"NumeroCoursSubstitut"_s}, &FCours, false);
    // The table that NumeroAuteur points into depends on GenreAuteur. The last argument is true
    // here and false for the two courses: a relation may have no author, with number 0.
    DeclarerReferenceAuteur(*this, u"NumeroAuteur"_s, u"GenreAuteur"_s, true);
}

void TXiRelationCoursSubstitut::ValeursParDefautDe(TypeRelationCoursSubstitut &ARecord) const {
    TXiRelationCoursSubstitut_Base::ValeursParDefautDe(ARecord);
    // Set after the inherited defaults so that they cannot overwrite it.
    ARecord.GenreAuteur = GIA_Utilisateur;
}

// Starts the walk at the first row whose leading field matches and follows the index from there.
// AChamp must be the leading field of AIndex: only then are the rows for AValeur contiguous, so
// that the first different value ends the search. When no row matches, AVisite is not called.
template <class F>
void TXiRelationCoursSubstitut::PourChaqueRelation(
    const TIndexComparaison<TypeRelationCoursSubstitut> &AIndex,
    uint32_t TypeRelationCoursSubstitut::*AChamp, uint32_t AValeur, F &&AVisite) const {
    TypeRelationCoursSubstitut cle{};
    cle.*AChamp = AValeur;
    TParcoursIndex p;
    // The 1 limits the search to the leading field, so the zeros left in the rest of the key play
    // no part.
    p.InitSurCle(AIndex, &cle, 1);
    while (p.Suivant()) {
        const TypeRelationCoursSubstitut &r = *Get(p.Numero);
        // Leaves the whole walk, not just this row. Searching for 7 in rows 7, 7, 9 visits two
        // rows and stops at 9.
        if (r.*AChamp != AValeur) return;
        AVisite(p.Numero, r);
    }
}

uint32_t TXiRelationCoursSubstitut::RelationNormalSubstitut(uint32_t ANormal,
                                                            uint32_t ASubstitut) const {
    TypeRelationCoursSubstitut cle{};
    cle.NumeroCoursNormal = ANormal;
    cle.NumeroCoursSubstitut = ASubstitut;
    // Both fields of the unique index are given, so at most one row can match; the result is 0
    // when the pair is not recorded.
    return FIndexNormalSubstitut->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationCoursSubstitut::RelationsDuCoursNormal(uint32_t ANormal) const {
    return NumerosDeChamp(*FIndexNormalSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal,
                          ANormal, 1);
}

TCardinalDynArray TXiRelationCoursSubstitut::RelationsDuCoursSubstitut(uint32_t ASubstitut) const {
    return NumerosDeChamp(*FIndexSubstitutNormal, &TypeRelationCoursSubstitut::NumeroCoursSubstitut,
                          ASubstitut, 1);
}

TCardinalDynArray
TXiRelationCoursSubstitut::RelationsDeLAuteur(uint32_t AAuteur,
                                              TypeGenreIndividuAuteur AGenre) const {
    TypeRelationCoursSubstitut cle{};
    cle.GenreAuteur = AGenre;
    cle.NumeroAuteur = AAuteur;
    return FIndexAuteur->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiRelationCoursSubstitut::RelationsDuCoursNormalSurDomaine(uint32_t ANormal,
                                                            TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    PourChaqueRelation(*FIndexNormalSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal,
                       ANormal, [&](uint32_t n, const TypeRelationCoursSubstitut &l) {
                           // One shared week is enough to keep the relation; its domain need not
                           // cover ADomaine.
                           if (!l.Domaine.EstDisjoint(ADomaine)) r.append(n);
                       });
    return r;
}

TCardinalDynArray TXiRelationCoursSubstitut::SubstitutsDuCours(uint32_t ANormal) const {
    TCardinalDynArray r;
    PourChaqueRelation(
        *FIndexNormalSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal, ANormal,
        [&](uint32_t, const TypeRelationCoursSubstitut &l) { r.append(l.NumeroCoursSubstitut); });
    return r;
}

TCardinalDynArray TXiRelationCoursSubstitut::CoursSubstitutsDe(uint32_t ANormal,
                                                               TypeDomaine ADomaine,
                                                               bool AAvecHistoriques) const {
    TCardinalDynArray r;
    PourChaqueRelation(*FIndexNormalSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal,
                       ANormal, [&](uint32_t, const TypeRelationCoursSubstitut &l) {
                           // Tested before the status, so a substitute outside the requested weeks
                           // is dropped without its course being read, and cannot raise if that
                           // course is missing.
                           if (l.Domaine.EstDisjoint(ADomaine)) return;
                           // With AAvecHistoriques the test stops here and the course table is not
                           // read.
                           if (!AAvecHistoriques &&
                               FCours.GetExistant(l.NumeroCoursSubstitut).StatutCours ==
                                   EnseignementHistorique)
                               return;
                           r.append(l.NumeroCoursSubstitut);
                       });
    return r;
}

TCardinalDynArray TXiRelationCoursSubstitut::CoursNormauxDuSubstitut(uint32_t ASubstitut) const {
    TCardinalDynArray r = RelationsDuCoursSubstitut(ASubstitut);
    // Replaces each relation number in place by its normal course. The index order makes the
    // result ascending, and the unique pair keeps a course from appearing twice.
    for (uint32_t &n : r) n = Get(n)->NumeroCoursNormal;
    return r;
}

TCardinalDynArray
TXiRelationCoursSubstitut::CoursNormauxDuSubstitutSurDomaine(uint32_t ASubstitut,
                                                             TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    PourChaqueRelation(*FIndexSubstitutNormal, &TypeRelationCoursSubstitut::NumeroCoursSubstitut,
                       ASubstitut, [&](uint32_t, const TypeRelationCoursSubstitut &l) {
                           if (!l.Domaine.EstDisjoint(ADomaine)) r.append(l.NumeroCoursNormal);
                       });
    return r;
}

uint32_t TXiRelationCoursSubstitut::CoursNormalDuSubstitut(uint32_t ASubstitut) const {
    // The search takes the first row for the substitute, and the second index field makes that the
    // smallest normal course. For normals 4 and 9 the answer is 4. With no row, ChampOu supplies
    // the 0.
    return ChampOu(
        Get(NumeroDeChamp(*FIndexSubstitutNormal, &TypeRelationCoursSubstitut::NumeroCoursSubstitut,
                          ASubstitut, 1)),
        &TypeRelationCoursSubstitut::NumeroCoursNormal);
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitueDuCours(uint32_t ANormal) const {
    TypeDomaine d;
    PourChaqueRelation(
        *FIndexNormalSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal, ANormal,
        [&](uint32_t, const TypeRelationCoursSubstitut &l) { d.AjouterDomaine(l.Domaine); });
    return d;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineDuSubstitut(uint32_t ASubstitut) const {
    TypeDomaine d;
    PourChaqueRelation(
        *FIndexSubstitutNormal, &TypeRelationCoursSubstitut::NumeroCoursSubstitut, ASubstitut,
        [&](uint32_t, const TypeRelationCoursSubstitut &l) { d.AjouterDomaine(l.Domaine); });
    return d;
}

TypeDomaine TXiRelationCoursSubstitut::GetDomaine(uint32_t ARelation) const {
    // ChampOu covers an absent relation, so callers may pass the 0 of a failed lookup.
    return ChampOu(Get(ARelation), &TypeRelationCoursSubstitut::Domaine);
}

TypeDomaine TXiRelationCoursSubstitut::DomaineDeSubstitution(uint32_t ANormal,
                                                             uint32_t ASubstitut) const {
    // An unrecorded pair gives relation 0, which GetDomaine turns into its fallback value.
    return GetDomaine(RelationNormalSubstitut(ANormal, ASubstitut));
}

TypeEnsembleCardinal TXiRelationCoursSubstitut::TousLesCoursSubstituts() const {
    // The substitute index holds them in ascending order: each is appended once.
    TCardinalDynArray r;
    TParcoursIndex p;
    p.Init(*FIndexSubstitutNormal);
    while (p.Suivant()) {
        const uint32_t s = Get(p.Numero)->NumeroCoursSubstitut;
        // Comparing with the last entry is enough because equal substitutes are adjacent in this
        // index. Substitutes 5, 5, 8 give 5, 8.
        if (r.isEmpty() || r.constLast() != s) r.append(s);
    }
    return TypeEnsembleCardinal(std::span<const uint32_t>(r.constData(), size_t(r.size())));
}

bool TXiRelationCoursSubstitut::EstRemplacementSansCoursNormal(uint32_t ACours) const {
    // Splits the replacement courses in two with EstSubstitutDUnCours: for such a course exactly
    // one of them is true, and for any other status both are false.
    return FCours.GetExistant(ACours).StatutCours == EnseignementRemplacement &&
           CoursNormalDuSubstitut(ACours) == 0;
}

bool TXiRelationCoursSubstitut::EstSubstitutDUnCours(uint32_t ACours) const {
    return FCours.GetExistant(ACours).StatutCours == EnseignementRemplacement &&
           CoursNormalDuSubstitut(ACours) != 0;
}

bool TXiRelationCoursSubstitut::ASubstitutHistoriqueDansCycle(uint32_t ANormal,
                                                              uint32_t ACycle) const {
    // A course with another status answers false before its relations are walked.
    if (FCours.GetExistant(ANormal).StatutCours != EnseignementNormal) return false;
    bool trouve = false;
    PourChaqueRelation(*FIndexNormalSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal,
                       ANormal, [&](uint32_t, const TypeRelationCoursSubstitut &l) {
                           // The visitor cannot stop the walk, so once a match is found this test
                           // skips the remaining rows. The cycle is checked before the status, so
                           // substitutes not active in that cycle are not read.
                           if (!trouve && l.Domaine.Contient(ACycle) &&
                               FCours.GetExistant(l.NumeroCoursSubstitut).StatutCours ==
                                   EnseignementHistorique)
                               trouve = true;
                       });
    return trouve;
}
