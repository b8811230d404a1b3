#pragma once

// What every declared block of the school base must do, checked on one filled block: its
// stream's size and round trip, equal values taking no snapshot, one snapshot for many
// changes and the rollback, notifications suspended, the replay of what it told.

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

#include <initializer_list>

// ARemplir sets every stored field of a block to a value other than the constructor's,
// through the setters; AOctets is the size of the stream it then gives; ASansSetter are
// numbers no setter carries; AArguments go to each block's constructor.
template <class B, class... A>
void VerifierBlocDeclare(void (*ARemplir)(B &), int64_t AOctets,
                         std::initializer_list<uint32_t> ASansSetter, const A &...AArguments) {
    TBlocEssai<B> t(AArguments...);
    const QByteArray neuf = t.Etat();
    const QByteArray champsNeufs = t.Champs();

    // Many changes in one transaction: one snapshot, and the rollback gives everything back.
    {
        const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
        ARemplir(*t.Bloc);
        EXPECT_TRUE(t.AInstantane(transaction));
        transaction->Rollback();
        EXPECT_EQ(t.Etat(), neuf);
    }
    t.Partenaire->FChangements.clear();
    t.Partenaire->FHistorique.clear();

    ARemplir(*t.Bloc);
    const QByteArray champs = t.Champs();
    EXPECT_EQ(champs.size(), AOctets);
    EXPECT_NE(champs, champsNeufs);
    EXPECT_FALSE(t.Partenaire->FChangements.isEmpty());

    // The same values again: no snapshot, nothing told.
    {
        const qsizetype dits = t.Partenaire->FChangements.size();
        const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
        ARemplir(*t.Bloc);
        EXPECT_FALSE(t.AInstantane(transaction));
        EXPECT_EQ(t.Partenaire->FChangements.size(), dits);
        transaction->Commit();
    }

    // Read back by direct assignment: every byte consumed, every field restored, nothing told.
    TBlocEssai<B> lu(AArguments...);
    const auto lecteur = Lecteur(champs);
    lu.Bloc->LireChamps(lecteur.get());
    EXPECT_EQ(Restant(lecteur.get()), 0);
    EXPECT_EQ(lu.Champs(), champs);
    EXPECT_TRUE(lu.Partenaire->FChangements.isEmpty());

    // What was told makes the same changes; a number no setter carries changes nothing.
    TBlocEssai<B> rejoue(AArguments...);
    t.Rejouer(*rejoue.Bloc);
    EXPECT_EQ(rejoue.Champs(), champs);
    const QByteArray etat = rejoue.Etat();
    for (const uint32_t numero : ASansSetter) {
        rejoue.Bloc->AppliquerModification(numero, TDictionnaireParametres());
        EXPECT_EQ(rejoue.Etat(), etat) << numero;
    }

    // Notifications suspended: stored, not told.
    TBlocEssai<B> suspendu(AArguments...);
    suspendu.Partenaire->FSuspendues = true;
    ARemplir(*suspendu.Bloc);
    EXPECT_EQ(suspendu.Champs(), champs);
    EXPECT_TRUE(suspendu.Partenaire->FChangements.isEmpty());
}
