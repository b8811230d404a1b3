#pragma once

// The stand-ins of the school base's pending entries: a class of the entry's name in a
// namespace of its own, so that the real class, once written, never shares a name (and
// inline functions) with it. A stand-in accepts and ignores its constructor's arguments.

#include "data/parametres/ParametresBase.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/base/ListeParametres.h"
#include "school/base/ListeRequetes.h"
#include "school/base/ListeRequetesVisu.h"
#include "school/base/ListeTables.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

namespace EnAttente {

// The whole record of a pending table: no index but the ident's, no reference.
struct TypeEnAttente {
    uint32_t Ident;
};

} // namespace EnAttente

TAV_INFO_TYPE_ENREGISTREMENT(EnAttente::TypeEnAttente, TAV_CHAMP(Ident))

namespace EnAttente {

class TTableEnAttente : public TXiClientServeur<TypeEnAttente> {
    TAV_CLASSE_XI(TTableEnAttente, TXiClientServeur_)
public:
    explicit TTableEnAttente(const QString &ANomClasse) : TXiClientServeur(ANomClasse) {}
};

// Holds nothing, stores nothing; its new-base values are none.
class TParametresEnAttente : public TParametresBase {
    TAV_CLASSE(TParametresEnAttente, TParametresBase)
public:
    void AppliquerModification(uint32_t, const TDictionnaireParametres &) override {}
    template <class... A> void InitialiserNouvelleBase(const A &...) {}
};

#define TAV_BLOC_EN_ATTENTE(P, NOM, ...)                                                           \
    class T##NOM final : public TParametresEnAttente {                                             \
        TAV_CLASSE(T##NOM, TParametresEnAttente)                                                   \
    public:                                                                                        \
        template <class... A> explicit T##NOM(const A &...) {}                                     \
    };
#define TAV_TABLE_EN_ATTENTE(P, NOM, ...)                                                          \
    class T##NOM final : public TTableEnAttente {                                                  \
        TAV_CLASSE_XI(T##NOM, TTableEnAttente)                                                     \
    public:                                                                                        \
        template <class... A>                                                                      \
        explicit T##NOM(const A &...) : TTableEnAttente(QStringLiteral("T" #NOM)) {}               \
    };
// A query or display-query object that holds nothing and declares no transactional object.
#define TAV_REQUETES_EN_ATTENTE(P, NOM, ...)                                                       \
    class T##NOM final : public TRequetesViVUR {                                                   \
        TAV_CLASSE(T##NOM, TRequetesViVUR)                                                         \
    public:                                                                                        \
        template <class... A> explicit T##NOM(const A &...) {}                                     \
    };
#define TAV_REEL_IGNORE(...)

TAV_LISTE_PARAMETRES(TAV_REEL_IGNORE, TAV_BLOC_EN_ATTENTE)
TAV_LISTE_TABLES(TAV_REEL_IGNORE, TAV_TABLE_EN_ATTENTE)
TAV_LISTE_REQUETES(TAV_REEL_IGNORE, TAV_REQUETES_EN_ATTENTE, TAV_REEL_IGNORE)
TAV_LISTE_REQUETES_VISU(TAV_REEL_IGNORE, TAV_REQUETES_EN_ATTENTE, TAV_REEL_IGNORE)

#undef TAV_BLOC_EN_ATTENTE
#undef TAV_TABLE_EN_ATTENTE
#undef TAV_REQUETES_EN_ATTENTE
#undef TAV_REEL_IGNORE

} // namespace EnAttente
