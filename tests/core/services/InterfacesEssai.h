/*
 * Provides the sample records, interfaced classes and described interfaces that the service tests
 * pass calls through. Records are registered field by field after their definition, and an
 * interface is built from a TAV_METHODES_ list giving, per method, the result type, the name and a
 * (mode, type, name) group per parameter. List order is a contract: the tests address methods by
 * position, counting from 3 after the three methods of IInterface, so Cinq, sixth in
 * IEssaiDisposition, is 8. A derived interface counts on from its parent, which puts EnPlus at 5.
 * Inserting or moving an entry shifts the positions after it.
 */
#pragma once

#include "core/serialisation/InfoType.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>

// Types and described interfaces shared by the service tests.

struct TypeTroisOctetsEssai {
    // Three single bytes need no padding, so the record is 3 bytes long, a size that matches no
    // integer type.
    uint8_t A;
    uint8_t B;
    uint8_t C;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeTroisOctetsEssai, TAV_CHAMP(A), TAV_CHAMP(B), TAV_CHAMP(C))

struct TypeEleveEssai {
    uint32_t NumeroEleve;
    QString Nom;
    // With the string and this list, the record owns memory outside itself, so its bytes cannot
    // simply be copied as those of the fixed-size records can.
    QList<uint32_t> Parties;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEleveEssai, TAV_CHAMP(NumeroEleve), TAV_CHAMP(Nom),
                             TAV_CHAMP(Parties))

// A set of twelve elements from 0, in its storage of two bytes.
struct TypeEnsemble12Essai {
    uint8_t Octets[2];
};
// Both bounds are included: 0 to 11 makes twelve elements, which need (12 + 7) / 8 = 2 bytes.
// Octets must grow if the upper bound passes 15.
TAV_INFO_TYPE_ENSEMBLE(TypeEnsemble12Essai, void, 0, 11)

struct [[gnu::packed]] TypeCompacteEssai {
    uint8_t A;
    // Packing puts B at offset 1, right after A, and makes the record 5 bytes long.
    int32_t B;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCompacteEssai, TAV_CHAMP(A), TAV_CHAMP(B))

struct TypeNonCompacteEssai {
    uint8_t A;
    // Same fields as TypeCompacteEssai, but natural alignment moves B to offset 4 and the size to
    // 8, with three padding bytes after A.
    int32_t B;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNonCompacteEssai, TAV_CHAMP(A), TAV_CHAMP(B))

#define TAV_METHODES_IEssaiDisposition(METHODE)                                                    \
    METHODE(void, SansParametre)                                                                   \
    METHODE(void, AvecConst, (CONST, TypeTroisOctetsEssai, ATrois), (CONST, int32_t, AEntier))     \
    METHODE(QString, ResultatChaine, (ENTREE, int32_t, A), (ENTREE, int32_t, B))                   \
    METHODE(int32_t, ResultatEntier, (ENTREE, double, AReel))                                      \
    METHODE(int32_t, AvecVar, (VAR, QString, ATexte))                                              \
    METHODE(void, Cinq, (ENTREE, double, B), (ENTREE, double, C), (ENTREE, int32_t, D),            \
            (ENTREE, int32_t, E), (ENTREE, int32_t, F))                                            \
    METHODE(void, Eleves, (CONST, QList<TypeEleveEssai>, ATableauEleves),                          \
            (SORTIE, QList<TypeEleveEssai>, AElevesEnErreur))                                      \
    METHODE(int64_t, Somme, (OUVERT, int32_t, AValeurs))                                           \
    METHODE(void, Types, (CONST, TGUID, AGuid), (CONST, double, AReel),                            \
            (ENTREE, TypeEnsemble12Essai, AEnsemble), (CONST, TypeCompacteEssai, ACompacte))
TAV_INTERFACE_DECRITE(IEssaiDisposition, IInterface, "{5B0F6E31-0C44-4E0B-9D2E-8D1B7A9B1F01}",
                      TAV_METHODES_IEssaiDisposition)

#define TAV_METHODES_IAbonneEssai(METHODE)                                                         \
    METHODE(void, SurValeur, (ENTREE, int32_t, AValeur))                                           \
    METHODE(void, SurTexte, (CONST, QString, ATexte), (VAR, int32_t, ACompteur))
