#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/etablissement/CDI.h"

#include <QString>

#include <cstdint>

// "CDI": the connections to documentation-centre portals, every field copied.
struct TypeNetCDI {
    uint32_t Ident;
    QString Nom;
    QString Description;
    QString Url;
    QString UrlService;
    QString Identifiant;
    bool DelegationAuth;
    TypeEditeurCDI Editeur;
    TypeOptionsCDI Options;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCDI, TAV_CHAMP(Ident), TAV_CHAMP(Nom), TAV_CHAMP(Description),
                             TAV_CHAMP(Url), TAV_CHAMP(UrlService), TAV_CHAMP(Identifiant),
                             TAV_CHAMP(DelegationAuth), TAV_CHAMP(Editeur), TAV_CHAMP(Options))

template <class A, class B> void CopierCommunCDI(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.Nom = ADe.Nom;
    AVers.Description = ADe.Description;
    AVers.Url = ADe.Url;
    AVers.UrlService = ADe.UrlService;
    AVers.DelegationAuth = ADe.DelegationAuth;
    AVers.Editeur = ADe.Editeur;
    AVers.Options = ADe.Options;
}

struct TCopieCDI {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        CopierCommunCDI(ADe, AVers);
        AVers.Identifiant = ADe.Identifiant;
    }
};

class TNetCDI : public TNetCopieVuz<TypeCDI, TypeNetCDI, TCopieCDI> {
    TAV_CLASSE(TNetCDI, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The layout read below 2017.0.1: no portal account, which reads empty.
struct TypeNetCDIAvant2017_0_1 {
    uint32_t Ident;
    QString Nom;
    QString Description;
    QString Url;
    QString UrlService;
    bool DelegationAuth;
    TypeEditeurCDI Editeur;
    TypeOptionsCDI Options;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCDIAvant2017_0_1, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Description), TAV_CHAMP(Url), TAV_CHAMP(UrlService),
                             TAV_CHAMP(DelegationAuth), TAV_CHAMP(Editeur), TAV_CHAMP(Options))

class TNetCDIAvant2017_0_1 : public TNetViVurTypeAncien<TypeCDI, TypeNetCDIAvant2017_0_1> {
    TAV_CLASSE(TNetCDIAvant2017_0_1, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetCDIAvant2017_0_1 &ANet, TypeCDI &AArticle,
                            uint8_t) override {
        CopierCommunCDI(ANet, AArticle);
        AArticle.Identifiant = QString();
    }
};

// Stored in every base.
struct TInstanciateurCDI {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
