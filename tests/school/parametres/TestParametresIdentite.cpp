/*
 * Checks the block that holds images as byte arrays: a setter compares the array by reference
 * rather than by content, and recorded changes can be replayed on a second block.
 */
#include "school/parametres/ParametresIdentite.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A copy of an image, bytes equal, takes a snapshot and is recorded; the same array does
// nothing. Setters carry 15 to 17 only.
TEST(ParametresIdentite, ImagesParReference) {
    TBlocEssai<TParametresIdentite> t;
    TParametresIdentite &b = *t.Bloc;
    const QByteArray cachet("\xFF\xD8\xFF", 3);
    b.SetContenuJpegCachet(cachet);
    b.SetContenuJpegSignature(QByteArray("\x01", 1));
    EXPECT_EQ(t.Partenaire->FChangements, (QStringList{u"17: AContenuJpegCachet=ffd8ff | 0"_s,
                                                       u"15: AContenuJpegSignature=01 | 0"_s}));
    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    // The getter's array shares its buffer with the block, so this counts as no change. The
    // constructor used next copies the bytes into a new buffer, which counts as one although the
    // content is equal.
    b.SetContenuJpegCachet(b.GetContenuJpegCachet());
    EXPECT_FALSE(t.AInstantane(transaction));
    b.SetContenuJpegCachet(QByteArray(cachet.constData(), cachet.size()));
    EXPECT_TRUE(t.AInstantane(transaction));
    EXPECT_EQ(t.Partenaire->FChangements.size(), 3);
    transaction->Rollback();
    EXPECT_EQ(b.GetContenuJpegCachet(), cachet);

    TBlocEssai<TParametresIdentite> cible;
    t.Rejouer(*cible.Bloc);
    EXPECT_EQ(cible.Champs(), t.Champs());
    // The parameter is a valid one for the stamp, so only the number, just outside 15 to 17 or 0,
    // can cause it to be ignored.
    for (const uint32_t numero : {0u, 14u, 18u})
        cible.Bloc->AppliquerModification(
            numero, UnParametre<TParametreBytes>(u"AContenuJpegCachet"_s, QByteArray("x")));
    EXPECT_EQ(cible.Champs(), t.Champs());
    cible.Bloc->InitialiserNouvelleBase();
    EXPECT_TRUE(cible.Bloc->GetContenuJpegCachet().isEmpty());
}
