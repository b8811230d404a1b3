#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/LettreEnvoyee.h"

#include <QString>

#include <cstdint>

class TXiClientServeur_;

// "LETTREENVOYEE": the letters sent, in the stored form every product of the line shares. The
// recipient and the person the letter is about are translated by the products' own layer,
// through the tables of their genres (the low byte of the stored genre).
struct TypeNetLettreEnvoyeeCP {
    uint32_t Ident;
    int32_t GenreDestinataire_;
    QString NomDestinataire;
    uint32_t IdentDestinataire;
    int32_t GenreCible_;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible;
    int32_t Categorie_;
    double DateEnvoi;
    uint32_t IdentFichierExterne;
    QString LibelleLettreType;
    uint32_t IdentLettreType;
    uint8_t ProduitEnvoyeur;
    uint32_t IdentEntete;
    TypeMediaLettreEnvoyee Media;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLettreEnvoyeeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP(NomDestinataire), TAV_CHAMP(IdentDestinataire),
                             TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"), TAV_CHAMP(NomCible),
                             TAV_CHAMP(NomClasseCible), TAV_CHAMP(IdentCible),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"), TAV_CHAMP_DATE(DateEnvoi),
                             TAV_CHAMP(IdentFichierExterne), TAV_CHAMP(LibelleLettreType),
                             TAV_CHAMP(IdentLettreType), TAV_CHAMP(ProduitEnvoyeur),
                             TAV_CHAMP(IdentEntete), TAV_CHAMP(Media))

class TNetLettreEnvoyeeCP : public TNetXiTransType<TypeLettreEnvoyeeCP, TypeNetLettreEnvoyeeCP> {
    TAV_CLASSE(TNetLettreEnvoyeeCP, TNetXiTrans)
public:
    explicit TNetLettreEnvoyeeCP(const TParametresNetXi &AParametres);

protected:
    // The copy of the letter is required; its template and its header are not.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLettreEnvoyeeCP &ANet,
                            TypeLettreEnvoyeeCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLettreEnvoyeeCP &AArticle,
                          TypeNetLettreEnvoyeeCP &ANet, uint8_t AFlag, uint32_t ANumero) override;
    virtual void ConvertirDestinataireEtCibleDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetLettreEnvoyeeCP &ANet,
                                                       TypeLettreEnvoyeeCP &AArticle) = 0;
    virtual void ConvertirDestinataireEtCibleVersNet(TPtr<IErreur> &AErreurs,
                                                     const TypeLettreEnvoyeeCP &AArticle,
                                                     TypeNetLettreEnvoyeeCP &ANet) = 0;

private:
    TXiClientServeur_ *FFichiers;
    TXiClientServeur_ *FLettresTypes;
    TXiClientServeur_ *FEntetes;
};

class TNetLettreEnvoyee : public TNetLettreEnvoyeeCP {
    TAV_CLASSE(TNetLettreEnvoyee, TNetLettreEnvoyeeCP)
public:
    using TNetLettreEnvoyeeCP::TNetLettreEnvoyeeCP;
    // The table of a person of that genre (the low byte of AGenre): nil for the academy, which
    // is nobody; false when the byte is no genre at all.
    bool TableDeGenreIndividu(int32_t AGenre, TXiClientServeur_ *&ATable) const;

protected:
    // Every reference optional; a byte beyond the genres leaves the number as it was.
    void ConvertirDestinataireEtCibleDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetLettreEnvoyeeCP &ANet,
                                               TypeLettreEnvoyeeCP &AArticle) override;
    void ConvertirDestinataireEtCibleVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeLettreEnvoyeeCP &AArticle,
                                             TypeNetLettreEnvoyeeCP &ANet) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurLettreEnvoyee {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
