#pragma once

#include "stored/eleves/ProjetIndividuelAvant27.h"
#include "stored/socle/NetViVur.h"

#include "school/eleves/DossierMedical.h"
#include "school/types/Telephone.h"

#include "data/verification/ErreursVerification.h"

#include <QString>

#include <cstdint>

// "DOSSIERMEDICAL": a pupil's medical file, enciphered from 27. Before 27 it named the pupil's
// individual project, which the individual-project converter takes over.
struct TypeNetDossierMedical {
    uint32_t Ident;
    QString NomMedecin;
    TypeTelephone TelephoneFixeMedecin;
    TypeTelephone TelephonePortableMedecin;
    bool HospitatlisationAutorise;
    QString Commentaire;
    QString CommentaireParent;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDossierMedical, TAV_CHAMP(Ident), TAV_CHAMP(NomMedecin),
                             TAV_CHAMP(TelephoneFixeMedecin), TAV_CHAMP(TelephonePortableMedecin),
                             TAV_CHAMP(HospitatlisationAutorise), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(CommentaireParent), TAV_CHAMP(Confidentiel))

struct TypeNetDossierMedicalAvant27 {
    uint32_t Ident;
    QString NomMedecin;
    TypeTelephone TelephoneFixeMedecin;
    TypeTelephone TelephonePortableMedecin;
    bool HospitatlisationAutorise;
    QString Commentaire;
    QString CommentaireParent;
    uint32_t IdentProjetIndividuel;
    bool ConsultableParEquipePedagogique;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDossierMedicalAvant27, TAV_CHAMP(Ident), TAV_CHAMP(NomMedecin),
                             TAV_CHAMP(TelephoneFixeMedecin), TAV_CHAMP(TelephonePortableMedecin),
                             TAV_CHAMP(HospitatlisationAutorise), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(CommentaireParent), TAV_CHAMP(IdentProjetIndividuel),
                             TAV_CHAMP(ConsultableParEquipePedagogique), TAV_CHAMP(Confidentiel))

// Below 26: one doctor's telephone, as typed.
struct TypeNetDossierMedicalVuzAvant26 {
    uint32_t Ident;
    QString NomMedecin;
    QString TelephoneMedecin;
    bool HospitatlisationAutorise;
    QString Commentaire;
    QString CommentaireParent;
    uint32_t IdentProjetIndividuel;
    bool ConsultableParEquipePedagogique;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDossierMedicalVuzAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP(NomMedecin), TAV_CHAMP(TelephoneMedecin),
                             TAV_CHAMP(HospitatlisationAutorise), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(CommentaireParent), TAV_CHAMP(IdentProjetIndividuel),
                             TAV_CHAMP(ConsultableParEquipePedagogique), TAV_CHAMP(Confidentiel))

class TNetDossierMedical : public TNetViVurType<TypeDossierMedical, TypeNetDossierMedical> {
    TAV_CLASSE(TNetDossierMedical, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDossierMedical &ANet,
                            TypeDossierMedical &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDossierMedical &AArticle,
                          TypeNetDossierMedical &ANet, uint8_t AFlag, uint32_t AVersion) override;
};

// The older layouts: the file's project, when it names one that exists, goes to the
// individual-project converter with the file's identifier and its sharing with the teachers.
template <class TNet>
class TNetDossierMedicalAncien : public TNetViVurTypeAncien<TypeDossierMedical, TNet> {
public:
    using TNetViVurTypeAncien<TypeDossierMedical, TNet>::TNetViVurTypeAncien;
    TPtr<IErreur> TraiterConvertisseursPostTable() override {
        TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
        AjouterErreurFille(
            TNetViVurTypeAncien<TypeDossierMedical, TNet>::TraiterConvertisseursPostTable(),
            erreurs);
        return erreurs;
    }

protected:
    THandoffProjetIndividuelAvant27 FHandoff;
};

class TNetDossierMedicalAvant27 : public TNetDossierMedicalAncien<TypeNetDossierMedicalAvant27> {
    TAV_CLASSE(TNetDossierMedicalAvant27, TNetViVur)
public:
    using TNetDossierMedicalAncien::TNetDossierMedicalAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDossierMedicalAvant27 &ANet,
                            TypeDossierMedical &AArticle, uint8_t AFlag) override;
};

class TNetDossierMedicalVuzAvant26
    : public TNetDossierMedicalAncien<TypeNetDossierMedicalVuzAvant26> {
    TAV_CLASSE(TNetDossierMedicalVuzAvant26, TNetViVur)
public:
    using TNetDossierMedicalAncien::TNetDossierMedicalAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDossierMedicalVuzAvant26 &ANet,
                            TypeDossierMedical &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 10 in a Dorvane one, always in the
// others; enciphered from 27.
struct TInstanciateurDossierMedical {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
