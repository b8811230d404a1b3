/*
 * Exercises the rows that attach establishments to the base, one principal and any number of
 * secondary ones. Each row refers to an establishment and a default header and carries its own
 * settings for the Siecle import. The tests cover the single principal, the values read through to
 * the establishment, the mandatory references, and the import settings with their defaults.
 */
#include "school/etablissement/EtablissementBase.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/OrigineConstruction.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/etablissement/StatutEtablissement.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/GenreAHE.h"
#include "school/personnels/Support.h"
#include "school/types/ParametresImportSiecle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The members are initialised in order: Principal is read through EB, which itself comes from
// Base, so this order must be kept.
struct TEtablissementsBaseEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEtablissementBase &EB = *Base->XiEtablissementBase;
    TXiEtablissement &E = *Base->XiEtablissement;
    uint32_t Principal = EB.NumeroEtablissementBasePrincipal();

    uint32_t Etablissement(const QString &ANom, const QString &ARNE,
                           TypeStatutEtablissement AStatut) {
        TypeEtablissement r{};
        r.Nom = ANom;
        r.NumeroRNE = ARNE;
        r.Statut = AStatut;
        return E.Creer(r);
    }
    // ValeursParDefautDe must come first: it fills the default header, without which the creation
    // would be refused, and the three assignments then replace only what the test chooses.
    uint32_t Creer(uint32_t AEtablissement, TypeRangEtablissement ARang = Et_Secondaire,
                   TypeOrigineConstruction AOrigine = OC_NouvelleBase) {
        TypeEtablissementBase r;
        EB.ValeursParDefautDe(r);
        r.Rang = ARang;
        r.NumeroEtablissement = AEtablissement;
        r.OrigineConstruction = AOrigine;
        return EB.Creer(r);
    }
};
} // namespace

TEST_F(TEtablissementsBaseEssai, PrincipalEtSecondaires) {
    ASSERT_NE(Principal, 0u);
    EXPECT_FALSE(EB.EstMultiEtablissement());
    const uint32_t lycee = Etablissement(u"Lycée"_s, u"0750001A"_s, SE_Prive);
    // Two secondary rows may point to the same establishment; only their construction origin
    // differs here.
    const uint32_t a = Creer(lycee), b = Creer(lycee, Et_Secondaire, OC_STSWEB);
    EXPECT_TRUE(EB.EstMultiEtablissement());
    // The lookup by rank gives 0 for the secondary rank even though two such rows exist, so a
    // caller cannot use it to reach them.
    EXPECT_EQ(EB.NumeroEtablissementBaseDeRang(Et_Secondaire), 0u);
    EXPECT_EQ(EB.NumeroEtablissementBaseDeRang(Et_Principal), Principal);
    EXPECT_FALSE(EB.EstSupprimable(Principal));
    EXPECT_TRUE(EB.EstSupprimable(a));
    EXPECT_TRUE(EB.EstSupprimable(b));
    // A second principal is refused both on creation and, below, when a secondary row is promoted.
    EXPECT_THROW(Creer(lycee, Et_Principal), EExceptionCreationImpossible);
    TypeEtablissementBase r = *EB.Get(a);
    r.Rang = Et_Principal;
    EXPECT_THROW(EB.Modifier(a, r), EExceptionModificationImpossible);

    // This counts distinct establishments and not rows: the principal, a and b make three rows but
    // two establishments.
    EXPECT_EQ(EB.EnsembleNumerosEtablissements().Count(), 2);
    EXPECT_EQ(EB.EtablissementsBaseAvecEtablissement(lycee), TableauCardinal({a, b}));
    // Rows a and b take their RNE number from the lycée, which has one, so only the principal is
    // left.
    EXPECT_EQ(EB.EtablissementsBaseSansRNE().Count(), 1);
    EXPECT_TRUE(EB.EtablissementsBaseSansRNE().Contains(Principal));
    EXPECT_TRUE(EB.ExisteEtablissementSTSWEB());
    EXPECT_FALSE(EB.ExisteOrigineConstruction(OC_GEP));
    // A missing row reads as OC_NouvelleBase, and below as SE_Public for the status.
    EXPECT_EQ(EB.GetOrigineConstruction(999), OC_NouvelleBase);
    // The status is not a field of this row; it comes from the establishment the row refers to.
    EXPECT_EQ(EB.GetStatutEtablissement(a), SE_Prive);
    EXPECT_EQ(EB.GetStatutEtablissement(999), SE_Public);
    EXPECT_TRUE(EB.ExisteStatutEtablissement(SE_Prive));
    EB.Supprimer(TCardinalDynArray{a});
    EXPECT_FALSE(EB.Existe(a));
}

