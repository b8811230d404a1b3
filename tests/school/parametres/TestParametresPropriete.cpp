/*
 * Checks the base's properties, part of which are stored and part held in memory only. The stored
 * ones appear in Champs; the snapshot behind a rollback adds the others, so Etat is longer. The
 * tests also separate three effects of a setter: taking a snapshot, recording a change with the
 * partner, and publishing a message.
 */
#include "school/parametres/ParametresPropriete.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using TProprieteEssai = TBlocEssai<TParametresPropriete>;

// The identity card is held and rolled back, but neither stored nor told.
TEST(ParametresPropriete, CarteIdentiteNonStockee) {
    TProprieteEssai t;
    t.Bloc->SetCarteIdentite(u"avant"_s);
    const QByteArray champs = t.Champs();
    ASSERT_EQ(champs.size(), 32);
    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    t.Bloc->SetCarteIdentite(u"après"_s);
    EXPECT_TRUE(t.AInstantane(transaction));
    EXPECT_EQ(t.Champs(), champs);
    transaction->Rollback();
    EXPECT_EQ(t.Bloc->GetCarteIdentite(), u"avant"_s);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    // Reading the stored fields leaves it as it is.
    const auto lecteur = Lecteur(TProprieteEssai().Champs());
    t.Bloc->LireChamps(lecteur.get());
    EXPECT_EQ(t.Bloc->GetCarteIdentite(), u"avant"_s);

    // Number 6 sets nothing here, even with a parameter named after the card.
    t.Bloc->AppliquerModification(6,
                                  TDictionnaireParametres::DeString(u"ACarteIdentite"_s, u"x"_s));
    EXPECT_EQ(t.Bloc->GetCarteIdentite(), u"avant"_s);
}

// The snapshot: the 32 stored bytes, then the five unstored values in getter order.
TEST(ParametresPropriete, Instantane) {
    TProprieteEssai t;
    TParametresPropriete &b = *t.Bloc;
    b.SetIdentificateurBase(0x01020304);
    b.SetDateDerniereModification(2.0);
    b.SetCarteIdentite(u"C"_s);
    b.SetTypeLecteur(-1);
    b.SetNomSystemeBase(u"NS"_s);
    b.SetFlagSysteme(7);
    const QByteArray etat = t.Etat();
    EXPECT_EQ(etat.left(4), Hex("04030201"));
    // After the 32 stored bytes: 2.0 as a double, the length 1 and "C", -1, the length 2 and "NS",
    // then 7, all low byte first.
    EXPECT_EQ(etat.mid(32), Hex("0000000000000040 01000000 43 FFFFFFFF 02000000 4E53 07000000"));
    TProprieteEssai lu;
    const auto lecteur = Lecteur(etat);
    lu.Bloc->LireInstantane(lecteur.get());
    EXPECT_EQ(Restant(lecteur.get()), 0);
    EXPECT_EQ(lu.Etat(), etat);
}

// The identifier is published whenever it changes, also while the base is loading.
TEST(ParametresPropriete, IdentificateurPublie) {
    TProprieteEssai t;
    t.Partenaire->FSuspendues = true;
    t.Bloc->SetIdentificateurBase(12);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_EQ(t.Publies.size(), 1);
    EXPECT_TRUE(t.Publies.value(0).endsWith(u"PARIDENTIFICATEUR"_s))
        << t.Publies.value(0).toStdString();
    // Neither an equal identifier nor a change of another property publishes, so the count stays
    // at 1.
    t.Bloc->SetIdentificateurBase(12);
    t.Bloc->SetProfesseurProprietaire(3);
    EXPECT_EQ(t.Publies.size(), 1);
}

TEST(ParametresPropriete, NouvelleBase) {
    TProprieteEssai t;
    TParametresPropriete &b = *t.Bloc;
    b.SetProfesseurProprietaire(4);
    b.SetDateDerniereMAJSMS(5.0);
    b.SetDateDerniereModification(6.0);
    b.SetCarteIdentite(u"carte"_s);
    b.SetTypeLecteur(2);
    t.Partenaire->FChangements.clear();
    t.Publies.clear();
    b.InitialiserNouvelleBase();
    // Only a bound is checked, as the test expects no particular identifier. The owner and the
    // reader type keep their values while the dates and the card are cleared.
    EXPECT_LT(b.GetIdentificateurBase(), 65535u);
    EXPECT_EQ(b.GetProfesseurProprietaire(), 4u);
    EXPECT_EQ(b.GetDateDerniereMAJSMS(), 0.0);
    EXPECT_EQ(b.GetDateDerniereModification(), 0.0);
    EXPECT_TRUE(b.GetCarteIdentite().isEmpty());
    EXPECT_EQ(b.GetTypeLecteur(), 2);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    // The new identifier is not published here, unlike one given through SetIdentificateurBase.
    EXPECT_TRUE(t.Publies.isEmpty());
}
