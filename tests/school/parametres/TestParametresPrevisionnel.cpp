/*
 * Checks the forecast settings: the set of hidden columns through reading, setting and replay,
 * then the values of a new base. The set is held as a raw byte, so two sets naming the same
 * columns can still differ.
 */
#include "school/parametres/ParametresPrevisionnel.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using TPrevisionnelEssai = TBlocEssai<TParametresPrevisionnel>;

// The hidden columns keep the byte as read, bits without a column included, both ways.
TEST(ParametresPrevisionnel, ColonnesMasqueesGardentLeurOctet) {
    TPrevisionnelEssai t;
    QByteArray champs = t.Champs();
    ASSERT_EQ(champs.size(), 47);
    // The set takes four bytes in the stream, and its low byte is filled with ones. Three columns
    // exist, so five of these bits name none.
    champs.replace(1, 4, Hex("FF000000"));
    const auto lecteur = Lecteur(champs);
    t.Bloc->LireChamps(lecteur.get());
    const TypeOptionsColService cols = t.Bloc->GetColsMasquees();
    EXPECT_TRUE(cols.Contient(ColServicePond) && cols.Contient(ColServiceME) &&
                cols.Contient(ColServiceHeuresGEP));
    EXPECT_EQ(*cols.Octets(), 0xFF);
    EXPECT_EQ(t.Champs(), champs);

    // The full set as a change: the stray bits make it another set.
    t.Bloc->SetColsMasquees(TypeOptionsColService::Plein());
    EXPECT_EQ(t.Partenaire->FChangements, QStringList{u"1: AColsMasquees=7 | 0"_s});

    // 5 is 1 + 4, bits 0 and 2: ColServicePond and ColServiceHeuresGEP, without ColServiceME,
    // which is bit 1.
    t.Bloc->AppliquerModification(_TParametresPrevisionnel::cSetColsMasquees,
                                  TDictionnaireParametres::DeCardinal(u"AColsMasquees"_s, 5));
    EXPECT_EQ(t.Bloc->GetColsMasquees(),
              (TypeOptionsColService{ColServicePond, ColServiceHeuresGEP}));
}

TEST(ParametresPrevisionnel, NouvelleBase) {
    TPrevisionnelEssai t;
    // Two values are set beforehand to show opposite outcomes: the initialisation empties the
    // hidden columns but leaves the IMP total at 2.5.
    t.Bloc->SetValeurTotalIMP(2.5);
    t.Bloc->SetColsMasquees({ColServiceME});
    t.Partenaire->FChangements.clear();
    t.Bloc->InitialiserNouvelleBase();
    TParametresPrevisionnel &b = *t.Bloc;
    EXPECT_FALSE(b.GetCalculParClassePrev());
    EXPECT_TRUE(b.GetColsMasquees().EstVide());
    EXPECT_EQ(b.GetDateDerniereRecup(), 0.0);
    EXPECT_FALSE(b.GetAffecterServicesSansDiscipline());
    EXPECT_TRUE(b.GetTenirCompteIndisposRepartition());
    EXPECT_EQ(b.GetValeurTotalDGH(), 0.0);
    EXPECT_EQ(b.GetValeurTotalHS(), 0.0);
    EXPECT_EQ(b.GetNombreElevesParClasseParDefaut(), 30u);
    EXPECT_EQ(b.GetNombreElevesParGroupeParDefaut(), 15u);
    EXPECT_EQ(b.GetValeurTotalIMP(), 2.5);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
}
