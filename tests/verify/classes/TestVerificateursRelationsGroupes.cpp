/*
 * Tests the verifiers of three link tables: families of classes, components of groups, and
 * national groups with their divisions. Each test stores sound links beside a faulty one, runs the
 * verifier without correction, then with it, and looks at which rows survive. EntreesDeLArticle
 * narrows the report to one row, which ties an error to the link that caused it and shows that the
 * sound ones have no entry. A faulty link is deleted by the correction, except for a class mixed
 * into a GAEV group, which is reported and kept.
 */
#include "verify/classes/VerificateursRelationsGroupes.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/familles/Famille.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RelationsGroupes : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // The family accepts the genre FAM_Classe, the same one that Classer writes in its links.
    uint32_t Famille(const QString &ANom) {
        TypeFamille f = Base->XiFamille->Defaut();
        f.Nom = ANom;
        f.GenresFamille = {FAM_Classe};
        return Base->XiFamille->Creer(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString &ANom) {
        return Base->XiSousFamille->Creer(TypeSousFamille{0, ANom, AFamille});
    }
    uint32_t Groupe(const QString &ANom) {
        TypeGroupe g = Base->XiGroupe->Defaut();
        g.NomTav = g.NomDorvane = ANom;
        return Base->XiGroupe->Creer(g);
    }
    // Builds a partition and then one part of it, because the part stores the partition's number.
    // The GAEV flag is set on the partition, so the verifier has to go through it to know what
    // kind of part it is dealing with.
    uint32_t Partie(uint32_t AClasse, bool AGaev) {
        TypePartition p;
        Base->XiPartition->ValeursParDefautDe(p);
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        // The row count before creation serves as suffix, which keeps names distinct as long as no
        // row is deleted in between.
        p.Nom = u"P%1"_s.arg(Base->XiPartition->NombreArticles());
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = Base->XiPartition->Creer(p);
        r.Nom = u"Partie %1"_s.arg(Base->XiPartieDeClasse->NombreArticles());
        return Base->XiPartieDeClasse->Creer(r);
    }
    // ANumero is a row number in the table that AGenre designates, so the same number means
    // different things under different genres.
    uint32_t Composante(uint32_t AGroupe, uint32_t ANumero, TypeGenreRessource AGenre) {
        return Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, AGroupe, ANumero, AGenre});
    }
    // Family and subfamily are passed separately, which lets a test store a pair that disagrees.
    uint32_t Classer(uint32_t AClasse, uint32_t AFamille, uint32_t ASousFamille) {
        return Base->XiRelationFamille->Creer(
            TypeRelationFamille{0, AClasse, AFamille, ASousFamille, FAM_Classe});
    }
};

TEST_F(RelationsGroupes, LaFamilleDUnElementEstCelleDeSaSousFamille) {
    const uint32_t f1 = Famille(u"F1"_s), f2 = Famille(u"F2"_s);
    const uint32_t sf = SousFamille(f1, u"S"_s);
    const uint32_t sain = Classer(Base->CreerClasse(u"4A"_s), f1, sf);
    // The subfamily belongs to f1 but the link says f2. Both rows exist, so the fault is the
    // disagreement and not a missing reference.
    const uint32_t ecart = Classer(Base->CreerClasse(u"4B"_s), f2, sf);
    auto &table = *Base->XiRelationFamille;

    const QString test = VerifierTable<TVerificateurRelationFamille>(*Base, &table, false);
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationFamille"_s, sain), QString())
        << test.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationFamille"_s, ecart)
                    .contains(u"Incohérence numeroFamille pour la Relation Famille numéro %1"_s.arg(
                        ecart)));
    // The correction removes the contradictory link; it does not move it to the subfamily's
    // family.
    VerifierTable<TVerificateurRelationFamille>(*Base, &table, true);
    EXPECT_TRUE(table.Existe(sain));
    EXPECT_FALSE(table.Existe(ecart));
    // With that link gone the whole table passes, so one correction is enough.
    EXPECT_EQ(VerifierTable<TVerificateurRelationFamille>(*Base, &table, false), QString());
}

