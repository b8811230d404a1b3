#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/ObservationIndividuEleve.h"

#include <QString>

#include <cstdint>

// "OBSERVATIONINDIVIDUELEVE": the kind and the pupil required, the punishment optional; the
// author a staff member or a teacher (the administration: nobody).
#define TAV_NET_OBSERVATIONINDIVIDUELEVE_DEBUT(X)                                                  \
    X(uint32_t, Ident)                                                                             \
    X(uint32_t, IdentObservation)                                                                  \
    X(TypeGenreIndividuAuteur, GenreIndividu)                                                      \
    X(uint32_t, IdentIndividu)                                                                     \
    X(uint32_t, IdentEleve)
#define TAV_NET_OBSERVATIONINDIVIDUELEVE_FIN(X)                                                    \
    X(bool, HorsCours)                                                                             \
    X(QString, Commentaire)                                                                        \
    X(bool, PublicationWeb)                                                                        \
    D(DTVisuWeb)                                                                                   \
    X(uint32_t, IdentPunition)

#define TAV_NET_DECLARER(T, N) T N;
#define TAV_NET_DECLARER_DATE(N) double N;
#define X TAV_NET_DECLARER
#define D TAV_NET_DECLARER_DATE
struct TypeNetObservationIndividuEleve {
    TAV_NET_OBSERVATIONINDIVIDUELEVE_DEBUT(X)
    uint32_t Place;
    TAV_NET_OBSERVATIONINDIVIDUELEVE_FIN(X)
};
// Below 26 an observation was dated rather than placed.
struct TypeNetObservationIndividuEleveAvant26_0_0 {
    TAV_NET_OBSERVATIONINDIVIDUELEVE_DEBUT(X)
    double DTObservation;
    TAV_NET_OBSERVATIONINDIVIDUELEVE_FIN(X)
};
#undef X
#undef D
#undef TAV_NET_DECLARER
#undef TAV_NET_DECLARER_DATE

#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
#define TAV_NET_CHAMP_DATE(N) , TAV_CHAMP_DATE(N)
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
#define X TAV_NET_CHAMP
#define D TAV_NET_CHAMP_DATE
TAV_NET_ENREGISTREMENT(TypeNetObservationIndividuEleve TAV_NET_OBSERVATIONINDIVIDUELEVE_DEBUT(X),
                       TAV_CHAMP(Place) TAV_NET_OBSERVATIONINDIVIDUELEVE_FIN(X))
TAV_NET_ENREGISTREMENT(
    TypeNetObservationIndividuEleveAvant26_0_0 TAV_NET_OBSERVATIONINDIVIDUELEVE_DEBUT(X),
    TAV_CHAMP_DATE(DTObservation) TAV_NET_OBSERVATIONINDIVIDUELEVE_FIN(X))
#undef X
#undef D
#undef TAV_NET_CHAMP
#undef TAV_NET_CHAMP_DATE
#undef TAV_NET_ENREGISTREMENT

// The author is required when read, optional when written.
class TNetObservationIndividuEleve
    : public TNetViVurType<TypeObservationIndividuEleve, TypeNetObservationIndividuEleve> {
    TAV_CLASSE(TNetObservationIndividuEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetObservationIndividuEleve &ANet,
                            TypeObservationIndividuEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeObservationIndividuEleve &AArticle,
                          TypeNetObservationIndividuEleve &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// A dated observation becomes placed: out of a course the first year place of its day, else
// the year place of its date and time; one dated outside the school year is dropped.
class TNetObservationIndividuEleveAvant26_0_0
    : public TNetViVurTypeAncien<TypeObservationIndividuEleve,
                                 TypeNetObservationIndividuEleveAvant26_0_0> {
    TAV_CLASSE(TNetObservationIndividuEleveAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetObservationIndividuEleveAvant26_0_0 &ANet,
                            TypeObservationIndividuEleve &AArticle, uint8_t AFlag) override;
};

// Stored from 22 whatever the product.
struct TInstanciateurObservationIndividuEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
