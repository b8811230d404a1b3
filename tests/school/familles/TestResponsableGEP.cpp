/*
 * Exercises the guardian, pupil-to-guardian link and scholarship tables against a test school
 * base: default rows, searches by field, sort orders, uniqueness and refused references. The
 * fixture's helpers create pupils and guardians and return their numbers, which Lier then joins
 * with a TLien. What counts as a legal link runs through the link tests, because both the filtered
 * lists and the sibling search depend on it. Expected lists are written in the order the tables
 * must return them, so row creation is often deliberately out of that order.
 */
#include "school/familles/RelationBourseEleveGEP.h"
#include "school/familles/RelationEleveGEPResponsableGEP.h"
#include "school/familles/ResponsableGEP.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/Bourse.h"
#include "school/familles/LienParente.h"
#include "school/familles/Profession.h"
#include "school/familles/Situation.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// One link's legal rank, level, roles and kinship rank.
struct TLien {
    uint32_t Legal = 0;
    int32_t Niveau = 0;
    bool Heberge = false, Aides = false, Financier = false;
    uint32_t Tri = 0;
};

// GoogleTest builds a new fixture for each test, so rows never carry over from one to the next.
// Base must stay declared before the references, since members are initialised in declaration
// order and both references are bound through it.
struct TResponsablesGEPEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiResponsableGEP &Responsables = *Base->XiResponsableGEP;
    TXiRelationEleveGEPResponsableGEP &R = *Base->XiRelationEleveGEPResponsableGEP;

    // The name also serves as the national number, so pupils created under different names differ
    // in both fields.
    uint32_t Eleve(const QString &ANom) {
        TypeEleveGEP r;
        Base->XiEleveGEP->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroNational = ANom;
        return Base->XiEleveGEP->Creer(r);
    }
    uint32_t Responsable(const QString &ANom) {
        TypeResponsableGEP r;
        Responsables.ValeursParDefautDe(r);
        r.Nom = ANom;
        return Responsables.Creer(r);
    }
    // Without ALien the link is non-legal, at level 0 and with no role. The kinship number is left
    // at 0 by the braces, and a refused creation throws out of the helper to the caller.
    uint32_t Lier(uint32_t AEleve, uint32_t AResponsable, const TLien &ALien = {}) {
        TypeRelationEleveGEPResponsableGEP r{};
        r.NumeroEleveGEP = AEleve;
        r.NumeroResponsableGEP = AResponsable;
        r.ResponsableLegal = ALien.Legal;
        r.NiveauResponsabilite = ALien.Niveau;
        r.HebergeEleve = ALien.Heberge;
        r.PercoitLesAides = ALien.Aides;
        r.Financier = ALien.Financier;
        r.TriParente = ALien.Tri;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TResponsablesGEPEssai, ParDefautEtRecherchesParChamp) {
    TypeResponsableGEP r;
    Responsables.ValeursParDefautDe(r);
    EXPECT_EQ(r.IdPrv, 4294967295u);
    // One sum checks that the five references start at 0, the value the table accepts as "no
    // reference".
    EXPECT_EQ(r.NumeroCivilite + r.NumeroPays + r.NumeroProfession + r.NumeroSituation +
                  r.NumeroVille,
              0u);
    const uint32_t sans = Responsables.Creer(r);
    EXPECT_FALSE(Responsables.AIdents());
    EXPECT_EQ(Responsables.IndexIdent(), nullptr);

    const uint32_t profession =
        Base->XiProfession->Creer(TypeProfession{0, u"Agriculteur"_s, {}, {}});
    const uint32_t situation = Base->XiSituation->Creer(TypeSituation{0, u"Salarié"_s, {}, {}});
    // The row r is reused, so avec differs from sans only by profession and situation. Both keep
    // country 0, which is why ResponsablesDePays(0) finds the two of them while
    // ResponsablesDeProfession(0) finds sans alone.
    r.NumeroProfession = profession;
    r.NumeroSituation = situation;
    const uint32_t avec = Responsables.Creer(r);
    EXPECT_EQ(Responsables.ResponsablesDeProfession(profession), TableauCardinal({avec}));
    EXPECT_EQ(Responsables.ResponsablesDeSituation(situation), TableauCardinal({avec}));
    EXPECT_EQ(Responsables.ResponsablesDeProfession(0), TableauCardinal({sans}));
    EXPECT_EQ(Responsables.ResponsablesDePays(0), TableauCardinal({sans, avec}));
    EXPECT_TRUE(Responsables.ResponsablesDeVille(999).isEmpty());
    // Zero passes as no civility, but a non-zero number must exist in its table, so 999 is
    // refused.
    r.NumeroCivilite = 999;
    EXPECT_THROW(Responsables.Creer(r), EExceptionReferencementInvalide);
    // A guardian still named by a link stays.
    Lier(Eleve(u"Durand"_s), avec);
    EXPECT_THROW(Responsables.Supprimer({avec}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TResponsablesGEPEssai, OrdreDesResponsablesDUnEleve) {
    const uint32_t e = Eleve(u"Durand"_s);
    // Created in the order 2, 0, 1 and expected as 1, 2, 0: a legal rank of 0 sorts after the real
    // ranks, not before them.
    const uint32_t deuxieme = Lier(e, Responsable(u"B"_s), {.Legal = 2});
    const uint32_t hebergeant = Lier(e, Responsable(u"C"_s), {.Heberge = true});
    const uint32_t premier = Lier(e, Responsable(u"A"_s), {.Legal = 1});
    EXPECT_EQ(R.LiensDEleve(e), TableauCardinal({premier, deuxieme, hebergeant}));

    // Among the others: the level, then housing, aids and paying first, then the kinship rank.
    const uint32_t tri1 = Lier(e, Responsable(u"D"_s), {.Tri = 1});
    const uint32_t financier = Lier(e, Responsable(u"E"_s), {.Financier = true});
    const uint32_t tri0 = Lier(e, Responsable(u"F"_s), {.Tri = 0});
    const uint32_t aides = Lier(e, Responsable(u"G"_s), {.Aides = true, .Financier = false});
    const uint32_t niveau2 = Lier(e, Responsable(u"H"_s), {.Niveau = 2, .Heberge = true});
    // The two legal ranks lead. At level 0 come housing, aids, paying, then kinship ranks 0 and 1.
    // The link of level 2 closes the list although it houses the pupil, because level is compared
    // before the roles.
    EXPECT_EQ(R.LiensDEleve(e), TableauCardinal({premier, deuxieme, hebergeant, aides, financier,
                                                 tri0, tri1, niveau2}));
    EXPECT_TRUE(R.LiensDEleve(999).isEmpty());
}

// A link is legal when its legal rank is 1 or 2, or when its level is 1. So {Legal 0, Niveau 1} is
// legal, {Legal 0, Niveau 2} is not, and {Legal 2, Niveau 3} is legal by rank alone.
TEST_F(TResponsablesGEPEssai, LiensLegaux) {
    const uint32_t e = Eleve(u"Durand"_s);
    const struct {
        TLien lien;
        bool legal;
    } cas[] = {
        {{.Legal = 1}, true},  {{.Legal = 2}, true},   {{.Legal = 0, .Niveau = 1}, true},
        {{.Legal = 0}, false}, {{.Niveau = 2}, false}, {{.Legal = 2, .Niveau = 3}, true},
    };
    TCardinalDynArray legaux, autres;
    int i = 0;
    for (const auto &c : cas) {
        // Each case needs its own guardian, since a second link for the same pair would be
        // refused.
        const uint32_t g = Responsable(QString::number(++i));
        const uint32_t l = Lier(e, g, c.lien);
        EXPECT_EQ(R.EstLienLegal(l), c.legal) << i;
        EXPECT_EQ(R.NumeroLien(e, g), l);
    }
    EXPECT_FALSE(R.EstLienLegal(999));
    // Splitting the sorted list of links, rather than the order of creation, gives expected values
    // that also check that the filtered lists keep the order of LiensDEleve.
    for (const uint32_t l : R.LiensDEleve(e)) (R.EstLienLegal(l) ? legaux : autres).append(l);
    EXPECT_EQ(R.LiensDEleveLegaux(e, true), legaux);
    EXPECT_EQ(R.LiensDEleveLegaux(e, false), autres);
    TCardinalDynArray responsables;
    // Guardians must come out in the order of their links, so the expected list is read from the
    // legal links one by one.
    for (const uint32_t l : legaux) responsables.append(R.Get(l)->NumeroResponsableGEP);
    EXPECT_EQ(R.ResponsablesDEleve(e, true), responsables);
    EXPECT_EQ(R.NumeroLien(e, 999), 0u);
}

// Siblings are pupils with the same set of legal guardians. Here p, q and s all have {pere, mere},
// whichever parent ranks first and whether legality comes from rank or level. Pupil r has {pere}
// only, so sharing one parent is not enough, and a pupil is never listed among its own siblings.
TEST_F(TResponsablesGEPEssai, Fratrie) {
    const uint32_t pere = Responsable(u"Père"_s), mere = Responsable(u"Mère"_s);
    const uint32_t tiers = Responsable(u"Tiers"_s);
    const uint32_t p = Eleve(u"P"_s), q = Eleve(u"Q"_s), r = Eleve(u"R"_s), s = Eleve(u"S"_s);
    Lier(p, pere, {.Legal = 1});
    Lier(p, mere, {.Legal = 2});
    Lier(q, mere, {.Legal = 1}); // the ranks' order does not count
    Lier(q, pere, {.Legal = 0, .Niveau = 1});
    Lier(r, pere, {.Legal = 1}); // one of the two only
    Lier(s, mere, {.Legal = 1});
    Lier(s, pere, {.Legal = 2});
    Lier(s, tiers); // a non-legal guardian does not count
    EXPECT_EQ(R.FratrieDEleve(p), TableauCardinal({q, s}));
    EXPECT_EQ(R.FratrieDEleve(q), TableauCardinal({p, s}));
    EXPECT_TRUE(R.FratrieDEleve(r).isEmpty());
    EXPECT_EQ(R.ElevesDeResponsable(pere), TableauCardinal({p, q, r, s}));

    // Without a legal guardian: no sibling, even sharing non-legal guardians.
    const uint32_t u = Eleve(u"U"_s), v = Eleve(u"V"_s);
    Lier(u, tiers);
    Lier(v, tiers);
    EXPECT_TRUE(R.FratrieDEleve(u).isEmpty());
    // Imported lines naming no guardian name nobody: two such pupils are not siblings.
    const uint32_t w = Eleve(u"W"_s), x = Eleve(u"X"_s);
    // The link table accepts guardian 0, unlike an unknown title on a guardian. Zero is left out
    // of the compared sets, so w and x have nothing in common until tiers becomes a legal guardian
    // of both. Pupils u and v also know tiers, but through non-legal links, and so stay out of the
    // result.
    Lier(w, 0, {.Legal = 1});
    Lier(x, 0, {.Legal = 1});
    EXPECT_TRUE(R.FratrieDEleve(w).isEmpty());
    Lier(w, tiers, {.Legal = 2});
    Lier(x, tiers, {.Legal = 2});
    EXPECT_EQ(R.FratrieDEleve(w), TableauCardinal({x}));
}

TEST_F(TResponsablesGEPEssai, UnLienParPaire) {
    const uint32_t e = Eleve(u"Durand"_s), g = Responsable(u"A"_s);
    const uint32_t l = Lier(e, g, {.Legal = 1});
    // The key is the pair alone: a different legal rank does not make a second link acceptable.
    EXPECT_THROW(Lier(e, g, {.Legal = 2}), EExceptionCreationImpossible);
    EXPECT_FALSE(R.AIdents());
    const uint32_t parente = Base->XiLienParente->Creer(TypeLienParente{0, u"Tante"_s, u"T"_s, {}});
    // The stored row is copied, changed and handed back through Modifier, after which the search
    // by kinship must find it under its new number.
    TypeRelationEleveGEPResponsableGEP lien = *R.Get(l);
    lien.NumeroLienParente = parente;
    R.Modifier(l, lien);
    EXPECT_EQ(R.LiensDeLienParente(parente), TableauCardinal({l}));
    EXPECT_EQ(R.LiensDeResponsable(g), TableauCardinal({l}));
}

TEST_F(TResponsablesGEPEssai, Bourses) {
    TXiRelationBourseEleveGEP &B = *Base->XiRelationBourseEleveGEP;
    const auto bourse = [&](const QString &ACode) {
        return Base->XiBourse->Creer(TypeBourse{0, ACode, {}, {}, true});
    };
    const uint32_t b1 = bourse(u"B1"_s), b2 = bourse(u"B2"_s);
    const uint32_t e = Eleve(u"Durand"_s), f = Eleve(u"Martin"_s);
    // The relation to b2 is created before the one to b1, yet both lists for e give b1 first: the
    // order follows the scholarship, not the creation.
    const uint32_t e2 = B.Creer(TypeRelationBourseEleveGEP{0, b2, e});
    const uint32_t e1 = B.Creer(TypeRelationBourseEleveGEP{0, b1, e});
    const uint32_t f2 = B.Creer(TypeRelationBourseEleveGEP{0, b2, f});
    EXPECT_EQ(B.BoursesDEleveGEP(e), TableauCardinal({b1, b2}));
    EXPECT_EQ(B.RelationsDEleveGEP(e), TableauCardinal({e1, e2}));
    EXPECT_EQ(B.RelationsDeBourse(b2), TableauCardinal({e2, f2}));
    EXPECT_THROW(B.Creer(TypeRelationBourseEleveGEP{0, b1, e}), EExceptionCreationImpossible);
    // Both ends are required here, so a 0 on either side is refused, whereas a guardian link
    // accepts guardian 0.
    EXPECT_THROW(B.Creer(TypeRelationBourseEleveGEP{0, 0, f}), EExceptionReferencementInvalide);
    EXPECT_THROW(B.Creer(TypeRelationBourseEleveGEP{0, b1, 0}), EExceptionReferencementInvalide);
}
