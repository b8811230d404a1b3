/*
 * Declares the two stored layouts of a meal absence and their converters. The shared fields are
 * written once, in a list macro that is expanded twice for each layout: first to declare the
 * struct members, then to describe them. Both expansions therefore keep the same fields in the
 * same order. The helper macros are undefined after each use, so X and D don't leak into files
 * that include this one.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/AbsenceRepas.h"

#include <cstdint>

// "ABSENCEREPAS": the pupil and the reason required.
#define TAV_NET_ABSENCEREPAS(X)                                                                    \
    X(uint32_t, Ident)                                                                             \
    X(uint32_t, IdentEleve)                                                                        \
    D(DateRepas)                                                                                   \
    X(TypeGenreAbsenceRepas, GenreAbsenceRepas)                                                    \
    X(bool, Reglee)                                                                                \
    X(uint32_t, IdentLettreType)                                                                   \
    D(DateEcheance)                                                                                \
    X(bool, EnvoyerLettre)                                                                         \
    X(uint32_t, IdentSMSType)                                                                      \
    X(bool, EnvoyerSMS)                                                                            \
    X(uint32_t, IdentMotif)

// X is a parameter of the list but D is not: the list picks up whatever D means where it is
// expanded, so D must be defined before each use. Here D(DateRepas) becomes "double DateRepas;".
#define TAV_NET_DECLARER(T, N) T N;
#define TAV_NET_DECLARER_DATE(N) double N;
#define X TAV_NET_DECLARER
#define D TAV_NET_DECLARER_DATE
struct TypeNetAbsenceRepas {
    TAV_NET_ABSENCEREPAS(X)
    TypeSaisieManuellePrevionnel SaisieManuellePrev;
};
// Below 27: no forecast entered by hand.
struct TypeNetAbsenceRepasAvant27 {
    TAV_NET_ABSENCEREPAS(X)
};
#undef X
#undef D
#undef TAV_NET_DECLARER
#undef TAV_NET_DECLARER_DATE

// The comma comes first so that the list can directly follow the type name: the text becomes
// "TypeNetAbsenceRepas , TAV_CHAMP(Ident) , TAV_CHAMP(IdentEleve)" and so on.
#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
#define TAV_NET_CHAMP_DATE(N) , TAV_CHAMP_DATE(N)
// This extra step expands the list before the inner macro splits its arguments. Called directly,
// the inner macro would take the type name and the whole list as one argument.
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
#define X TAV_NET_CHAMP
#define D TAV_NET_CHAMP_DATE
// The forecast comes last, after the eleven shared fields, as in the struct.
TAV_NET_ENREGISTREMENT(TypeNetAbsenceRepas TAV_NET_ABSENCEREPAS(X), TAV_CHAMP(SaisieManuellePrev))
TAV_NET_ENREGISTREMENT(TypeNetAbsenceRepasAvant27 TAV_NET_ABSENCEREPAS(X))
#undef X
#undef D
#undef TAV_NET_CHAMP
#undef TAV_NET_CHAMP_DATE
#undef TAV_NET_ENREGISTREMENT

class TNetAbsenceRepas : public TNetViVurType<TypeAbsenceRepas, TypeNetAbsenceRepas> {
    TAV_CLASSE(TNetAbsenceRepas, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceRepas &ANet,
                            TypeAbsenceRepas &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAbsenceRepas &AArticle,
                          TypeNetAbsenceRepas &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Gives the reading conversion alone: records below 27 become ordinary rows, and nothing here
// turns a row back into that layout.
class TNetAbsenceRepasAvant27
    : public TNetViVurTypeAncien<TypeAbsenceRepas, TypeNetAbsenceRepasAvant27> {
    TAV_CLASSE(TNetAbsenceRepasAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceRepasAvant27 &ANet,
                            TypeAbsenceRepas &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurAbsenceRepas {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
