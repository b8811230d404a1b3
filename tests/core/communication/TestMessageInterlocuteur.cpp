/*
 * Pins the byte layout of the messages exchanged between two parties and the refusal of damaged
 * ones. One test encodes a call and a reply, compares them byte by byte and decodes the call
 * again; the other alters a valid reply in several ways and expects an exception each time.
 */
#include "core/communication/MessageInterlocuteur.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

TEST(MessageInterlocuteur, OctetsDUnAppelEtDUneReponse) {
    TMessageInterlocuteur appel;
    appel.IdEchange = 7;
    TGUID::DepuisTexte(QStringLiteral("{44F0177D-9EA7-4DDC-902B-84F9A4D52C33}"), appel.GuidService);
    appel.IndiceMethode = 12;
    // Two different bytes make the order visible: 0x8180 is written 80 81 00 00, low byte first.
    appel.Autorisations = 0x8180;
    appel.Asynchrone = true;
    appel.DonneesAnnexes = "an";
    appel.Octets = "req";
    // The identifier's bytes come from the formatter, so this test fixes its place in the message
    // and not its inner layout.
    const QByteArray guid = Ecrire([&](TBinaryFormatter *f) { f->WriteGUID(appel.GuidService); });
    EXPECT_EQ(appel.Encoder(), Hex("01") + Hex("07000000") + guid + Hex("0C000000") +
                                   Hex("80810000") + Hex("01") + Hex("02000000") + "an" +
                                   Hex("03000000") + "req");
    // A reply carries neither service, method nor authorisations: after the kind and the exchange
    // number come just the exception flag and the counted bytes.
    TMessageInterlocuteur reponse;
    reponse.Genre = TMessageInterlocuteur::miReponse;
    reponse.IdEchange = 7;
    reponse.Exception = true;
    reponse.Octets = "exc";
    EXPECT_EQ(reponse.Encoder(), Hex("02") + Hex("07000000") + Hex("01") + Hex("03000000") + "exc");

    const TMessageInterlocuteur lu = TMessageInterlocuteur::Decoder(appel.Encoder());
    EXPECT_EQ(lu.GuidService, appel.GuidService);
    EXPECT_EQ(lu.IndiceMethode, 12);
    EXPECT_EQ(lu.Autorisations, 0x8180u);
    EXPECT_TRUE(lu.Asynchrone);
    EXPECT_EQ(lu.DonneesAnnexes, "an");
    EXPECT_EQ(lu.Octets, "req");
}

TEST(MessageInterlocuteur, UnMessageIncorrectEstRefuse) {
    // Thirteen bytes: one for the kind, four for the exchange, one for the flag, four for the
    // count and three of content. Keeping the first six therefore stops just before the count.
    const QByteArray bon = [] {
        TMessageInterlocuteur r;
        r.Genre = TMessageInterlocuteur::miReponse;
        r.Octets = "abc";
        return r.Encoder();
    }();
    // Another kind, bytes left over, a count beyond the message, a message cut short.
    for (const QByteArray &octets :
         {Hex("03") + bon.mid(1), bon + "x", bon.left(9) + Hex("FFFFFF7F") + "abc", bon.left(6),
          QByteArray()})
        EXPECT_THROW(TMessageInterlocuteur::Decoder(octets), Exception)
            << octets.toHex().constData();
}
