#pragma once

#include "school/enseignements/RessourceNumeriqueKiosque.h"

#include "data/net/NetXiTransType.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

class TNetBase;

// The profile an older kiosk row was given to; the rows no longer keep it.
enum TypeENTProfil : uint8_t {
    EP_Eleve,
    EP_Responsable,
    EP_Professeur,
    EP_Direction,
    EP_DirIzirorar,
    EP_Administratif,
    EP_Inspecteur,
    EP_Documentaliste,
    EP_PersonnelCollectiviteTerritoriale
};
TAV_INFO_TYPE_ENUMERATION(TypeENTProfil, u"EP_Eleve", u"EP_Responsable", u"EP_Professeur",
                          u"EP_Direction", u"EP_DirIzirorar", u"EP_Administratif", u"EP_Inspecteur",
                          u"EP_Documentaliste", u"EP_PersonnelCollectiviteTerritoriale")

// "RESSOURCENUMERIQUEKIOSQUE": every field as it is.
struct TypeNetRessourceNumeriqueKiosque {
    uint32_t Ident;
    QString IdRessource;
    QString UAI;
    QString Kiosque;
    TDateTime DateSuppression;
    TDateTime DateModificationAttribution;
    TDateTime DateEnvoiAttribution;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRessourceNumeriqueKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdRessource), TAV_CHAMP(UAI), TAV_CHAMP(Kiosque),
                             TAV_CHAMP_DATE(DateSuppression),
                             TAV_CHAMP_DATE(DateModificationAttribution),
                             TAV_CHAMP_DATE(DateEnvoiAttribution))

// From 27 to below 2017: one row per profile, no dates.
struct TypeNetRessourceNumeriqueKiosqueAvant2017 {
    uint32_t Ident;
    QString IdRessource;
    QString UAI;
    QString Kiosque;
    TypeENTProfil ProfilENT;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRessourceNumeriqueKiosqueAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdRessource), TAV_CHAMP(UAI), TAV_CHAMP(Kiosque),
                             TAV_CHAMP(ProfilENT))

// Below 27: the establishment was kept in the identifier, "UAI#IdRessource".
struct TypeNetRessourceNumeriqueKiosqueAvant27 {
    uint32_t Ident;
    QString IdRessource;
    QString Kiosque;
    TypeENTProfil ProfilENT;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRessourceNumeriqueKiosqueAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdRessource), TAV_CHAMP(Kiosque), TAV_CHAMP(ProfilENT))

class TNetRessourceNumeriqueKiosque
    : public TNetXiTransType<TypeRessourceNumeriqueKiosque, TypeNetRessourceNumeriqueKiosque> {
    TAV_CLASSE(TNetRessourceNumeriqueKiosque, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRessourceNumeriqueKiosque &ANet,
                            TypeRessourceNumeriqueKiosque &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRessourceNumeriqueKiosque &AArticle,
                          TypeNetRessourceNumeriqueKiosque &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The older layouts kept one row per profile: of the rows of one resource (establishment,
// kiosk, identifier) the first read stays, the others are dropped.
class TNetRessourceNumeriqueKiosqueAvant2017
    : public TNetXiTransType<TypeRessourceNumeriqueKiosque,
                             TypeNetRessourceNumeriqueKiosqueAvant2017> {
    TAV_CLASSE(TNetRessourceNumeriqueKiosqueAvant2017, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRessourceNumeriqueKiosqueAvant2017 &ANet,
                            TypeRessourceNumeriqueKiosque &AArticle, uint8_t AFlag) override;
};

class TNetRessourceNumeriqueKiosqueAvant27
    : public TNetXiTransType<TypeRessourceNumeriqueKiosque,
                             TypeNetRessourceNumeriqueKiosqueAvant27> {
    TAV_CLASSE(TNetRessourceNumeriqueKiosqueAvant27, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    // An identifier that is not exactly two parts around one "#" is dropped.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRessourceNumeriqueKiosqueAvant27 &ANet,
                            TypeRessourceNumeriqueKiosque &AArticle, uint8_t AFlag) override;
};

// Stored from 26, whatever the product.
struct TInstanciateurRessourceNumeriqueKiosque {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
