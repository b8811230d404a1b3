#include "school/tables/TableEcole.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/InformationApplicationTest.h"
#include "core/types/ComparateurChamps.h"
#include "data/base/BaseXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/XiClientServeur.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
struct TypeLieuEssai {
    uint32_t Ident;
    QString Nom;
    uint32_t NumeroPere;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLieuEssai, TAV_CHAMP(Ident), TAV_CHAMP(Nom), TAV_CHAMP(NumeroPere))

namespace {
// Names compared by length only, to see which comparer an index took.
int32_t ComparerLongueurs(const void *A, const void *B) {
    const auto la = static_cast<const QString *>(A)->size();
    const auto lb = static_cast<const QString *>(B)->size();
    return la < lb ? -1 : la > lb ? 1 : 0;
}

class TXiLieuEssai : public TXiClientServeur<TypeLieuEssai> {
    TAV_CLASSE_XI(TXiLieuEssai, TXiClientServeur_)
public:
    explicit TXiLieuEssai(TXiLieuEssai *APeres, bool AParLongueur)
        : TXiClientServeur(u"TXiLieuEssai"_s), FPeres(APeres) {
        if (AParLongueur) DefinirComparateurChamp(*this, u"Nom"_s, &ComparerLongueurs);
        IndexNom = CreerIndex(true, {u"Nom"_s});
    }
    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        if (FPeres) DeclarerReferencement({u"NumeroPere"_s}, FPeres, false);
    }
    TIndexComparaison<TypeLieuEssai> *IndexNom;

private:
    TXiLieuEssai *FPeres;
};
} // namespace

TEST(TableEcole, ComparateurParTable) {
    TXiLieuEssai parLongueur(nullptr, true), ordinaire(nullptr, false);
    parLongueur.Creer(TypeLieuEssai{0, u"abc"_s, 0});
    ordinaire.Creer(TypeLieuEssai{0, u"abc"_s, 0});
    // Same length: the table with the comparer takes it as a duplicate, the other not.
    EXPECT_THROW(parLongueur.Creer(TypeLieuEssai{0, u"xyz"_s, 0}), EExceptionCreationImpossible);
    EXPECT_NE(ordinaire.Creer(TypeLieuEssai{0, u"xyz"_s, 0}), 0u);
    EXPECT_THROW(DefinirComparateurChamp(ordinaire, u"Absent"_s, &ComparerLongueurs),
                 EExceptionErreurCreationIndex);
}

TEST(TableEcole, NumerosReutilises) {
    TXiLieuEssai t(nullptr, false);
    for (int i = 1; i <= 7; ++i) t.Creer(TypeLieuEssai{0, QString::number(i), 0});
    t.Supprimer(TCardinalDynArray{5});
    t.Supprimer(TCardinalDynArray{3});
    EXPECT_EQ(t.Creer(TypeLieuEssai{0, u"a"_s, 0}), 3u);
    EXPECT_EQ(t.Creer(TypeLieuEssai{0, u"b"_s, 0}), 5u);
    EXPECT_EQ(t.Creer(TypeLieuEssai{0, u"c"_s, 0}), 8u);
}

TEST(TableEcole, ReferenceNulleRefusee) {
    TXiLieuEssai peres(nullptr, false);
    TXiLieuEssai fils(&peres, false);
    fils.DeclarerReferencements();
    const uint32_t p = peres.Creer(TypeLieuEssai{0, u"p"_s, 0});
    fils.Creer(TypeLieuEssai{0, u"f"_s, p});
    const uint32_t ident = fils.DernierIdent();
    EXPECT_THROW(fils.Creer(TypeLieuEssai{0, u"g"_s, 0}), EExceptionReferencementInvalide);
    EXPECT_THROW(fils.Creer(TypeLieuEssai{0, u"g"_s, p + 1}), EExceptionReferencementInvalide);
    EXPECT_EQ(fils.DernierIdent(), ident);
    EXPECT_THROW(peres.Supprimer(TCardinalDynArray{p}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST(TableEcole, TexteDedoublonne) {
    const QString t = TexteDedoublonne(u"Paris"_s);
    EXPECT_TRUE(QRegularExpression(u"^Paris_\\{[0-9A-F-]{36}\\}$"_s).match(t).hasMatch())
        << t.toStdString();
    EXPECT_NE(TexteDedoublonne(u"Paris"_s), t);
}

namespace {
// A table in a base of its own, so that the base's extensions can be told from the registry.
class TBaseInformationEssai : public TBaseXi {
    TAV_CLASSE(TBaseInformationEssai, TBaseXi)
public:
    TBaseInformationEssai() : TBaseXi(0) {}
    void CreerTables() override {
        Lieux = AjouterTable(std::make_unique<TXiLieuEssai>(nullptr, false));
    }
    TXiLieuEssai *Lieux = nullptr;
};

TPtr<IInterface> Information(TypePaysDistribution APays) {
    const TPtr<TInformationApplicationTest> i = Creer<TInformationApplicationTest>();
    i->FPays = APays;
    return TPtr<IInterface>(i->CommeInterface());
}
} // namespace

// The base's service first, then the registry's; nil when neither has one.
TEST(TableEcole, ObtenirInformationApplication) {
    const TPtr<TBaseInformationEssai> base = Creer<TBaseInformationEssai>();
    TSetupBaseXi(*base, nullptr);
    TXiLieuEssai horsBase(nullptr, false);
    EXPECT_EQ(ObtenirInformationApplication(*base->Lieux), nullptr);
    EXPECT_EQ(ObtenirInformationApplication(horsBase), nullptr);

    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       Information(SUISSE));
    EXPECT_EQ(ObtenirInformationApplication(*base->Lieux)->PaysDistribution(), SUISSE);
    EXPECT_EQ(ObtenirInformationApplication(horsBase)->PaysDistribution(), SUISSE);

    base->DictionnaireExtensions().AjouterExtension(IInformationApplication::IID,
                                                    Information(ITALIE));
    EXPECT_EQ(ObtenirInformationApplication(*base->Lieux)->PaysDistribution(), ITALIE);
    EXPECT_EQ(ObtenirInformationApplication(horsBase)->PaysDistribution(), SUISSE);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

TEST(TableEcole, NumeroDeChamp) {
    TXiLieuEssai t(nullptr, false);
    const uint32_t a = t.Creer(TypeLieuEssai{0, u"Alpha"_s, 0});
    EXPECT_EQ(NumeroDeChamp(*t.IndexNom, &TypeLieuEssai::Nom, u"alpha"_s), a);
    EXPECT_EQ(NumeroDeChamp(*t.IndexNom, &TypeLieuEssai::Nom, u"Beta"_s), 0u);
    EXPECT_EQ(NumerosDeChamp(*t.IndexNom, &TypeLieuEssai::Nom, u"Alpha"_s), TableauCardinal({a}));
    EXPECT_TRUE(NumerosDeChamp(*t.IndexNom, &TypeLieuEssai::Nom, u"Beta"_s).isEmpty());
}
