#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "school/viescolaire/MotifRetard.h"

#include <QString>

#include <cstdint>

// "MOTIFRETARD": the letter and SMS templates optional.
#define TAV_NET_MOTIFRETARD_DEBUT(X)                                                               \
    X(uint32_t, Ident)                                                                             \
    X(TypeOrigineCreationMotifRetard, OrigineCreation)                                             \
    X(QString, Code)                                                                               \
    X(QString, Libelle)                                                                            \
    X(TColor, Couleur)                                                                             \
    X(uint32_t, IdentLettreType)                                                                   \
    X(uint32_t, IdentSMSType)

#define TAV_NET_DECLARER(T, N) T N;
#define X TAV_NET_DECLARER
struct TypeNetMotifRetard {
    TAV_NET_MOTIFRETARD_DEBUT(X)
    bool NePasComptabiliserBulletin;
    bool ADispositionParents;
    bool Recevable;
    bool RegleAdministrativement;
};
// Below 26: the flag of a reason not counted was its exemption; nothing was settled.
struct TypeNetMotifRetardVuzAvant26_0_0 {
    TAV_NET_MOTIFRETARD_DEBUT(X)
    bool Dispense;
    bool ADispositionParents;
    bool Recevable;
};
#undef X
#undef TAV_NET_DECLARER

#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
#define X TAV_NET_CHAMP
TAV_NET_ENREGISTREMENT(TypeNetMotifRetard TAV_NET_MOTIFRETARD_DEBUT(X),
                       TAV_CHAMP(NePasComptabiliserBulletin), TAV_CHAMP(ADispositionParents),
                       TAV_CHAMP(Recevable), TAV_CHAMP(RegleAdministrativement))
TAV_NET_ENREGISTREMENT(TypeNetMotifRetardVuzAvant26_0_0 TAV_NET_MOTIFRETARD_DEBUT(X),
                       TAV_CHAMP(Dispense), TAV_CHAMP(ADispositionParents), TAV_CHAMP(Recevable))
#undef X
#undef TAV_NET_CHAMP
#undef TAV_NET_ENREGISTREMENT

class TNetMotifRetard : public TNetViVurType<TypeMotifRetard, TypeNetMotifRetard> {
    TAV_CLASSE(TNetMotifRetard, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMotifRetard &ANet,
                            TypeMotifRetard &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMotifRetard &AArticle,
                          TypeNetMotifRetard &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Reads only; the settlement is the converter's.
class TNetMotifRetardVuzAvant26_0_0
    : public TNetViVurTypeAncien<TypeMotifRetard, TypeNetMotifRetardVuzAvant26_0_0> {
    TAV_CLASSE(TNetMotifRetardVuzAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMotifRetardVuzAvant26_0_0 &ANet,
                            TypeMotifRetard &AArticle, uint8_t AFlag) override;
};

// The reason not yet known in every base; the thirteen others in a table that was empty. A
// row is found by origin, else a reason of its label becomes it (the reason not yet known
// also takes its code and two flags), else it is made.
class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMotifRetard, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;

private:
    void AjouterMotif(TypeOrigineCreationMotifRetard AOrigine, bool AVerificationSeule);
};

// Below 26, once the reasons are read: the reason not yet known is neither receivable nor
// settled; the receivable summons, social-worker, guidance, school-doctor and meeting reasons
// become administratively settled.
class TConvertisseurMotifRetardAvantVuz26 : public TObjetInterfacable,
                                            public IConvertisseurPostTable {
    TAV_INTERFACES(TConvertisseurMotifRetardAvantVuz26, TObjetInterfacable, IConvertisseurPostTable)
public:
    explicit TConvertisseurMotifRetardAvantVuz26(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) override;

private:
    TBaseViVur *FBase;
};

// Stored from 20 in a Dizudo or timetable base, always in the others; the converter below 26.
struct TInstanciateurMotifRetard {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
