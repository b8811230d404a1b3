#pragma once

// The declared form of a parameter block: one list of its stored properties, from which
// come its two interfaces and the whole of its generated class (fields, getters, setters,
// streams, replay). Only the hand-written class is left to write.
//
// 1. The lists, in the header, before the interfaces. Stored properties in the order of
//    the read-write interface, which is also the stream order:
//      #define TAV_PROPRIETES_Exemple(CHAMP, TABLEAU, X)
//          CHAMP(X, 0, Places, TGenreCardinal, RECALCUL, )
//          CHAMP(X, 1, Premier, TGenreCardinal, , "PREMIER")
//          TABLEAU(X, 2, Jours, TGenreBooleen, AIndiceJours, int32_t, 0, 6, RECALCUL, "JOURS")
//    (each line ending with a backslash). CHAMP(X, number, property, kind, recompute,
//    suffix); TABLEAU adds, after the kind, the subscript parameter's name, its type and
//    its first and last values (ordinals; a subscript from 1 is checked on its own range).
//    The number is the setter number of the file format, written as the block numbers it
//    (by position, from 1, with gaps). "recompute" is RECALCUL when the setter runs
//    RecalculerParametres after storing, else empty; "suffix" is the publication suffix
//    (a string literal) of a setter that publishes, else empty. Derived values, in the
//    order of their getters and of the snapshot:
//      #define TAV_DERIVES_Exemple(DERIVE, X)
//          DERIVE(X, PlacesParJour, TGenreCardinal)
//    (an empty list for a block without). A kind is one of the TGenre... below, or a
//    struct of the same shape for a record; a kind whose name holds a comma (a set with
//    its conversion class) gets an alias first. A property with two subscripts is a
//    TAV_BLOC_TABLEAU2 line (at the end of this file).
// 2. The interfaces, with the block's GUIDs:
//      #define TAV_METHODES_IParametresExemple(M) TAV_BLOC_LECTURE(Exemple, M)
//      TAV_INTERFACE_DECRITE(IParametresExemple, IInterface, "{...}",
//                            TAV_METHODES_IParametresExemple)
//      #define TAV_METHODES_IParametresExempleRW(M) TAV_BLOC_ECRITURE(Exemple, M)
//      TAV_INTERFACE_DECRITE(IParametresExempleRW, IParametresExemple, "{...}",
//                            TAV_METHODES_IParametresExempleRW)
//    Further read operations of the block may follow TAV_BLOC_LECTURE in the first list.
// 3. The generated class:
//      class _TParametresExemple : public TParametresBase, public IParametresExempleRW {
//          TAV_INTERFACES(_TParametresExemple, TParametresBase, IParametresExemple,
//                         IParametresExempleRW)
//          TAV_CLASSE(_TParametresExemple, TParametresBase)
//          TAV_BLOC_GENERE(Exemple)
//      };
//    TAV_BLOC_GENERE gives the setter numbers (cSet<Property>), the getters, the setters
//    (snapshot, store, recompute, notify, publish), EcrireChamps / LireChamps, ChargerChamps
//    (LireChamps, then RecalculerParametres), the snapshot (the fields, then the derived
//    values), the replay (a number that no setter carries does nothing), the protected
//    setters of the derived values (steps 1 to 3), CopierChamps (a copy's fields) and the
//    fields themselves (F<Property>, protected). RecalculerParametres is an empty virtual
//    that the hand-written class overrides when a setter says RECALCUL.
// 4. In the source: TAV_BLOC_DEFINITIONS(Exemple), then the hand-written class.

#include "core/conteneurs/Domaine.h"
#include "core/serialisation/Formateur.h"
#include "core/services/InterfaceDecrite.h"
#include "data/parametres/ParametresBase.h"
#include "school/types/CompagnonsDomaine.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <iterator>

// The kinds of stored values: the C++ type, the typed parameter that carries a change,
// the form on a formatter and the reading from a change's dictionary.
template <class T, class P> struct TGenreChampBase {
    using Type = T;
    using Parametre = P;
    static typename P::TypeValeur VersParametre(const T &AValeur) {
        return typename P::TypeValeur(AValeur);
    }
    static bool Egal(const T &A, const T &B) { return A == B; }
};

