/*
 * Checks the codes and labels shown for pillars, elements, competences and sub-items. The fixture
 * writes linked rows into a test base and keeps the numbers that Creer returns; the tests pass
 * those numbers to the query object of the same base and compare texts. A branch is built from the
 * top down because a row stores its parent's number. The figures in the expected codes are the
 * Ordre values given to those rows.
 */
#include "queries/notation/RequetesVisuCompetence.h"

#include "school/BaseEcoleEssai.h"

#include "school/cours/OrigineCreationPilier.h"
#include "school/notation/NiveauEquivalenceCE.h"
#include "school/notation/OrigineCreationPalier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A user stage and the cycle 4 stage; a plain pillar of code "P", the French pillar (domain
// D1.1) and the digital-competence pillar, each with one element, competence and sub-item.
struct TCompetencesVisuEssai : ::testing::Test {
    // Declared first because members are initialised in this order: V refers to an object reached
    // through Base, and the stages below are created in its tables.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuCompetence &V = *Base->RequetesVisuCompetence;
    // Numbers the generated labels. It must stand before Grille, whose initialiser already
    // increments it: Grille becomes "Palier 1" and Cycle4 "Palier 2".
    int32_t Rang = 0;
    uint32_t Grille = Palier(OCPA_Utilisateur), Cycle4 = Palier(OCPA_Cycle4);

    uint32_t Palier(TypeOrigineCreationPalier AOrigine) {
        TypePalier r;
        Base->XiPalier->ValeursParDefautDe(r);
        r.Libelle = u"Palier %1"_s.arg(++Rang);
        r.Ordre = Rang;
        r.OrigineCreation = AOrigine;
        return Base->XiPalier->Creer(r);
    }
    uint32_t Pilier(const QString &ALibelle, TypeOrigineCreationPilier AOrigine, int32_t AOrdre,
                    TypeGenrePilierDeCompetence AGenre = TGPC_Standard) {
        TypePilierDeCompetence r;
        Base->XiPilierDeCompetence->ValeursParDefautDe(r);
        r.Code = u"C"_s + ALibelle;
        r.Libelle = ALibelle;
        r.Ordre = AOrdre;
        r.OrigineCreation = AOrigine;
        r.Genre = AGenre;
        return Base->XiPilierDeCompetence->Creer(r);
    }
    // An element of order AOrdre with a competence of order 2 and a sub-item of order 3.
    struct TBranche {
        uint32_t Element, Competence, SousItem;
    };
    // With AOrdre 5 the sub-item's position reads 5.2.3. The element is stored under Grille,
    // whichever stage a test asks about later.
    TBranche Branche(uint32_t APilier, int32_t AOrdre,
                     TypeNiveauEquivalenceCE ANiveau = TNECE_Aucun) {
        TypeElementPilierDeCompetence e;
        Base->XiElementPilierDeCompetence->ValeursParDefautDe(e);
        e.GenreReferentiel = GR_PilierDeCompetence;
        e.NumeroReferentiel = APilier;
        e.NumeroPalier = Grille;
        e.Ordre = AOrdre;
        e.Libelle = u"Élément %1"_s.arg(++Rang);
        TBranche b{Base->XiElementPilierDeCompetence->Creer(e), 0, 0};
        TypeCompetence c;
        Base->XiCompetence->ValeursParDefautDe(c);
        c.NumeroElementPilierDeCompetence = b.Element;
        c.Ordre = 2;
        // The outer blanks let the label tests tell trimmed text from stored text.
        c.Libelle = u" Lire "_s;
        c.IdCompetence = u"C%1"_s.arg(++Rang);
        c.NiveauEquivalenceCE = ANiveau;
        b.Competence = Base->XiCompetence->Creer(c);
        TypeSousItem s;
        Base->XiSousItem->ValeursParDefautDe(s);
        s.NumeroCompetence = b.Competence;
        s.Ordre = 3;
        s.Libelle = u"Sous-item %1"_s.arg(++Rang);
        // Reuses the value just taken for the label. In a test's first branch the element takes 3,
        // the competence 4 and the sub-item 5, hence "S5" and "CN.5".
        s.IdSousItem = u"S%1"_s.arg(Rang);
        s.Code = u"CN.%1"_s.arg(Rang);
        b.SousItem = Base->XiSousItem->Creer(s);
        return b;
    }
};
} // namespace

