/*
 * Checks the binary round trip of a list of results, each of which may be an error with a message
 * or a plain success. One helper writes a list as an object and the other reads it back and casts
 * it, so the tests compare what went in with what comes out. The last test forges the element
 * count to check that reading fails cleanly.
 */
#include "data/net/ListeMessagesParDestinataire.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"

#include <gtest/gtest.h>

namespace {

// The inner block destroys the formatter before the bytes are taken and before the stream it
// points to goes away.
QByteArray Ecrire(TListeMessagesParDestinataire &AListe) {
    TMemoryStream flux;
    {
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        f->WriteObject(AListe.CommeInterface(), TFSTout::ClassType());
    }
    return flux.Octets();
}

TPtr<TListeMessagesParDestinataire> Lire(const QByteArray &AOctets) {
    TBytesStream flux(AOctets);
    const TObjetPossede<TBinaryFormatter> f =
        CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
    const TPtr<IInterface> objet = f->ReadObject(TFSTout::ClassType());
    // The cast gives null if the stream held another class, which the caller has to test. The
    // returned pointer is built while objet still holds the object.
    return TPtr<TListeMessagesParDestinataire>(
        dynamic_cast<TListeMessagesParDestinataire *>(objet.get()));
}

} // namespace

// Empty: the count alone; two results come back with their classes and messages.
TEST(ListeMessagesParDestinataire, AllerRetour) {
    const TPtr<TListeMessagesParDestinataire> vide = Creer<TListeMessagesParDestinataire>();
    TMemoryStream flux;
    {
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        vide->Serialiser(f.get(), TFSTout::ClassType());
    }
    EXPECT_EQ(flux.Octets(), QByteArray(4, '\0'));

    const TPtr<TListeMessagesParDestinataire> liste = Creer<TListeMessagesParDestinataire>();
    liste->Elements().append(CreerResultat<TErreur>(QStringLiteral("Élève absent")));
    liste->Elements().append(CreerResultat<TResultat>());
    const TPtr<TListeMessagesParDestinataire> relue = Lire(Ecrire(*liste));
    ASSERT_TRUE(relue);
    ASSERT_EQ(relue->Elements().size(), 2);
    EXPECT_EQ(relue->Elements()[0]->GetMessage(), QStringLiteral("Élève absent"));
    EXPECT_TRUE(relue->Elements()[0]->EstErreur());
    EXPECT_TRUE(Supports<IErreur>(relue->Elements()[0].get()));
    EXPECT_FALSE(relue->Elements()[1]->EstErreur());
    EXPECT_FALSE(Supports<IErreur>(relue->Elements()[1].get()));
    EXPECT_TRUE(Lire(Ecrire(*vide))->Elements().isEmpty());
}

// A count larger than the stream can hold is refused before anything is sized.
TEST(ListeMessagesParDestinataire, NombreBorne) {
    QByteArray octets = Ecrire(*Creer<TListeMessagesParDestinataire>());
    // An empty list ends with its four-byte count, so cutting four bytes removes exactly that. The
    // new count is 0x7FFFFFFF, or 2147483647 elements with no byte behind them.
    octets.chop(4);
    octets += QByteArray::fromHex("ffffff7f");
    EXPECT_THROW(Lire(octets), EReadError);
}
