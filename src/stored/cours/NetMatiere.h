#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/Matiere.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

// "MATIERE": the meta-subject, discipline and cross-curricular theme by identifier (0 for
// none). The working selection is never stored.
struct TypeNetMatiere {
    uint32_t Ident;
    TypeOrigineCreationMatiere OrigineCreation;
    QString Code;
    QString Libelle;
    QString LibelleLong;
    int32_t CouleurMatiere; // red in the lowest byte, then green, then blue
    uint32_t EffectifParGroupe;
    uint32_t IdentMetaMatiere;
    uint32_t IdentDiscipline;
    bool EstSpecialite;
    bool EstLVE;
    bool AP;
    uint32_t IdentThematiqueEPI;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMatiere, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(CouleurMatiere), TAV_CHAMP(EffectifParGroupe),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentDiscipline),
                             TAV_CHAMP(EstSpecialite), TAV_CHAMP(EstLVE), TAV_CHAMP(AP),
                             TAV_CHAMP(IdentThematiqueEPI))

// Below 27: a partner identifier; no personalised-help flag, no theme.
struct TypeNetMatiereAvant27 {
    uint32_t Ident;
    TypeOrigineCreationMatiere OrigineCreation;
    QString Code;
    QString Libelle;
    QString LibelleLong;
    int32_t CouleurMatiere;
    uint32_t EffectifParGroupe;
    uint32_t IdentMetaMatiere;
    uint32_t IdentDiscipline;
    QString IDPartenaire;
    bool EstSpecialite;
    bool EstLVE;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMatiereAvant27, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(CouleurMatiere), TAV_CHAMP(EffectifParGroupe),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentDiscipline),
                             TAV_CHAMP(IDPartenaire), TAV_CHAMP(EstSpecialite), TAV_CHAMP(EstLVE))

class TNetMatiere : public TNetViVurType<TypeMatiere, TypeNetMatiere> {
    TAV_CLASSE(TNetMatiere, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMatiere &ANet,
                            TypeMatiere &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMatiere &AArticle,
                          TypeNetMatiere &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetMatiereAvant27 : public TNetViVurTypeAncien<TypeMatiere, TypeNetMatiereAvant27> {
    TAV_CLASSE(TNetMatiereAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMatiereAvant27 &ANet,
                            TypeMatiere &AArticle, uint8_t AFlag) override;
};

// The empty subject other tables default to: by origin, else by its empty label (given the
// origin), else created; its number becomes the table's.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
};

// Below 26: the school-life subject of an old base gets its role, label and code, and the
// evaluations written by the staff point to it.
class TConvertisseurMatiereDirIzirorarAvant26 : public TObjetInterfacable,
                                                public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurMatiereDirIzirorarAvant26, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurMatiereDirIzirorarAvant26(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};

// Below {2017, 0, 2, 4}: the primary-school "Langues vivantes" subjects without a
// meta-subject go under the language meta-subject.
class TConvertisseurMatiereLVEPrimaireAvant2017_2_4 : public TObjetInterfacable,
                                                      public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurMatiereLVEPrimaireAvant2017_2_4, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurMatiereLVEPrimaireAvant2017_2_4(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};

// Stored from 20 in a Dizudo base, always in the others; the partner identifiers of 25-26
// recovered; the two converters registered for older bases.
struct TInstanciateurMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
