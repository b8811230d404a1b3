#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/viescolaire/Observation.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

// "OBSERVATION": the kinds of observation, the origin stored on 32 bits (its low byte read).
struct TypeNetObservation {
    uint32_t Ident;
    QString Libelle;
    uint32_t OrigineCreation;
    bool Publiable;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetObservation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Publiable))

// Below 27 in the line's products: the old origins (1 the notebook's faults, 2 the parents')
// and a kind no longer read.
struct TypeNetObservationAvant27_0_0 {
    uint32_t Ident;
    QString Libelle;
    uint32_t OrigineCreation;
    TypeGenreObservationVS GenreObservation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetObservationAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(GenreObservation))

class TNetObservation : public TNetViVurType<TypeObservation, TypeNetObservation> {
    TAV_CLASSE(TNetObservation, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetObservation &ANet,
                            TypeObservation &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeObservation &AArticle,
                          TypeNetObservation &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The old origins mapped; a predefined kind is publishable.
class TNetObservationAvant27_0_0
    : public TNetViVurTypeAncien<TypeObservation, TypeNetObservationAvant27_0_0> {
    TAV_CLASSE(TNetObservationAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetObservationAvant27_0_0 &ANet,
                            TypeObservation &AArticle, uint8_t AFlag) override;
};

// The three predefined kinds in every base (a changed label given back), each one of the
// table's initial kinds; three user kinds in a table that was empty.
class TGestionnaireArticlesInitiauxObservation : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxObservation, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;

private:
    uint32_t AssurerObservation(const QString &ALibelle, TypeOrigineCreationObservation AOrigine,
                                bool AVerificationSeule);
};

// The name the encouragement converter of bases below 27 is registered under.
inline constexpr const char16_t *KNomRaccordeurColonneEncouragementAvant27 =
    u"RaccordeurColonneEncouragementAvant27";

// Below 27 the teachers' encouragement column of the roll-call sheet became the predefined
// encouragement kind: once the pupils' observations are read, that kind is made visible to the
// teachers on the sheet, through IVisibiliteObservation. Any other table: nothing.
class TRaccordeurColonneEncouragementAvant27_0_0 : public TObjetInterfacable,
                                                   public IConvertisseurPostTable {
    TAV_INTERFACES(TRaccordeurColonneEncouragementAvant27_0_0, TObjetInterfacable,
                   IConvertisseurPostTable)
public:
    explicit TRaccordeurColonneEncouragementAvant27_0_0(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) override;

private:
    TBaseViVur *FBase;
};

// Stored from 22 whatever the product; below 27 the encouragement converter registered.
struct TInstanciateurObservation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
