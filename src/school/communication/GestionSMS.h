#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// What the sending code hands the SMS gateway: one header per sending, and one entry per
// message, which the gateway's answer completes (status, error, cost).
struct TypeEnteteSMS {
    QString NoClient;
    QString NoEtablissement;
    QString NomEtablissement;
    QString Produit;
    uint32_t Version = 0;
    uint32_t SousVersion = 0;
    uint32_t Release = 0;
    uint32_t SousRelease = 0;
    uint32_t IdentUtilConnecte = 0;
    QString NomUtilConnecte;
    QString NomCategorieSMSType;
    QString LibelleSMSType;
    QString IpLocale;
    QString ContexteAffichage;
};

struct TypeInfosSMS {
    QString ID;
    QString Telephone;
    QString MessageSMS;
    int32_t GenreRessourceInt = 0;
    QString GenreRessourceStr;
    QString NomRessource;
    QString ClasseCible;
    QString NomCible;
    int32_t CodeStatut = 0;
    QString Erreur;
    double Cout = 0;
    QString NomCategorieSMSType;
    QString LibelleSMSType;
};

using TypeTableauInfosSMS = QList<TypeInfosSMS>;