struct TGenreCardinal : TGenreChampBase<uint32_t, TParametreCardinal> {
    static void Ecrire(IFormatter *F, uint32_t V) { F->WriteCardinal(V); }
    static uint32_t Lire(IFormatter *F) { return F->ReadCardinal(); }
    static uint32_t DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return D.GetCardinal(N);
    }
};

struct TGenreInteger : TGenreChampBase<int32_t, TParametreInteger> {
    static void Ecrire(IFormatter *F, int32_t V) { F->WriteInteger(V); }
    static int32_t Lire(IFormatter *F) { return F->ReadInteger(); }
    static int32_t DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return D.GetInteger(N);
    }
};
// A colour is an Integer.
using TGenreCouleur = TGenreInteger;

struct TGenreBooleen : TGenreChampBase<bool, TParametreBooleen> {
    static void Ecrire(IFormatter *F, bool V) { F->WriteBoolean(V); }
    static bool Lire(IFormatter *F) { return F->ReadBoolean(); }
    static bool DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return D.GetBooleen(N);
    }
};

// Floats are compared exactly.
struct TGenreDouble : TGenreChampBase<double, TParametreDouble> {
    static void Ecrire(IFormatter *F, double V) { F->WriteDouble(V); }
    static double Lire(IFormatter *F) { return LireDoubleFini(F); }
    static double DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return D.GetDouble(N);
    }
};
// A duration in days: the blocks hold its double.
using TGenreDuree = TGenreDouble;

struct TGenreDateTime : TGenreChampBase<double, TParametreDateTime> {
    static void Ecrire(IFormatter *F, double V) { F->WriteDateTime(V); }
    static double Lire(IFormatter *F) { return LireDateFinie(F); }
    static double DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return D.GetDateTime(N);
    }
};

struct TGenreString : TGenreChampBase<QString, TParametreString> {
    static void Ecrire(IFormatter *F, const QString &V) { F->WriteString(V); }
    static QString Lire(IFormatter *F) { return F->ReadString(); }
    static QString DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return D.GetString(N);
    }
};

struct TGenreBytes : TGenreChampBase<QByteArray, TParametreBytes> {
    static void Ecrire(IFormatter *F, const QByteArray &V) { F->WriteBytes(V); }
    static QByteArray Lire(IFormatter *F) { return F->ReadBytes(); }
    static QByteArray DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return D.GetBytes(N);
    }
};

// A byte array that counts as changed unless it is the very same array (the same shared
// data): a copy with equal bytes is a change.
struct TGenreBytesParReference : TGenreBytes {
    static bool Egal(const QByteArray &A, const QByteArray &B) {
        return A.constData() == B.constData() && A.size() == B.size();
    }
};

// The domain's 64 bits, as an Int64 on the formatter and in the change.
struct TGenreDomaine : TGenreChampBase<TypeDomaine, TParametreInt64> {
    static int64_t VersParametre(TypeDomaine V) { return int64_t(V.Valeur); }
    static void Ecrire(IFormatter *F, TypeDomaine V) { F->WriteInt64(int64_t(V.Valeur)); }
    static TypeDomaine Lire(IFormatter *F) { return TypeDomaine(uint64_t(F->ReadInt64())); }
    static TypeDomaine DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return TypeDomaine(uint64_t(D.GetInt64(N)));
    }
};

// One byte in memory, its ordinal as an Integer; read back unchecked, as the stored ordinal.
template <class E> struct TGenreEnumeration : TGenreChampBase<E, TParametreInteger> {
    static int32_t VersParametre(E V) { return int32_t(V); }
    static void Ecrire(IFormatter *F, E V) { F->WriteInteger(int32_t(V)); }
    static E Lire(IFormatter *F) { return E(F->ReadInteger()); }
    static E DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return E(D.GetInteger(N));
    }
};

// A small set, as the Cardinal its conversion class M makes of it, on the formatter and in
// the change; M decides whether the bits outside the set survive.
template <class S, class M> struct TGenreEnsemble : TGenreChampBase<S, TParametreCardinal> {
    static uint32_t VersParametre(const S &V) { return M::EnsembleEnCardinal(V); }
    static void Ecrire(IFormatter *F, const S &V) { F->WriteCardinal(M::EnsembleEnCardinal(V)); }
    static S Lire(IFormatter *F) { return M::CardinalEnEnsemble(F->ReadCardinal()); }
    static S DeParametres(const TDictionnaireParametres &D, const QString &N) {
        return M::CardinalEnEnsemble(D.GetCardinal(N));
    }
};

