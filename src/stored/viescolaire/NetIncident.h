#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/Incident.h"

#include <QString>

#include <cstdint>

// "INCIDENT": the place optional; who reported it, who saw it and who took the report, each a
// staff member or a teacher (the administration: nobody). From 27 who saw it and who took the
// report are stored; whether the incident was extracted never is.
#define TAV_NET_INCIDENT_DEBUT(X)                                                                  \
    X(uint32_t, Ident)                                                                             \
    D(DateHeure)                                                                                   \
    X(uint32_t, IdentLieuDossier)                                                                  \
    X(QString, Description)                                                                        \
    X(uint32_t, Gravite)                                                                           \
    X(QString, Commentaire)                                                                        \
    X(TypeGenreIndividuAuteur, GenreRapporteur)                                                    \
    X(uint32_t, IdentRapporteur)

#define TAV_NET_DECLARER(T, N) T N;
#define TAV_NET_DECLARER_DATE(N) double N;
#define X TAV_NET_DECLARER
#define D TAV_NET_DECLARER_DATE
struct TypeNetIncident {
    TAV_NET_INCIDENT_DEBUT(X)
    bool MessageEnvoye;
    bool VU;
    TypeGenreIndividuAuteur GenreIndividuVU;
    uint32_t IdentIndividuVU;
    bool RA;
    TypeGenreIndividuAuteur GenreIndividuRA;
    uint32_t IdentIndividuRA;
    bool PublicationWeb;
};
// 26: a message flag of its own, not taken over.
struct TypeNetIncidentAvant27_0_0 {
    TAV_NET_INCIDENT_DEBUT(X)
    bool MessageEnvoye;
    bool PublicationWeb;
};
struct TypeNetIncidentAvant26_0_0 {
    TAV_NET_INCIDENT_DEBUT(X)
    bool PublicationWeb;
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
TAV_NET_ENREGISTREMENT(TypeNetIncident TAV_NET_INCIDENT_DEBUT(X), TAV_CHAMP(MessageEnvoye),
                       TAV_CHAMP(VU), TAV_CHAMP(GenreIndividuVU), TAV_CHAMP(IdentIndividuVU),
                       TAV_CHAMP(RA), TAV_CHAMP(GenreIndividuRA), TAV_CHAMP(IdentIndividuRA),
                       TAV_CHAMP(PublicationWeb))
TAV_NET_ENREGISTREMENT(TypeNetIncidentAvant27_0_0 TAV_NET_INCIDENT_DEBUT(X),
                       TAV_CHAMP(MessageEnvoye), TAV_CHAMP(PublicationWeb))
TAV_NET_ENREGISTREMENT(TypeNetIncidentAvant26_0_0 TAV_NET_INCIDENT_DEBUT(X),
                       TAV_CHAMP(PublicationWeb))
#undef X
#undef D
#undef TAV_NET_CHAMP
#undef TAV_NET_CHAMP_DATE
#undef TAV_NET_ENREGISTREMENT

// An incident read from the base file is marked extracted.
class TNetIncident : public TNetViVurType<TypeIncident, TypeNetIncident> {
    TAV_CLASSE(TNetIncident, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIncident &ANet,
                            TypeIncident &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeIncident &AArticle,
                          TypeNetIncident &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Before 27: no message sent, nobody took the report, and the reporter saw it when a staff
// member linked to a user or of a management or school-life function.
class TNetIncidentAvant27_0_0
    : public TNetViVurTypeAncien<TypeIncident, TypeNetIncidentAvant27_0_0> {
    TAV_CLASSE(TNetIncidentAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIncidentAvant27_0_0 &ANet,
                            TypeIncident &AArticle, uint8_t AFlag) override;
};

class TNetIncidentAvant26_0_0
    : public TNetViVurTypeAncien<TypeIncident, TypeNetIncidentAvant26_0_0> {
    TAV_CLASSE(TNetIncidentAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIncidentAvant26_0_0 &ANet,
                            TypeIncident &AArticle, uint8_t AFlag) override;
};

// Stored from 25 whatever the product.
struct TInstanciateurIncident {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
