#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/ServicePrevisionnel.h"

#include <cstdint>

// "SERVICEPREVISIONNEL": a forecast service, its class and subject required, the other links
// optional. The file's father is kept only by a replayed change: while a file is read every
// service loads as its own father, and the rows of RELATIONSERVICESPREVISIONNELS, read later,
// give each son its real father (so a father the relation does not back is not kept).
struct TypeNetServicePrevisionnel {
    uint32_t Ident;
    bool EstPere;
    bool EstRegroupement;
    bool Desactive;
    uint32_t NombreDeFils;
    uint32_t IdentAlignementMatiere;
    uint32_t IdentDiscipline;
    uint32_t IdentClassePrev;
    uint32_t IdentMatiere;
    uint32_t IdentServicePere;
    uint32_t Effectif;
    TypeDuree DureeClasse;
    TypeDuree DureeDedoublee;
    TypeDuree DureeReduite;
    uint32_t IdentPonderation;
    TypeModaliteDElection ModaliteDElection;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetServicePrevisionnel, TAV_CHAMP(Ident), TAV_CHAMP(EstPere),
                             TAV_CHAMP(EstRegroupement), TAV_CHAMP(Desactive),
                             TAV_CHAMP(NombreDeFils), TAV_CHAMP(IdentAlignementMatiere),
                             TAV_CHAMP(IdentDiscipline), TAV_CHAMP(IdentClassePrev),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentServicePere),
                             TAV_CHAMP(Effectif), TAV_CHAMP(DureeClasse), TAV_CHAMP(DureeDedoublee),
                             TAV_CHAMP(DureeReduite), TAV_CHAMP(IdentPonderation),
                             TAV_CHAMP(ModaliteDElection), TAV_CHAMP(CreationManuelle))

class TNetServicePrevisionnel
    : public TNetViVurType<TypeServicePrevisionnel, TypeNetServicePrevisionnel> {
    TAV_CLASSE(TNetServicePrevisionnel, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    // A service read without a father (a father, from a file) becomes its own father.
    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetServicePrevisionnel &ANet,
                            TypeServicePrevisionnel &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeServicePrevisionnel &AArticle,
                          TypeNetServicePrevisionnel &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurServicePrevisionnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