// The interfaces' method lists.
#define TAV_DETAIL_BLOC_I_GET(M, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE) M(GENRE::Type, Get##NOM)
#define TAV_DETAIL_BLOC_I_GET_T(M, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT, RECALCUL,   \
                                SUFFIXE)                                                           \
    M(GENRE::Type, Get##NOM, (ENTREE, TYPE_INDICE, INDICE))
#define TAV_DETAIL_BLOC_I_GET_D(M, NOM, GENRE) M(GENRE::Type, Get##NOM)
#define TAV_DETAIL_BLOC_I_SET(M, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                            \
    M(void, Set##NOM, (CONST, GENRE::Type, A##NOM))
#define TAV_DETAIL_BLOC_I_SET_T(M, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT, RECALCUL,   \
                                SUFFIXE)                                                           \
    M(void, Set##NOM, (ENTREE, TYPE_INDICE, INDICE), (CONST, GENRE::Type, A##NOM))

// The getters of the stored properties, then those of the derived values.
#define TAV_BLOC_LECTURE(BLOC, M)                                                                  \
    TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_I_GET, TAV_DETAIL_BLOC_I_GET_T, M)                       \
        TAV_DERIVES_##BLOC(TAV_DETAIL_BLOC_I_GET_D, M)
// The setters.
#define TAV_BLOC_ECRITURE(BLOC, M)                                                                 \
    TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_I_SET, TAV_DETAIL_BLOC_I_SET_T, M)

// The members of the generated class.
#define TAV_DETAIL_BLOC_NUMERO(X, NUMERO, NOM, ...) cSet##NOM = NUMERO,
#define TAV_DETAIL_BLOC_GET(X, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                              \
    GENRE::Type Get##NOM() override { return F##NOM; }
#define TAV_DETAIL_BLOC_GET_T(X, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT, RECALCUL,     \
                              SUFFIXE)                                                             \
    GENRE::Type Get##NOM(TYPE_INDICE INDICE) override {                                            \
        return F##NOM[IndiceVerifie(int32_t(INDICE), (HAUT) - (BAS) + 1, BAS)];                    \
    }
#define TAV_DETAIL_BLOC_GET_D(X, NOM, GENRE)                                                       \
    GENRE::Type Get##NOM() override { return F##NOM; }
#define TAV_DETAIL_BLOC_SET(X, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                              \
    void Set##NOM(const GENRE::Type &A##NOM) override;
#define TAV_DETAIL_BLOC_SET_T(X, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT, RECALCUL,     \
                              SUFFIXE)                                                             \
    void Set##NOM(TYPE_INDICE INDICE, const GENRE::Type &A##NOM) override;
#define TAV_DETAIL_BLOC_SET_D(X, NOM, GENRE)                                                       \
    void Set##NOM(const GENRE::Type &A##NOM) {                                                     \
        if (GENRE::Egal(F##NOM, A##NOM)) return;                                                   \
        PrendreInstantane();                                                                       \
        F##NOM = A##NOM;                                                                           \
    }
#define TAV_DETAIL_BLOC_CHAMP(X, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE) GENRE::Type F##NOM{};
#define TAV_DETAIL_BLOC_CHAMP_T(X, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT, RECALCUL,   \
                                SUFFIXE)                                                           \
    GENRE::Type F##NOM[(HAUT) - (BAS) + 1]{};
#define TAV_DETAIL_BLOC_CHAMP_D(X, NOM, GENRE) GENRE::Type F##NOM{};
#define TAV_DETAIL_BLOC_COPIER(SOURCE, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                      \
    F##NOM = SOURCE.F##NOM;
