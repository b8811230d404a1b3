#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/ServiceGEP.h"

#include <QString>

#include <cstdint>

// "SERVICEGEP": a service of the national tables, its modality, subject, group and
// establishment required, its teacher and discipline optional. The group is a national group or
// a division as TypeGroupe says.
struct TypeNetServiceGEP {
    uint32_t Ident;
    bool TypeGroupe;
    QString Matricule;
    QString NumeroAgent;
    uint32_t IdentModalite;
    uint32_t IdentMatiere;
    uint32_t IdentProfesseur;
    uint32_t IdentGroupe;
    uint32_t IdentDiscipline;
    uint32_t DureeEnseignee;
    uint32_t DureeEnseignementGroupe;
    uint32_t DureeCoursPlaces;
    uint32_t DureePonderee;
    TypeModaliteDElection ModaliteDElection;
    bool Traite;
    uint32_t IdentEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetServiceGEP, TAV_CHAMP(Ident), TAV_CHAMP(TypeGroupe),
                             TAV_CHAMP(Matricule), TAV_CHAMP(NumeroAgent), TAV_CHAMP(IdentModalite),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(IdentGroupe), TAV_CHAMP(IdentDiscipline),
                             TAV_CHAMP(DureeEnseignee), TAV_CHAMP(DureeEnseignementGroupe),
                             TAV_CHAMP(DureeCoursPlaces), TAV_CHAMP(DureePonderee),
                             TAV_CHAMP(ModaliteDElection), TAV_CHAMP(Traite),
                             TAV_CHAMP(IdentEtablissement))

class TNetServiceGEP : public TNetViVurType<TypeServiceGEP, TypeNetServiceGEP> {
    TAV_CLASSE(TNetServiceGEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetServiceGEP &ANet,
                            TypeServiceGEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeServiceGEP &AArticle,
                          TypeNetServiceGEP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurServiceGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
