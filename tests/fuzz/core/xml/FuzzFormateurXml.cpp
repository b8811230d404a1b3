// Documents of the XML formatter: an object of any class the core registers, or values one
// after the other, each in its element.
//
// Input: one control byte (bit 0: values rather than an object; bits 1-2: the object's
// format), then for values their readers one byte each up to a byte 0xFF; the document is
// the rest.

#include "core/CibleFuzz.h"
#include "core/serialisation/ClassesFuzz.h"
#include "core/serialisation/ValeursFuzz.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Flux.h"
#include "core/xml/FormateurXml.h"

#include <functional>

namespace {

// Round-trips what the XML formatter reads: the result of a first reading is written, read again
// and written again, and the two writings must be the same bytes. Bit 0 of the control byte sends
// Essayer to the value path or the object path, and both go through Ecrire and Lecteur, with a new
// formatter each time. The first reading may throw out of Essayer, while the later steps run
// inside SansRefus.
constexpr char FinOperations = char(0xFF);
const QString ElementValeur = QStringLiteral("v");

QByteArray Ecrire(const std::function<void(TFormateurXml *)> &AEcrire) {
    const auto f = CreerPossede<TFormateurXml>(nullptr, false);
    AEcrire(f.get());
    // The formatter was given no stream, so this unchecked cast relies on the one it holds being a
    // TMemoryStream; giving it a stream of another type in the constructor would break it.
    return static_cast<TMemoryStream *>(f->GetStream())->Octets();
}

TObjetPossede<TFormateurXml> Lecteur(const QByteArray &AOctets) {
    return CreerPossede<TFormateurXml>(new TBytesStream(AOctets), true);
}

QByteArray EcrireObjet(uint8_t AControle, IInterface *AObjet) {
    return Ecrire([&](TFormateurXml *f) { f->WriteObjectInstance(AObjet, FormatFuzz(AControle)); });
}

TObjetPossede<IInterface> LireObjet(uint8_t AControle, const QByteArray &AOctets) {
    return TObjetPossede<IInterface>(Lecteur(AOctets)->ReadObjectInstance(FormatFuzz(AControle)));
}

struct TValeurLue {
    int Operation;
    QVariant Valeur;
};

QByteArray EcrireValeurs(const QList<TValeurLue> &AValeurs) {
    return Ecrire([&](TFormateurXml *f) {
        // One root, as every document has.
        f->WriteStartElement(ElementValeur);
        for (const TValeurLue &v : AValeurs) {
            f->WriteStartElement(ElementValeur);
            OperationsValeursFuzz()[v.Operation].Ecrire(f, v.Valeur);
            f->WriteEndElement();
        }
        f->WriteEndElement();
    });
}

// Reads one value per operation. With AJusquauRefus, a refusal ends the list and the values read
// before it are returned; otherwise it is thrown on. The root is opened outside the try, so a
// document without it throws in both modes, and its end is not read.
QList<TValeurLue> LireValeurs(const QList<int> &AOperations, const QByteArray &AOctets,
                              bool AJusquauRefus) {
    const auto f = Lecteur(AOctets);
    QList<TValeurLue> lues;
    f->ReadStartElement(ElementValeur);
    for (const int o : AOperations) {
        try {
            f->ReadStartElement(ElementValeur);
            // Appended before the end element is read, so a value whose element then refuses to
            // close is still kept and rewritten.
            lues.append({o, OperationsValeursFuzz()[o].Lire(f.get())});
            f->ReadEndElement();
        } catch (const Exception &) {
            if (!AJusquauRefus) throw;
            break;
        }
    }
    return lues;
}

void EssayerValeurs(const QByteArray &AOctets) {
    // The search starts at 1 so that a control byte of 0xFF does not end the list. For 01 02 05
    // FF, fin is 3, the operations come from 02 and 05, and the document starts at index 4.
    const qsizetype fin = AOctets.indexOf(FinOperations, 1);
    if (fin < 0) return;
    QList<int> operations;
    for (qsizetype i = 1; i < fin; ++i)
        operations.append(uint8_t(AOctets[i]) % int(OperationsValeursFuzz().size()));
    const QList<TValeurLue> lues = LireValeurs(operations, AOctets.mid(fin + 1), true);
    if (lues.isEmpty()) return;
    // Only the operations that gave a value are replayed: if five were asked and three read, the
    // rewritten document has three elements and a strict reading of five would fail.
    QList<int> relues;
    for (const TValeurLue &v : lues) relues.append(v.Operation);
    SansRefus("valeurs relues", [&] {
        const QByteArray ecrit = EcrireValeurs(lues);
        VerifierEgaux("valeurs écrites, relues, écrites", ecrit,
                      EcrireValeurs(LireValeurs(relues, ecrit, false)));
    });
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const auto controle = uint8_t(AOctets[0]);
    if (controle & 1) return EssayerValeurs(AOctets);
    const TObjetPossede<IInterface> lu = LireObjet(controle, AOctets.mid(1));
    SansRefus("objet relu", [&] {
        const QByteArray ecrit = EcrireObjet(controle, lu.get());
        const TObjetPossede<IInterface> relu = LireObjet(controle, ecrit);
        VerifierEgaux("objet écrit, relu, écrit", ecrit, EcrireObjet(controle, relu.get()));
    });
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    for (uint8_t c = 0; c < 8; c += 2) {
        const auto ajouter = [&](IInterface *AObjet) {
            try {
                graines.append(char(c) + EcrireObjet(c, AObjet));
            } catch (const Exception &) {
                // A serialisable stream travels in the binary forms only.
            }
        };
        ajouter(nullptr);
        for (const char16_t *nom : ClassesEnregistreesFuzz)
            if (const TObjetPossede<IInterface> o = InstanceEnregistreeFuzz(nom)) ajouter(o.get());
        EExceptionSerialisableAvecTitre e(QStringLiteral("<Refusé & \"vu\">\r\n"),
                                          QStringLiteral("\t"));
        ajouter(e.CommeInterface());
    }
    // Every value that the form can write, alone and all together.
    QList<int> toutes;
    QByteArray lecteurs;
    for (int o = 0; o < int(OperationsValeursFuzz().size()); ++o) {
        try {
            const QByteArray seule = EcrireValeurs({{o, OperationsValeursFuzz()[o].Exemple}});
            // The modulo in EssayerValeurs gives this one-byte index back unchanged. That needs a
            // table of at most 255 entries, since index 255 would read as FinOperations.
            graines.append(QByteArray(1, 1) + char(o) + FinOperations + seule);
            // Reached only when the example could be written, so the combined seed below, written
            // outside any try, leaves out the refused ones.
            toutes.append(o);
            lecteurs += char(o);
        } catch (const Exception &) {
            // Sets and dynamic arrays by type have no text form.
        }
    }
    QList<TValeurLue> valeurs;
    for (const int o : toutes) valeurs.append({o, OperationsValeursFuzz()[o].Exemple});
    graines.append(QByteArray(1, 1) + lecteurs + FinOperations + EcrireValeurs(valeurs));
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