#define TAV_DETAIL_BLOC_COPIER_T(SOURCE, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT,       \
                                 RECALCUL, SUFFIXE)                                                \
    std::copy(std::begin(SOURCE.F##NOM), std::end(SOURCE.F##NOM), std::begin(F##NOM));
#define TAV_DETAIL_BLOC_COPIER_D(SOURCE, NOM, GENRE) F##NOM = SOURCE.F##NOM;

// clang-format off
#define TAV_BLOC_GENERE(BLOC)                                                                      \
public:                                                                                            \
    enum : uint32_t { TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_NUMERO, TAV_DETAIL_BLOC_NUMERO, ) };   \
    TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_GET, TAV_DETAIL_BLOC_GET_T, )                            \
    TAV_DERIVES_##BLOC(TAV_DETAIL_BLOC_GET_D, )                                                    \
    TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_SET, TAV_DETAIL_BLOC_SET_T, )                            \
    void EcrireChamps(IFormatter *AFormateur) override;                                            \
    void LireChamps(IFormatter *AFormateur) override;                                              \
    void ChargerChamps(IFormatter *AFormateur) override;                                           \
    void EcrireInstantane(IFormatter *AFormateur) override;                                        \
    void LireInstantane(IFormatter *AFormateur) override;                                          \
    void AppliquerModification(uint32_t ANumeroSetter,                                             \
                               const TDictionnaireParametres &AParametres) override;               \
    /* The name the school base's callers replay a received change under. */                      \
    void AppliquerParametre(uint32_t ANumeroSetter, const TDictionnaireParametres &AParametres) {  \
        AppliquerModification(ANumeroSetter, AParametres);                                         \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    /* Recomputes the derived values, or adjusts stored ones: nothing unless the block */          \
    /* has setters that say RECALCUL. */                                                           \
    virtual void RecalculerParametres() {}                                                         \
    TAV_DERIVES_##BLOC(TAV_DETAIL_BLOC_SET_D, )                                                    \
    /* Every stored field and derived value of ASource, as they are (a copy's). */                 \
    void CopierChamps(const _TParametres##BLOC &ASource) {                                         \
        TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_COPIER, TAV_DETAIL_BLOC_COPIER_T, ASource)           \
        TAV_DERIVES_##BLOC(TAV_DETAIL_BLOC_COPIER_D, ASource)                                      \
    }                                                                                              \
    /* The hand-written class writes them directly where no setter may run (a new base). */        \
    TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_CHAMP, TAV_DETAIL_BLOC_CHAMP_T, )                        \
    TAV_DERIVES_##BLOC(TAV_DETAIL_BLOC_CHAMP_D, )
// clang-format on

// The publication of a setter whose suffix is not empty.
#define TAV_DETAIL_BLOC_PUBLIER(SUFFIXE, ADRESSE)                                                  \
    if constexpr (sizeof(u"" SUFFIXE) > sizeof(char16_t))                                          \
        PublierModification(QString::fromUtf16(u"" SUFFIXE), ADRESSE);
#define TAV_DETAIL_BLOC_RECALCUL_RECALCUL RecalculerParametres();
#define TAV_DETAIL_BLOC_RECALCUL_

