/*
 * Describes a pupil's medical file and its table, which is indexed on the confidentiality flag
 * alone and overrides the default values of a row.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/types/Telephone.h"

#include <QString>
#include <cstdint>

// A pupil's doctor, the hospitalisation consent and medical comments.
struct TypeDossierMedical {
    uint32_t Ident;
    QString NomMedecin;
    TypeTelephone TelephoneFixeMedecin;
    TypeTelephone TelephonePortableMedecin;
    // The same spelling is used in the TAV_CHAMP list below, so a renaming has to change both.
    bool HospitatlisationAutorise;
    QString Commentaire;
    QString CommentaireParent;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDossierMedical, TAV_CHAMP(Ident), TAV_CHAMP(NomMedecin),
                             TAV_CHAMP(TelephoneFixeMedecin), TAV_CHAMP(TelephonePortableMedecin),
                             TAV_CHAMP(HospitatlisationAutorise), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(CommentaireParent), TAV_CHAMP(Confidentiel))

class TXiDossierMedical_Base : public TXiClientServeur<TypeDossierMedical> {
    TAV_CLASSE_XI(TXiDossierMedical_Base, TXiClientServeur_)
public:
    TXiDossierMedical_Base();

protected:
    // Not unique, as it must be: the key has two possible values, so a third row necessarily
    // repeats one.
    TIndexComparaison<TypeDossierMedical> *FIndexConfidentiel;
};

class TXiDossierMedical : public TXiDossierMedical_Base {
    TAV_CLASSE_XI(TXiDossierMedical, TXiDossierMedical_Base)
public:
    void ValeursParDefautDe(TypeDossierMedical &ARecord) const override;
};
