/*
 * Checks the report templates: their default values, the protection of the standard one, their
 * unique keys and their references to headers and signatures. The fixture opens a base, notes the
 * number of its standard template and offers ParDefaut, which fills a record without storing it.
 * Tests change one field of such a record and pass it to Creer, so a refusal can be traced to that
 * field.
 */
#include "school/etablissement/MaquetteReleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/EsthetiqueReleve.h"
#include "school/etablissement/OrigineCreationMaquetteReleve.h"
#include "school/etablissement/Signature.h"
#include "school/tables/SignatureCP.h"
#include "school/types/AffichageDestinataire.h"
#include "school/types/OrigineCreationEntete.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMaquettesReleveEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMaquetteReleve &M = *Base->XiMaquetteReleve;
    // Read once when the fixture is built, after Base and M, which it depends on. It keeps the
    // original number even when a test later names another standard template.
    uint32_t Standard = M.NumeroMaquetteStandard();
    // Only the label differs from the defaults. Labels are unique, so each call meant to succeed
    // needs its own.
    TypeMaquetteReleve ParDefaut(const QString &ALibelle) const {
        TypeMaquetteReleve r;
        M.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return r;
    }
};
} // namespace

TEST_F(TMaquettesReleveEssai, ParDefaut) {
    const uint32_t n = M.Creer(ParDefaut(u"Trimestre"_s));
    const TypeMaquetteReleve &r = *M.GetArticleExistant(n);
    EXPECT_EQ(r.OrigineCreation, OCMR_Utilisateur);
    // The markers between << and >> are stored as they stand; creating the row does not replace
    // them.
    EXPECT_EQ(r.TitreReleve, u"Relevé du <<Période>>"_s);
    EXPECT_EQ(r.TitreDevoirBareme, u"/<<Barème>>"_s);
    EXPECT_FALSE(r.AfficherCachetEtablissement);
    EXPECT_TRUE(r.OrientationPortrait);
    EXPECT_EQ(r.AfficherDestinataire, AD_AfficherAdresse);
    EXPECT_TRUE(r.AfficherEnteteEtablissement);
    EXPECT_EQ(r.NomEntete, u"ORLEK"_s);
    for (const bool affiche : {r.AfficherNaissance, r.AfficherEffectif, r.AfficherAbsence,
                               r.AfficherRetard, r.AfficherCommentaire, r.AfficherCoefficients})
        EXPECT_TRUE(affiche);
    EXPECT_FALSE(r.AfficherNomCoSignataire);
    EXPECT_EQ(r.NomSignataire3, u"Le conseiller principal d'éducation"_s);
    for (const TypeEsthetiqueReleve &bloc : r.EsthetiqueReleve) {
        EXPECT_FALSE(bloc.AvecCadre);
        EXPECT_EQ(bloc.CouleurFond, CouleurRGB(255, 255, 255));
    }
    // The defaults already point to an existing header, which is why a record from ParDefaut can
    // be created without further setting.
    EXPECT_EQ(r.NumeroEntete, Base->XiEntete->NumeroEnteteParDefaut());
}

TEST_F(TMaquettesReleveEssai, ProtectionEtCles) {
    ASSERT_NE(Standard, 0u);
    EXPECT_EQ(M.GetArticleExistant(Standard)->Libelle, u"Standard"_s);
    const uint32_t u = M.Creer(ParDefaut(u"Semestre"_s));
    // The standard template is locked and the user one is free. The unknown number 999 is also
    // reported as neither modifiable nor deletable.
    const struct {
        uint32_t numero;
        bool libre;
    } cas[] = {{Standard, false}, {u, true}, {999, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(M.EstModifiable(c.numero), c.libre) << c.numero;
        EXPECT_EQ(M.EstSupprimable(c.numero), c.libre) << c.numero;
    }
    EXPECT_THROW(M.Creer(ParDefaut(u"Semestre"_s)), EExceptionCreationImpossible);
    // The label is new, so only the predefined origin, held by the standard row, can cause the
    // refusal.
    TypeMaquetteReleve second = ParDefaut(u"Autre standard"_s);
    second.OrigineCreation = OCMR_Pre_Standard;
    EXPECT_THROW(M.Creer(second), EExceptionCreationImpossible);
    TypeMaquetteReleve sansEntete = ParDefaut(u"Sans entête"_s);
    // A header is compulsory: 0 is refused here as an invalid reference, not read as "none".
    sansEntete.NumeroEntete = 0;
    EXPECT_THROW(M.Creer(sansEntete), EExceptionReferencementInvalide);
    // Deleting the standard template's row leaves no stale number behind (the empty class
    // names the base's own).
    M.SetNumeroMaquetteStandard(u);
    // Being named as the standard does not protect a user row. The deletion succeeds and the
    // stored number falls back to 0.
    M.Supprimer(TCardinalDynArray{u});
    EXPECT_EQ(M.NumeroMaquetteStandard(), 0u);
    // The stored number is 0 by now, so this refusal does not depend on it.
    EXPECT_THROW(M.Supprimer(TCardinalDynArray{Standard}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TMaquettesReleveEssai, Signatures) {
    const uint32_t s = Base->XiSignature->Creer(TypeSignatureCP{0, OCE_Utilisateur, u"CE"_s, {}});
    TypeMaquetteReleve r = ParDefaut(u"Signé"_s);
    r.NumeroSignature1 = s;
    const uint32_t signe = M.Creer(r);
    // Each lookup examines its own signature slot: s was put in slot 1, so the other two find
    // nothing.
    EXPECT_EQ(M.MaquettesAvecSignature1(s), TableauCardinal({signe}));
    EXPECT_TRUE(M.MaquettesAvecSignature2(s).isEmpty());
    EXPECT_TRUE(M.MaquettesAvecSignature3(s).isEmpty());
    // A signature used by a template cannot be deleted.
    EXPECT_THROW(Base->XiSignature->Supprimer(TCardinalDynArray{s}),
                 EExceptionReferencementArticleSurSuppression);
    // The label changes because "Signé" is taken; without this the duplicate label would also be
    // an error, beside the unknown signature s + 5 in slot 3.
    r.Libelle = u"Mal signé"_s;
    r.NumeroSignature3 = s + 5;
    EXPECT_THROW(M.Creer(r), EExceptionReferencementInvalide);
}
