/*
 * Tests the links that place a pillar or a subject family on a stage, at a rank counted separately
 * for the two kinds. The fixture's Placer creates the rows, and the tests then read them back by
 * key, by rank or by a mask of kinds. A link's kind is worked out from the pillar's origin
 * together with the stage, so one pillar can change kind from one stage to another. Missing links
 * give neutral answers (0, -1, false or GRPP_Aucun) instead of exceptions, while invalid creations
 * throw.
 */
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "school/notation/ReferentielsCompetenceEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/OrigineCreationPilier.h"
#include "school/etablissement/GenreFiliere.h"
#include "school/notation/GenreReferentiel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TPalierPilierEssai = TReferentielsCompetenceEssai;

// Turns a kind into its place in the mask, for example kind 3 into 1 << 3 = 8. The result has
// eight bits, so a kind of 8 or more would be cut to 0 and select nothing.
constexpr uint8_t Bit(int AGenre) { return uint8_t(1u << AGenre); }

TEST_F(TPalierPilierEssai, NouvelleLigne) {
    TypeRelationPalierPilierDeCompetence r;
    RPP.ValeursParDefautDe(r);
    EXPECT_FALSE(r.AvecSousItems);
    EXPECT_TRUE(r.AvecValidationDomaine);
    EXPECT_TRUE(r.ReferenceBO.isEmpty());
    // A new row has rank 0, below the first rank 1 given by ProchainOrdreDansPalier and distinct
    // from the -1 that the readers return for a missing link.
    EXPECT_EQ(r.OrdreDansPalier, 0);
    EXPECT_EQ(r.NumeroReferentiel, 0u);
}

