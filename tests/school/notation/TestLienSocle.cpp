/*
 * Checks the links between pillars and the nodes of a small tree: an element, its competences and
 * their sub-items. Creer checks both ends of a link and refuses a repeated one. PiliersDElement
 * goes upwards, from a node to its nearest linked ancestor, while ElementsDuPilier goes downwards,
 * from the linked nodes to their descendants. Both follow one rule: a node with a link of its own
 * does not inherit its parent's.
 */
#include "school/notation/LienSocle.h"

#include "school/notation/ReferentielsCompetenceEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/OrigineCreationPilier.h"
#include "school/notation/Competence.h"
#include "school/notation/GenreElementCompetence.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TNoeud = TypeGenreElementCompetenceEtNumero;

// An element of the cycle 3 level with two competences; the first has two sub-items.
struct TLiensSocleEssai : TReferentielsCompetenceEssai {
    TXiLienSocle &L = *Base->XiLienSocle;
    uint32_t P = PilierDOrigine(u"D1-LF"_s, 11, OCPIL_LF);
    uint32_t Autre = PilierDOrigine(u"D2"_s, 12, OCPIL_METHOD);
    // Each node is created with its parent's number, so the element, the competences and the
    // sub-items must stay declared in this order.
    uint32_t Elt = Element(u"Lire"_s, 1);
    uint32_t Comp = Competence(Elt, 1, u"Déchiffrer"_s);
    uint32_t Comp2 = Competence(Elt, 2, u"Comprendre"_s);
    uint32_t Si1 = SousItem(Comp, 1, u"Syllabes"_s);
    uint32_t Si2 = SousItem(Comp, 2, u"Mots"_s);

    // Creates one link and returns its number. Exceptions from Creer pass through, which the
    // refusal checks rely on.
    uint32_t Lier(TypeGenreElementCompetence AGenre, uint32_t ANumero, uint32_t APilier) {
        return L.Creer(TypeLienSocle{0, AGenre, ANumero, APilier});
    }
};

