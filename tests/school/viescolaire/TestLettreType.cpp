/*
 * Tests letter templates: their unique key, their links to documents and follow-up templates, the
 * searches by recipient and category, file naming, and bulk changes to the extraction flag. The
 * fixture's Lettre creates a document for each template first, because a template without one is
 * refused, and then the row itself. Tests that change a row read a copy, edit it and pass it to
 * Modifier. Identifiers, not numbers, tie a template to the one that follows it.
 */
#include "school/BaseEcoleEssai.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/LettreTypeCP.h"
#include "school/viescolaire/OrigineCreationLettreType.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TLettresTypesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiLettreType &L = *Base->XiLettreType;

    uint32_t Document(const QString &AChemin) {
        return Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, TXiLettreType::GenreFichierLettreType, AChemin, 0, QString()});
    }
    uint32_t Lettre(const QString &ALibelle, TypeGenreIndividu AGenre,
                    TypeCategorieMessage ACategorie, TypeProduitsMessage AProduits,
                    bool AProposee = false) {
        TypeLettreTypeCP r{};
        r.Libelle = ALibelle;
        r.GenreDestinataire_ = AGenre;
        r.Categorie_ = ACategorie;
        r.ProduitsUtilisateurs = AProduits;
        r.ProposeeParDefaut = AProposee;
        // The counter keeps document paths distinct when two templates share a label: the first
        // Relance gets Relance_1, the second Relance_2.
        r.NumeroFichierExterne = Document(ALibelle + u"_"_s + QString::number(++FDocuments));
        return L.Creer(r);
    }

private:
    // Starts again at 0 with each test's fixture, so the file names a test expects depend on the
    // order of its Lettre calls.
    int FDocuments = 0;
};
} // namespace

