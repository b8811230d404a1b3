#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/Personnel.h"

#include <QString>

#include <cstdint>

// "PERSONNEL": the staff, in three layouts, enciphered from 27. Both first logins are
// required; every other reference may be 0. The origin and the user-link state are stored as
// 32-bit ordinals, of which reading keeps the low byte. The extraction mark is never stored.
struct TypeNetPersonnel {
    uint32_t Ident;
    uint32_t OrigineCreation;
    uint32_t IdentCivilite;
    QString Nom;
    QString NomDeNaissance;
    QString Prenom;
    uint32_t IdentFonction;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
    uint32_t IdentAutorisation;
    bool AutoriseSanction;
    bool PresidentConseil;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    uint32_t IdentO365;
    uint32_t IdentCopieUtilisateur;
    uint32_t EtatLienUtilisateur;
    uint32_t IdentFichierExternePhoto;
    TypeCanauxCommunication CommunicationAutorisation;
    bool AccesModeDirIzirorar;
    bool EstContactVS;
    bool EstMembreDuCA;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPersonnel, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom), TAV_CHAMP(NomDeNaissance),
                             TAV_CHAMP(Prenom), TAV_CHAMP(IdentFonction),
                             TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
                             TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentAutorisation), TAV_CHAMP(AutoriseSanction),
                             TAV_CHAMP(PresidentConseil), TAV_CHAMP(DestinataireInfosGenerales),
                             TAV_CHAMP(DestinataireInfosParent), TAV_CHAMP(IdentO365),
                             TAV_CHAMP(IdentCopieUtilisateur), TAV_CHAMP(EtatLienUtilisateur),
                             TAV_CHAMP(IdentFichierExternePhoto),
                             TAV_CHAMP(CommunicationAutorisation), TAV_CHAMP(AccesModeDirIzirorar),
                             TAV_CHAMP(EstContactVS), TAV_CHAMP(EstMembreDuCA))

// 26 to 2017: no birth name nor board membership; a kiosk identifier, never read.
struct TypeNetPersonnelAvant2017 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    uint32_t IdentCivilite;
    QString Nom;
    QString Prenom;
    uint32_t IdentFonction;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
    uint32_t IdentAutorisation;
    bool AutoriseSanction;
    bool PresidentConseil;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    uint32_t IdentO365;
    uint32_t IdentCopieUtilisateur;
    uint32_t EtatLienUtilisateur;
    uint32_t IdentFichierExternePhoto;
    TypeCanauxCommunication CommunicationAutorisation;
    bool AccesModeDirIzirorar;
    bool EstContactVS;
    QString IDKiosque;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPersonnelAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(IdentFonction),
                             TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
                             TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentAutorisation), TAV_CHAMP(AutoriseSanction),
                             TAV_CHAMP(PresidentConseil), TAV_CHAMP(DestinataireInfosGenerales),
                             TAV_CHAMP(DestinataireInfosParent), TAV_CHAMP(IdentO365),
                             TAV_CHAMP(IdentCopieUtilisateur), TAV_CHAMP(EtatLienUtilisateur),
                             TAV_CHAMP(IdentFichierExternePhoto),
                             TAV_CHAMP(CommunicationAutorisation), TAV_CHAMP(AccesModeDirIzirorar),
                             TAV_CHAMP(EstContactVS), TAV_CHAMP(IDKiosque))

// Below 26: the cloud account under its older name, no contact mark.
struct TypeNetPersonnelAvant26 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    uint32_t IdentCivilite;
    QString Nom;
    QString Prenom;
    uint32_t IdentFonction;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
    uint32_t IdentAutorisation;
    bool AutoriseSanction;
    bool PresidentConseil;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    uint32_t IdentVeziDaz;
    uint32_t IdentCopieUtilisateur;
    uint32_t EtatLienUtilisateur;
    uint32_t IdentFichierExternePhoto;
    TypeCanauxCommunication CommunicationAutorisation;
    bool AccesModeDirIzirorar;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPersonnelAvant26, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom), TAV_CHAMP(Prenom),
                             TAV_CHAMP(IdentFonction), TAV_CHAMP(IdentAuthentifiant),
                             TAV_CHAMP(IdentAuthentifiantENT), TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentAutorisation), TAV_CHAMP(AutoriseSanction),
                             TAV_CHAMP(PresidentConseil), TAV_CHAMP(DestinataireInfosGenerales),
                             TAV_CHAMP(DestinataireInfosParent), TAV_CHAMP(IdentVeziDaz),
                             TAV_CHAMP(IdentCopieUtilisateur), TAV_CHAMP(EtatLienUtilisateur),
                             TAV_CHAMP(IdentFichierExternePhoto),
                             TAV_CHAMP(CommunicationAutorisation), TAV_CHAMP(AccesModeDirIzirorar))

class TNetPersonnel : public TNetViVurType<TypePersonnel, TypeNetPersonnel> {
    TAV_CLASSE(TNetPersonnel, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPersonnel &ANet,
                            TypePersonnel &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePersonnel &AArticle,
                          TypeNetPersonnel &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The birth name empty, no board membership; the kiosk identifier dropped.
class TNetPersonnelAvant2017
    : public TNetViVurTypeAncien<TypePersonnel, TypeNetPersonnelAvant2017> {
    TAV_CLASSE(TNetPersonnelAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPersonnelAvant2017 &ANet,
                            TypePersonnel &AArticle, uint8_t AFlag) override;
};

// As before 2017, and the school-life contact is whoever holds a management function.
class TNetPersonnelAvant26 : public TNetViVurTypeAncien<TypePersonnel, TypeNetPersonnelAvant26> {
    TAV_CLASSE(TNetPersonnelAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPersonnelAvant26 &ANet,
                            TypePersonnel &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo bases, 16 in timetable bases, 12 in Dorvane bases, always in the
// others; enciphered from 27.
struct TInstanciateurPersonnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
