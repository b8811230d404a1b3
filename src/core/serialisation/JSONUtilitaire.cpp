/*
 * Parses JSON text into TJSONValeur trees, writes them back and gives typed access to their pairs.
 * Parse has Qt read the text, then DepuisQt copies the result into a tree of our own, its pairs in
 * the key order Qt gives. ToStr walks the tree with Ecrire instead of handing it to Qt, which
 * would sort the pairs again. Named values are set through Poser and found through Paire, and the
 * getters check the kind before using the value. Pointers and references handed out point into the
 * tree, which owns them.
 */
#include "core/serialisation/JSONUtilitaire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

TJSONValeur DepuisQt(const QJsonValue &AValeur) {
    switch (AValeur.type()) {
    case QJsonValue::Bool: return TJSONValeur::Booleen(AValeur.toBool());
    case QJsonValue::Double: {
        const double d = AValeur.toDouble();
        const qint64 sentinelle = std::numeric_limits<qint64>::min();
        // toInteger answers its argument when the number is not exactly a 64-bit integer, so the
        // smallest qint64 stands for "not an integer". 2.0 gives Entier(2); 1.5 gives the
        // sentinel, differs from -2^63 and becomes Reel(1.5). The second test lets a true -2^63
        // through: it equals the sentinel and converts to double exactly.
        const qint64 e = AValeur.toInteger(sentinelle);
        if (e != sentinelle || d == double(sentinelle)) return TJSONValeur::Entier(e);
        return TJSONValeur::Reel(d);
    }
    case QJsonValue::String: return TJSONValeur::Texte(AValeur.toString());
    case QJsonValue::Array: {
        TJSONValeur t = TJSONValeur::Tableau();
        for (const QJsonValue &v : AValeur.toArray()) t.Ajouter(DepuisQt(v));
        return t;
    }
    case QJsonValue::Object: {
        TJSONValeur o = TJSONValeur::Objet();
        const QJsonObject objet = AValeur.toObject();
        for (auto it = objet.begin(); it != objet.end(); ++it) o.Poser(it.key(), DepuisQt(*it));
        return o;
    }
    default: return {};
    }
}