TEST_F(TEtablissementsBaseEssai, References) {
    // Here 0 is refused like an unknown number: the establishment is mandatory.
    EXPECT_THROW(Creer(0), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(999), EExceptionReferencementInvalide);
    TypeEtablissementBase r;
    EB.ValeursParDefautDe(r);
    r.Rang = Et_Secondaire;
    // The establishment is valid, so the refusal can only come from the header set to 0 on the
    // next line.
    r.NumeroEtablissement = Base->EtablissementPrincipal;
    r.NumeroEnteteParDefaut = 0;
    EXPECT_THROW(EB.Creer(r), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Supprimer(TCardinalDynArray{Base->EtablissementPrincipal}),
                 EExceptionReferencementArticleSurSuppression);
    const uint32_t entete = Base->XiEntete->NumeroEnteteParDefaut();
    EXPECT_EQ(EB.EtablissementsBaseAvecEntete(entete), TableauCardinal({Principal}));
}

TEST_F(TEtablissementsBaseEssai, ParametresImportSiecle) {
    const TDateTime premiere = TMethodesCalendrier::EncoderDate(2025, 9, 1);
    // The date has to be set before the settings of the missing row are read, since it is their
    // default leaving date for pupils.
    Base->ParametresAnnee->SetPremiereDate(premiere);
    const TypeDonneesImportSiecle defaut = TXiEtablissementBase::SelectionImportSiecleParDefaut();
    EXPECT_TRUE(defaut.Contient(DIS_ImportNouveauxEleves));
    EXPECT_TRUE(defaut.Contient(DIS_IgnorerElevesSortis));
    for (const auto d : {DIS_MAJTelephonesElevesVide, DIS_MAJMailResponsablesVide,
                         DIS_MAJOptionsPrevEleves, DIS_ImporterGroupesEleves, DIS_MAJMefClasses})
        EXPECT_FALSE(defaut.Contient(d)) << int(d);

    // A missing row yields usable settings, the default selection and the first date of the year,
    // not an empty record.
    const TypeParametresImportSiecle absent = EB.GetParametresImportSiecle(999);
    EXPECT_TRUE(absent.Donnees == defaut);
    EXPECT_EQ(absent.DatePourSortieEleves, premiere);

    const TypeEtablissementBase &principal = *EB.Get(Principal);
    EXPECT_TRUE(principal.ParametresImportSiecle.Donnees == defaut);
    EXPECT_EQ(principal.NumeroEnteteParDefaut, Base->XiEntete->NumeroEnteteParDefaut());
    EXPECT_EQ(principal.OrigineConstruction, OC_NouvelleBase);

    // A copy is changed, not the stored row; all its other fields go back unaltered.
    TypeEtablissementBase r = principal;
    r.ParametresImportSiecle.Donnees = TypeDonneesImportSiecle{DIS_MAJEleves};
    // The new selection replaces the old one as a whole: only DIS_MAJEleves remains, and the
    // defaults are not merged back in.
    EB.Modifier(Principal, r);
    EXPECT_TRUE(EB.GetParametresImportSiecle(Principal).Donnees ==
                TypeDonneesImportSiecle{DIS_MAJEleves});
}
