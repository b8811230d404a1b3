#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/MaitreDeStage.h"

#include <QString>

#include <cstdint>

// "MAITREDESTAGE": the companies' internship supervisors. The two recipient flags are stored
// letter first, the reverse of the in-memory record.
struct TypeNetMaitreDeStage {
    uint32_t Ident;
    QString Nom;
    QString Prenoms;
    bool DestinataireLettre;
    bool DestinataireBulletin;
    bool EstResponsableEntreprise;
    bool EstMaitreDeStage;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentCivilite;
    uint32_t IdentCoordonnees;
    uint32_t IdentEntreprise;
    uint32_t IdentFonctionEntreprise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMaitreDeStage, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenoms), TAV_CHAMP(DestinataireLettre),
                             TAV_CHAMP(DestinataireBulletin), TAV_CHAMP(EstResponsableEntreprise),
                             TAV_CHAMP(EstMaitreDeStage), TAV_CHAMP(IdentAuthentifiant),
                             TAV_CHAMP(IdentAuthentifiantENT), TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentCivilite), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentEntreprise), TAV_CHAMP(IdentFonctionEntreprise))

class TNetMaitreDeStage : public TNetViVurType<TypeMaitreDeStage, TypeNetMaitreDeStage> {
    TAV_CLASSE(TNetMaitreDeStage, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;
    static const TReferenceVuz<TypeMaitreDeStage, TypeNetMaitreDeStage> References[7];

protected:
    // A supervisor read from the file (flag 0) is marked extracted; a replayed change keeps
    // the mark it has.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMaitreDeStage &ANet,
                            TypeMaitreDeStage &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMaitreDeStage &AArticle,
                          TypeNetMaitreDeStage &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and timetable bases, always in the others; enciphered from 27.
struct TInstanciateurMaitreDeStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
