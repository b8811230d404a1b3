/*
 * Declares the stored forms of a pupil absence and the classes that convert them to and from the
 * base's record. Two field lists, before and after the author, are expanded twice: first into
 * struct members, then into the field descriptions given to TAV_INFO_TYPE_ENREGISTREMENT. The
 * current form and the one below version 26 share both lists and differ only in the author fields
 * placed between them. A field added to a list therefore changes both forms, the older one
 * included.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/AbsenceEleve.h"

#include <QString>

#include <cstdint>

// "ABSENCEELEVE": the pupil, the reason and the parents' reason required; who entered it
// through the table of its genre (the administration: nobody).
#define TAV_NET_ABSENCEELEVE_DEBUT(X)                                                              \
    X(uint32_t, Ident)                                                                             \
    X(uint32_t, PlaceDebut)                                                                        \
    X(uint32_t, PlaceFin)                                                                          \
    X(uint32_t, IdentEleve)                                                                        \
    X(uint32_t, IdentMotif)                                                                        \
    X(int32_t, DemiJourneesBulletin)                                                               \
    X(TypeModeCalculDJBulletin, ModeCalculDJBulletin)                                              \
    X(bool, CauseSante)                                                                            \
    X(bool, MotifRecevable)                                                                        \
    X(bool, HorsEtablissement)                                                                     \
    X(bool, Reglee)                                                                                \
    X(bool, VuDirIzirorar)                                                                         \
    X(uint32_t, IdentLettreType)                                                                   \
    X(uint32_t, IdentLettreTypeEntreprise)                                                         \
    D(DateEcheance)                                                                                \
    X(bool, EnvoyerLettre)                                                                         \
    X(bool, EnvoyerLettreEntreprise)                                                               \
    X(uint32_t, IdentSMSType)                                                                      \
    X(bool, EnvoyerSMS)
// Kept apart from the first list so that each form can put its own author fields between the two,
// right after EnvoyerSMS.
#define TAV_NET_ABSENCEELEVE_FIN(X)                                                                \
    X(TypeGenreSignalementAbsence, StatutSignalement)                                              \
    D(DTSignalementFamille)                                                                        \
    D(DTSignalementAcademie)                                                                       \
    X(QString, Justification)                                                                      \
    X(uint32_t, IdentMotifParent)                                                                  \
    X(uint32_t, IdentSMSTypeEntreprise)

// First meaning of the lists: each entry becomes a member declaration, so X(bool, Reglee) gives
// "bool Reglee;".
#define TAV_NET_DECLARER(T, N) T N;
#define TAV_NET_DECLARER_DATE(N) double N;
#define X TAV_NET_DECLARER
// D is not a parameter of the lists but is taken from whatever definition is in force where they
// are expanded, so it must be defined before each use, like X.
#define D TAV_NET_DECLARER_DATE
struct TypeNetAbsenceEleve {
    TAV_NET_ABSENCEELEVE_DEBUT(X)
    TypeGenreIndividuAuteur GenreIndividu;
    // Its table depends on GenreIndividu; 0 stands for the administration.
    uint32_t IdentIndividu;
    TAV_NET_ABSENCEELEVE_FIN(X)
};
// Below 26: only a teacher could enter it.
struct TypeNetAbsenceEleveAvant26 {
    // Same fields in the same order as the current form; IdentProfesseur alone then replaces the
    // genre and ident pair.
    TAV_NET_ABSENCEELEVE_DEBUT(X)
    uint32_t IdentProfesseur;
    TAV_NET_ABSENCEELEVE_FIN(X)
};
#undef X
#undef D
#undef TAV_NET_DECLARER
#undef TAV_NET_DECLARER_DATE

// Second meaning of the lists. Each entry brings its own leading comma, which is why no comma is
// written before a list in the calls below; one there would add an empty argument.
#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
// Dates are plain doubles in the structs, so their type does not set them apart; this separate
// macro does.
#define TAV_NET_CHAMP_DATE(N) , TAV_CHAMP_DATE(N)
// The extra level expands the lists before TAV_INFO_TYPE_ENREGISTREMENT is called. Called
// directly, it would take the type name and the whole first list as one argument.
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
#define X TAV_NET_CHAMP
#define D TAV_NET_CHAMP_DATE
// The author fields are named by hand and must keep the place they have in the struct, between the
// two lists.
TAV_NET_ENREGISTREMENT(TypeNetAbsenceEleve TAV_NET_ABSENCEELEVE_DEBUT(X), TAV_CHAMP(GenreIndividu),
                       TAV_CHAMP(IdentIndividu) TAV_NET_ABSENCEELEVE_FIN(X))
TAV_NET_ENREGISTREMENT(TypeNetAbsenceEleveAvant26 TAV_NET_ABSENCEELEVE_DEBUT(X),
                       TAV_CHAMP(IdentProfesseur) TAV_NET_ABSENCEELEVE_FIN(X))
#undef X
#undef D
#undef TAV_NET_CHAMP
#undef TAV_NET_CHAMP_DATE
#undef TAV_NET_ENREGISTREMENT

class TNetAbsenceEleve : public TNetViVurType<TypeAbsenceEleve, TypeNetAbsenceEleve> {
    // The parent named here is TNetViVur, not the template the class directly derives from.
    TAV_CLASSE(TNetAbsenceEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceEleve &ANet,
                            TypeAbsenceEleve &AArticle, uint8_t AFlag) override;
    // Writes the author's ident first and derives the genre from it.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAbsenceEleve &AArticle,
                          TypeNetAbsenceEleve &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Gives only the reading direction, filling the same TypeAbsenceEleve as the current form, so the
// rest of the program sees a single kind of absence.
class TNetAbsenceEleveAvant26
    : public TNetViVurTypeAncien<TypeAbsenceEleve, TypeNetAbsenceEleveAvant26> {
    TAV_CLASSE(TNetAbsenceEleveAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceEleveAvant26 &ANet,
                            TypeAbsenceEleve &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurAbsenceEleve {
    // The version of ABase decides which of the two classes the table is created with.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