TAV_INTERFACE_DECRITE(IAbonneEssai, IInterface, "{0E6A4C2B-7F1D-4B35-8A7E-3C2D1F0E9A02}",
                      TAV_METHODES_IAbonneEssai)

#define TAV_METHODES_IServiceEssai(METHODE)                                                        \
    METHODE(int32_t, Incrementer, (VAR, int32_t, AValeur))                                         \
    METHODE(QString, Saluer, (CONST, QString, ANom), (ENTREE, int32_t, AFois))                     \
    METHODE(void, Filtrer, (CONST, QList<TypeEleveEssai>, ATableauEleves),                         \
            (SORTIE, QList<TypeEleveEssai>, AElevesEnErreur))                                      \
    METHODE(TPtr<IResultat>, Verifier, (ENTREE, int32_t, ACode))                                   \
    METHODE(double, Moyenne, (OUVERT, double, ANotes))                                             \
    METHODE(void, Refuser, (CONST, QString, AMotif), (ENTREE, bool, ASerialisable))                \
    METHODE(void, Lire, (SORTIE, TypeTroisOctetsEssai, ATrois))
TAV_INTERFACE_DECRITE(IServiceEssai, IInterface, "{7C1B2D3E-4F50-4A61-8B72-9C83D4E5F603}",
                      TAV_METHODES_IServiceEssai)

#define TAV_METHODES_IServiceSecondEssai(METHODE) METHODE(QString, Nom)
TAV_INTERFACE_DECRITE(IServiceSecondEssai, IInterface, "{8D2C3E4F-5061-4B72-9C83-AD94E5F6A704}",
                      TAV_METHODES_IServiceSecondEssai)

// A described interface derived from another: its parent's methods come first.
#define TAV_METHODES_IEssaiDerive(METHODE) METHODE(int32_t, EnPlus, (ENTREE, int32_t, A))
TAV_INTERFACE_DECRITE(IEssaiDerive, IAbonneEssai, "{AF4E5061-7283-4D94-BEA5-CFB6A7B8C906}",
                      TAV_METHODES_IEssaiDerive)

// An interfaced class whose TObjetInterfacable part does not come first.
struct TPremiereBaseEssai {
    // Being polymorphic, this base keeps offset zero. Without a virtual member the compiler could
    // lay a polymorphic second base before it, and the shift that the object tests rely on would
    // be gone.
    virtual ~TPremiereBaseEssai() = default;
    int32_t Valeur = 0;
};
// A pointer to this class and a pointer to its TObjetInterfacable part hold different addresses,
// so code that passes the object on must convert the pointer both ways.
class TObjetDecaleEssai : public TPremiereBaseEssai, public TObjetInterfacable {
    TAV_CLASSE(TObjetDecaleEssai, TObjetInterfacable)
public:
    TObjetDecaleEssai() : TObjetInterfacable(true) {}
};

// Objects a variable receives.
class TObjetRecuEssai : public TObjetInterfacable {
    // Declaring the class here is what makes DeclareSaClasse true for this type, so that an object
    // received in its place can be checked.
    TAV_CLASSE(TObjetRecuEssai, TObjetInterfacable)
public:
    TObjetRecuEssai() : TObjetInterfacable(false) {}
};
// Both methods leave a new object in the caller's variable, and the caller then has to release it
// with Free().
#define TAV_METHODES_IEssaiObjetsRecus(METHODE)                                                    \
    METHODE(void, Donner, (SORTIE, TObjetRecuEssai *, AObjet))                                     \
    METHODE(void, Echanger, (VAR, TObjetRecuEssai *, AVariable))
TAV_INTERFACE_DECRITE(IEssaiObjetsRecus, IInterface, "{3C1D7E52-9A04-4B6F-8E21-6D5F0A9B4C37}",
                      TAV_METHODES_IEssaiObjetsRecus)

#define TAV_METHODES_IEssaiObjets(METHODE)                                                         \
    METHODE(TObjetDecaleEssai *, Rendre, (ENTREE, TObjetDecaleEssai *, AObjet))                    \
    METHODE(void, Remplacer, (VAR, TObjetDecaleEssai *, AVariable))
TAV_INTERFACE_DECRITE(IEssaiObjets, IInterface, "{B05F6172-8394-4EA5-8FB6-D0C7B8C9DA07}",
                      TAV_METHODES_IEssaiObjets)
