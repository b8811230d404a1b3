// The objects that the binary formatters read from a peer or a file: any class the core
// registers, named by the bytes themselves, in each form and format that can carry one.
//
// Input: one control byte (bit 0 the sized form, bits 1-2 the format), then the stream.

#include "core/CibleFuzz.h"
#include "core/serialisation/ClassesFuzz.h"

#include "core/conteneurs/ArrayOfCardinal.h"
#include "core/conteneurs/ArrayOfNumero.h"
#include "core/conteneurs/ArrayOfString.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/Interlocuteur.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/services/Resultat.h"

#include <functional>

namespace {

// One control byte picks both the formatter and the format, and the rest of the input is read as
// an object. That object is written, read and written again, always under the same control byte,
// and the two written forms must be equal. Nothing requires the input to match what the writer
// gives, so a stream may spell an object differently. The seeds come from the same writing
// functions, each prefixed with the control byte it was written under, so that Essayer reads them
// back with the matching formatter.
template <class F> QByteArray EcrireAvec(IInterface *AObjet, TClass AFormat) {
    const auto f = CreerPossede<F>(QStringConverter::Utf8, nullptr, false);
    f->WriteObjectInstance(AObjet, AFormat);
    // The cast is unchecked: it relies on a formatter made with nullptr as its second argument
    // having a TMemoryStream behind it. The bytes are taken before f is destroyed at the end of
    // the function.
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

template <class F> TObjetPossede<IInterface> LireAvec(const QByteArray &AOctets, TClass AFormat) {
    const auto f = CreerPossede<F>(QStringConverter::Utf8, AOctets);
    // The object read is owned by the caller and outlives the formatter, which goes on return.
    return TObjetPossede<IInterface>(f->ReadObjectInstance(AFormat));
}

QByteArray Ecrire(uint8_t AControle, IInterface *AObjet) {
    // Bit 0 chooses the formatter and FormatFuzz looks at bits 1-2, so higher bits change nothing.
    // With 5 (binary 101) the sized formatter is used with format 2,
    // TFSSerialisationGeneriqueV1SousParametre; 13 gives the same pair. Lire must make the same
    // choice, or it would read bytes written in another form.
    return AControle & 1 ? EcrireAvec<TBinaryFormatterWithSize>(AObjet, FormatFuzz(AControle))
                         : EcrireAvec<TBinaryFormatter>(AObjet, FormatFuzz(AControle));
}

TObjetPossede<IInterface> Lire(uint8_t AControle, const QByteArray &AOctets) {
    return AControle & 1 ? LireAvec<TBinaryFormatterWithSize>(AOctets, FormatFuzz(AControle))
                         : LireAvec<TBinaryFormatter>(AOctets, FormatFuzz(AControle));
}

void Essayer(const QByteArray &AOctets) {
    // Without a first byte there is no control byte to index. An input of one byte goes on, with
    // an empty stream for the reader.
    if (AOctets.isEmpty()) return;
    const auto controle = uint8_t(AOctets[0]);
    // This read stays outside SansRefus: the bytes are arbitrary, and LLVMFuzzerTestOneInput
    // accepts an Exception that is not grave as a refusal.
    const TObjetPossede<IInterface> lu = Lire(controle, AOctets.mid(1));
    SansRefus("objet relu", [&] {
        const QByteArray ecrit = Ecrire(controle, lu.get());
        // These bytes come from our own writer, so this read runs inside SansRefus, unlike the
        // first.
        const TObjetPossede<IInterface> relu = Lire(controle, ecrit);
        VerifierEgaux("objet écrit, relu, écrit", ecrit, Ecrire(controle, relu.get()));
    });
}

// Objects with content, as the program sends them.
QList<std::function<QByteArray(uint8_t)>> ObjetsRemplis() {
    // Functions rather than finished bytes: Graines calls each one with every control byte, and
    // each call builds a new object to write.
    return {
        [](uint8_t c) {
            const auto a = CreerPossede<TArrayOfString>(0u, 100u);
            // An accented text, an empty one, one with markup characters, and one outside the
            // basic plane, which takes two UTF-16 units.
            for (const char16_t *s : {u"Élève", u"", u"a&b<c>", u"😀"})
                a->Ajouter(QString::fromUtf16(s));
            return Ecrire(c, static_cast<IFSTout *>(a.get()));
        },
        [](uint8_t c) {
            const auto a = CreerPossede<TArrayOfCardinal>(0u, 100u);
            // 0 and 4294967295 are the two ends of uint32_t.
            for (const uint32_t v : {0u, 1u, 4294967295u}) a->Ajouter(v);
            return Ecrire(c, static_cast<IFSTout *>(a.get()));
        },
        [](uint8_t c) {
            const auto a = CreerPossede<TArrayOfNumero>(0u, 100u);
            for (const uint32_t v : {3u, 1u, 2u}) a->Ajouter(v);
            return Ecrire(c, static_cast<IFSTout *>(a.get()));
        },
        [](uint8_t c) {
            TFluxSerialisable flux(QByteArray::fromHex("ABCDEF00"));
            // The position is moved off the start, so that the object is written with a position
            // that is not 0.
            flux.SetPosition(1);
            return Ecrire(c, flux.CommeInterface());
        },
        [](uint8_t c) {
            EExceptionSerialisableAvecTitre e(QStringLiteral("Refusé"), QStringLiteral("Titre"));
            return Ecrire(c, e.CommeInterface());
        },
        [](uint8_t c) {
            EExceptionRendueSerialisable e(QStringLiteral("texte"),
                                           QStringLiteral("EConvertError"));
            return Ecrire(c, e.CommeInterface());
        },
        [](uint8_t c) {
            EResultat e(CreerResultat<TErreur>(QStringLiteral("erreur")));
            return Ecrire(c, e.CommeInterface());
        },
        [](uint8_t c) {
            const TPtr<IResultat> r = CreerResultat<TResultat>();
            // Two children of different classes under one parent, so a reader has to name each
            // child's class separately.
            r->AjouterResultatFils(CreerResultat<TErreur>(QStringLiteral("fils")));
            r->AjouterResultatFils(CreerResultat<TErreurAnnulation>(QStringLiteral("annulé")));
            return Ecrire(c, r.get());
        },
        [](uint8_t c) {
            // Results nest: each level holds the next.
            TPtr<IResultat> r = CreerResultat<TErreur>(QStringLiteral("fond"));
            // Each turn wraps the previous result in a new parent, which then becomes r. After 20
            // turns the chain is 21 objects deep, with the TErreur at the bottom.
            for (int i = 0; i < 20; ++i) {
                const TPtr<IResultat> parent = CreerResultat<TResultatAvecTitre>();
                parent->AjouterResultatFils(r);
                r = parent;
            }
            return Ecrire(c, r.get());
        },
        [](uint8_t c) {
            const TPtr<TProxyGeneriqueServiceInvocable> p = Creer<TProxyGeneriqueServiceInvocable>(
                InfoServiceInvocableAuto<IServiceGestionProxies>(), TousTypesClients, false);
            return Ecrire(c, static_cast<IProxyServiceInvocable *>(p.get()));
        },
        [](uint8_t c) {
            // Differs from the proxy above in its service, its client types and its last argument.
            const TPtr<TProxyGeneriqueServiceInvocable> p = Creer<TProxyGeneriqueServiceInvocable>(
                InfoServiceInvocableAuto<IAbonneInterlocuteur>(), TypesClientsServicesMetier, true);
            return Ecrire(c, static_cast<IProxyServiceInvocable *>(p.get()));
        },
    };
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    // Three bits are in use: two forms times four formats make the 8 values from 0 to 7.
    for (uint8_t c = 0; c < 8; ++c) {
        const auto ajouter = [&](const QByteArray &AOctets) { graines.append(char(c) + AOctets); };
        // A null object has a written form too, and Essayer may read one back.
        ajouter(Ecrire(c, nullptr));
        // A name that nothing instantiates gives an empty pointer and adds no seed.
        for (const char16_t *nom : ClassesEnregistreesFuzz)
            if (const TObjetPossede<IInterface> o = InstanceEnregistreeFuzz(nom))
                ajouter(Ecrire(c, o.get()));
        for (const auto &ecrire : ObjetsRemplis()) ajouter(ecrire(c));
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
