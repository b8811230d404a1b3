#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/EtatSMS.h"

#include <QString>
#include <cstdint>

class TXiSMSType;

// One SMS sent through the gateway, shared by the product family: its genres are Integers
// (ordinals of TypeGenreIndividu), the members of the fields whose stored names begin with
// "_" end with "_" instead (a leading underscore before a capital is reserved in C++).
struct TypeSMSEnvoyeCP {
    uint32_t Ident;
    QString DvSMID; // the gateway's identifier of the message; unique
    TDateTime DateEnvoi;
    int32_t GenreCible_; // the person the SMS is about
    QString NomCible;
    QString NomClasseCible;
    uint32_t NumeroCible; // in the table of its genre; 0: none
    int32_t GenreDestinataire_;
    QString NomDestinataire;
    QString TelDestinataire;
    uint32_t NumeroDestinataire; // in the table of its genre; 0: none
    QString LibelleSMSType;      // the template's name when sent
    uint32_t NumeroSMSType;      // 0: none
    QString Texte;
    int32_t CodeEtat; // the gateway's status code
    TypeEtatSMS Etat;
    QString Erreur; // the gateway's error text
    double Cout;
    // The sending product, a TypeProduitMessage from PKV_DIZUDO to PKV_QA, in one byte.
    uint8_t ProduitEnvoyeur;
    bool EstExtrait;
    int32_t Categorie_;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSMSEnvoyeCP, TAV_CHAMP(Ident), TAV_CHAMP(DvSMID),
                             TAV_CHAMP_DATE(DateEnvoi), TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"),
                             TAV_CHAMP(NomCible), TAV_CHAMP(NomClasseCible), TAV_CHAMP(NumeroCible),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP(NomDestinataire), TAV_CHAMP(TelDestinataire),
                             TAV_CHAMP(NumeroDestinataire), TAV_CHAMP(LibelleSMSType),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(Texte), TAV_CHAMP(CodeEtat),
                             TAV_CHAMP(Etat), TAV_CHAMP(Erreur), TAV_CHAMP(Cout),
                             TAV_CHAMP(ProduitEnvoyeur), TAV_CHAMP(EstExtrait),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"))

class TXiSMSEnvoyeCP_Base : public TXiClientServeur<TypeSMSEnvoyeCP> {
    TAV_CLASSE_XI(TXiSMSEnvoyeCP_Base, TXiClientServeur_)
public:
    explicit TXiSMSEnvoyeCP_Base(TXiSMSType &ASMSTypes);

protected:
    TXiSMSType &FSMSTypes;
    using TIndex = TIndexComparaison<TypeSMSEnvoyeCP>;
    TIndex *FIndexDvSMID; // unique, the empty identifier included
    TIndex *FIndexDate;
    TIndex *FIndexCodeEtatErreur;
    TIndex *FIndexGenreDestinataireDate;
    TIndex *FIndexGenreDestinataire;
    TIndex *FIndexProduitDate;
    TIndex *FIndexDestinataireGenre;
    TIndex *FIndexCibleGenre;
    TIndex *FIndexSMSType;
};

class TXiSMSEnvoyeCP : public TXiSMSEnvoyeCP_Base {
    TAV_CLASSE_XI(TXiSMSEnvoyeCP, TXiSMSEnvoyeCP_Base)
public:
    using TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base;
    void DeclarerReferencements() override;

    uint32_t NumeroSMSDeDvSMID(const QString &ADvSMID) const;
    TCardinalDynArray SMSDeSMSType(uint32_t ASMSType) const;
    // The SMS whose state the gateway may still change, in creation order.
    TypeListeCardinal SMSAMettreAJour() const;
    uint32_t GetNumeroSMSType(uint32_t ANumero) const;
    int32_t GenreDestinataireDeNumero(uint32_t ANumero) const;
    TCardinalDynArray SMSDeDestinataire(uint32_t ADestinataire, int32_t AGenre) const;
    TCardinalDynArray SMSDeCible(uint32_t ACible, int32_t AGenre) const;
};