// A scalar as Qt writes it inside a compact array, the brackets taken off: Qt does the
// escaping of texts and the forms of numbers.
QString Scalaire(const QJsonValue &AValeur) {
    // A Qt document has an array or an object at its root, so a lone scalar needs the array around
    // it. For 1.5 the bytes are [1.5], five long, and mid(1, 3) leaves 1.5.
    const QByteArray t = QJsonDocument(QJsonArray{AValeur}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(t.mid(1, t.size() - 2));
}

void Ecrire(const TJSONValeur &AValeur, QString &ATexte) {
    switch (AValeur.Genre()) {
    case TJSONValeur::jsNul: ATexte += QStringLiteral("null"); break;
    case TJSONValeur::jsBooleen:
        ATexte += AValeur.ValeurBooleen() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case TJSONValeur::jsNombre:
        // Integers bypass double, which would round 9007199254740993 to 9007199254740992. Reals go
        // through Qt, which writes an infinity or a NaN as null.
        ATexte += AValeur.EstEntier() ? QString::number(AValeur.ValeurEntier())
                                      : Scalaire(QJsonValue(AValeur.ValeurReel()));
        break;
    case TJSONValeur::jsTexte: ATexte += Scalaire(QJsonValue(AValeur.ValeurTexte())); break;
    case TJSONValeur::jsTableau: {
        ATexte += u'[';
        bool premier = true;
        for (const TJSONValeur &e : AValeur.Elements()) {
            if (!premier) ATexte += u',';
            premier = false;
            Ecrire(e, ATexte);
        }
        ATexte += u']';
        break;
    }
    case TJSONValeur::jsObjet: {
        ATexte += u'{';
        bool premier = true;
        for (const auto &[nom, valeur] : AValeur.Paires()) {
            if (!premier) ATexte += u',';
            premier = false;
            ATexte += Scalaire(QJsonValue(nom));
            ATexte += u':';
            Ecrire(valeur, ATexte);
        }
        ATexte += u'}';
        break;
    }
    }
}

// The comparison is made in 64 bits, before the cast narrows the value: 3000000000 becomes
// 2147483647 as int32_t but is kept as uint32_t, where -5 becomes 0. The limits of T must
// themselves fit in int64_t.
template <class T> T Borner(int64_t AValeur) {
    return T(
        std::clamp<int64_t>(AValeur, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace

TJSONValeur TJSONValeur::Booleen(bool AValeur) {
    TJSONValeur v;
    v.FGenre = jsBooleen;
    v.FBooleen = AValeur;
    return v;
}

TJSONValeur TJSONValeur::Entier(int64_t AValeur) {
    TJSONValeur v;
    v.FGenre = jsNombre;
    v.FEntierExact = true;
    v.FEntier = AValeur;
    // Filled as well so that ValeurReel also answers for integers; beyond 2^53 it may be rounded,
    // while FEntier stays exact.
    v.FReel = double(AValeur);
    return v;
}

TJSONValeur TJSONValeur::Reel(double AValeur) {
    TJSONValeur v;
    v.FGenre = jsNombre;
    v.FReel = AValeur;
    return v;
}

TJSONValeur TJSONValeur::Texte(const QString &AValeur) {
    TJSONValeur v;
    v.FGenre = jsTexte;
    v.FTexte = AValeur;
    return v;
}

TJSONValeur TJSONValeur::Tableau() {
    TJSONValeur v;
    v.FGenre = jsTableau;
    return v;
}

TJSONValeur TJSONValeur::Objet() {
    TJSONValeur v;
    v.FGenre = jsObjet;
    return v;
}

const TJSONValeur *TJSONValeur::Paire(const QString &ANom) const {
    for (const TypePaire &p : FPaires)
        if (p.first == ANom) return &p.second;
    return nullptr;
}

TJSONValeur *TJSONValeur::Paire(const QString &ANom) {
    for (TypePaire &p : FPaires)
        if (p.first == ANom) return &p.second;
    return nullptr;
}

// Setting a when the pairs are a, b leaves b, a. The removal keeps names unique, which lets Paire
// stop at the first match. The reference answered holds until FPaires changes again. The kind is
// not checked here: the value must be a jsObjet, since Ecrire writes pairs for that kind alone.
TJSONValeur &TJSONValeur::Poser(const QString &ANom, TJSONValeur AValeur) {
    FPaires.removeIf([&](const TypePaire &p) { return p.first == ANom; });
    FPaires.append({ANom, std::move(AValeur)});
    return FPaires.last().second;
}

// Succeeds for an object or an array at the root; a bare 3 gives nothing, as malformed text does.
std::optional<TJSONValeur> TJSONUtilitaire::Parse(const QString &ATexte) {
    QJsonParseError erreur;
    const QJsonDocument d = QJsonDocument::fromJson(ATexte.toUtf8(), &erreur);
    if (erreur.error != QJsonParseError::NoError || d.isNull()) return std::nullopt;
    if (d.isObject()) return DepuisQt(d.object());
    if (d.isArray()) return DepuisQt(d.array());
    return std::nullopt;
}

QString TJSONUtilitaire::ToStr(const TJSONValeur &AValeur) {
    QString t;
    Ecrire(AValeur, t);
    return t;
}

void TJSONUtilitaire::AjouterObjet(TJSONValeur &AObjet, const QString &ANom, TJSONValeur AValeur) {
    AObjet.Poser(ANom, std::move(AValeur));
}

const TJSONValeur *TJSONUtilitaire::GetObjet(const TJSONValeur &AObjet, const QString &ANom) {
    const TJSONValeur *v = AObjet.Paire(ANom);
    return v && v->EstObjet() ? v : nullptr;
}

// An array already under that name is dropped with its elements. Fill the new one before setting
// another pair of AObjet: that changes the list of pairs and may leave the reference dangling.
TJSONValeur &TJSONUtilitaire::CreerTableau(TJSONValeur &AObjet, const QString &ANom) {
    return AObjet.Poser(ANom, TJSONValeur::Tableau());
}

const TJSONValeur *TJSONUtilitaire::GetTableau(const TJSONValeur &AObjet, const QString &ANom) {
    const TJSONValeur *v = AObjet.Paire(ANom);
    return v && v->EstTableau() ? v : nullptr;
}

void TJSONUtilitaire::AddElement(TJSONValeur &ATableau, TJSONValeur AValeur) {
    ATableau.Ajouter(std::move(AValeur));
}

const TJSONValeur *TJSONUtilitaire::GetItemsObject(const TJSONValeur &ATableau,
                                                   qsizetype APosition) {
    if (APosition < 0 || APosition >= ATableau.Elements().size()) return nullptr;
    const TJSONValeur &v = ATableau.Elements()[APosition];
    return v.EstObjet() ? &v : nullptr;
}

// Skipped elements leave no gap, so positions can differ from those in the array: [1, "x", 2.5,
// 3000000000] gives 1 and 2147483647.
QList<int32_t> TJSONUtilitaire::GetTableauListeInteger(const TJSONValeur &AObjet,
                                                       const QString &ANom) {
    QList<int32_t> r;
    if (const TJSONValeur *t = GetTableau(AObjet, ANom))
        for (const TJSONValeur &e : t->Elements())
            if (e.EstEntier()) r.append(Borner<int32_t>(e.ValeurEntier()));
    return r;
}

void TJSONUtilitaire::SetString(TJSONValeur &AObjet, const QString &ANom, const QString &AValeur) {
    AObjet.Poser(ANom, TJSONValeur::Texte(AValeur));
}

QString TJSONUtilitaire::GetString(const TJSONValeur &AObjet, const QString &ANom) {
    const TJSONValeur *v = AObjet.Paire(ANom);
    return v && v->Genre() == TJSONValeur::jsTexte ? v->ValeurTexte() : QString();
}

void TJSONUtilitaire::SetInteger(TJSONValeur &AObjet, const QString &ANom, int32_t AValeur) {
    AObjet.Poser(ANom, TJSONValeur::Entier(AValeur));
}

std::optional<int64_t> TJSONUtilitaire::GetEntier(const TJSONValeur &AObjet, const QString &ANom) {
    const TJSONValeur *v = AObjet.Paire(ANom);
    if (!v || v->Genre() != TJSONValeur::jsNombre) return std::nullopt;
    if (v->EstEntier()) return v->ValeurEntier();
    // A whole number too large for 64 bits is still a whole number: it saturates.
    const double d = v->ValeurReel();
    // An infinity equals its own truncation, so isfinite has to rule it out separately. 2.5
    // truncates to 2, differs and gives nothing.
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    return d < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int32_t TJSONUtilitaire::GetInteger(const TJSONValeur &AObjet, const QString &ANom) {
    return Borner<int32_t>(GetEntier(AObjet, ANom).value_or(0));
}

uint32_t TJSONUtilitaire::GetCardinal(const TJSONValeur &AObjet, const QString &ANom) {
    return Borner<uint32_t>(GetEntier(AObjet, ANom).value_or(0));
}

void TJSONUtilitaire::SetBoolean(TJSONValeur &AObjet, const QString &ANom, bool AValeur) {
    AObjet.Poser(ANom, TJSONValeur::Booleen(AValeur));
}

// Nothing is converted: the number 1 or the text "true" reads false, just like a missing pair.
bool TJSONUtilitaire::GetBoolean(const TJSONValeur &AObjet, const QString &ANom) {
    const TJSONValeur *v = AObjet.Paire(ANom);
    return v && v->Genre() == TJSONValeur::jsBooleen && v->ValeurBooleen();
}
