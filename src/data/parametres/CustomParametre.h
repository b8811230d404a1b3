#pragma once

#include "core/conteneurs/MethodesTypes.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A named value that travels with a change of a parameter block: its stored form (binary
// and XML alike) is the element "Nom", then "LibererValeur", then "Valeur" holding the
// value in the form of its kind.
class TCustomParametre : public TObjetSerialisable {
    TAV_CLASSE(TCustomParametre, TObjetSerialisable)
public:
    explicit TCustomParametre(bool AAutoLiberer = true) : TObjetSerialisable(AAutoLiberer) {}

    const QString &Nom() const { return FNom; }
    void SetNom(const QString &ANom) { FNom = ANom; }
    bool LibererValeur() const { return FLibererValeur; }
    void SetLibererValeur(bool ALiberer) { FLibererValeur = ALiberer; }

    // Copies the name and the release flag; a parameter of the same class also copies its
    // value.
    virtual void Assigner(const TCustomParametre &ASource);

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

    // The meta-information of a parameter class also declares its value's type.
    template <class C> static void DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo) {
        TObjetSerialisable::DeclarerInstanciateur<C>(AMetaInfo);
        C::DeclarerMetaInfoValeur();
    }

protected:
    virtual void SerialiserValeur(IFormatter *AFormateur, TClass AFormat) = 0;
    virtual void DeserialiserValeur(IFormatter *AFormateur, TClass AFormat) = 0;

private:
    QString FNom;
    bool FLibererValeur = false;
};

// The value operations of the kinds that have no element methods of their own: the
// parameters alone carry them.
// A double or a date a block stores, read from a file or a command: NaN and the infinities are
// a damaged value, refused with EExceptionLectureFichier (a recomputation fed one would never
// settle, since NaN equals nothing).
double LireDoubleFini(IFormatter *AFormateur);
double LireDateFinie(IFormatter *AFormateur);

namespace DetailParametre {
struct TMethodesDouble {
    static void Serialiser(double AValeur, IFormatter *AFormateur, TClass AFormat);
    static double Deserialiser(IFormatter *AFormateur, TClass AFormat);
    static TPtr<IMetaInfo> DeclarerMetaInfo(); // "DOUBLE"
};
struct TMethodesDateTime {
    static void Serialiser(double AValeur, IFormatter *AFormateur, TClass AFormat);
    static double Deserialiser(IFormatter *AFormateur, TClass AFormat);
    static TPtr<IMetaInfo> DeclarerMetaInfo(); // "TDATETIME"
};
struct TMethodesBytes {
    static void Serialiser(const QByteArray &AValeur, IFormatter *AFormateur, TClass AFormat);
    static QByteArray Deserialiser(IFormatter *AFormateur, TClass AFormat);
    static TPtr<IMetaInfo> DeclarerMetaInfo(); // "TBYTES"
};
} // namespace DetailParametre

// A parameter holding one value of type T, written and read by the methods M.
template <class T, class M> class TParametreTypee : public TCustomParametre {
public:
    using TypeValeur = T;

    explicit TParametreTypee(bool AAutoLiberer = true) : TCustomParametre(AAutoLiberer) {}

    const T &Valeur() const { return FValeur; }
    void SetValeur(const T &AValeur) { FValeur = AValeur; }

    void Assigner(const TCustomParametre &ASource) override {
        TCustomParametre::Assigner(ASource);
        if (const auto *p = dynamic_cast<const TParametreTypee *>(&ASource)) FValeur = p->FValeur;
    }

    static TPtr<IMetaInfo> DeclarerMetaInfoValeur() { return M::DeclarerMetaInfo(); }

protected:
    void SerialiserValeur(IFormatter *AFormateur, TClass AFormat) override {
        M::Serialiser(FValeur, AFormateur, AFormat);
    }
    void DeserialiserValeur(IFormatter *AFormateur, TClass AFormat) override {
        FValeur = M::Deserialiser(AFormateur, AFormat);
    }

private:
    T FValeur{};
};

// One class per kind. Enumerations, subscripts and colours travel as Integer, durations
// as Double, cycle domains as their 64 bits in Int64.
#define TAV_DETAIL_PARAMETRE(CLASSE, TYPE, METHODES)                                               \
    class CLASSE : public TParametreTypee<TYPE, METHODES> {                                        \
        using TParent = TParametreTypee<TYPE, METHODES>;                                           \
        TAV_CLASSE_SERIALISABLE(CLASSE, TParent)                                                   \
    public:                                                                                        \
        explicit CLASSE(bool AAutoLiberer = true) : TParent(AAutoLiberer) {}                       \
    };

TAV_DETAIL_PARAMETRE(TParametreCardinal, uint32_t, TMethodesCardinal)
TAV_DETAIL_PARAMETRE(TParametreInteger, int32_t, TMethodesInteger)
TAV_DETAIL_PARAMETRE(TParametreBooleen, bool, TMethodesBooleen)
TAV_DETAIL_PARAMETRE(TParametreDouble, double, DetailParametre::TMethodesDouble)
TAV_DETAIL_PARAMETRE(TParametreDateTime, double, DetailParametre::TMethodesDateTime)
TAV_DETAIL_PARAMETRE(TParametreInt64, int64_t, TMethodesInt64)
TAV_DETAIL_PARAMETRE(TParametreString, QString, TMethodesString)
TAV_DETAIL_PARAMETRE(TParametreBytes, QByteArray, DetailParametre::TMethodesBytes)

#undef TAV_DETAIL_PARAMETRE

// A new parameter of the class P: its value set, then its name, as the setters make them.
template <class P>
TPtr<P> NouveauParametre(const QString &ANom, const typename P::TypeValeur &AValeur) {
    TPtr<P> p = Creer<P>(true);
    p->SetValeur(AValeur);
    p->SetNom(ANom);
    return p;
}

// Declares the meta-information of the parameter classes (and their value types).
void DeclarerParametres();
