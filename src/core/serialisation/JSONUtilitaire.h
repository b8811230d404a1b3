#pragma once

// Small JSON documents of the program's own settings files. Qt's objects keep their keys
// sorted; these files are compared and read by people, so an object here keeps its pairs in
// the order they were set, and setting a pair that is there already replaces it at the end.
// Texts are parsed and scalars escaped by Qt's JSON classes.

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class TJSONValeur {
public:
    enum TypeGenreJSON : uint8_t { jsNul, jsBooleen, jsNombre, jsTexte, jsTableau, jsObjet };
    using TypePaire = std::pair<QString, TJSONValeur>;

    TJSONValeur() = default;
    static TJSONValeur Booleen(bool AValeur);
    static TJSONValeur Entier(int64_t AValeur);
    static TJSONValeur Reel(double AValeur);
    static TJSONValeur Texte(const QString &AValeur);
    static TJSONValeur Tableau();
    static TJSONValeur Objet();

    TypeGenreJSON Genre() const { return FGenre; }
    bool EstObjet() const { return FGenre == jsObjet; }
    bool EstTableau() const { return FGenre == jsTableau; }
    bool ValeurBooleen() const { return FBooleen; }
    // A number written without fraction keeps its exact integer value.
    bool EstEntier() const { return FGenre == jsNombre && FEntierExact; }
    int64_t ValeurEntier() const { return FEntier; }
    double ValeurReel() const { return FReel; }
    const QString &ValeurTexte() const { return FTexte; }

    // --- object ---
    const QList<TypePaire> &Paires() const { return FPaires; }
    // The pair of that name, nil when absent.
    const TJSONValeur *Paire(const QString &ANom) const;
    TJSONValeur *Paire(const QString &ANom);
    // Any pair of the same name is removed first: the new one goes to the end.
    TJSONValeur &Poser(const QString &ANom, TJSONValeur AValeur);

    // --- array ---
    const QList<TJSONValeur> &Elements() const { return FElements; }
    void Ajouter(TJSONValeur AValeur) { FElements.append(std::move(AValeur)); }

    friend bool operator==(const TJSONValeur &, const TJSONValeur &) = default;

private:
    TypeGenreJSON FGenre = jsNul;
    bool FBooleen = false;
    bool FEntierExact = false;
    int64_t FEntier = 0;
    double FReel = 0;
    QString FTexte;
    QList<TypePaire> FPaires;
    QList<TJSONValeur> FElements;
};

// The operations the settings files use. A missing or mistyped pair reads false, 0, an empty
// text or an empty list.
class TJSONUtilitaire {
public:
    // Nothing when the text is not JSON.
    static std::optional<TJSONValeur> Parse(const QString &ATexte);
    // Compact: no blank and no line break outside texts.
    static QString ToStr(const TJSONValeur &AValeur);

    static TJSONValeur CreerObjet() { return TJSONValeur::Objet(); }
    static void AjouterObjet(TJSONValeur &AObjet, const QString &ANom, TJSONValeur AValeur);
    // Nil when missing or not an object.
    static const TJSONValeur *GetObjet(const TJSONValeur &AObjet, const QString &ANom);
    // A new empty array under that name, answered for filling.
    static TJSONValeur &CreerTableau(TJSONValeur &AObjet, const QString &ANom);
    // Nil when missing or not an array.
    static const TJSONValeur *GetTableau(const TJSONValeur &AObjet, const QString &ANom);
    static void AddElement(TJSONValeur &ATableau, TJSONValeur AValeur);
    // Nil when out of range or not an object.
    static const TJSONValeur *GetItemsObject(const TJSONValeur &ATableau, qsizetype APosition);
    // The whole numbers of the array under that name within 32 bits, in order; elements of
    // another kind are skipped.
    static QList<int32_t> GetTableauListeInteger(const TJSONValeur &AObjet, const QString &ANom);

    static void SetString(TJSONValeur &AObjet, const QString &ANom, const QString &AValeur);
    static QString GetString(const TJSONValeur &AObjet, const QString &ANom);
    static void SetInteger(TJSONValeur &AObjet, const QString &ANom, int32_t AValeur);
    // Both clamp a whole number to their range; a fraction or another kind reads 0.
    static int32_t GetInteger(const TJSONValeur &AObjet, const QString &ANom);
    static uint32_t GetCardinal(const TJSONValeur &AObjet, const QString &ANom);
    // The whole number under that name, unclamped; nothing when missing or not whole.
    static std::optional<int64_t> GetEntier(const TJSONValeur &AObjet, const QString &ANom);
    static void SetBoolean(TJSONValeur &AObjet, const QString &ANom, bool AValeur);
    static bool GetBoolean(const TJSONValeur &AObjet, const QString &ANom);
};
