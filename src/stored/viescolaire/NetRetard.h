/*
 * Declares the two stored records of the lateness table and the classes that convert them. The
 * fields common to both records are written once, as two macro lists placed before and after the
 * author fields, and are expanded first into struct members and then into field descriptions. X
 * and D change meaning between these two passes, so they are defined just before each one and
 * undefined after it. A field added to a list reaches both records and both descriptions, but its
 * copying still has to be written in the conversions.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/Retard.h"

#include <QString>

#include <cstdint>

// "RETARD": the pupil, the school's reason and the parents' reason required; who recorded it
// through the table of its genre (the administration: none).
#define TAV_NET_RETARD_DEBUT(X)                                                                    \
    X(uint32_t, Ident)                                                                             \
    X(uint32_t, Place)                                                                             \
    X(uint32_t, IdentEleve)                                                                        \
    X(uint32_t, IdentMotif)                                                                        \
    X(bool, Regle)                                                                                 \
    X(uint32_t, IdentLettreType)                                                                   \
    X(bool, EnvoyerLettre)                                                                         \
    X(uint32_t, IdentLettreTypeEntreprise)                                                         \
    X(bool, EnvoyerLettreEntreprise)                                                               \
    D(DateEcheance)                                                                                \
    X(uint32_t, IdentSMSType)                                                                      \
    X(bool, EnvoyerSMS)                                                                            \
    X(uint32_t, Duree)
// The list is cut in two because the author fields, which differ between the forms, sit between
// Duree and Justification.
#define TAV_NET_RETARD_FIN(X)                                                                      \
    X(QString, Justification)                                                                      \
    X(uint32_t, IdentPunition)                                                                     \
    X(uint32_t, IdentMotifParent)                                                                  \
    X(bool, MotifRecevable)                                                                        \
    X(uint32_t, IdentSMSTypeEntreprise)

// First pass: each entry becomes a member, so X(bool, Regle) gives "bool Regle;".
#define TAV_NET_DECLARER(T, N) T N;
#define TAV_NET_DECLARER_DATE(N) double N;
#define X TAV_NET_DECLARER
// D is not a parameter of TAV_NET_RETARD_DEBUT; it is resolved where the list is expanded, so it
// has to be defined at each use of that list.
#define D TAV_NET_DECLARER_DATE
struct TypeNetRetard {
    // Members and descriptions follow the same order, since both come from the same lists.
    TAV_NET_RETARD_DEBUT(X)
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    TAV_NET_RETARD_FIN(X)
};
// Below 26: only a teacher could record it.
struct TypeNetRetardVuzAvant26 {
    TAV_NET_RETARD_DEBUT(X)
    uint32_t IdentProfesseur;
    TAV_NET_RETARD_FIN(X)
};
#undef X
#undef D
#undef TAV_NET_DECLARER
#undef TAV_NET_DECLARER_DATE

// The comma leads because the lists are placed straight after a name or a field without a
// separator: X(bool, Regle) gives ", TAV_CHAMP(Regle)".
#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
// The date is a plain double in the struct, so only this separate macro tells the description that
// it is a date.
#define TAV_NET_CHAMP_DATE(N) , TAV_CHAMP_DATE(N)
// The extra level lets the lists expand before TAV_INFO_TYPE_ENREGISTREMENT sees its arguments.
// Called directly, it would take a whole unexpanded list as part of one argument.
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
#define X TAV_NET_CHAMP
#define D TAV_NET_CHAMP_DATE
// The author fields are described by hand, at the same place they hold in the struct.
TAV_NET_ENREGISTREMENT(TypeNetRetard TAV_NET_RETARD_DEBUT(X), TAV_CHAMP(GenreIndividu),
                       TAV_CHAMP(IdentIndividu) TAV_NET_RETARD_FIN(X))
TAV_NET_ENREGISTREMENT(TypeNetRetardVuzAvant26 TAV_NET_RETARD_DEBUT(X),
                       TAV_CHAMP(IdentProfesseur) TAV_NET_RETARD_FIN(X))
#undef X
#undef D
#undef TAV_NET_CHAMP
#undef TAV_NET_CHAMP_DATE
#undef TAV_NET_ENREGISTREMENT

class TNetRetard : public TNetViVurType<TypeRetard, TypeNetRetard> {
    TAV_CLASSE(TNetRetard, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRetard &ANet,
                            TypeRetard &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRetard &AArticle, TypeNetRetard &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// Overrides only the reading conversion: rows of this form are turned into current articles, and
// no conversion back to it is given.
class TNetRetardVuzAvant26 : public TNetViVurTypeAncien<TypeRetard, TypeNetRetardVuzAvant26> {
    TAV_CLASSE(TNetRetardVuzAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRetardVuzAvant26 &ANet,
                            TypeRetard &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurRetard {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
