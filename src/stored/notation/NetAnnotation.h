#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/notation/Annotation.h"

#include <QString>

#include <cstdint>

// "ANNOTATION": every field copied. Below 2017.0.1.0 neither kind nor order is stored: both
// read as 0.
struct TypeNetAnnotation {
    uint32_t Ident;
    TypeOrigineCreationAnnotation OrigineCreation;
    TypeGenreAnnotation GenreAnnotation;
    QString Abreviation;
    QString Libelle;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAnnotation, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(GenreAnnotation), TAV_CHAMP(Abreviation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Ordre))

struct TypeNetAnnotationAvant2017_0_1_0 {
    uint32_t Ident;
    TypeOrigineCreationAnnotation OrigineCreation;
    QString Abreviation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAnnotationAvant2017_0_1_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Abreviation), TAV_CHAMP(Libelle))

struct TCopieAnnotation {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Abreviation = ADe.Abreviation;
        AVers.Libelle = ADe.Libelle;
    }
};
struct TCopieAnnotationComplete {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieAnnotation::Copier(ADe, AVers);
        AVers.GenreAnnotation = ADe.GenreAnnotation;
        AVers.Ordre = ADe.Ordre;
    }
};

class TNetAnnotation
    : public TNetCopieVuz<TypeAnnotation, TypeNetAnnotation, TCopieAnnotationComplete> {
    TAV_CLASSE(TNetAnnotation, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

class TNetAnnotationAvant2017_0_1_0
    : public TNetViVurTypeAncien<TypeAnnotation, TypeNetAnnotationAvant2017_0_1_0> {
    TAV_CLASSE(TNetAnnotationAvant2017_0_1_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAnnotationAvant2017_0_1_0 &ANet,
                            TypeAnnotation &AArticle, uint8_t AOption) override;
};

// In the Italian variant only: the seven grades of the religion assessment, each found by its
// origin only, else (unless only checking) made with its order.
class TGestionnaireArticlesInitiauxAnnotation : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAnnotation, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxAnnotation(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 2017.
struct TInstanciateurAnnotation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
