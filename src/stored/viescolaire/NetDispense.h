/*
 * Defines two stored layouts of an exemption from one field list, the newer adding a single flag
 * at the end. The list is expanded once to declare the structs and once to register their fields,
 * so the two cannot drift apart. Both layouts share one description template, whose copy fills in
 * the flag when the row lacks it.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/Dispense.h"

#include <QString>

#include <cstdint>

// "DISPENSE": a pupil's exemption from a subject, the pupil and the subject required; the
// author optional, in the table of their genre (the administration: nobody).
#define TAV_NET_DISPENSE(X)                                                                        \
    X(uint32_t, Ident)                                                                             \
    X(uint32_t, IdentEleve)                                                                        \
    X(uint32_t, IdentMatiere)                                                                      \
    X(uint32_t, PlaceDebut)                                                                        \
    X(uint32_t, PlaceFin)                                                                          \
    X(uint32_t, IdentIndividu)                                                                     \
    X(TypeGenreIndividuAuteur, GenreIndividu)                                                      \
    X(QString, Commentaire)

// Turns each entry of the list into a member; a field added to the list enters both layouts,
// including the one that must keep matching older bases.
#define TAV_NET_DECLARER(T, N) T N;
// Below 26 an exempted pupil never had to attend.
struct TypeNetDispenseAvant26 {
    TAV_NET_DISPENSE(TAV_NET_DECLARER)
};
struct TypeNetDispense {
    // The new flag comes after the shared fields, in the struct as in its registration.
    TAV_NET_DISPENSE(TAV_NET_DECLARER)
    bool PresenceEnCoursObligatoire;
};
#undef TAV_NET_DECLARER

// The comma comes first because the list is expanded right after the type name, which has none
// behind it.
#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
// This extra level expands the field list before the registration macro is called, so that the
// commas it produces separate real arguments.
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
TAV_NET_ENREGISTREMENT(TypeNetDispenseAvant26 TAV_NET_DISPENSE(TAV_NET_CHAMP))
TAV_NET_ENREGISTREMENT(TypeNetDispense TAV_NET_DISPENSE(TAV_NET_CHAMP),
                       TAV_CHAMP(PresenceEnCoursObligatoire))
#undef TAV_NET_CHAMP
#undef TAV_NET_ENREGISTREMENT
#undef TAV_NET_DISPENSE

template <class TNet> struct TDescriptionNetDispense {
    static const TReferenceVuz<TypeDispense, TNet> References[2];
    static const TReferenceGenreVuz<TypeDispense, TNet> Genres[1];
    // Ident and the links to the pupil, the subject and the author are left to the code that uses
    // the two arrays.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.PlaceDebut = ADe.PlaceDebut;
        AVers.PlaceFin = ADe.PlaceFin;
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.Commentaire = ADe.Commentaire;
        // Tests at compile time whether both sides have the flag. Reading a row from before 26
        // takes the else branch and sets false. That branch still names the flag on the
        // destination, so a copy towards TypeNetDispenseAvant26 would not compile.
        if constexpr (requires {
                          AVers.PresenceEnCoursObligatoire = ADe.PresenceEnCoursObligatoire;
                      })
            AVers.PresenceEnCoursObligatoire = ADe.PresenceEnCoursObligatoire;
        else
            AVers.PresenceEnCoursObligatoire = false;
    }
};

// The current layout, built on the plain relation template; the older one uses the Ancienne
// variant.
class TNetDispense : public TNetRelationGenreVuz<TypeDispense, TypeNetDispense,
                                                 TDescriptionNetDispense<TypeNetDispense>> {
    TAV_CLASSE(TNetDispense, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The attendance left false.
class TNetDispenseAvant26
    : public TNetRelationGenreAncienneVuz<TypeDispense, TypeNetDispenseAvant26,
                                          TDescriptionNetDispense<TypeNetDispenseAvant26>> {
    TAV_CLASSE(TNetDispenseAvant26, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 20 in a Dizudo or a timetable base, always in the others.
struct TInstanciateurDispense {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