TEST_F(RelationsGroupes, UnGroupeNeSeComposeQueDeClassesEtDeParties) {
    TypeGroupe g = Base->XiGroupe->Defaut();
    g.NomTav = g.NomDorvane = u"G1"_s;
    const uint32_t groupe = Base->XiGroupe->Creer(g);
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"B12"_s, 1, 30, 0, false, {}, 0});
    auto &table = *Base->XiRelationGroupeComposante;
    const uint32_t classe = table.Creer(TypeRelationGroupeComposante{
        0, groupe, Base->CreerClasse(u"4A"_s), TypeGenreRessource::Classe});
    // The room exists and the genre matches its table, so the link is refused for its genre alone:
    // a room cannot be a component of a group.
    const uint32_t mauvaise =
        table.Creer(TypeRelationGroupeComposante{0, groupe, salle, TypeGenreRessource::Salle});

    const QString test = VerifierTable<TVerificateurRelationGroupeComposante>(*Base, &table, false);
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationGroupeComposante"_s, classe), QString())
        << test.toStdString();
    EXPECT_TRUE(
        EntreesDeLArticle(test, u"TXiRelationGroupeComposante"_s, mauvaise)
            .contains(
                u"GenreComposante incorrecte pour le RelationGroupeComposante numéro %1"_s.arg(
                    mauvaise)));
    VerifierTable<TVerificateurRelationGroupeComposante>(*Base, &table, true);
    EXPECT_TRUE(table.Existe(classe));
    EXPECT_FALSE(table.Existe(mauvaise));
}

// One class supplies all the components. The group GAEV1 mixes a GAEV part with the class itself,
// which is the fault, while G2 holds an ordinary part alone and is sound.
TEST_F(RelationsGroupes, UnGroupeGaevNeMelePasDeComposantesNonGaev) {
    const uint32_t classe = Base->CreerClasse(u"4A"_s);
    const uint32_t gaev = Groupe(u"GAEV1"_s), simple = Groupe(u"G2"_s);
    const uint32_t partieGaev =
        Composante(gaev, Partie(classe, true), TypeGenreRessource::PartieDivision);
    // The entry is expected on this link, the non-GAEV one, and not on the GAEV part beside it.
    const uint32_t classeDansGaev = Composante(gaev, classe, TypeGenreRessource::Classe);
    const uint32_t partieSimple =
        Composante(simple, Partie(classe, false), TypeGenreRessource::PartieDivision);
    auto &table = *Base->XiRelationGroupeComposante;

    // Both modes share the same expectations, because the correction leaves the faulty link in
    // place and so reports it again.
    for (const bool corriger : {false, true}) {
        SCOPED_TRACE(corriger);
        const QString texte =
            VerifierTable<TVerificateurRelationGroupeComposante>(*Base, &table, corriger);
        // The GAEV part gets no entry although its group is at fault, and the ordinary part gets
        // none because its group has no GAEV component.
        for (const uint32_t n : {partieGaev, partieSimple})
            EXPECT_EQ(EntreesDeLArticle(texte, u"TXiRelationGroupeComposante"_s, n), QString())
                << texte.toStdString();
        EXPECT_TRUE(EntreesDeLArticle(texte, u"TXiRelationGroupeComposante"_s, classeDansGaev)
                        .contains(u"Groupe GAEV : GAEV1, avec une composante non GAEV :4A"_s))
            << texte.toStdString();
        // Reported only: never changed nor deleted.
        EXPECT_TRUE(table.Existe(classeDansGaev));
    }
}

// A national link's group is sought in the table of its kind: a group-component link whose
// national group is gone is reported and deleted, a division link to a live division passes.
TEST_F(RelationsGroupes, LeGroupeNationalSelonLeGenreDuLien) {
    TStructuresGEPEssai gep{*Base};
    const uint32_t division = gep.Division(u"3A"_s);
    const uint32_t groupe = gep.Groupe(u"LV2"_s);
    auto &liens = *Base->XiRelationGroupeDivisionGEP;
    // The value after the genre is the national group. Under tgr_ClassePartie it is a division
    // number, so the division appears twice here; looking it up among the groups would be wrong.
    const uint32_t sain = liens.Creer({0, tgr_ClassePartie, division, division});
    const uint32_t perdu = liens.Creer({0, tgr_GroupeComposante, groupe, division});
    // The group goes once the link exists, leaving a link to a missing row while its division is
    // still there. The returned count confirms that the row was really removed, without which the
    // test would prove nothing.
    ASSERT_EQ(Base->XiGroupeGEP->SupprimerNumeros({groupe}), 1);
    const QString test =
        VerifierTable<TVerificateurRelationGroupeDivisionGEP>(*Base, &liens, false);
    EXPECT_TRUE(
        EntreesDeLArticle(test, u"TXiRelationGroupeDivisionGEP"_s, perdu)
            .contains(
                u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro %1"_s.arg(perdu)))
        << test.toStdString();
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationGroupeDivisionGEP"_s, sain), QString());
    VerifierTable<TVerificateurRelationGroupeDivisionGEP>(*Base, &liens, true);
    // The link is deleted, not emptied of its group number.
    EXPECT_FALSE(liens.Existe(perdu));
    EXPECT_TRUE(liens.Existe(sain));
}

} // namespace
