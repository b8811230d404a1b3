/*
 * Tests the store of text message templates: which values make one unique, how they are selected
 * by recipient and category, which are protected, and what default label and text an origin gives.
 * Each test opens a new base that already holds reserved templates, so the tests cannot disturb
 * one another.
 */
#include "school/BaseEcoleEssai.h"
#include "school/viescolaire/EnumereVersCardinal.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/OrigineCreationSMSType.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SMSTypeCP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The record is zero-initialised, so fields not passed in, such as the origin, keep their zero
// value. A test that needs another origin sets it afterwards.
TypeSMSTypeCP Modele(TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie,
                     const QString &ALibelle, TypeProduitsMessage AProduits,
                     bool AProposeParDefaut = true) {
    TypeSMSTypeCP r{};
    r.GenreDestinataire_ = AGenre;
    r.Categorie_ = ACategorie;
    r.Libelle = ALibelle;
    r.ProduitsUtilisateurs = AProduits;
    r.ProposeParDefaut = AProposeParDefaut;
    return r;
}
} // namespace

TEST(SMSType, ClesEtModelesDeGenreEtCategorie) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiSMSType &t = *base->XiSMSType;
    // The base supplies this template without a call to Creer. The assertion ends the test if it
    // is missing, because the lists expected below contain it.
    const uint32_t reserve =
        t.NumeroDeGenreLibelleProduits(GI_Responsable, u"Absence"_s, {PKV_DIZUDO, PKV_TAV});
    ASSERT_NE(reserve, 0u);
    // One name for one genre, two product sets: both accepted; the same three values refused.
    const uint32_t tav = t.Creer(Modele(GI_Responsable, CM_Absence, u"Absence"_s, {PKV_QA}));
    // The category is not part of the key: CM_Retard instead of CM_Absence does not make this a
    // new template.
    EXPECT_THROW(t.Creer(Modele(GI_Responsable, CM_Retard, u"Absence"_s, {PKV_QA})),
                 EExceptionCreationImpossible);
    const uint32_t aucun = t.Creer(Modele(GI_Responsable, CM_Absence, u"Aucun produit"_s, {}));
    // Not proposed by default, yet still listed below: that flag does not filter the selection.
    const uint32_t autre =
        t.Creer(Modele(GI_Responsable, CM_Absence, u"Autre"_s, {PKV_TAV}, false));
    t.Creer(Modele(GI_Eleve, CM_Absence, u"Elève"_s, {PKV_TAV}));

    // One shared product is enough: reserve has PKV_TAV among two, while tav has PKV_QA alone and
    // stays out. The GI_Eleve template has the product but not the recipient.
    EXPECT_EQ(
        t.SMSTypesDeGenreEtCategorie(GI_Responsable, CM_Absence, TypeProduitsMessage{PKV_TAV}),
        (TCardinalDynArray{reserve, autre}));
    // A template used by no product is never answered, whatever the mask.
    EXPECT_EQ(
        t.SMSTypesDeGenreEtCategorie(GI_Responsable, CM_Absence, TypeProduitsMessage::Plein()),
        (TCardinalDynArray{reserve, tav, autre}));
    EXPECT_FALSE(
        t.SMSTypesDeGenreEtCategorie(GI_Responsable, CM_Absence, TypeProduitsMessage::Plein())
            .contains(aucun));
    // A recipient kind out of range raises, whereas an unknown template number such as 999 gives
    // false or an empty text.
    EXPECT_THROW(t.SMSTypesDeGenreEtCategorie(TypeGenreIndividu(9), CM_Absence, {PKV_TAV}),
                 ERangeError);

    EXPECT_TRUE(t.NonProposeParDefaut(autre));
    EXPECT_FALSE(t.NonProposeParDefaut(reserve));
    EXPECT_FALSE(t.NonProposeParDefaut(999));
    EXPECT_EQ(t.GenreDestinataireSMSType(autre), GI_Responsable);
    EXPECT_EQ(t.CategorieSMSType(autre), CM_Absence);
    EXPECT_EQ(t.TexteSMSType(999), QString());
}

TEST(SMSType, Reserves) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiSMSType &t = *base->XiSMSType;
    const uint32_t reserve =
        t.NumeroDeGenreLibelleProduits(GI_Responsable, u"Absence"_s, {PKV_DIZUDO, PKV_TAV});
    // A reserved template refuses both change and deletion; one made through Creer accepts both.
    EXPECT_FALSE(t.EstModifiable(reserve));
    EXPECT_FALSE(t.EstSupprimable(reserve));
    const uint32_t libre = t.Creer(Modele(GI_Professeur, CM_Divers, u"Libre"_s, {PKV_TAV}));
    // 0 is ignored rather than registered as reserved.
    t.AjouterSMSTypeReserve(0);
    EXPECT_FALSE(t.EstSMSTypeReserve(0));
    EXPECT_TRUE(t.EstModifiable(libre));
    EXPECT_TRUE(t.EstSupprimable(libre));
}

TEST(SMSType, OriginesEtTextesParDefaut) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiSMSType &t = *base->XiSMSType;
    EXPECT_EQ(LibelleParDefautSMSType(OCSMST_Pre_ProfRencontre),
              LibelleParDefautSMSType(OCSMST_Pre_RespRencontre));
    EXPECT_EQ(TexteParDefautSMSType(OCSMST_Pre_ProfRencontre),
              TexteParDefautSMSType(OCSMST_Pre_RespRencontre));
    EXPECT_EQ(TexteParDefautSMSType(OCSMST_Pre_ProfMotDePasse),
              TexteParDefautSMSType(OCSMST_Pre_ProfMotDePasseTAV));
    EXPECT_EQ(TexteParDefautSMSType(OCSMST_Expl_ProfBonneRentree),
              u"«CivNomProf»\r\nJe vous souhaite une bonne rentrée !"_s);
    // These origins have no default wording and give empty strings, not an error.
    for (const auto o : {OCSMST_Utilisateur, OCSMST_Pre_RespAlerteEleve}) {
        EXPECT_EQ(LibelleParDefautSMSType(o), QString());
        EXPECT_EQ(TexteParDefautSMSType(o), QString());
    }

    // The rows share one recipient and the category CM_MotDePasse, even those expected to give
    // false, so the origin alone decides.
    const struct {
        TypeOrigineCreationSMSType origine;
        bool connexion;
    } cas[] = {{OCSMST_Pre_ProfMotDePasse, true},
               {OCSMST_Pre_RespMotDePasseDivers, true},
               {OCSMST_Pre_ProfMotDePasseTAV, true},
               {OCSMST_Pre_RespSanteEleve, false},
               {OCSMST_Utilisateur, false}};
    for (const auto &c : cas) {
        // Recipient and products are the same in each row, so equal labels would make Creer refuse
        // a duplicate. The origin's number keeps them apart, and gives a label to
        // OCSMST_Utilisateur, whose default one is empty.
        TypeSMSTypeCP r = Modele(
            GI_Professeur, CM_MotDePasse,
            LibelleParDefautSMSType(c.origine) + u"_"_s + QString::number(c.origine), {PKV_TAV});
        r.OrigineCreation_ = c.origine;
        EXPECT_EQ(t.EstSMSTypeConnexion(t.Creer(r)), c.connexion) << int(c.origine);
    }
    EXPECT_FALSE(t.EstSMSTypeConnexion(999));
}
