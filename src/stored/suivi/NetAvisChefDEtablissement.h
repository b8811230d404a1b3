#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/suivi/AvisChefDEtablissement.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include <QString>

#include <cstdint>

// "AVISCHEFDETABLISSEMENT": every field copied.
struct TypeNetAvisChefDEtablissement {
    uint32_t Ident;
    TypeOrigineCreationAvisChefDEtablissement OrigineCreation;
    QString Libelle;
    int32_t Ordre;
    QString CodeAvis;
    TypesDocumentsConcernes DocumentsConcernes;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAvisChefDEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(Ordre),
                             TAV_CHAMP(CodeAvis), TAV_CHAMP(DocumentsConcernes))

// Below 27: the origins without the user's, an activity flag (dropped) and no documents.
struct TypeNetAvisChefDEtablissementAvant27_0_0 {
    uint32_t Ident;
    TypeOrigineCreationAvisChefDEtablissementAvant_27 OrigineCreation;
    QString Libelle;
    int32_t Ordre;
    bool Actif;
    QString CodeAvis;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAvisChefDEtablissementAvant27_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(Ordre),
                             TAV_CHAMP(Actif), TAV_CHAMP(CodeAvis))

struct TCopieAvisChefDEtablissement {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieOrigineLibelleVuz::Copier(ADe, AVers);
        AVers.Ordre = ADe.Ordre;
        AVers.CodeAvis = ADe.CodeAvis;
        AVers.DocumentsConcernes = ADe.DocumentsConcernes;
    }
};

class TNetAvisChefDEtablissement
    : public TNetCopieVuz<TypeAvisChefDEtablissement, TypeNetAvisChefDEtablissement,
                          TCopieAvisChefDEtablissement> {
    TAV_CLASSE(TNetAvisChefDEtablissement, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

class TNetAvisChefDEtablissementAvant27_0_0
    : public TNetViVurTypeAncien<TypeAvisChefDEtablissement,
                                 TypeNetAvisChefDEtablissementAvant27_0_0> {
    TAV_CLASSE(TNetAvisChefDEtablissementAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetAvisChefDEtablissementAvant27_0_0 &ANet,
                            TypeAvisChefDEtablissement &AArticle, uint8_t AOption) override;
};

// The documents a predefined opinion concerns: "Très favorable" the three school records,
// "Favorable" and "Doit faire ses preuves" all four documents, "Assez favorable" the
// vocational school record, any other none.
TypesDocumentsConcernes
DocumentsSelonOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine);

// The six opinions of the scale, each found by origin, else by label (given the origin), else
// made with its rank and documents.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAvisChefDEtablissement,
               TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxAvisChefDEtablissement(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Below 27, once the base is read: an opinion a pupil's brevet information names concerns the
// brevet sheet too, one a pupil's school-record information names the standard school record.
class TConvertisseurAvisCEAvantVuz27 : public TObjetInterfacable, public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurAvisCEAvantVuz27, TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurAvisCEAvantVuz27(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};

// Stored from 21; the documents' converter below 27.
struct TInstanciateurAvisChefDEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