// Codes of elements, competences and sub-items, with and without the referential's code; the
// digital-competence pillar's sub-items keep their own code at the national stages only.
TEST_F(TCompetencesVisuEssai, Codes) {
    const uint32_t simple = Pilier(u"Simple"_s, OCPIL_Utilisateur, 1);
    const uint32_t francais = Pilier(u"Français"_s, OCPIL_LF, 2);
    const uint32_t numerique = Pilier(u"Numérique"_s, OCPIL_INFCOM, 3);
    const TBranche s = Branche(simple, 4), f = Branche(francais, 5), n = Branche(numerique, 6);
    EXPECT_EQ(V.StrLibellePilier(simple, true), u"Simple"_s);
    EXPECT_EQ(V.StrLibellePilier(francais, true), u"D1.1 - Français"_s);
    EXPECT_EQ(V.StrCodeCompetence(s.Competence, false), u"4.2"_s);
    EXPECT_EQ(V.StrCodeCompetence(f.Competence, false), u"D1.1 - 5.2"_s);
    EXPECT_EQ(V.StrCodeCompetence(f.Competence, true), u"5.2"_s);
    EXPECT_EQ(V.StrCodeElementPilier(f.Element, false), u"D1.1 - 5"_s);
    EXPECT_EQ(V.StrCodeSousItem(Grille, f.SousItem, false), u"D1.1 - 5.2.3"_s);
    // The stage comes from the argument, not from the element's own row: this element belongs to
    // Grille, yet asking for Cycle4 returns the stored code, here "CN.11".
    EXPECT_EQ(V.StrCodeSousItem(Cycle4, n.SousItem, false),
              Base->XiSousItem->Get(n.SousItem)->Code);
    EXPECT_EQ(V.StrCodeSousItem(Grille, n.SousItem, true), u"6.2.3"_s);
    EXPECT_EQ(V.StrCodeReferentiel(TypeReferentiel::Create(GR_PilierDeCompetence, 0)), QString());
    // 999 matches no pillar and is dropped together with its separator. With true, Simple (order
    // 1) comes before Numérique (order 3); with false, the order of the array is kept.
    const uint32_t liste[] = {numerique, 999, simple};
    EXPECT_EQ(V.StrLibellesDesPiliers(liste, true, u" / "_s), u"Simple / Numérique"_s);
    EXPECT_EQ(V.StrLibellesDesPiliers(liste, false, u" / "_s), u"Numérique / Simple"_s);
    EXPECT_EQ(V.StrCodeCompetence(999, false), QString());
}

// The equivalence level prefixes the label of a foreign-language competence that has one.
TEST_F(TCompetencesVisuEssai, NiveauDesLibelles) {
    const TBranche lve =
        Branche(Pilier(u"Anglais"_s, OCPIL_Utilisateur, 2, TGPC_LVE), 1, TNECE_Niveau3);
    // The level's text is fetched rather than written out, so the check covers the brackets and
    // the trimmed label, not the wording.
    EXPECT_EQ(V.StrLibelleCompetence(lve.Competence, true),
              u"[%1] Lire"_s.arg(LibelleNiveauEquivalenceCE(TNECE_Niveau3, false, false)));
    EXPECT_EQ(V.StrLibelleLongCompetence(lve.Competence, true, true),
              V.StrLibelleCompetence(lve.Competence, true));
    // Same level, but the pillar keeps the standard kind, so no prefix appears.
    const TBranche autre = Branche(Pilier(u"Autre"_s, OCPIL_Utilisateur, 3), 1, TNECE_Niveau3);
    EXPECT_EQ(V.StrLibelleCompetence(autre.Competence, true), u"Lire"_s);
    const TBranche sans = Branche(Pilier(u"Simple"_s, OCPIL_Utilisateur, 1), 1);
    EXPECT_EQ(V.StrLibelleCompetence(sans.Competence, true), u"Lire"_s);
    EXPECT_EQ(V.StrLibelleCompetence(sans.Competence, false), u" Lire "_s);
    // The long label without the level keeps its blanks, unlike the short one; with both flags
    // false nothing is left to show.
    EXPECT_EQ(V.StrLibelleLongCompetence(sans.Competence, true, false), u" Lire "_s);
    EXPECT_EQ(V.StrLibelleLongCompetence(sans.Competence, false, false), QString());
}