TEST_F(TLettresTypesEssai, ClesEtReferences) {
    const uint32_t tav = Lettre(u"Relance"_s, GI_Responsable, CM_Absence, {PKV_TAV});
    const uint32_t qa = Lettre(u"Relance"_s, GI_Responsable, CM_Absence, {PKV_QA});
    EXPECT_NE(tav, qa);
    // The category differs here and the row is still refused, so it is no part of the key.
    EXPECT_THROW(Lettre(u"Relance"_s, GI_Responsable, CM_Retard, {PKV_TAV}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(L.NumeroDeLibelleGenreProduits(u"Relance"_s, GI_Responsable, {PKV_QA}), qa);
    EXPECT_EQ(L.NumeroDeLibelleGenreProduits(u"Relance"_s, GI_Eleve, {PKV_QA}), 0u);

    // The document is required; the follow-up is named by identifier.
    TypeLettreTypeCP r = L.GetExistant(tav);
    r.NumeroFichierExterne = 0;
    EXPECT_THROW(L.Modifier(tav, r), EExceptionReferencementInvalide);
    r = L.GetExistant(qa);
    r.IdentLettreTypeSuivante = L.IdentDeNumero(tav);
    L.Modifier(qa, r);
    EXPECT_TRUE(L.EstLettreTypeSuivante(tav));
    EXPECT_FALSE(L.EstLettreTypeSuivante(qa));
    EXPECT_EQ(L.LettresTypesPrecedentes(L.IdentDeNumero(tav)), (TCardinalDynArray{qa}));
    // qa names tav as its follow-up, and that holds tav although the reference goes through an
    // identifier.
    EXPECT_THROW(L.Supprimer({tav}), EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(L.LettresTypesDeFichierExterne(L.NumeroFichierExterneLettreType(tav)),
              (TCardinalDynArray{tav}));

    EXPECT_EQ(L.LibelleLettreType(999), QString());
    EXPECT_EQ(L.NumeroEnteteLettreType(999), 0u);
}

TEST_F(TLettresTypesEssai, Reservees) {
    const uint32_t n = Lettre(u"Absence"_s, GI_Responsable, CM_Absence, {PKV_TAV});
    L.AjouterLettreTypeReservee(n);
    // Reserving a template blocks its deletion but leaves it editable.
    EXPECT_FALSE(L.EstSupprimable(n));
    EXPECT_TRUE(L.EstModifiable(n));
    // Vider also forgets the reservations.
    L.Vider();
    EXPECT_FALSE(L.EstLettreTypeReservee(n));
}

TEST_F(TLettresTypesEssai, GenreEtCategorie) {
    // b is created before a, yet a is expected first, so the order is not that of creation.
    const uint32_t b = Lettre(u"B"_s, GI_Responsable, CM_Retenue, {PKV_TAV}, true);
    const uint32_t a = Lettre(u"A"_s, GI_Responsable, CM_Retenue, {PKV_TAV, PKV_QA});
    const uint32_t vide = Lettre(u"C"_s, GI_Responsable, CM_Retenue, {});
    Lettre(u"D"_s, GI_Responsable, CM_TIG, {PKV_TAV});
    Lettre(u"E"_s, GI_Eleve, CM_Retenue, {PKV_TAV});
    EXPECT_EQ(L.LettresTypesDeGenreEtCategorie(GI_Responsable, CM_Retenue, {PKV_TAV}),
              (TCardinalDynArray{a, b}));
    // One product in common is enough: a carries both, while b has PKV_TAV alone.
    EXPECT_EQ(L.LettresTypesDeGenreEtCategorie(GI_Responsable, CM_Retenue, {PKV_QA}),
              (TCardinalDynArray{a}));
    // A template of no product is never answered.
    EXPECT_FALSE(
        L.LettresTypesDeGenreEtCategorie(GI_Responsable, CM_Retenue, TypeProduitsMessage::Plein())
            .contains(vide));
    // a matches in genre, category and product but was not proposed, so b alone remains.
    EXPECT_EQ(L.LettresTypesProposeesParDefaut(GI_Responsable, CM_Retenue, {PKV_TAV}),
              (TCardinalDynArray{b}));
    // 40 is outside the accepted categories and raises a range error, not an empty list.
    EXPECT_THROW(
        L.LettresTypesDeGenreEtCategorie(GI_Responsable, TypeCategorieMessage(40), {PKV_TAV}),
        ERangeError);
    EXPECT_EQ(L.CategorieLettreType(b), CM_Retenue);
    EXPECT_EQ(L.GenreDestinataireLettreType(b), GI_Responsable);
    EXPECT_EQ(LibelleCategorieMessage(CM_Retenue), u"Punitions > Retenue"_s);
}

TEST_F(TLettresTypesEssai, NomsDeFichiers) {
    // The test application is this product.
    EXPECT_EQ(L.NomFichierLettreType(u" Relance "_s, GI_Responsable), u"TAV_RESP_Relance.COU"_s);
    // Control characters are trimmed at both ends along with spaces, here a tab in front and \x01
    // behind.
    EXPECT_EQ(L.NomFichierLettreType(u"\tConvocation\x01"_s, GI_Professeur),
              u"TAV_PROF_Convocation.COU"_s);
    // The product line's own prefix.
    EXPECT_EQ(L.PrefixeFichierLettreType(GI_Eleve, PKV_DIZUDO), u"VUZ_ELEVE_"_s);
    EXPECT_EQ(L.PrefixeFichierLettreType(GI_IPR, PKV_DORVANE), u"DORV_IPR_"_s);

    const uint32_t n = Lettre(u"Relance"_s, GI_Responsable, CM_Absence, {PKV_TAV});
    EXPECT_TRUE(L.FichierLettreTypeExiste(n));
    // Relance_1 comes from the fixture's counter, at 1 for the first template of this test.
    EXPECT_TRUE(L.ExisteFichierDeNom(u"Relance_1"_s));
    EXPECT_FALSE(L.ExisteFichierDeNom(u"Relance_2"_s));
    EXPECT_FALSE(L.FichierLettreTypeExiste(999));
}

TEST_F(TLettresTypesEssai, Connexion) {
    const struct {
        TypeOrigineCreationLettreType origine;
        bool connexion;
    } cas[] = {{OCLT_Pre_RespSiteInternet, true},          {OCLT_Pre_ProfMotDePasse, true},
               {OCLT_Pre_EleveMotDePasse, true},           {OCLT_Pre_RespConnexionENT, true},
               {OCLT_Pre_RespAbsenceEleve1erEnvoi, false}, {OCLT_Utilisateur, false}};
    for (const auto &c : cas) {
        // The origin number goes into the label because these templates share genre and product,
        // and equal labels would be refused.
        const uint32_t n =
            Lettre(u"L"_s + QString::number(c.origine), GI_Responsable, CM_MotDePasse, {PKV_TAV});
        TypeLettreTypeCP r = L.GetExistant(n);
        r.OrigineCreation_ = c.origine;
        L.Modifier(n, r);
        EXPECT_EQ(L.EstLettreTypeConnexion(n), c.connexion) << int(c.origine);
    }
    EXPECT_FALSE(L.EstLettreTypeConnexion(999));
}

// The writes stop at the first refused one; the rows written before stay written until the
// caller's transaction rolls back.
TEST_F(TLettresTypesEssai, ModifierExtraction) {
    const uint32_t a = Lettre(u"A"_s, GI_Eleve, CM_Divers, {PKV_TAV});
    const uint32_t b = Lettre(u"B"_s, GI_Eleve, CM_Divers, {PKV_TAV});
    const uint32_t c = Lettre(u"C"_s, GI_Eleve, CM_Divers, {PKV_TAV});
    // b is gone before the call, so the write to it is the refused one: a is already changed and c
    // is not reached.
    L.Supprimer({b});
    FaireEtAnnuler(*Base, [&] {
        EXPECT_FALSE(L.ModifierExtractionLettresTypes({a, b, c}, true));
        EXPECT_TRUE(L.GetExistant(a).EstExtrait);
        EXPECT_FALSE(L.GetExistant(c).EstExtrait);
    });
    EXPECT_FALSE(L.GetExistant(a).EstExtrait);
    // This call takes no list, so the deleted b cannot stop it.
    EXPECT_TRUE(L.ModifierExtractionToutes(true));
    EXPECT_TRUE(L.GetExistant(a).EstExtrait);
    EXPECT_TRUE(L.GetExistant(c).EstExtrait);
}
