// Property bags in their XML form, as option files and stored settings keep them: one
// element per property, nested bags as nested elements.

#include "core/CibleFuzz.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurXML.h"
#include "core/xml/DomXml.h"

#include <limits>

namespace {

// A document is read into a property bag, the bag is written, and that text is read and written
// once more; the two written texts must be equal. Ecrire and Lire each work on a document of their
// own, so the bytes and the bag are all that pass from one step to the next.
QByteArray Ecrire(const TProprietes &AProprietes) {
    const TPtr<IDocumentXml> document = CreerDocumentXml();
    const TPtr<IElementXml> racine = document->createElement(QStringLiteral("Options"));
    document->appendChild(TPtr<INoeudXml>(racine.get()));
    TSauvegardeurXML::EcrireXML(AProprietes, TPtr<INoeudXml>(racine.get()));
    return document->saveToBytes(QStringLiteral("UTF-8"), false);
}

TProprietes Lire(const QByteArray &AOctets) {
    const TPtr<IDocumentXml> document = CreerDocumentXml();
    TProprietes proprietes;
    // A document that does not load or has no root stops the input here, before LireXML is given a
    // root that does not exist.
    if (!document->loadBytes(AOctets) || !document->documentElement()) Abort();
    TSauvegardeurXML::LireXML(proprietes, TPtr<INoeudXml>(document->documentElement().get()));
    return proprietes;
}

void Essayer(const QByteArray &AOctets) {
    // Outside SansRefus, since arbitrary bytes may be refused; what Ecrire gives is read inside
    // it.
    const TProprietes lues = Lire(AOctets);
    SansRefus("propriétés relues", [&] {
        const QByteArray ecrit = Ecrire(lues);
        const TProprietes relues = Lire(ecrit);
        VerifierEgaux("propriétés écrites, relues, écrites", ecrit, Ecrire(relues));
    });
}

QList<QByteArray> Graines() {
    TEnsembleOctets ensemble;
    // 0 and 255 are the ends of what a uint8_t member can be.
    for (const uint8_t m : {0, 1, 8, 200, 255}) ensemble.Inclure(m);
    // The array has a fifth byte, the terminator, and starts with a zero, so the length 4 is
    // passed explicitly below.
    const char blob[] = "\x00\x01\xFE\xFF";
    TProprietes toutes;
    toutes.SetValeur(QStringLiteral("Entier"), TValeurProp::Create(int32_t(-7)));
    // Above 2147483647, so it would not fit a signed 32-bit integer; the Int64 below is likewise
    // beyond 32 bits.
    toutes.SetValeur(QStringLiteral("Cardinal"), TValeurProp::Create(uint32_t(4000000000u)));
    toutes.SetValeur(QStringLiteral("Int64"), TValeurProp::Create(int64_t(-5000000000)));
    toutes.SetValeur(QStringLiteral("Double"), TValeurProp::Create(3.141592653589793));
    toutes.SetValeur(QStringLiteral("Infini"),
                     TValeurProp::Create(std::numeric_limits<double>::infinity()));
    toutes.SetValeur(QStringLiteral("Chaine"), TValeurProp::Create(QStringLiteral("<é & \"x\">")));
    // An XML parser turns raw tabs and line breaks in an attribute into spaces, so such a value
    // survives there only if they are written as character references.
    toutes.SetValeur(QStringLiteral("Blancs"), TValeurProp::Create(QStringLiteral(" \t\r\n ")));
    toutes.SetValeur(QStringLiteral("Vrai"), TValeurProp::Create(true));
    toutes.SetValeur(QStringLiteral("Ensemble"), TValeurProp::CreateSet(ensemble));
    toutes.SetValeur(QStringLiteral("Blob"), TValeurProp::CreateBlob(blob, 4));
    toutes.SetValeur(QStringLiteral("BlobVide"), TValeurProp::CreateBlobVide());
    toutes.SetValeur(QStringLiteral("Date"), TValeurProp::CreateDateTime(37200.5));
    // Copied before "Groupe" is set, so the nested bag repeats the values above without containing
    // itself. "Profond" ends up two bags down, in "Groupe" then "Plus".
    TProprietes imbriquees = toutes;
    imbriquees.SousProprietes(QStringLiteral("Plus"))
        .SetValeur(QStringLiteral("Profond"), TValeurProp::Create(int32_t(1)));
    toutes.SetValeur(QStringLiteral("Groupe"), TValeurProp::Create(imbriquees));
    QList<QByteArray> graines{Ecrire(TProprietes()), Ecrire(toutes)};
    // Written by hand or by an older version: "Extended" for "Double", layout white space.
    graines.append("<Options>\r\n  <Extended nom=\"x\" val=\"1.5\"/>\r\n  <Proprietes nom=\"g\">"
                   "<Integer nom=\"i\" val=\"2\"/></Proprietes>\r\n</Options>");
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