TEST_F(TPalierPilierEssai, RangUniqueParPalierEtGenre) {
    const uint32_t autre = CreerPilier(u"D2"_s, 2);
    const uint32_t p1 = Placer(Cycle3, GR_PilierDeCompetence, Pilier, 1);
    EXPECT_THROW(Placer(Cycle3, GR_PilierDeCompetence, autre, 1), EExceptionCreationImpossible);
    // The kind is part of the key: a subject family may share the rank.
    const uint32_t m1 = Placer(Cycle3, GR_Metamatiere, Meta, 1);
    // One referential once per level, whatever its rank.
    EXPECT_THROW(Placer(Cycle3, GR_PilierDeCompetence, Pilier, 7), EExceptionCreationImpossible);
    // The same pillar and the same rank are accepted here because the stage differs from that of
    // p1.
    const uint32_t p2 = Placer(Cycle4, GR_PilierDeCompetence, Pilier, 1);
    // Rank 3 is free for both kinds, so these two refusals come from the unknown referential 999.
    EXPECT_THROW(Placer(Cycle3, GR_PilierDeCompetence, 999, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(Placer(Cycle3, GR_Metamatiere, 999, 3), EExceptionReferencementInvalide);

    EXPECT_EQ(RPP.RelationDePalierEtReferentiel(Cycle3, GR_PilierDeCompetence, Pilier), p1);
    // A referential number means nothing without its kind. This lookup gives 0 provided Pilier and
    // Meta have different numbers, since m1 holds Meta under this kind.
    EXPECT_EQ(RPP.RelationDePalierEtReferentiel(Cycle3, GR_Metamatiere, Pilier), 0u);
    EXPECT_EQ(RPP.RelationDePalierEtOrdre(Cycle3, GR_Metamatiere, 1), m1);
    EXPECT_EQ(RPP.RelationsDePalier(Cycle3), TCardinalDynArray({p1, m1}));
    EXPECT_EQ(RPP.RelationsDeReferentiel(Pilier, GR_PilierDeCompetence),
              TCardinalDynArray({p1, p2}));
    EXPECT_EQ(RPP.PaliersDeReferentiel(Pilier, GR_PilierDeCompetence),
              TypeEnsembleCardinal({Cycle3, Cycle4}));
    // A referenced level is not deleted.
    EXPECT_THROW(Paliers.Supprimer(TCardinalDynArray{Cycle4}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPalierPilierEssai, ProchainOrdreDansPalier) {
    EXPECT_EQ(RPP.ProchainOrdreDansPalier(Cycle3, GR_PilierDeCompetence), 1);
    Placer(Cycle3, GR_PilierDeCompetence, Pilier, 1);
    Placer(Cycle3, GR_PilierDeCompetence, CreerPilier(u"D2"_s, 2), 5);
    Placer(Cycle3, GR_PilierDeCompetence, CreerPilier(u"D3"_s, 3), 2);
    // The next rank is the highest one plus 1: ranks 1, 5 and 2 give 6. Counting the rows would
    // give 4, filling the first gap or following the last row created would give 3.
    EXPECT_EQ(RPP.ProchainOrdreDansPalier(Cycle3, GR_PilierDeCompetence), 6);
    // The ranks of the pillars do not push up those of the families, nor those of another stage.
    EXPECT_EQ(RPP.ProchainOrdreDansPalier(Cycle3, GR_Metamatiere), 1);
    EXPECT_EQ(RPP.ProchainOrdreDansPalier(Cycle4, GR_PilierDeCompetence), 1);
}

TEST_F(TPalierPilierEssai, LecteursDeChamps) {
    TypeRelationPalierPilierDeCompetence r;
    RPP.ValeursParDefautDe(r);
    r.NumeroPalier = Cycle3;
    r.GenreReferentiel = GR_PilierDeCompetence;
    r.NumeroReferentiel = Pilier;
    // 4 and true differ from the defaults 0 and false, so the readers below must find the stored
    // row to answer correctly.
    r.OrdreDansPalier = 4;
    r.AvecSousItems = true;
    const uint32_t n = RPP.Creer(r);
    const TypeReferentiel pilier = TypeReferentiel::Create(GR_PilierDeCompetence, Pilier);
    EXPECT_TRUE(RPP.AvecSousItemsDePalierEtReferentiel(Cycle3, pilier));
    EXPECT_TRUE(RPP.AvecSousItemsDePalierEtPilier(Cycle3, Pilier));
    EXPECT_FALSE(RPP.AvecSousItemsDePalierEtPilier(Cycle4, Pilier));
    EXPECT_EQ(RPP.OrdreDansPalierDePalierEtReferentiel(Cycle3, pilier), 4);
    // With no link on this stage the rank is -1, because 0 is the rank of a new row and could not
    // signal absence.
    EXPECT_EQ(RPP.OrdreDansPalierDePalierEtReferentiel(Cycle4, pilier), -1);
    EXPECT_EQ(RPP.OrdreDansPalierDeRelation(0), -1);
    EXPECT_TRUE(RPP.AvecValidationDomaineDeRelation(n));
    // A missing link gives false although a new row has this field set to true: absence is not
    // read as the default.
    EXPECT_FALSE(RPP.AvecValidationDomaineDeRelation(0));
    EXPECT_EQ(RPP.PalierDeRelation(n), Cycle3);
    EXPECT_EQ(RPP.ReferentielDeRelation(999), 0u);
}

TEST_F(TPalierPilierEssai, GenresDesRelations) {
    const uint32_t domaine = PilierDOrigine(u"D1-LF"_s, 11, OCPIL_LF);
    const uint32_t infcom = PilierDOrigine(u"INFCOM"_s, 12, OCPIL_INFCOM);
    const uint32_t ancien = PilierDOrigine(u"P1"_s, 13, OCPIL_ANCIEN);
    // May be 0 when the base has no undesignated family, hence the test on it further down.
    const uint32_t nonDesignee = Base->XiMetaMatiere->NumeroMetaMatiereNonDesignee();
    const struct {
        const char *cas;
        uint32_t palier;
        TypeGenreReferentiel genre;
        uint32_t referentiel;
        TypeGenreRelationPalierPilier attendu;
        bool retenue;
    } cas[] = {
        {"domaine sur un cycle", Cycle4, GR_PilierDeCompetence, domaine, GRPP_DomaineSocle, true},
        {"domaine hors cycle", Lycee, GR_PilierDeCompetence, domaine, GRPP_AutrePilier, true},
        {"numérique sur le cycle 4", Cycle4, GR_PilierDeCompetence, infcom, GRPP_NumeriqueOuAncien,
         false},
        {"numérique au lycée", Lycee, GR_PilierDeCompetence, infcom, GRPP_AutrePilier, false},
        {"ancien sur un cycle", Cycle3, GR_PilierDeCompetence, ancien, GRPP_NumeriqueOuAncien,
         false},
        {"ancien au lycée", Lycee, GR_PilierDeCompetence, ancien, GRPP_AutrePilier, true},
        {"pilier de l'utilisateur", Cycle3, GR_PilierDeCompetence, Pilier, GRPP_AutrePilier, true},
        {"famille de matières", Cycle3, GR_Metamatiere, Meta, GRPP_MetaMatiere, true},
    };
    // The ranks go from 1 to 8 across the cases, so no two of them compete for a rank on the same
    // stage and kind.
    int32_t ordre = 0;
    for (const auto &c : cas) {
        const uint32_t n = Placer(c.palier, c.genre, c.referentiel, ++ordre);
        EXPECT_EQ(RPP.GenreDeRelation(n), c.attendu) << c.cas;
        // Being retained does not follow from the kind alone: on Lycee, infcom and ancien are both
        // GRPP_AutrePilier, yet ancien is retained and infcom is not.
        EXPECT_EQ(RPP.EstRelationRetenue(n), c.retenue) << c.cas;
        // The same question asked by key must agree with the answer given by link number.
        EXPECT_EQ(RPP.EstRelationRetenueDePalierEtReferentiel(c.palier, c.genre, c.referentiel),
                  c.retenue)
            << c.cas;
    }
    if (nonDesignee != 0) {
        // Rank 1 is free: the loop placed its single family on Cycle3, and the pillars of Cycle4
        // have their own ranks.
        const uint32_t n = Placer(Cycle4, GR_Metamatiere, nonDesignee, 1);
        EXPECT_EQ(RPP.GenreDeRelation(n), GRPP_MetaMatiereNonDesignee);
        EXPECT_TRUE(RPP.EstRelationMetaMatiereNonDesignee(n));
    }
    EXPECT_EQ(RPP.GenreDeRelation(999), GRPP_Aucun);
    EXPECT_FALSE(RPP.EstRelationRetenue(0));
    // These predicates look at the pillar without a stage; the two at the end add the stage, and
    // infcom then changes answer between Cycle4 and Lycee.
    EXPECT_TRUE(RPP.EstPilierDuSocle(domaine));
    EXPECT_FALSE(RPP.EstPilierDuSocle(infcom));
    EXPECT_TRUE(RPP.EstPilierNumeriqueOuAncien(ancien));
    EXPECT_TRUE(RPP.EstRelationNumeriqueOuAncienDePalier(Cycle4, infcom));
    EXPECT_FALSE(RPP.EstRelationNumeriqueOuAncienDePalier(Lycee, infcom));
}

TEST_F(TPalierPilierEssai, FiltresParMasque) {
    const uint32_t domaine = PilierDOrigine(u"D1-LF"_s, 11, OCPIL_LF);
    const uint32_t infcom = PilierDOrigine(u"INFCOM"_s, 12, OCPIL_INFCOM);
    // The ranks 3, 1, 2 go against creation order, so the lists expected by rank below cannot be
    // confused with lists by link number.
    const uint32_t rDomaine = Placer(Cycle4, GR_PilierDeCompetence, domaine, 3);
    const uint32_t rInfcom = Placer(Cycle4, GR_PilierDeCompetence, infcom, 1);
    const uint32_t rAutre = Placer(Cycle4, GR_PilierDeCompetence, Pilier, 2);
    const uint32_t rMeta = Placer(Cycle4, GR_Metamatiere, Meta, 1);
    const uint32_t rLycee = Placer(Lycee, GR_PilierDeCompetence, infcom, 1);

    EXPECT_TRUE(RPP.RelationsParGenre(0).IsEmpty());
    // Bits 6 and 7 name no kind.
    EXPECT_TRUE(RPP.RelationsParGenre(0xC0).IsEmpty());
    // rLycee is here and rInfcom is not, although both place infcom: on Lycee it has the kind
    // GRPP_AutrePilier, on Cycle4 GRPP_NumeriqueOuAncien.
    EXPECT_EQ(RPP.RelationsParGenre(Bit(GRPP_AutrePilier)), TypeListeCardinal({rAutre, rLycee}));
    // Bits combine as a union, and this lookup covers the stages together.
    EXPECT_EQ(RPP.RelationsParGenre(Bit(GRPP_DomaineSocle) | Bit(GRPP_MetaMatiere)),
              TypeListeCardinal({rDomaine, rMeta}));
    // By rank within each kind, pillars first.
    EXPECT_EQ(RPP.RelationsDePalierFiltrees(Cycle4, 0xFF),
              TypeListeCardinal({rInfcom, rAutre, rDomaine, rMeta}));
    EXPECT_EQ(RPP.RelationsDePalierFiltrees(Cycle4, Bit(GRPP_NumeriqueOuAncien)),
              TypeListeCardinal({rInfcom}));
    // rInfcom is a pillar of this stage too, but its bit is absent from the mask. The result is a
    // set, so rank plays no part.
    EXPECT_EQ(RPP.RelationsDePalierParGenre(Cycle4, GR_PilierDeCompetence,
                                            Bit(GRPP_DomaineSocle) | Bit(GRPP_AutrePilier)),
              TypeEnsembleCardinal({rDomaine, rAutre}));
    // The mask is not read for subject families.
    EXPECT_EQ(RPP.RelationsDePalierParGenre(Cycle4, GR_Metamatiere, 0),
              TypeEnsembleCardinal({rMeta}));
    EXPECT_EQ(RPP.ReferentielsDePalierParGenre(Cycle4, GR_PilierDeCompetence, 0xFF),
              TypeEnsembleCardinal({domaine, infcom, Pilier}));
    // Pillar numbers by rank (1, 2, 3), without the family that also holds rank 1 on this stage.
    EXPECT_EQ(RPP.PiliersDePalier(Cycle4), TypeListeCardinal({infcom, Pilier, domaine}));
    EXPECT_EQ(RPP.PiliersDuSocleDePalier(Cycle4), TypeListeCardinal({domaine}));
}

TEST_F(TPalierPilierEssai, PaliersDUnPilierParOrdreDesPaliers) {
    // The three links have rank 1 and are created with Lycee first, so neither rank nor creation
    // order can produce the list expected below; the order of the stages does.
    Placer(Lycee, GR_PilierDeCompetence, Pilier, 1);
    Placer(Cycle3, GR_PilierDeCompetence, Pilier, 1);
    Placer(Cycle4, GR_PilierDeCompetence, Pilier, 1);
    EXPECT_EQ(RPP.PaliersDePilier(Pilier), TypeListeCardinal({Cycle3, Cycle4, Lycee}));
    EXPECT_TRUE(RPP.PaliersDePilier(999).IsEmpty());
}

TEST_F(TPalierPilierEssai, B2iLycee2013ComparaisonExacte) {
    // Before a link joins infcom to Lycee there is no such relation, and the question about its
    // reference answers false instead of failing.
    EXPECT_EQ(RPP.RelationB2iLycee(), 0u);
    EXPECT_FALSE(RPP.EstB2iLyceeReference2013());
    const uint32_t infcom = PilierDOrigine(u"INFCOM"_s, 12, OCPIL_INFCOM);
    const uint32_t n = Placer(Lycee, GR_PilierDeCompetence, infcom, 1);
    EXPECT_EQ(RPP.RelationB2iLycee(), n);
    const struct {
        QString reference;
        bool attendu;
    } cas[] = {
        {u"Bulletin Officiel n°31 du 29 Août 2013"_s, true},
        {u"Bulletin Officiel n°31 du 29  Août 2013"_s, false},
        {u"Bulletin Officiel n° 31 du 29 Août 2013"_s, false},
        {u"bulletin officiel n°31 du 29 août 2013"_s, false},
        {u""_s, false},
    };
    for (const auto &c : cas) {
        // Works on a copy of the row in which the reference alone changes, since Modifier receives
        // a whole row and the other fields must keep their values.
        TypeRelationPalierPilierDeCompetence r = *RPP.Get(n);
        r.ReferenceBO = c.reference;
        RPP.Modifier(n, r);
        // A doubled space, a space after the degree sign or lower-case letters are each enough to
        // make the answer false: the text is compared as it stands, without normalising.
        EXPECT_EQ(RPP.EstB2iLyceeReference2013(), c.attendu) << c.reference.toStdString();
    }
}
} // namespace