// The definitions, in the block's source.
// clang-format off
#define TAV_DETAIL_BLOC_DEF_SET(CLASSE, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                     \
    void CLASSE::Set##NOM(const GENRE::Type &A##NOM) {                                             \
        if (GENRE::Egal(F##NOM, A##NOM)) return;                                                   \
        PrendreInstantane();                                                                       \
        F##NOM = A##NOM;                                                                           \
        TAV_DETAIL_BLOC_RECALCUL_##RECALCUL                                                        \
        NotifierSetter(cSet##NOM, ParametreValeur<GENRE::Parametre>(                               \
                                      QStringLiteral(#NOM), GENRE::VersParametre(A##NOM)));        \
        TAV_DETAIL_BLOC_PUBLIER(SUFFIXE, &F##NOM)                                                  \
    }
#define TAV_DETAIL_BLOC_DEF_SET_T(CLASSE, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT,      \
                                  RECALCUL, SUFFIXE)                                               \
    void CLASSE::Set##NOM(TYPE_INDICE INDICE, const GENRE::Type &A##NOM) {                         \
        GENRE::Type &champ = F##NOM[IndiceVerifie(int32_t(INDICE), (HAUT) - (BAS) + 1, BAS)];      \
        if (GENRE::Egal(champ, A##NOM)) return;                                                    \
        PrendreInstantane();                                                                       \
        champ = A##NOM;                                                                            \
        TAV_DETAIL_BLOC_RECALCUL_##RECALCUL                                                        \
        NotifierSetter(cSet##NOM,                                                                  \
                       ParametreIndice(QStringLiteral(#INDICE), QStringLiteral(#NOM),              \
                                       int32_t(INDICE)),                                           \
                       ParametreValeur<GENRE::Parametre>(QStringLiteral(#NOM),                     \
                                                         GENRE::VersParametre(A##NOM)));           \
        TAV_DETAIL_BLOC_PUBLIER(SUFFIXE, &champ)                                                   \
    }
// clang-format on
#define TAV_DETAIL_BLOC_ECRIRE(FORMATEUR, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                   \
    GENRE::Ecrire(FORMATEUR, F##NOM);
#define TAV_DETAIL_BLOC_ECRIRE_T(FORMATEUR, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT,    \
                                 RECALCUL, SUFFIXE)                                                \
    for (const auto &element : F##NOM) GENRE::Ecrire(FORMATEUR, element);
#define TAV_DETAIL_BLOC_ECRIRE_D(FORMATEUR, NOM, GENRE) GENRE::Ecrire(FORMATEUR, F##NOM);
#define TAV_DETAIL_BLOC_LIRE(FORMATEUR, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                     \
    F##NOM = GENRE::Lire(FORMATEUR);
#define TAV_DETAIL_BLOC_LIRE_T(FORMATEUR, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT,      \
                               RECALCUL, SUFFIXE)                                                  \
    for (auto &element : F##NOM) element = GENRE::Lire(FORMATEUR);
#define TAV_DETAIL_BLOC_LIRE_D(FORMATEUR, NOM, GENRE) F##NOM = GENRE::Lire(FORMATEUR);
#define TAV_DETAIL_BLOC_REJOUER(D, NUMERO, NOM, GENRE, RECALCUL, SUFFIXE)                          \
    case cSet##NOM:                                                                                \
        Set##NOM(GENRE::DeParametres(D, NomParametre(QStringLiteral(#NOM))));                      \
        break;
#define TAV_DETAIL_BLOC_REJOUER_T(D, NUMERO, NOM, GENRE, INDICE, TYPE_INDICE, BAS, HAUT, RECALCUL, \
                                  SUFFIXE)                                                         \
    case cSet##NOM:                                                                                \
        Set##NOM(TYPE_INDICE(D.GetInteger(                                                         \
                     NomParametreIndice(QStringLiteral(#INDICE), QStringLiteral(#NOM)))),          \
                 GENRE::DeParametres(D, NomParametre(QStringLiteral(#NOM))));                      \
        break;

// clang-format off
#define TAV_BLOC_DEFINITIONS(BLOC)                                                                 \
    TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_DEF_SET, TAV_DETAIL_BLOC_DEF_SET_T, _TParametres##BLOC)  \
    void _TParametres##BLOC::EcrireChamps(IFormatter *AFormateur) {                                \
        TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_ECRIRE, TAV_DETAIL_BLOC_ECRIRE_T, AFormateur)        \
    }                                                                                              \
    void _TParametres##BLOC::LireChamps(IFormatter *AFormateur) {                                  \
        TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_LIRE, TAV_DETAIL_BLOC_LIRE_T, AFormateur)            \
    }                                                                                              \
    void _TParametres##BLOC::ChargerChamps(IFormatter *AFormateur) {                               \
        LireChamps(AFormateur);                                                                    \
        RecalculerParametres();                                                                    \
    }                                                                                              \
    void _TParametres##BLOC::EcrireInstantane(IFormatter *AFormateur) {                            \
        EcrireChamps(AFormateur);                                                                  \
        TAV_DERIVES_##BLOC(TAV_DETAIL_BLOC_ECRIRE_D, AFormateur)                                   \
    }                                                                                              \
    void _TParametres##BLOC::LireInstantane(IFormatter *AFormateur) {                              \
        LireChamps(AFormateur);                                                                    \
        TAV_DERIVES_##BLOC(TAV_DETAIL_BLOC_LIRE_D, AFormateur)                                     \
    }                                                                                              \
    void _TParametres##BLOC::AppliquerModification(uint32_t ANumeroSetter,                         \
                                                   const TDictionnaireParametres &AParametres) {   \
        switch (ANumeroSetter) {                                                                   \
            TAV_PROPRIETES_##BLOC(TAV_DETAIL_BLOC_REJOUER, TAV_DETAIL_BLOC_REJOUER_T, AParametres) \
        default: break;                                                                            \
        }                                                                                          \
    }
// clang-format on

// Values a block holds without storing them: in no stream of EcrireChamps, in no change
// told or replayed, but in the rollback snapshot. Listed apart, in getter order:
//   #define TAV_NON_STOCKES_Exemple(NON_STOCKE, X) NON_STOCKE(X, Carte, TGenreString)
// Their getters and setters follow the stored ones in the interfaces
// (TAV_BLOC_LECTURE(…) TAV_BLOC_LECTURE_NON_STOCKES(…), and the same for ECRITURE);
// TAV_BLOC_NON_STOCKES(Exemple), after TAV_BLOC_GENERE, gives them (a setter compares,
// snapshots and stores, nothing more) with their protected fields, and EcrireNonStockes /
// LireNonStockes, which the hand-written class's EcrireInstantane / LireInstantane append.
#define TAV_DETAIL_BLOC_I_SET_N(M, NOM, GENRE) M(void, Set##NOM, (CONST, GENRE::Type, A##NOM))
#define TAV_BLOC_LECTURE_NON_STOCKES(BLOC, M) TAV_NON_STOCKES_##BLOC(TAV_DETAIL_BLOC_I_GET_D, M)
#define TAV_BLOC_ECRITURE_NON_STOCKES(BLOC, M) TAV_NON_STOCKES_##BLOC(TAV_DETAIL_BLOC_I_SET_N, M)

#define TAV_DETAIL_BLOC_SET_N(X, NOM, GENRE)                                                       \
    void Set##NOM(const GENRE::Type &A##NOM) override {                                            \
        if (GENRE::Egal(F##NOM, A##NOM)) return;                                                   \
        PrendreInstantane();                                                                       \
        F##NOM = A##NOM;                                                                           \
    }

// clang-format off
#define TAV_BLOC_NON_STOCKES(BLOC)                                                                 \
public:                                                                                            \
    TAV_NON_STOCKES_##BLOC(TAV_DETAIL_BLOC_GET_D, )                                                \
    TAV_NON_STOCKES_##BLOC(TAV_DETAIL_BLOC_SET_N, )                                                \
                                                                                                   \
protected:                                                                                         \
    void EcrireNonStockes(IFormatter *AFormateur) {                                                \
        TAV_NON_STOCKES_##BLOC(TAV_DETAIL_BLOC_ECRIRE_D, AFormateur)                               \
    }                                                                                              \
    void LireNonStockes(IFormatter *AFormateur) {                                                  \
        TAV_NON_STOCKES_##BLOC(TAV_DETAIL_BLOC_LIRE_D, AFormateur)                                 \
    }                                                                                              \
    TAV_NON_STOCKES_##BLOC(TAV_DETAIL_BLOC_CHAMP_D, )
// clang-format on

// A property with two subscripts, written in a list as
//   TAV_BLOC_TABLEAU2(CHAMP, X, number, property, kind, first subscript's name, type, first
//                     and last values, second subscript's name, type, first and last values,
//                     recompute, suffix)
// (CHAMP being the list's own parameter, which picks the form below by name). Its fields
// are one array, first subscript major, which is also the stream order; the change names
// both subscripts, in order.
#define TAV_BLOC_TABLEAU2(CHAMP, ...) TAV_DETAIL_BLOC_2_##CHAMP(__VA_ARGS__)
#define TAV_DETAIL_BLOC_2_POSITION(I1, BAS1, HAUT1, I2, BAS2, HAUT2)                               \
    (IndiceVerifie(int32_t(I1), (HAUT1) - (BAS1) + 1, BAS1) * ((HAUT2) - (BAS2) + 1) +             \
     IndiceVerifie(int32_t(I2), (HAUT2) - (BAS2) + 1, BAS2))
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_I_GET(M, NUMERO, NOM, GENRE, I1, T1, BAS1, HAUT1, I2,    \
                                                T2, BAS2, HAUT2, RECALCUL, SUFFIXE)                \
    M(GENRE::Type, Get##NOM, (ENTREE, T1, I1), (ENTREE, T2, I2))
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_I_SET(M, NUMERO, NOM, GENRE, I1, T1, BAS1, HAUT1, I2,    \
                                                T2, BAS2, HAUT2, RECALCUL, SUFFIXE)                \
    M(void, Set##NOM, (ENTREE, T1, I1), (ENTREE, T2, I2), (CONST, GENRE::Type, A##NOM))
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_NUMERO(X, NUMERO, NOM, ...) cSet##NOM = NUMERO,
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_GET(X, NUMERO, NOM, GENRE, I1, T1, BAS1, HAUT1, I2, T2,  \
                                              BAS2, HAUT2, RECALCUL, SUFFIXE)                      \
    GENRE::Type Get##NOM(T1 I1, T2 I2) override {                                                  \
        return F##NOM[TAV_DETAIL_BLOC_2_POSITION(I1, BAS1, HAUT1, I2, BAS2, HAUT2)];               \
    }
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_SET(X, NUMERO, NOM, GENRE, I1, T1, BAS1, HAUT1, I2, T2,  \
                                              BAS2, HAUT2, RECALCUL, SUFFIXE)                      \
    void Set##NOM(T1 I1, T2 I2, const GENRE::Type &A##NOM) override;
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_CHAMP(X, NUMERO, NOM, GENRE, I1, T1, BAS1, HAUT1, I2,    \
                                                T2, BAS2, HAUT2, RECALCUL, SUFFIXE)                \
    GENRE::Type F##NOM[((HAUT1) - (BAS1) + 1) * ((HAUT2) - (BAS2) + 1)]{};
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_COPIER(SOURCE, NUMERO, NOM, ...)                         \
    std::copy(std::begin(SOURCE.F##NOM), std::end(SOURCE.F##NOM), std::begin(F##NOM));
// clang-format off
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_DEF_SET(CLASSE, NUMERO, NOM, GENRE, I1, T1, BAS1, HAUT1, \
                                                  I2, T2, BAS2, HAUT2, RECALCUL, SUFFIXE)          \
    void CLASSE::Set##NOM(T1 I1, T2 I2, const GENRE::Type &A##NOM) {                               \
        GENRE::Type &champ = F##NOM[TAV_DETAIL_BLOC_2_POSITION(I1, BAS1, HAUT1, I2, BAS2, HAUT2)]; \
        if (GENRE::Egal(champ, A##NOM)) return;                                                    \
        PrendreInstantane();                                                                       \
        champ = A##NOM;                                                                            \
        TAV_DETAIL_BLOC_RECALCUL_##RECALCUL                                                        \
        NotifierSetter(cSet##NOM,                                                                  \
                       ParametreIndice(QStringLiteral(#I1), QStringLiteral(#NOM), int32_t(I1)),    \
                       ParametreIndice(QStringLiteral(#I2), QStringLiteral(#NOM), int32_t(I2)),    \
                       ParametreValeur<GENRE::Parametre>(QStringLiteral(#NOM),                     \
                                                         GENRE::VersParametre(A##NOM)));           \
        TAV_DETAIL_BLOC_PUBLIER(SUFFIXE, &champ)                                                   \
    }
// clang-format on
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_ECRIRE(FORMATEUR, NUMERO, NOM, GENRE, ...)               \
    for (const auto &element : F##NOM) GENRE::Ecrire(FORMATEUR, element);
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_LIRE(FORMATEUR, NUMERO, NOM, GENRE, ...)                 \
    for (auto &element : F##NOM) element = GENRE::Lire(FORMATEUR);
#define TAV_DETAIL_BLOC_2_TAV_DETAIL_BLOC_REJOUER(D, NUMERO, NOM, GENRE, I1, T1, BAS1, HAUT1, I2,  \
                                                  T2, BAS2, HAUT2, RECALCUL, SUFFIXE)              \
    case cSet##NOM:                                                                                \
        Set##NOM(T1(D.GetInteger(NomParametreIndice(QStringLiteral(#I1), QStringLiteral(#NOM)))),  \
                 T2(D.GetInteger(NomParametreIndice(QStringLiteral(#I2), QStringLiteral(#NOM)))),  \
                 GENRE::DeParametres(D, NomParametre(QStringLiteral(#NOM))));                      \
        break;
