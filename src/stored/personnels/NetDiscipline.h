/*
 * Describes three generations of the stored discipline and brings each of them to the one article
 * used in memory. A field macro holds the common columns, so the three structs and their
 * descriptions cannot disagree; they differ only in the weightings. TDescriptionNetDiscipline
 * gives the relation classes what they need: a table of references and a CopierValeurs that picks
 * the treatment of the weightings from the source type at compile time.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/personnels/Discipline.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// "DISCIPLINE": the teachers' disciplines, the national discipline optional; the effective
// weightings of each way of computing the forecast.
#define TAV_NET_DISCIPLINE(X)                                                                      \
    X(uint32_t, Ident)                                                                             \
    X(QString, Nom)                                                                                \
    X(uint32_t, IdentDisciplineGEP)                                                                \
    X(QString, Libelle)

// Works only while TAV_NET_DISCIPLINE is defined, which is why the field macro is undefined last,
// after the descriptions.
#define TAV_NET_DECLARER(T, N) T N;
struct TypeNetDiscipline {
    TAV_NET_DISCIPLINE(TAV_NET_DECLARER)
    TypeDureesPondereesPrevSelonCalcul PonderationsEffectives;
};
// From 27 below 2017 the weightings were bare durations.
using TypeDureesSelonCalculAvant2017 = std::array<TypeDuree, 2>;
// Keeps the layout of the older files: changing a type or the order here would misdescribe records
// already written.
struct TypeNetDisciplineAvant2017_0_0 {
    TAV_NET_DISCIPLINE(TAV_NET_DECLARER)
    TypeDureesSelonCalculAvant2017 PonderationsEffectives;
};
// Below 27 there were none.
struct TypeNetDisciplineAvant27_0_0 {
    TAV_NET_DISCIPLINE(TAV_NET_DECLARER)
};
#undef TAV_NET_DECLARER

// The comma comes first so that the list can follow the type name directly: it expands to the
// name, then ", TAV_CHAMP(Ident), TAV_CHAMP(Nom)" and so on.
#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
// The extra level expands the field list before TAV_INFO_TYPE_ENREGISTREMENT is called, so that
// macro sees each field as a separate argument.
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
TAV_NET_ENREGISTREMENT(TypeNetDiscipline TAV_NET_DISCIPLINE(TAV_NET_CHAMP),
                       TAV_CHAMP(PonderationsEffectives))
TAV_NET_ENREGISTREMENT(TypeNetDisciplineAvant2017_0_0 TAV_NET_DISCIPLINE(TAV_NET_CHAMP),
                       TAV_CHAMP(PonderationsEffectives))
TAV_NET_ENREGISTREMENT(TypeNetDisciplineAvant27_0_0 TAV_NET_DISCIPLINE(TAV_NET_CHAMP))
#undef TAV_NET_CHAMP
#undef TAV_NET_ENREGISTREMENT
#undef TAV_NET_DISCIPLINE

template <class TNet> struct TDescriptionNetDiscipline {
    static const TReferenceVuz<TypeDiscipline, TNet> References[1];
    // The older layouts' weightings have the default mode and the date 0.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // Only plain values are copied here; the national discipline goes through References,
        // because the article and the record name it differently.
        AVers.Nom = ADe.Nom;
        AVers.Libelle = ADe.Libelle;
        // The test has to be if constexpr: the layout below 27 has no PonderationsEffectives, so a
        // branch that reads it must not be instantiated for that type.
        if constexpr (std::is_same_v<A, TypeNetDisciplineAvant2017_0_0>) {
            // The bound is the size of the target, which must not exceed the two entries of the
            // old array. A stored 0.0 becomes DureeIndefinie, while a stored 1.5 is kept as it is.
            for (size_t i = 0; i < AVers.PonderationsEffectives.size(); ++i)
                AVers.PonderationsEffectives[i] = TypeDureePondereePrev::Create(
                    ADe.PonderationsEffectives[i].Valeur == 0.0 ? DureeIndefinie
                                                                : ADe.PonderationsEffectives[i],
                    mapDefaut, 0.0);
        } else if constexpr (std::is_same_v<A, TypeNetDisciplineAvant27_0_0>) {
            AVers.PonderationsEffectives.fill(
                TypeDureePondereePrev::Create(DureeIndefinie, mapDefaut, 0.0));
        } else {
            // Serves both directions of the current layout, whose weightings have the type of the
            // article's.
            AVers.PonderationsEffectives = ADe.PonderationsEffectives;
        }
    }
};

class TNetDiscipline : public TNetRelationVuz<TypeDiscipline, TypeNetDiscipline,
                                              TDescriptionNetDiscipline<TypeNetDiscipline>> {
    TAV_CLASSE(TNetDiscipline, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// A stored zero is no weighting: the empty duration.
class TNetDisciplineAvant2017_0_0
    : public TNetRelationAncienneVuz<TypeDiscipline, TypeNetDisciplineAvant2017_0_0,
                                     TDescriptionNetDiscipline<TypeNetDisciplineAvant2017_0_0>> {
    TAV_CLASSE(TNetDisciplineAvant2017_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Both weightings empty.
class TNetDisciplineAvant27_0_0
    : public TNetRelationAncienneVuz<TypeDiscipline, TypeNetDisciplineAvant27_0_0,
                                     TDescriptionNetDiscipline<TypeNetDisciplineAvant27_0_0>> {
    TAV_CLASSE(TNetDisciplineAvant27_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 20 in a Dizudo base, 9 in a Dorvane one, always in the others.
struct TInstanciateurDiscipline {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
