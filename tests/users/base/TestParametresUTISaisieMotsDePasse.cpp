/*
 * Tests the block of password entry settings held by a users base: default values, change notices,
 * rollback, replay from a parameter dictionary and a binary round trip. The fixture attaches a
 * recording partner to the block, so every notice raised by a setter can be read back from
 * FChangements.
 */
#include "users/base/ParametresUTISaisieMotsDePasse.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "data/parametres/DictionnaireParametres.h"
#include "data/parametres/PartenaireEssai.h"
#include "users/BaseUTIEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TBlocEssai : ::testing::Test {
    TBaseUTIEssai b;
    // Refers into the base owned by b, so b has to be declared first and outlive it.
    TParametresSaisieMotsDePasse &Bloc = *b.Base->ParametresSaisieMotsDePasse;
    TPtr<TPartenaireEssai> Partenaire = Creer<TPartenaireEssai>();
    void SetUp() override { Partenaire->Attacher(Bloc); }
    // Clears the persistence while the block and Partenaire both still exist; Partenaire is
    // declared last and so is destroyed first.
    void TearDown() override { Bloc.SetPersistance({}); }
};
const TypeOptionsGenerationMotDePasse LettreEtChiffre{OGMDP_AvecAuMoinsUneLettre,
                                                      OGMDP_AvecAuMoinsUnChiffre};
} // namespace

TEST_F(TBlocEssai, ValeursNotificationsEtRetourArriere) {
    EXPECT_EQ(Bloc.GetTailleMinMotDePasse(), 8);
    EXPECT_EQ(Bloc.GetOptionsGenerationMotDePasse(), LettreEtChiffre);

    Bloc.SetTailleMinMotDePasse(8); // unchanged: no notice
    EXPECT_TRUE(Partenaire->FChangements.isEmpty());

    // The notices are raised by the setters at once, before the transaction ends, and the rollback
    // then restores both values.
    TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
    Bloc.SetTailleMinMotDePasse(12);
    Bloc.SetOptionsGenerationMotDePasse({OGMDP_AvecAuMoinsUnChiffre});
    ASSERT_EQ(Partenaire->FChangements.size(), 2);
    EXPECT_TRUE(Partenaire->FChangements[0].startsWith(u"1: ATailleMinMotDePasse"_s))
        << Partenaire->FChangements[0].toStdString();
    EXPECT_TRUE(Partenaire->FChangements[1].startsWith(u"2: AOptionsGenerationMotDePasse"_s))
        << Partenaire->FChangements[1].toStdString();
    t->Rollback();
    EXPECT_EQ(Bloc.GetTailleMinMotDePasse(), 8);
    EXPECT_EQ(Bloc.GetOptionsGenerationMotDePasse(), LettreEtChiffre);
}

TEST_F(TBlocEssai, RejeuEtFlux) {
    TDictionnaireParametres d;
    d.Ajouter(NouveauParametre<TParametreInteger>(u"ATailleMinMotDePasse"_s, 10));
    // 255 sets eight bits, but the set read back below is 31, binary 11111: only the five low bits
    // match options, and the others are dropped.
    d.Ajouter(NouveauParametre<TParametreCardinal>(u"AOptionsGenerationMotDePasse"_s, 255u));
    // The first argument is the field number, the same one that starts the notices: 1 takes the
    // length from the dictionary and 2 the options.
    Bloc.AppliquerModification(1, d);
    Bloc.AppliquerModification(2, d);
    Bloc.AppliquerModification(3, d); // unknown: ignored
    EXPECT_EQ(Bloc.GetTailleMinMotDePasse(), 10);
    EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
                  Bloc.GetOptionsGenerationMotDePasse()),
              31u);

    TPtr<TParametresSaisieMotsDePasse> copie = Creer<TParametresSaisieMotsDePasse>();
    TMemoryStream flux;
    {
        // The inner block ends the writer before the stream's bytes are handed to the reader.
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        Bloc.EcrireChamps(f.get());
    }
    const TObjetPossede<TBinaryFormatter> f =
        CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, flux.Octets());
    copie->LireChamps(f.get());
    EXPECT_EQ(copie->GetTailleMinMotDePasse(), 10);
    EXPECT_EQ(copie->GetOptionsGenerationMotDePasse(), Bloc.GetOptionsGenerationMotDePasse());
}
