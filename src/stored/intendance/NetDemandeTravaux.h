#pragma once

#include "stored/socle/NetViVur.h"

#include "school/intendance/DemandeTravaux.h"

#include <QString>

#include <cstdint>

// "DEMANDETRAVAUX": a request for work on the premises. The requester is required, in the table
// of their genre (the administration: nobody); the nature optional; the place optional, a room
// or a place of the list as its genre says.
#define TAV_NET_DEMANDETRAVAUX(X, D)                                                               \
    X(uint32_t, Ident)                                                                             \
    D(DateDemande)                                                                                 \
    X(uint32_t, IdentNature)                                                                       \
    X(TypeGenreIndividuAuteur, GenreDemandeur)                                                     \
    X(uint32_t, IdentDemandeur)                                                                    \
    X(QString, Detail)                                                                             \
    X(TypeGenreLieuIntendance, GenreLieu)                                                          \
    X(uint32_t, IdentLieu)                                                                         \
    D(DateProgrammation)                                                                           \
    X(TypeEtatAvancement, Etat)                                                                    \
    D(DateRealisation)                                                                             \
    X(QString, Commentaire)

#define TAV_NET_DECLARER(T, N) T N;
#define TAV_NET_DECLARER_DATE(N) double N;
// Below 2017 a request had no remark.
struct TypeNetDemandeTravauxAvant2017 {
    TAV_NET_DEMANDETRAVAUX(TAV_NET_DECLARER, TAV_NET_DECLARER_DATE)
};
struct TypeNetDemandeTravaux {
    TAV_NET_DEMANDETRAVAUX(TAV_NET_DECLARER, TAV_NET_DECLARER_DATE)
    QString Remarque;
};
#undef TAV_NET_DECLARER
#undef TAV_NET_DECLARER_DATE

#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
#define TAV_NET_CHAMP_DATE(N) , TAV_CHAMP_DATE(N)
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
TAV_NET_ENREGISTREMENT(TypeNetDemandeTravauxAvant2017 TAV_NET_DEMANDETRAVAUX(TAV_NET_CHAMP,
                                                                             TAV_NET_CHAMP_DATE))
TAV_NET_ENREGISTREMENT(TypeNetDemandeTravaux TAV_NET_DEMANDETRAVAUX(TAV_NET_CHAMP,
                                                                    TAV_NET_CHAMP_DATE),
                       TAV_CHAMP(Remarque))
#undef TAV_NET_CHAMP
#undef TAV_NET_CHAMP_DATE
#undef TAV_NET_ENREGISTREMENT
#undef TAV_NET_DEMANDETRAVAUX

// A place genre past the list is refused: the request keeps no place, and is kept.
class TNetDemandeTravaux : public TNetViVurType<TypeDemandeTravaux, TypeNetDemandeTravaux> {
    TAV_CLASSE(TNetDemandeTravaux, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDemandeTravaux &ANet,
                            TypeDemandeTravaux &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDemandeTravaux &AArticle,
                          TypeNetDemandeTravaux &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The remark left empty.
class TNetDemandeTravauxAvant2017
    : public TNetViVurTypeAncien<TypeDemandeTravaux, TypeNetDemandeTravauxAvant2017> {
    TAV_CLASSE(TNetDemandeTravauxAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDemandeTravauxAvant2017 &ANet,
                            TypeDemandeTravaux &AArticle, uint8_t AFlag) override;
};

// Stored whatever the version and the product; below 2017 without the remark.
struct TInstanciateurDemandeTravaux {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
