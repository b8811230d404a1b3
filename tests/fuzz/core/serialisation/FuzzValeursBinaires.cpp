// The values of the binary forms one after the other, as a stored table or a call's
// parameters follow each other: the bytes choose which value is read next, so that counts,
// strings, arrays, streams and the sized form's nested blocks meet whatever precedes them.
//
// Input: one control byte (bit 0 the sized form, bits 1-2 the string encoding), the readers
// one byte each up to a byte 0xFF, then the stream they read in turn.

#include "core/CibleFuzz.h"
#include "core/serialisation/ValeursFuzz.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace {

TBinaryFormatter *Binaire(TCustomFormateur *AFormateur) {
    return static_cast<TBinaryFormatter *>(AFormateur);
}

// The values of every form, then those of the binary forms alone.
const QList<TOperationFuzz> &Operations() {
    static const QList<TOperationFuzz> operations = [] {
        QList<TOperationFuzz> o = OperationsValeursFuzz();
        o.append({
            {[](TCustomFormateur *f) {
                 TMemoryStream flux;
                 Binaire(f)->ReadStream(&flux);
                 return QVariant(flux.Octets());
             },
             [](TCustomFormateur *f, const QVariant &v) {
                 TBytesStream flux(v.toByteArray());
                 Binaire(f)->WriteStream(&flux);
             },
             QVariant(QByteArray("flux"))},
            {[](TCustomFormateur *f) {
                 return QVariant(Binaire(f)->ReadIfStringEqual(QStringLiteral("NIL")));
             },
             [](TCustomFormateur *f, const QVariant &v) {
                 if (v.toBool()) f->WriteString(QStringLiteral("NIL"));
             },
             QVariant(true)},
            {[](TCustomFormateur *f) {
                 f->ReadStartElement(QStringLiteral("E"));
                 return QVariant();
             },
             [](TCustomFormateur *f, const QVariant &) {
                 f->WriteStartElement(QStringLiteral("E"));
             },
             {}},
            {[](TCustomFormateur *f) {
                 f->ReadEndElement();
                 return QVariant();
             },
             [](TCustomFormateur *f, const QVariant &) { f->WriteEndElement(); },
             {}},
        });
        return o;
    }();
    return operations;
}

// The list of readers ends at this byte; the stream follows.
constexpr char FinOperations = char(0xFF);

QStringConverter::Encoding EncodageDe(uint8_t AControle) {
    switch ((AControle >> 1) & 3) {
    case 0: return QStringConverter::Utf8;
    case 1: return QStringConverter::Utf16LE;
    case 2: return QStringConverter::Latin1;
    default: return QStringConverter::Utf16BE;
    }
}

TObjetPossede<TBinaryFormatter> Lecteur(uint8_t AControle, const QByteArray &AOctets) {
    if (AControle & 1)
        return CreerPossede<TBinaryFormatterWithSize>(EncodageDe(AControle), AOctets);
    return CreerPossede<TBinaryFormatter>(EncodageDe(AControle), AOctets);
}

TObjetPossede<TBinaryFormatter> Ecrivain(uint8_t AControle) {
    if (AControle & 1)
        return CreerPossede<TBinaryFormatterWithSize>(EncodageDe(AControle), nullptr, false);
    return CreerPossede<TBinaryFormatter>(EncodageDe(AControle), nullptr, false);
}

struct TValeurLue {
    int Operation;
    QVariant Valeur;
};

// The values read in order. The first reading stops at the first refusal; the second
// reads what the program wrote, and refuses nothing.
QList<TValeurLue> LireTout(uint8_t AControle, const QList<int> &AOperations,
                           const QByteArray &AOctets, bool AJusquauRefus) {
    const auto f = Lecteur(AControle, AOctets);
    QList<TValeurLue> lues;
    for (const int o : AOperations) {
        try {
            lues.append({o, Operations()[o].Lire(f.get())});
        } catch (const Exception &) {
            if (!AJusquauRefus) throw;
            break;
        }
    }
    return lues;
}

QByteArray EcrireTout(uint8_t AControle, const QList<TValeurLue> &AValeurs) {
    const auto f = Ecrivain(AControle);
    for (const TValeurLue &v : AValeurs) Operations()[v.Operation].Ecrire(f.get(), v.Valeur);
    // The sized form's open blocks are closed, as every writer of that form does.
    while (f->GetStream() != f->TCustomFormateur::GetStream()) f->WriteEndElement();
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.size() < 2) return;
    const auto controle = uint8_t(AOctets[0]);
    const qsizetype fin = AOctets.indexOf(FinOperations, 1);
    if (fin < 0) return;
    QList<int> operations;
    for (qsizetype i = 1; i < fin; ++i)
        operations.append(uint8_t(AOctets[i]) % int(Operations().size()));
    const QList<TValeurLue> lues = LireTout(controle, operations, AOctets.mid(fin + 1), true);
    if (lues.isEmpty()) return;
    QList<int> relues;
    for (const TValeurLue &v : lues) relues.append(v.Operation);
    SansRefus("valeurs relues", [&] {
        const QByteArray ecrit = EcrireTout(controle, lues);
        const QList<TValeurLue> deuxieme = LireTout(controle, relues, ecrit, false);
        VerifierEgaux("valeurs écrites, relues, écrites", ecrit, EcrireTout(controle, deuxieme));
    });
}

QByteArray Graine(uint8_t AControle, const QList<int> &AOperations) {
    QByteArray g(1, char(AControle));
    QList<TValeurLue> valeurs;
    for (const int o : AOperations) {
        g += char(o);
        valeurs.append({o, Operations()[o].Exemple});
    }
    return g + FinOperations + EcrireTout(AControle, valeurs);
}

QList<QByteArray> Graines() {
    const auto n = int(Operations().size());
    const int debut = n - 2, fin = n - 1, chaine = 13, entier = 3, tableau = 16;
    QList<int> toutes;
    for (int o = 0; o < n; ++o) toutes.append(o);
    QList<QByteArray> graines;
    for (uint8_t c = 0; c < 8; ++c) {
        graines.append(Graine(c, toutes));
        for (int o = 0; o < n; ++o) graines.append(Graine(c, {o}));
        // Nested blocks of the sized form, with values before, inside and after them.
        graines.append(
            Graine(c, {chaine, debut, entier, debut, tableau, fin, tableau, fin, chaine}));
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
