#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "school/viescolaire/MotifAbsenceEleve.h"

#include <QString>

#include <cstdint>

// "MOTIFABSENCEELEVE": the letter and SMS templates optional.
#define TAV_NET_MOTIFABSENCEELEVE_DEBUT(X)                                                         \
    X(uint32_t, Ident)                                                                             \
    X(TypeOrigineCreationMotifAbsenceEleve, OrigineCreation)                                       \
    X(QString, Code)                                                                               \
    X(QString, Libelle)                                                                            \
    X(TColor, Couleur)                                                                             \
    X(bool, Sante)                                                                                 \
    X(bool, Recevable)                                                                             \
    X(bool, HorsEtablissement)                                                                     \
    X(uint32_t, IdentLettreType)
#define TAV_NET_MOTIFABSENCEELEVE_FIN(X)                                                           \
    X(uint32_t, IdentSMSType)                                                                      \
    X(bool, ADispositionParents)                                                                   \
    X(bool, PublicationAbsenceWeb)

#define TAV_NET_DECLARER(T, N) T N;
#define X TAV_NET_DECLARER
struct TypeNetMotifAbsenceEleve {
    TAV_NET_MOTIFABSENCEELEVE_DEBUT(X)
    bool NePasComptabiliserBulletin;
    TAV_NET_MOTIFABSENCEELEVE_FIN(X)
    bool RegleAdministrativement;
};
// Below 26: the flag of a reason not counted was its exemption; nothing was settled.
struct TypeNetMotifAbsenceEleveVuzAvant26_0_0 {
    TAV_NET_MOTIFABSENCEELEVE_DEBUT(X)
    bool Dispense;
    TAV_NET_MOTIFABSENCEELEVE_FIN(X)
};
#undef X
#undef TAV_NET_DECLARER

#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
#define X TAV_NET_CHAMP
TAV_NET_ENREGISTREMENT(TypeNetMotifAbsenceEleve TAV_NET_MOTIFABSENCEELEVE_DEBUT(X),
                       TAV_CHAMP(NePasComptabiliserBulletin) TAV_NET_MOTIFABSENCEELEVE_FIN(X),
                       TAV_CHAMP(RegleAdministrativement))
TAV_NET_ENREGISTREMENT(TypeNetMotifAbsenceEleveVuzAvant26_0_0 TAV_NET_MOTIFABSENCEELEVE_DEBUT(X),
                       TAV_CHAMP(Dispense) TAV_NET_MOTIFABSENCEELEVE_FIN(X))
#undef X
#undef TAV_NET_CHAMP
#undef TAV_NET_ENREGISTREMENT

class TNetMotifAbsenceEleve
    : public TNetViVurType<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleve> {
    TAV_CLASSE(TNetMotifAbsenceEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMotifAbsenceEleve &ANet,
                            TypeMotifAbsenceEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMotifAbsenceEleve &AArticle,
                          TypeNetMotifAbsenceEleve &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Reads only; the settlement is the converter's.
class TNetMotifAbsenceEleveVuzAvant26_0_0
    : public TNetViVurTypeAncien<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleveVuzAvant26_0_0> {
    TAV_CLASSE(TNetMotifAbsenceEleveVuzAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetMotifAbsenceEleveVuzAvant26_0_0 &ANet,
                            TypeMotifAbsenceEleve &AArticle, uint8_t AFlag) override;
};

// The reason not yet known in every base; the eighteen others in a table that was empty. A
// row is found by origin, else a reason of its label becomes it (the reason not yet known
// also takes its code and flags), else it is made.
class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceEleve, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;

private:
    void AjouterMotif(TypeOrigineCreationMotifAbsenceEleve AOrigine, bool AVerificationSeule);
};

// Below 26, once the reasons are read: the receivable predefined reasons but the illnesses
// without certificate, outside medical appointments, miscellaneous, transport, family, no
// excuse and not yet known become administratively settled.
class TConvertisseurMotifAbsenceEleveAvantVuz26 : public TObjetInterfacable,
                                                  public IConvertisseurPostTable {
    TAV_INTERFACES(TConvertisseurMotifAbsenceEleveAvantVuz26, TObjetInterfacable,
                   IConvertisseurPostTable)
public:
    explicit TConvertisseurMotifAbsenceEleveAvantVuz26(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) override;

private:
    TBaseViVur *FBase;
};

// Stored from 20 in a Dizudo or timetable base, always in the others; the converter below 26.
struct TInstanciateurMotifAbsenceEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