TEST_F(TLiensSocleEssai, LiensEtReferences) {
    const uint32_t a = Lier(tGEC_Competence, Comp, P);
    // A node may be linked to several pillars; only the same kind, number and pillar together are
    // refused a second time.
    const uint32_t b = Lier(tGEC_Competence, Comp, Autre);
    EXPECT_THROW(Lier(tGEC_Competence, Comp, P), EExceptionCreationImpossible);
    // The node is checked in the table of its kind.
    EXPECT_THROW(Lier(tGEC_SousItem, Comp2 + 100, P), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(tGEC_Competence, Comp2, 0), EExceptionReferencementInvalide);
    EXPECT_EQ(L.LienDElementEtPilier(tGEC_Competence, Comp, Autre), b);
    EXPECT_EQ(L.LiensDElement(Comp, tGEC_Competence), TCardinalDynArray({a, b}));
    EXPECT_EQ(L.LiensDePilier(P), TCardinalDynArray({a}));
    // Comp still has links and sub-items when its deletion is asked for, and a row that others
    // refer to cannot be removed.
    EXPECT_THROW(Base->XiCompetence->Supprimer(TCardinalDynArray{Comp}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TLiensSocleEssai, PiliersPrisChezLeParent) {
    Lier(tGEC_Competence, Comp, P);
    Lier(tGEC_ElementPilier, Elt, Autre);
    // The climb stops at the first node with a link: Si1 gets P from its competence and never
    // reaches Autre on the element. Comp2 has no link, so it takes Autre from the element.
    // parUnParent is true only when the pillars came from an ancestor; it is false when none were
    // found.
    const struct {
        const char *cas;
        TypeGenreElementCompetence genre;
        uint32_t numero;
        bool remonter;
        TCardinalDynArray attendu;
        bool parUnParent;
    } cas[] = {
        {"sous-item: la compétence", tGEC_SousItem, Si1, true, {P}, true},
        {"sous-item sans remonter", tGEC_SousItem, Si1, false, {}, false},
        {"compétence liée", tGEC_Competence, Comp, true, {P}, false},
        {"compétence: l'élément", tGEC_Competence, Comp2, true, {Autre}, true},
        {"élément lié", tGEC_ElementPilier, Elt, true, {Autre}, false},
        {"élément sans lien", tGEC_ElementPilier, Element(u"Écrire"_s, 2), true, {}, false},
    };
    for (const auto &c : cas) {
        // Starts as the opposite of the value expected, so the call has to write it in every case,
        // including those with an empty result.
        bool parUnParent = !c.parUnParent;
        EXPECT_EQ(L.PiliersDElement(c.numero, c.genre, c.remonter, parUnParent), c.attendu)
            << c.cas;
        EXPECT_EQ(parUnParent, c.parUnParent) << c.cas;
        // The form taking a node must give the same pillars as the one taking number and kind.
        EXPECT_EQ(L.PiliersDElement(TNoeud::Create(c.genre, c.numero), c.remonter), c.attendu)
            << c.cas;
    }
}

// Neither Si2 nor its competence has a link, so the climb takes two steps, from sub-item to
// competence to element, to find P.
TEST_F(TLiensSocleEssai, SousItemSansLienNiCompetenceLieeRemonteALElement) {
    Lier(tGEC_ElementPilier, Elt, P);
    bool parUnParent = false;
    EXPECT_EQ(L.PiliersDElement(Si2, tGEC_SousItem, true, parUnParent), TCardinalDynArray({P}));
    EXPECT_TRUE(parUnParent);
}

TEST_F(TLiensSocleEssai, ElementsDuPilier) {
    Lier(tGEC_Competence, Comp, P);
    const TypeEnsembleGenreElementCompetenceEtNumero seule{TNoeud::Create(tGEC_Competence, Comp)};
    // With false only the nodes linked directly to the pillar are given; true adds what lies below
    // them.
    EXPECT_EQ(L.ElementsDuPilier(Cycle3, P, false), seule);
    EXPECT_EQ(L.ElementsDuPilier(Cycle3, P, true),
              TypeEnsembleGenreElementCompetenceEtNumero({TNoeud::Create(tGEC_Competence, Comp),
                                                          TNoeud::Create(tGEC_SousItem, Si1),
                                                          TNoeud::Create(tGEC_SousItem, Si2)}));
    // A sub-item linked elsewhere is no descendant.
    Lier(tGEC_SousItem, Si2, Autre);
    EXPECT_EQ(L.ElementsDuPilier(Cycle3, P, true),
              TypeEnsembleGenreElementCompetenceEtNumero(
                  {TNoeud::Create(tGEC_Competence, Comp), TNoeud::Create(tGEC_SousItem, Si1)}));
    // Another level, or a 0 argument, gives nothing.
    EXPECT_TRUE(L.ElementsDuPilier(Cycle4, P, true).IsEmpty());
    EXPECT_TRUE(L.ElementsDuPilier(0, P, true).IsEmpty());
    EXPECT_TRUE(L.ElementsDuPilier(Cycle3, 0, true).IsEmpty());
}

TEST_F(TLiensSocleEssai, DescendantsDUnElementDePilier) {
    Lier(tGEC_ElementPilier, Elt, P);
    // This link takes Comp2 out of what P reaches through the element, just as PiliersDElement
    // would stop at Comp2 when climbing.
    Lier(tGEC_Competence, Comp2, Autre);
    // Comp2 has a link of its own: it stays out, Comp and its sub-items come in.
    EXPECT_EQ(L.ElementsDuPilier(Cycle3, P, true),
              TypeEnsembleGenreElementCompetenceEtNumero(
                  {TNoeud::Create(tGEC_ElementPilier, Elt), TNoeud::Create(tGEC_Competence, Comp),
                   TNoeud::Create(tGEC_SousItem, Si1), TNoeud::Create(tGEC_SousItem, Si2)}));
    // Comp2 has no sub-items, so it comes alone even with descendants asked for. The parent
    // element is not added.
    EXPECT_EQ(L.ElementsDuPilier(Cycle3, Autre, true),
              TypeEnsembleGenreElementCompetenceEtNumero({TNoeud::Create(tGEC_Competence, Comp2)}));
}
} // namespace
